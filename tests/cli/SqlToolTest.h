#pragma once

#include "PageTexts.h"
#include "ProgramRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <vector>

// Each test gets a scratch directory of its own to write CSV files into
// and runs varnholt-sql there.
class SqlToolTest : public testing::Test {
protected:
    void SetUp() override;

    // Writes `bytes` as the file `name` of the scratch directory.
    void writeFile(const QString &name, const QByteArray &bytes) const;
    // Copies the file `name` of the fixtures into the scratch directory.
    void copyFixture(const QString &name) const;
    QByteArray readFile(const QString &name) const;
    bool fileExists(const QString &name) const;

    // In English unless `environment` says otherwise (see runProgram()).
    ProgramRun run(
        const QStringList &arguments, const QByteArray &input = {}, const QStringList &environment = {}) const;

    QTemporaryDir dir;
};

// What follows "FILE: note: " where a text file is read as Windows-1252
// without being told to.
inline const QByteArray kReadAsWindows1252
    = "read as Windows-1252, as Excel saves CSV on Portuguese and English Windows: it is not UTF-8 and has no "
      "byte-order mark (--encoding chooses another)\n";

// The statements the record page `page` composes for `rows`, each row the
// texts typed over its defaults, one line each.
QByteArray statementLines(const QString &page, const std::vector<TextOverrides> &rows);
