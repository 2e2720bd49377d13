// Sends thousands of randomly drawn texts through every record page's
// statement into a real MariaDB server and reads them back: characters from
// every Unicode plane, control characters, runs of quotes and backslashes,
// injection shapes and texts at each input's typing limit. The draw comes
// from a seed that is printed, and VARNHOLT_ROUNDTRIP_SEED replays it.

#include "CaseName.h"
#include "Connection.h"
#include "PageTexts.h"
#include "Statement.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <random>
#include <string_view>

namespace {

// Rows per page; with every input of a row drawn afresh, this sends more than
// 3,000 texts over the four tables.
constexpr int kRowsPerPage = 40;
// Every this many rows, every input is filled to its typing limit.
constexpr int kFullLengthEvery = 5;

std::uint64_t seed()
{
    static const std::uint64_t seed = [] {
        bool given = false;
        const std::uint64_t fromEnvironment = qEnvironmentVariable("VARNHOLT_ROUNDTRIP_SEED").toULongLong(&given);
        const std::uint64_t seed = given ? fromEnvironment : std::random_device()();
        std::cout << "random round trip: VARNHOLT_ROUNDTRIP_SEED=" << seed << '\n';
        return seed;
    }();
    return seed;
}

// Statement-shaped fragments that try to leave their value.
constexpr std::array<std::u16string_view, 12> kInjectionShapes = {
    u"'); DROP TABLE custom_armor; -- ",
    u"\\'); DROP TABLE custom_weapon; #",
    u"' OR '1'='1",
    u"'/*",
    u"*/'",
    u"';",
    u"\"; SELECT 1; --",
    u"`custom_etcitem`",
    u"\\0\\Z\\n\\r\\'\\\\",
    u"%_",
    u"CHAR(39)",
    u"\r\nINSERT INTO `custom_armorsets` VALUES ('1');",
};

class TextDraw {
public:
    explicit TextDraw(std::uint64_t seed) : m_random(seed) { }

    // One text of any shape, or exactly `limit` UTF-16 units long.
    QString text(int limit, bool fullLength)
    {
        QString text;
        const int pieces = below(4) + 1;
        for (int i = 0; i < pieces || (fullLength && text.size() < limit); ++i)
            appendPiece(text);
        if (fullLength) {
            text.truncate(limit);
            // A character outside the Basic Multilingual Plane cut in half
            // would not be a valid text any more.
            if (text.back().isHighSurrogate())
                text.back() = u'x';
        }
        return text;
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    void appendPiece(QString &text)
    {
        switch (below(5)) {
        case 0: // characters from one plane, any of the seventeen
            for (int plane = below(17), n = below(6) + 1; n > 0; --n)
                appendScalar(text, char32_t(plane * 0x10000 + below(0x10000)));
            break;
        case 1: // control characters, C0 and C1 and DEL
            for (int n = below(4) + 1; n > 0; --n) {
                const int pick = below(0x20 + 1 + 0x20);
                text += QChar(pick < 0x20 ? pick : pick == 0x20 ? 0x7F : 0x80 + pick - 0x21);
            }
            break;
        case 2: // a run of apostrophes and backslashes
            for (int n = below(8) + 1; n > 0; --n)
                text += below(2) ? u'\'' : u'\\';
            break;
        case 3:
            text += composer::toQString(kInjectionShapes[std::size_t(below(int(kInjectionShapes.size())))]);
            break;
        default: // plain letters
            for (int n = below(8) + 1; n > 0; --n)
                text += QChar(u'a' + below(26));
            break;
        }
    }

    // Appends `scalar`, or another from its plane where it is a surrogate
    // code point, which is not a character.
    void appendScalar(QString &text, char32_t scalar)
    {
        if (scalar >= 0xD800 && scalar <= 0xDFFF)
            scalar = 0xE000 + (scalar - 0xD800);
        text += QString::fromUcs4(&scalar, 1);
    }

    std::mt19937_64 m_random;
};

// A fixed value of the pages is a quoted word that the server stores without
// its quotes.
QString storedFixedValue(composer::Text literal)
{
    const QString text = toQString(literal);
    return text.mid(1, text.size() - 2);
}

QString quoted(const QString &identifier)
{
    return u'`' + identifier + u'`';
}

class RandomRoundTripTest : public testing::TestWithParam<const composer::RecordPage *> {
protected:
    void SetUp() override
    {
        m_database = u"random_roundtrip_"_qs + toQString(GetParam()->name);
        m_db.emplace(testServerSocket());
        // The quoting relies on the server reading backslash escapes.
        const Rows mode = m_db->query(u"SELECT @@SESSION.sql_mode"_qs);
        ASSERT_FALSE(mode.values.at(0).at(0).value_or(QString()).contains(u"NO_BACKSLASH_ESCAPES"));
        m_db->run(
            u"DROP DATABASE IF EXISTS %1; CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_bin; USE %1"_qs.arg(
                quoted(m_database)));
        QFile schema(QString::fromUtf8(VARNHOLT_SCHEMA_FILE));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        m_db->run(QString::fromUtf8(schema.readAll()));
    }

    void TearDown() override
    {
        if (m_db)
            m_db->run(u"DROP DATABASE IF EXISTS %1"_qs.arg(quoted(m_database)));
    }

    // The four tables, each with `rows` rows in the table of `page`.
    void expectTablesIntact(const composer::RecordPage &page, int rows)
    {
        std::vector<QString> tables;
        for (const auto &row : m_db->query(u"SHOW TABLES"_qs).values)
            tables.push_back(row.at(0).value_or(QString()));
        std::sort(tables.begin(), tables.end());
        EXPECT_EQ(tables,
            (std::vector<QString>{
                u"custom_armor"_qs, u"custom_armorsets"_qs, u"custom_etcitem"_qs, u"custom_weapon"_qs}));
        for (const QString &table : tables) {
            const bool own = table == toQString(page.statement.table);
            EXPECT_EQ(m_db->query(u"SELECT COUNT(*) FROM %1"_qs.arg(quoted(table))).values.at(0).at(0),
                std::optional(QString::number(own ? rows : 0)))
                << "rows in " << table.toStdString();
        }
    }

    QString m_database;
    std::optional<Connection> m_db;
};

TEST_P(RandomRoundTripTest, EveryDrawnTextReadsBackExactly)
{
    const composer::RecordPage &page = *GetParam();
    const QString table = quoted(toQString(page.statement.table));
    TextDraw draw(seed() ^ std::hash<std::u16string_view>()(page.name));

    for (int row = 0; row < kRowsPerPage; ++row) {
        std::vector<QString> texts;
        for (const composer::InputDecl &input : page.inputs)
            texts.push_back(draw.text(input.maxLength, row % kFullLengthEvery == 0));
        const QString statement = composer::ComposeStatement(page.statement, texts);
        SCOPED_TRACE(
            "seed " + std::to_string(seed()) + ", row " + std::to_string(row) + ": " + statement.toStdString());

        const std::vector<StatementOutcome> outcomes = m_db->run(statement);
        ASSERT_EQ(outcomes.size(), 1u) << "the line ran as more than one statement";
        EXPECT_EQ(outcomes.front().affectedRows, 1u);
        EXPECT_EQ(outcomes.front().warnings, 0u) << "the server adjusted a value on its way in";
        expectTablesIntact(page, 1);

        const Rows stored = m_db->query(u"SELECT * FROM %1"_qs.arg(table));
        ASSERT_EQ(stored.values.size(), 1u);
        ASSERT_EQ(stored.values[0].size(), page.statement.values.size());
        for (std::size_t i = 0; i < page.statement.values.size(); ++i) {
            const composer::ValueSlot &slot = page.statement.values[i];
            const QString expected = slot.source == composer::ValueSlot::Source::Input ? texts[std::size_t(slot.input)]
                                                                                       : storedFixedValue(slot.text);
            EXPECT_EQ(stored.values[0][i], std::optional(expected)) << "column " << stored.columns[i].toStdString();
        }
        m_db->run(u"DELETE FROM %1"_qs.arg(table));
        if (HasFailure())
            return;
    }
    expectTablesIntact(page, 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, RandomRoundTripTest, testing::ValuesIn(composer::recordPages()), CaseName{});

} // namespace
