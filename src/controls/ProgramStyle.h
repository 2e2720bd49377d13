#pragma once

#include <QProxyStyle>

// The program's widget style over a base style: tooltips wake after the
// program's delay, and, for a dark look, every frame and border is outlined
// in the palette's Light colour, or its Highlight colour while the control
// has the focus. (Fusion derives its outlines from the window colour, which
// on a dark palette leaves them barely visible, and draws no focus at all on
// a scroll area such as an output pane.)
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Tooltips appear after the pointer has rested this long, in ms.
    static constexpr int kToolTipWakeUpDelay = 500;

    // Takes ownership of `base`; null for the platform's default style.
    explicit ProgramStyle(QStyle *base = nullptr, bool outlineFrames = false);

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
        QStyleHintReturn *returnData = nullptr) const override;
    void drawPrimitive(
        PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget) const override;

private:
    void drawOutline(const QStyleOption *option, QPainter *painter, bool focused) const;

    bool m_outlineFrames;
};
