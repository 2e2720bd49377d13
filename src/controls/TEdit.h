#pragma once

#include "TypingRules.h"

#include <QLineEdit>

class TypingGuard;

// A single-line edit box. Unlike QLineEdit, its length limit and digits-only
// rule bound the user's input only, never a text the program sets, and a
// paste that does not fit is cut to the room left rather than refused.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent = nullptr);

    void setTypingRules(TypingRules rules);
    TypingRules typingRules() const;

private:
    TypingGuard *m_guard;
};
