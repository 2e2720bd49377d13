#pragma once

#include "RecordPage.h"

#include <QByteArrayView>

// A spreadsheet that opens a CSV file reads a typed true or false as its
// boolean, and saves the file again with its own language's word for it:
// TRUE and FALSE in English, VERDADEIRO and FALSO in Portuguese. In a
// drop-down of exactly the choices true and false, each of these words, in
// any case, stands for the choice it means.

// Whether `input` is such a drop-down.
bool isTrueOrFalse(const composer::InputDecl &input);

// The choice that `field` stands for in such a drop-down, "true" or
// "false" in UTF-8; an empty view when it is no such word.
QByteArrayView booleanChoice(QByteArrayView field);
