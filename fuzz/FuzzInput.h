#pragma once

#include "RecordPage.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// How the fuzzer's bytes become one record page and the texts of its inputs:
//
//   byte 0             the page, as an index into recordPages() (mod 4)
//   then per input, in declaration order:
//     one byte n       the text's length in UTF-16 code units: n itself
//                      below 0xF8, else (n - 0xF7) * 8192, up to 65,536
//     2 bytes a unit   the text's code units, little-endian, any value (lone
//                      surrogates included); a text longer than the units
//                      left repeats those it got, so a few bytes make a
//                      very long text
//
// Inputs that the bytes do not reach are empty.
struct FuzzCase {
    const composer::RecordPage *page;
    std::vector<QString> texts;
};

FuzzCase decodeFuzzCase(const std::uint8_t *data, std::size_t size);

// The bytes that decode to `texts` on page number `page`; each text at most
// 247 code units.
QByteArray encodeFuzzCase(std::size_t page, const std::vector<QString> &texts);
