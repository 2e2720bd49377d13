/*
 * Gives the edit a TypingGuard for its typing rules and a SingleLineValidator; the rule accessors
 * pass straight through to the guard.
 */
#include "TEdit.h"

#include "SingleLineValidator.h"
#include "TypingGuard.h"

TEdit::TEdit(QWidget *parent) : QLineEdit(parent), m_guard(new TypingGuard(this, this))
{
    setValidator(new SingleLineValidator(this));
}

void TEdit::setTypingRules(TypingRules rules)
{
    m_guard->setRules(rules);
}

TypingRules TEdit::typingRules() const
{
    return m_guard->rules();
}
