#pragma once

#include "TypingRules.h"

#include <QObject>
#include <QString>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

// Holds the user's input into one single-line edit to its TypingRules, by
// every route: keys (AltGr too), input method commits and dead-key
// composition are refused or trimmed before they reach the edit; whatever
// else the user inserts (a paste, a drop, a middle click) is cut to the room
// the maximum length leaves. Text that the program sets passes untouched.
//
// Also makes an edit that is not being edited show the start of its text,
// as the platform's edit boxes do: QLineEdit leaves it scrolled to the caret.
//
// `receiver` is the widget that gets the edit's key and input method events:
// the edit itself, or the drop-down list that owns it.
class TypingGuard : public QObject {
public:
    TypingGuard(QLineEdit *edit, QWidget *receiver);

    void setRules(TypingRules rules) { m_rules = rules; }
    TypingRules rules() const { return m_rules; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The characters of `text` that the rules let the user type in place of
    // the current selection; less than `text`, or nothing, when they refuse.
    QString typable(const QString &text) const;
    qsizetype room() const;
    bool filterInputMethod(QObject *receiver, QInputMethodEvent *event);
    void cutToRoom(const QString &text);

    QLineEdit *m_edit;
    TypingRules m_rules;
    QString m_before; // the edit's text before the latest change
};
