#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Numbers as a spreadsheet stores them (text holding a double) and as a user
// would have typed them.
namespace NumberText {

// A number as the XML of a workbook writes it; false for anything else,
// infinities and NaN included.
bool parse(QStringView text, double *value);
// The same, from the XML's UTF-8.
bool parse(QByteArrayView utf8, double *value);

// The most characters format() writes.
constexpr qsizetype kMaxFormatted = 32;
// A whole number below 2^53 in magnitude as its integer digits (no ".0",
// no exponent, -0 as 0); anything else in the shortest form that reads back
// exactly (std::to_chars). Written into digits, which has room for
// kMaxFormatted characters; returns how many it wrote.
qsizetype format(double value, char *digits);
QString format(double value);
// format() of the number that parse() reads from stored, into digits; 0
// when stored holds no number.
qsizetype retyped(QByteArrayView stored, char *digits);

// An integer as the XML of a workbook writes it (a row's number, an index):
// plain digits read here, anything else (spaces, a sign) as
// QByteArrayView::toLongLong() reads it.
qint64 integer(QByteArrayView text, bool *ok);

// A count for messages, its digits grouped in threes: 32,767.
QString grouped(qint64 count);

} // namespace NumberText
