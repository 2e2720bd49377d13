// Text files as spreadsheets save them: UTF-8 with or without a byte-order
// mark, Excel's "Unicode text" in UTF-16, Excel's CSV in Windows-1252 on a
// Portuguese Windows, and Excel's "sep=" line. Each cell reaches the
// statement as the spreadsheet showed it.

#include "CaseName.h"
#include "SqlToolTest.h"

#include <QStringEncoder>

namespace {

struct EncodedCase : NamedCase {
    QStringList options;
    QByteArray bytes;
    std::vector<TextOverrides> rows;
    bool assumesWindows1252 = false;
};

TextOverrides weapon(const QString &id, const QString &name)
{
    return {{u"WID"_qs, id}, {u"WN"_qs, name}};
}

QByteArray encoded(QStringConverter::Encoding encoding, const QString &text)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(text);
}

const QString kUnicodeText = u"WID\tWN\r\n9001\tPoção Mágica 🗡\r\n9002\t\"Elmo \"\"Élfico\"\"\"\r\n"_qs;
const std::vector<TextOverrides> kUnicodeRows
    = {weapon(u"9001"_qs, u"Poção Mágica 🗡"_qs), weapon(u"9002"_qs, u"Elmo \"Élfico\""_qs)};

// Every character Windows-1252 puts where Latin-1 has its C1 controls.
const QByteArray kWindows1252High = "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97"
                                    "\x98\x99\x9A\x9B\x9C\x9E\x9F";
const QString kWindows1252HighText = u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"_qs;

// A UTF-8 file longer than the blocks it is judged in, with characters of
// two and three bytes at every offset, so that some block's end cuts one: it
// is still UTF-8.
std::vector<TextOverrides> longRows()
{
    std::vector<TextOverrides> rows;
    for (int i = 0; i < 20000; ++i)
        rows.push_back(weapon(u"1"_qs, QString(i % 3, u'a') + QString(26, u'€') + u"é"_qs));
    return rows;
}

QByteArray longFile()
{
    QByteArray bytes = "WID,WN\n";
    for (int i = 0; i < 20000; ++i)
        bytes += "1," + QByteArray(i % 3, 'a') + QByteArray("\xE2\x82\xAC").repeated(26) + "\xC3\xA9\n";
    return bytes;
}

class TextEncodingTest : public SqlToolTest, public testing::WithParamInterface<EncodedCase> { };

TEST_P(TextEncodingTest, CellsReachTheStatementsAsTheSpreadsheetShowedThem)
{
    const EncodedCase &c = GetParam();
    writeFile(u"items.csv"_qs, c.bytes);
    // Twice, so that the note is seen to come once for each file.
    const ProgramRun result = run(c.options + QStringList{u"weapon"_qs, u"items.csv"_qs, u"items.csv"_qs});
    const QByteArray note = "items.csv: note: " + kReadAsWindows1252;
    EXPECT_EQ(result.err, c.assumesWindows1252 ? note + note : QByteArray());
    EXPECT_EQ(result.exitCode, 0);
    std::vector<TextOverrides> twice = c.rows;
    twice.insert(twice.end(), c.rows.begin(), c.rows.end());
    EXPECT_EQ(result.out, statementLines(u"Weapon"_qs, twice));
}

const EncodedCase kEncodings[] = {
    {"Utf16LittleEndianAsExcelSavesUnicodeText", {}, encoded(QStringConverter::Utf16LE, kUnicodeText), kUnicodeRows},
    {"Utf16BigEndian", {}, encoded(QStringConverter::Utf16BE, kUnicodeText), kUnicodeRows},
    {"Utf16ChosenWithoutAMarkIsLittleEndian", {u"--encoding"_qs, u"utf-16"_qs},
        encoded(QStringConverter::Utf16LE, kUnicodeText).sliced(2), kUnicodeRows},
    {"Utf8WithAMark", {}, encoded(QStringConverter::Utf8, kUnicodeText), kUnicodeRows},
    {"Utf8CutByTheBlocksItIsJudgedIn", {}, longFile(), longRows()},
    {"Windows1252AsExcelSavesCsvInPortuguese", {}, "sep=;\r\nWID;WN\r\n9001;Pe\xE7\x61 M\xE1gica \x96 n\xBA\x31\r\n",
        {weapon(u"9001"_qs, u"Peça Mágica – nº1"_qs)}, true},
    {"Windows1252WhereItDepartsFromLatin1", {}, "WID,WN\n9001," + kWindows1252High + "\n",
        {weapon(u"9001"_qs, kWindows1252HighText)}, true},
    {"Windows1252ThatLooksLikeUtf8AtFirst", {}, "WID,WN\n1,\xC3\xA9\n2,\xE9\n",
        {weapon(u"1"_qs, u"Ã©"_qs), weapon(u"2"_qs, u"é"_qs)}, true},
    {"Windows1252ChosenOverValidUtf8", {u"--encoding"_qs, u"windows-1252"_qs}, "WID,WN\n1,\xC3\xA9\n",
        {weapon(u"1"_qs, u"Ã©"_qs)}},
    {"SepLineNamesTheDelimiter", {}, "sep=|\nWID|WN\n9001|a, b; c\n", {weapon(u"9001"_qs, u"a, b; c"_qs)}},
    {"SepLineAfterAByteOrderMark", {}, "\xEF\xBB\xBFsep=,\r\nWID,WN\r\n9001,a; b\r\n",
        {weapon(u"9001"_qs, u"a; b"_qs)}},
    {"SepLineInUtf16", {}, encoded(QStringConverter::Utf16LE, u"sep=,\r\nWID,WN\r\n9001,a; b\r\n"_qs),
        {weapon(u"9001"_qs, u"a; b"_qs)}},
};

INSTANTIATE_TEST_SUITE_P(Files, TextEncodingTest, testing::ValuesIn(kEncodings), CaseName{});

TEST_F(SqlToolTest, StandardInputInWindows1252IsReadAsAFileIs)
{
    const ProgramRun result = run({u"weapon"_qs}, "WID;WN\r\n9001;Espada \x96 \x80\r\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "<stdin>: note: " + kReadAsWindows1252);
    EXPECT_EQ(result.out, statementLines(u"Weapon"_qs, {weapon(u"9001"_qs, u"Espada – €"_qs)}));
}

} // namespace
