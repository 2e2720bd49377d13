#pragma once

#include "TypingRules.h"

#include <QComboBox>

class TypingGuard;

// An editable drop-down list with a fixed list of choices. Its text is a
// picked choice or whatever the user types, kept exactly as typed: unlike
// QComboBox it never rewrites a typed text to a choice's capitals and never
// adds a typed text to the list. Typing completes inline to the first choice
// that begins with the typed characters, compared without regard to case.
// It takes the mouse wheel only while it has the focus, so that scrolling
// the page over it changes no value behind the user's back.
class TComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TComboBox(QWidget *parent = nullptr);

    void setTypingRules(TypingRules rules);
    TypingRules typingRules() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void completeInline();
    void stepFromTypedChoice();

    TypingGuard *m_guard = nullptr;
};
