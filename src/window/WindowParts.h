#pragma once

#include "RecordPage.h"

#include <QMargins>
#include <QPushButton>
#include <QRect>
#include <QWidget>

// How the window's pages make their controls from a declaration: every
// control carries its declared name as its object name and stands at its
// declared place.

inline QRect toRect(composer::Placement place)
{
    return QRect(place.left, place.top, place.width, place.height);
}

template<class Widget> Widget *createControl(QWidget *parent, composer::Text name, composer::Placement place)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(composer::toQString(name));
    widget->setGeometry(toRect(place));
    return widget;
}

inline QPushButton *createButton(
    QWidget *parent, composer::Text name, composer::Text caption, composer::Placement place)
{
    auto *button = createControl<QPushButton>(parent, name, place);
    button->setText(composer::toQString(caption));
    // Enter presses a focused button as Space does; outside a dialog this
    // makes no button the window's default.
    button->setAutoDefault(true);
    return button;
}

// Where a window whose client area is `client` and whose frame adds `frame`
// goes so that the whole window, frame included, stands in the middle of
// `available`: the position of the frame's top-left corner.
inline QPoint centredFramePosition(QSize client, QMargins frame, QRect available)
{
    const QSize outer = client.grownBy(frame);
    return available.topLeft()
        + QPoint((available.width() - outer.width()) / 2, (available.height() - outer.height()) / 2);
}
