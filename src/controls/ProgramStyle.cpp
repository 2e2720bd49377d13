#include "ProgramStyle.h"

#include <QPainter>
#include <QStyleOption>

ProgramStyle::ProgramStyle(QStyle *base, bool outlineFrames) : QProxyStyle(base), m_outlineFrames(outlineFrames) { }

int ProgramStyle::styleHint(
    StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return kToolTipWakeUpDelay;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (!m_outlineFrames)
        return;
    switch (element) {
    case PE_Frame: // output panes
    case PE_FrameLineEdit: // edit boxes and drop-down lists
    case PE_PanelButtonCommand: // buttons
        drawOutline(option, painter, option->state & State_HasFocus);
        break;
    case PE_FrameTabWidget: // the pages: the tab strip shows its own focus
    case PE_FrameGroupBox:
        drawOutline(option, painter, false);
        break;
    default:
        break;
    }
}

void ProgramStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (m_outlineFrames && control == CC_ComboBox)
        drawOutline(option, painter, option->state & State_HasFocus);
}

// Redraws the straight part of each edge of the frame; the base style's
// rounded corners stay as they are.
void ProgramStyle::drawOutline(const QStyleOption *option, QPainter *painter, bool focused) const
{
    if (option->rect.width() < 6 || option->rect.height() < 6)
        return;
    const QPalette::ColorRole role = focused ? QPalette::Highlight : QPalette::Light;
    const QRect r = option->rect.adjusted(0, 0, -1, -1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(option->palette.color(role));
    painter->drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
    painter->drawLine(r.left() + 2, r.bottom(), r.right() - 2, r.bottom());
    painter->drawLine(r.left(), r.top() + 2, r.left(), r.bottom() - 2);
    painter->drawLine(r.right(), r.top() + 2, r.right(), r.bottom() - 2);
    painter->restore();
}
