#pragma once

#include "Unit1.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;

// The program's real window, shown and active, driven through its controls'
// declared names with key and mouse events, as a user drives it.
class DrivenWindow {
public:
    DrivenWindow();

    // Waits until the window is active, so that clicks and keys reach it.
    [[nodiscard]] bool ready();

    TMain &window() { return m_main; }

    // The control declared as `name`; throws when the window has none.
    QWidget *control(const QString &name) const;
    template<class T> T *control(const QString &name) const { return qobject_cast<T *>(control(name)); }

    // Brings the page `page` to the front with a click on its tab.
    void showPage(const QString &page);
    // Clicks the middle of `button`.
    void click(const QString &button);
    // Clicks into the input, selects its whole text and types `text` over it.
    void typeInto(const QString &input, const QString &text);
    // The focused control, by declared name.
    QString focusName() const;
    QString paneText(const QString &pane) const;

private:
    TMain m_main;
};

// Types `text` into `widget` key by key, characters beyond ASCII included.
void typeText(QWidget *widget, const QString &text);

// Where an input's text is edited: an edit box itself, or a drop-down's edit
// part.
QLineEdit *editPart(QWidget *input);

// The choices that the drop-down's list shows, in order.
QStringList listedChoices(const QComboBox &combo);
