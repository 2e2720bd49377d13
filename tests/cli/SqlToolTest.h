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
    QByteArray readFile(const QString &name) const;
    bool fileExists(const QString &name) const;

    ProgramRun run(const QStringList &arguments, const QByteArray &input = {}) const;

    QTemporaryDir dir;
};

// The statements the record page `page` composes for `rows`, each row the
// texts typed over its defaults, one line each.
QByteArray statementLines(const QString &page, const std::vector<TextOverrides> &rows);
