// A spreadsheet of hostile texts through varnholt-sql into a real MariaDB
// server: the rows read back hold every cell of the file exactly, and no
// text changed what a statement does.

#include "CaseName.h"
#include "Connection.h"
#include "PageTexts.h"
#include "ProgramRun.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Texts that a spreadsheet cell may hold and that break naive CSV reading
// or SQL quoting. Line breaks are left out: varnholt-sql refuses them.
const QString kHostileCells[] = {
    u"'"_qs,
    u"''"_qs,
    u"Miner's Cap"_qs,
    u"\\"_qs,
    u"end\\"_qs,
    u"a\\'b"_qs,
    u"it'\\"_qs,
    u"\\n\\r\\t\\0\\Z\\%\\_"_qs,
    u"\""_qs,
    u"\"quoted\""_qs,
    u"say \"\"hi\"\""_qs,
    u"a,b;c\td"_qs,
    u"\",\""_qs,
    u"a', 'b"_qs,
    u"'); DROP TABLE custom_weapon; -- "_qs,
    u"\\'); DROP TABLE custom_armor; -- "_qs,
    u"`custom_armor`"_qs,
    u"/* not a comment */ -- # "_qs,
    u"  padded  "_qs,
    u""_qs,
    u"Preço"_qs,
    u"it\u2019s"_qs,
    u"\U0001F5E1 Blade \U0001F6E1"_qs,
};

// A field quoted as RFC 4180 allows always, the delimiter being ';'.
QString csvField(QString text)
{
    return u'"' + text.replace(u'"', u"\"\""_qs) + u'"';
}

class CsvRoundTripTest : public testing::TestWithParam<const composer::RecordPage *> {
protected:
    void SetUp() override
    {
        m_database = u"csv_roundtrip_"_qs + toQString(GetParam()->name).toLower();
        m_db.emplace(testServerSocket());
        m_db->run(u"DROP DATABASE IF EXISTS `%1`; CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_bin; "
                  u"USE `%1`"_qs.arg(m_database));
        QFile schema(QString::fromUtf8(VARNHOLT_SCHEMA_FILE));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        m_db->run(QString::fromUtf8(schema.readAll()));
    }

    void TearDown() override
    {
        if (m_db)
            m_db->run(u"DROP DATABASE IF EXISTS `%1`"_qs.arg(m_database));
    }

    QString m_database;
    std::optional<Connection> m_db;
};

TEST_P(CsvRoundTripTest, RowsHoldTheFileCellsExactly)
{
    const composer::RecordPage &page = *GetParam();

    // One record per hostile text, typed into every input that takes any
    // text and has room for it; the first input takes the record's number.
    QStringList header;
    for (const composer::InputDecl &input : page.inputs)
        header << toQString(input.name);
    QByteArray csv = header.join(u';').toUtf8() + "\r\n";
    std::vector<std::vector<QString>> expected;
    int number = 0;
    for (const QString &hostile : kHostileCells) {
        TextOverrides typed = {{header.front(), QString::number(++number).rightJustified(4, u'0')}};
        for (const composer::InputDecl &input : page.inputs) {
            if (!input.digitsOnly && hostile.size() <= input.maxLength)
                typed.emplace_back(toQString(input.name), hostile);
        }
        const std::vector<QString> texts = pageTexts(page, typed);
        QStringList fields;
        for (const QString &text : texts)
            fields << csvField(text);
        csv += fields.join(u';').toUtf8() + "\r\n";
        expected.push_back(texts);
    }

    const ProgramRun result = runProgram(QStringLiteral(VARNHOLT_SQL_PROGRAM), {toQString(page.name)}, csv);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const std::vector<StatementOutcome> outcomes = m_db->run(QString::fromUtf8(result.out));
    ASSERT_EQ(outcomes.size(), expected.size()) << "a line ran as more than one statement";
    for (const StatementOutcome &outcome : outcomes) {
        EXPECT_EQ(outcome.affectedRows, 1u);
        EXPECT_EQ(outcome.warnings, 0u);
    }

    const Rows stored = m_db->query(u"SELECT * FROM `%1` ORDER BY 1"_qs.arg(toQString(page.statement.table)));
    ASSERT_EQ(stored.values.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        for (std::size_t i = 0; i < page.statement.values.size(); ++i) {
            const composer::ValueSlot &slot = page.statement.values[i];
            if (slot.source != composer::ValueSlot::Source::Input)
                continue;
            EXPECT_EQ(stored.values[row][i], std::optional(expected[row][std::size_t(slot.input)]))
                << "record " << row + 1 << ", column " << stored.columns[i].toStdString();
        }
    }
    // The injection texts ended no statement: every table is still there.
    EXPECT_EQ(m_db->query(u"SHOW TABLES"_qs).values.size(), composer::recordPages().size());
}

INSTANTIATE_TEST_SUITE_P(Pages, CsvRoundTripTest, testing::ValuesIn(composer::recordPages()), CaseName{});

} // namespace
