#pragma once

#include <QString>

class QWidget;

// The input text of an input as the user sees it, exactly as shown: an edit
// box's text or the text in a drop-down list's edit part. Used wherever an
// input's text is read: composing a statement, and the tests.
QString inputText(const QWidget *input);
