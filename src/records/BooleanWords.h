#pragma once

#include "RecordPage.h"

#include <QByteArrayView>

// A spreadsheet that opens a CSV file reads a typed true or false as its
// boolean, and saves the file again with its own language's word for it:
// TRUE and FALSE in English, VERDADEIRO and FALSO in Portuguese. In a
// drop-down of exactly the choices true and false, each of these words, in
// any case, stands for the choice it means. Returns that choice as the
// drop-down spells it, in UTF-8; an empty view when `field` is no such word
// or `input` no such drop-down.
QByteArrayView booleanChoice(const composer::InputDecl &input, QByteArrayView field);
