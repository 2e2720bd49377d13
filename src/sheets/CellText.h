#pragma once

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

#include <string>

namespace sheets {

struct Cell;

// A cell's text as it is read, in UTF-8, piece by piece, up to the most
// characters a cell holds; beyond that only the fact that it is too long
// is kept.
struct CellText {
    bool tooLong = false;

    QByteArrayView utf8() const { return QByteArrayView(m_utf8.data(), qsizetype(m_utf8.size())); }
    void append(QByteArrayView more);
    // Empty again, its memory kept for the next cell.
    void clear();
    // Gives *cell this text, or the problem that it is too long.
    void fill(Cell *cell) const;
    // The problem of a text longer than a cell holds.
    static QString tooLongProblem();

    Q_DECLARE_TR_FUNCTIONS(CellText)

private:
    std::string m_utf8;
    // The text's UTF-16 units, as a spreadsheet counts its characters:
    // counted only once its bytes alone pass the limit, -1 before.
    qsizetype m_units = -1;
};

} // namespace sheets
