#pragma once

#include "Statement.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// Reads a line composed from `statement` back the way the server reads it:
// the prefix, then each slot's value and follower exactly as the template
// says, and nothing after the last one. Returns the value of every slot in
// template order, literals unescaped and fixed values as written, or nullopt
// with the reason in `error` when the line is not such a statement. Only the
// escapes that the composer writes are accepted, so any other backslash
// sequence shows up as an error rather than being read like the server would.
std::optional<std::vector<QString>> readStatement(
    const composer::StatementTemplate &statement, QStringView line, QString *error = nullptr);
