#pragma once

#include "Utf8Text.h"

#include <QString>

namespace sheets {

// One cell as the text a user would have typed into it.
struct Cell {
    Utf8Text text;
    // Non-empty: the cell cannot be used, and why (an error value, a date).
    QString problem;

    bool isEmpty() const { return text.isEmpty() && problem.isEmpty(); }
};

} // namespace sheets
