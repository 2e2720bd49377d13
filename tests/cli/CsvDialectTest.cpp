// The CSV files spreadsheets write, in their dialects: whatever the
// delimiter, quoting, byte-order mark or line ends, each record's fields
// reach the statement exactly as the cells held them.

#include "CaseName.h"
#include "SqlToolTest.h"

namespace {

struct DialectCase : NamedCase {
    QByteArray csv;
    std::vector<TextOverrides> rows; // the texts each record types over the defaults
};

TextOverrides weapon(const QString &id, const QString &name)
{
    return {{u"WID"_qs, id}, {u"WN"_qs, name}};
}

class CsvDialectTest : public SqlToolTest, public testing::WithParamInterface<DialectCase> { };

TEST_P(CsvDialectTest, EachRecordComposesWhatItsCellsHold)
{
    const DialectCase &c = GetParam();
    writeFile(u"items.csv"_qs, c.csv);
    const ProgramRun result = run({u"weapon"_qs, u"items.csv"_qs});
    EXPECT_EQ(result.err, QByteArray());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, statementLines(u"Weapon"_qs, c.rows));
}

const DialectCase kDialects[] = {
    {"Comma", "WID,WN\n9001,Blade\n9002,Axe\n", {weapon(u"9001"_qs, u"Blade"_qs), weapon(u"9002"_qs, u"Axe"_qs)}},
    {"SemicolonLeavesCommasInValues", "WID;WN\n9001;Blade, of kings\n", {weapon(u"9001"_qs, u"Blade, of kings"_qs)}},
    {"TabLeavesCommasAndSemicolonsInValues", "WID\tWN\n9001\tBlade; of, kings\n",
        {weapon(u"9001"_qs, u"Blade; of, kings"_qs)}},
    {"ByteOrderMark", "\xEF\xBB\xBFWID,WN\n9001,Blade\n", {weapon(u"9001"_qs, u"Blade"_qs)}},
    {"CrLfLineEnds", "WID;WN\r\n9001;Blade\r\n9002;Axe\r\n",
        {weapon(u"9001"_qs, u"Blade"_qs), weapon(u"9002"_qs, u"Axe"_qs)}},
    {"NoLineEndAfterTheLastRecord", "WID,WN\n9001,Blade", {weapon(u"9001"_qs, u"Blade"_qs)}},
    {"BlankLinesSkipped", "\r\n\nWID,WN\n\n9001,Blade\r\n\r\n9002,Axe\n\n",
        {weapon(u"9001"_qs, u"Blade"_qs), weapon(u"9002"_qs, u"Axe"_qs)}},
    {"QuotedDelimiters", "WID,WN\n9001,\"a, b; c\td\"\n", {weapon(u"9001"_qs, u"a, b; c\td"_qs)}},
    {"QuotedQuotes", "WID;WN\n9001;\"say \"\"hi\"\"\"\n", {weapon(u"9001"_qs, u"say \"hi\""_qs)}},
    {"BackslashesAndApostrophes", "WID,WN,WSk\n9001,it's \\ back\\,\"\\'\\\\\"\n",
        {{{u"WID"_qs, u"9001"_qs}, {u"WN"_qs, u"it's \\ back\\"_qs}, {u"WSk"_qs, u"\\'\\\\"_qs}}}},
    {"BlanksKept", "WID,WN\n9001,  padded  \n", {weapon(u"9001"_qs, u"  padded  "_qs)}},
    {"EmptyCellsAreEmptyTexts", "WID,WN,WSk\n,\"\",\n",
        {{{u"WID"_qs, u""_qs}, {u"WN"_qs, u""_qs}, {u"WSk"_qs, u""_qs}}}},
    {"NamesInAnyCaseAndOrder", " wn ,WID,wtype\nBlade,9001,bow\n",
        {{{u"WN"_qs, u"Blade"_qs}, {u"WID"_qs, u"9001"_qs}, {u"WType"_qs, u"bow"_qs}}}},
    {"DeclaredMinusOne", "WDuration,WLt\n-1,-1\n", {{}}},
    {"Utf8BeyondTheBasicPlane", "WID,WN\n9001,Preço \xF0\x9F\x97\xA1\n", {weapon(u"9001"_qs, u"Preço \U0001F5E1"_qs)}},
    {"HeaderOnly", "WID,WN\n", {}},
    {"OneColumn", "WID\n9001\n9002\n", {{{u"WID"_qs, u"9001"_qs}}, {{u"WID"_qs, u"9002"_qs}}}},
    // Records without a quote are split directly, the others by libcsv; the
    // two must take turns without losing or moving a field.
    {"TrailingDelimiterIsAnEmptyLastCell", "WID,WN,WSk\n9001,Blade,\n",
        {{{u"WID"_qs, u"9001"_qs}, {u"WN"_qs, u"Blade"_qs}, {u"WSk"_qs, u""_qs}}}},
    {"PlainAndQuotedRecordsTakeTurns", "WID;WN\n9001;Blade\n9002;\"Axe; big\"\n9003;Bow\n\"9004\";Pike\n",
        {weapon(u"9001"_qs, u"Blade"_qs), weapon(u"9002"_qs, u"Axe; big"_qs), weapon(u"9003"_qs, u"Bow"_qs),
            weapon(u"9004"_qs, u"Pike"_qs)}},
    {"QuotedHeaderPlainRecords", "\"WID\",\"WN\"\n9001,Blade\n", {weapon(u"9001"_qs, u"Blade"_qs)}},
    {"TabsKeptInPlainCells", "WID,WN\n9001,\tBlade\t\n", {weapon(u"9001"_qs, u"\tBlade\t"_qs)}},
    {"EmptyCellsInAPlainRecord", "WID,WN,WSk\n,,\n", {{{u"WID"_qs, u""_qs}, {u"WN"_qs, u""_qs}, {u"WSk"_qs, u""_qs}}}},
};

// More than one read block of records, plain and quoted in turn, so that
// records are taken from the middle and the end of each block.
DialectCase manyRecords()
{
    DialectCase many{"ManyRecordsOverSeveralReadBlocks", "WID,WN\r\n", {}};
    for (int i = 0; i < 6000; ++i) {
        const QString id = QString::number(10000 + i);
        const QString name = i % 3 == 0 ? u"Axe, no. %1"_qs.arg(i) : u"Blade %1"_qs.arg(i);
        many.csv += (id + u',' + (i % 3 == 0 ? u'"' + name + u'"' : name) + u"\r\n"_qs).toUtf8();
        many.rows.push_back(weapon(id, name));
    }
    return many;
}

INSTANTIATE_TEST_SUITE_P(LongFile, CsvDialectTest, testing::Values(manyRecords()), CaseName{});

INSTANTIATE_TEST_SUITE_P(Files, CsvDialectTest, testing::ValuesIn(kDialects), CaseName{});

} // namespace
