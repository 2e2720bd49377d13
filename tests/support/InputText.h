#pragma once

#include <QString>

class QWidget;

// The input text of a record page's input as the user sees it: an edit
// box's text or the text in a drop-down list's edit part.
QString InputText(const QWidget *input);
