#pragma once

#include <QString>

namespace sheets {

struct Cell;

// A cell's text as it is read, piece by piece, up to the most characters a
// cell holds; beyond that only the fact that it is too long is kept.
struct CellText {
    QString text;
    bool tooLong = false;

    void append(QStringView more);
    // Empty again, its memory kept for the next cell.
    void clear();
    // Gives *cell this text, or the problem that it is too long.
    void fill(Cell *cell) const;
};

} // namespace sheets
