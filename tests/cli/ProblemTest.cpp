// Every kind of problem: reported as FILE:LINE: column NAME: what is wrong,
// exit status 1, and not one statement written, neither to standard output
// nor to an output file, even where other records were fine.

#include "CaseName.h"
#include "SqlToolTest.h"

#include <QStringEncoder>

namespace {

// One failing run: the command-line arguments, the bytes written as items.csv before it, and the
// stderr lines expected in order, each matched as a prefix of the line it stands for.
struct ProblemCase : NamedCase {
    QStringList arguments;
    QByteArray csv; // written as items.csv
    // The lines expected on standard error; a line that the system words
    // (the reason a file cannot be read) is matched up to its end here.
    QStringList messages;
};

const QStringList kWeaponItems = {u"weapon"_qs, u"items.csv"_qs};
// Choosing UTF-8 outright makes a byte that is not valid UTF-8 a problem of its own, rather than a
// file read as Windows-1252 with a note.
const QStringList kUtf8WeaponItems = {u"--encoding"_qs, u"UTF-8"_qs, u"weapon"_qs, u"items.csv"_qs};

class ProblemTest : public SqlToolTest, public testing::WithParamInterface<ProblemCase> {
protected:
    // Checks the shape every problem shares: exit status 1, nothing on standard output, and
    // exactly as many stderr lines as expected, each beginning with its expected text.
    void expectReported(const ProgramRun &result) const
    {
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, QByteArray());
        // SkipEmptyParts drops the empty piece after the final newline, so "a\nb\n" counts as two
        // lines, not three.
        const QStringList lines = QString::fromUtf8(result.err).split(u'\n', Qt::SkipEmptyParts);
        // The ASSERT stops this helper before the loop when the counts differ, which keeps
        // messages[i] in range; the test itself still goes on to its second run.
        ASSERT_EQ(lines.size(), GetParam().messages.size()) << result.err.toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].startsWith(GetParam().messages[i])) << lines[i].toStdString();
    }
};

// Each case runs twice: once to standard output, once with -o, where the output file must survive
// untouched.
TEST_P(ProblemTest, IsReportedAndNothingIsWritten)
{
    const ProblemCase &c = GetParam();
    writeFile(u"items.csv"_qs, c.csv);
    // A one-record good.csv is there for the cases that name it first, so a problem in a later
    // file must also hold back that file's record.
    writeFile(u"good.csv"_qs, "WID\n1\n");
    expectReported(run(c.arguments));

    // An output file with older content: a failed run must neither truncate nor partly overwrite
    // it, so its bytes are compared afterwards.
    writeFile(u"out.sql"_qs, "an older file\n");
    // -o goes before the case's own arguments; for NoPageNorFile, whose arguments are empty, the
    // run is just "-o out.sql".
    expectReported(run(QStringList{u"-o"_qs, u"out.sql"_qs} + c.arguments));
    EXPECT_EQ(readFile(u"out.sql"_qs), "an older file\n");
}

const ProblemCase kProblems[] = {
    {"UnknownColumn", kWeaponItems, "WID,Colour\n1,red\n",
        {u"items.csv:1: column Colour: the Weapon page has no input of this name"_qs}},
    {"DuplicateColumn", kWeaponItems, "WID,WN,wid\n1,a,2\n",
        {u"items.csv:1: column wid: names the same input as column 1"_qs}},
    {"UnnamedColumn", kWeaponItems, "WID,,WN\n", {u"items.csv:1: column 2: has no name"_qs}},
    {"ControlCharacterInAColumnName", kWeaponItems, "WID,W\x1b[2JN\n",
        {u"items.csv:1: column W\uFFFD[2JN: the Weapon page has no input of this name"_qs}},
    {"TooManyFields", kWeaponItems, "WID,WN\n1,a\n2,b,c\n",
        {u"items.csv:3: column 3: the row has 3 fields, more than the header's 2"_qs}},
    {"TooFewFields", kWeaponItems, "WID,WN,WType\n1\n",
        {u"items.csv:2: column WN: missing: the row ends after 1 of the header's 3 columns"_qs}},
    {"InvalidUtf8WhereUtf8IsChosen", kUtf8WeaponItems, "WID,WN\n1,Pre\xe7o\n",
        {u"items.csv:2: column WN: not valid UTF-8"_qs}},
    {"InvalidUtf8InTheHeaderWhereUtf8IsChosen", kUtf8WeaponItems, "WID,W\xffN\n",
        {u"items.csv:1: column 2: the name is not valid UTF-8"_qs}},
    {"HalfAUtf16Character", kWeaponItems, QByteArray("\xFF\xFEW\0I\0D\0\n\0001\0", 13),
        {u"items.csv: cannot be read: the file ends in the middle of a UTF-16 character"_qs}},
    {"LoneUtf16Surrogate", kWeaponItems, QByteArray("\xFF\xFEW\0I\0D\0\n\0001\0\x00\xD8\n\0", 16),
        {u"items.csv: cannot be read: not valid UTF-16LE on line 2"_qs}},
    {"UnknownEncoding", {u"--encoding"_qs, u"latin-9"_qs, u"weapon"_qs, u"items.csv"_qs}, "WID\n1\n",
        {u"varnholt-sql: no encoding is called \"latin-9\"; the encodings are utf-8, utf-16 and windows-1252"_qs}},
    {"HeaderOfNoPage", {u"items.csv"_qs}, "WID,ArmorName\n1,x\n",
        {u"items.csv:1: the header's names are not the inputs of one record page; name them after a page's "
         u"inputs: Armor (ArmorID, ArmorName, ArmorBodyPart, …); EtcItem (ItemID, ItemName, consume_type, …); "
         u"Weapon (WID, WN, WBodyPart, …); ArmorSets (ArmorSetID, ArmorSetHelmet, ArmorSetChest, …)"_qs}},
    {"SecondFileOfAnotherPage", {u"good.csv"_qs, u"items.csv"_qs}, "ArmorID\n1\n",
        {u"items.csv:1: column ArmorID: the Weapon page has no input of this name"_qs}},
    {"LetterInADigitsInput", kWeaponItems, "WID,WN\n12a,x\n",
        {u"items.csv:2: column WID: takes only the digits 0 to 9: \"12a\""_qs}},
    {"MinusOneWhereItIsNotTheDefault", kWeaponItems, "WPrice\n-1\n",
        {u"items.csv:2: column WPrice: takes only the digits 0 to 9: \"-1\""_qs}},
    {"LongerThanTheLimit", kWeaponItems, "WID\n123456\n",
        {u"items.csv:2: column WID: 6 characters, more than the 5 it takes: \"123456\""_qs}},
    // A long value is shown cut, and never between the halves of a
    // character beyond U+FFFF; such a character is shown whole, a control
    // character as U+FFFD.
    {"LongValueIsShownCut", kWeaponItems, "WN\n" + QByteArray(39, 'x') + "\U0001F5E1" + QByteArray(259, 'y') + '\n',
        {u"items.csv:2: column WN: 300 characters, more than the 80 it takes: \""_qs + QString(39, u'x') + u"…\""_qs}},
    {"ControlCharacterInAValue", kWeaponItems, "WID\n1\x1b[2J\U0001F5E1\n",
        {u"items.csv:2: column WID: takes only the digits 0 to 9: \"1\uFFFD[2J\U0001F5E1\""_qs}},
    {"LineBreakInAQuotedValue", kWeaponItems, "WID,WN\n1,\"two\nlines\"\n",
        {u"items.csv:2: column WN: holds a line break: \"two\uFFFDlines\""_qs}},
    {"CarriageReturnInAValue", kWeaponItems, "WID,WN\n1,a\rb\n",
        {u"items.csv:2: column WN: holds a line break: \"a\uFFFDb\""_qs}},
    {"QuoteInsideAnUnquotedField", kWeaponItems, "WID,WN\n1,a\"b\n",
        {u"items.csv:2: column WN: a quote inside a field that does not begin with one"_qs}},
    {"TextAfterTheClosingQuote", kWeaponItems, "WID;WN\n1;\"a\" b\n",
        {u"items.csv:2: column WN: a closing quote is followed by more than a delimiter"_qs}},
    {"QuoteNeverClosed", kWeaponItems, "WID,WN\n1,ok\n2,\"open\n\n3,x\n",
        {u"items.csv:3: column WN: the quoted field is never closed"_qs}},
    {"LineNumbersCountTheSepLine", kWeaponItems, "sep=;\nWID;WN\n\nx;a\n",
        {u"items.csv:4: column WID: takes only the digits 0 to 9: \"x\""_qs}},
    {"LineNumbersInUtf16", kWeaponItems,
        QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)(u"WID\tWN\n1\tok\nx\tno\n"_qs),
        {u"items.csv:3: column WID: takes only the digits 0 to 9: \"x\""_qs}},
    {"EmptyFile", kWeaponItems, "", {u"items.csv: no header: the file is empty"_qs}},
    {"EveryProblemOnItsOwnLine", kWeaponItems, "WID,WN\n\n1,\"a\nb\"\n\nx,ok\n2,fine\n3,\"\"\"\n",
        {u"items.csv:3: column WN: holds a line break: \"a\uFFFDb\""_qs,
            u"items.csv:6: column WID: takes only the digits 0 to 9: \"x\""_qs,
            u"items.csv:8: column WN: the quoted field is never closed"_qs}},
    {"ErrorAfterGoodRecords", kWeaponItems, "WID\n1\n2\nthree\n",
        {u"items.csv:4: column WID: takes only the digits 0 to 9: \"three\""_qs}},
    {"ErrorInALaterFile", {u"weapon"_qs, u"good.csv"_qs, u"items.csv"_qs}, "WID\nx\n",
        {u"items.csv:2: column WID: takes only the digits 0 to 9: \"x\""_qs}},
    {"MissingFile", {u"weapon"_qs, u"items.csv"_qs, u"missing.csv"_qs}, "WID\n1\n",
        {u"missing.csv: cannot be read: "_qs}},
    {"DirectoryForAFile", {u"weapon"_qs, u"."_qs}, "", {u".: cannot be read: "_qs}},
    {"UnknownPage", {u"armour"_qs, u"items.csv"_qs}, "ArmorID\n1\n",
        {u"varnholt-sql: no record page or file is called \"armour\"; the pages are armor, etcitem, weapon, "
         u"armorsets"_qs}},
    {"NoPageNorFile", {}, "",
        {u"varnholt-sql: name a record page (armor, etcitem, weapon, armorsets) or a file (see --help)"_qs}},
    {"TemplateWithFiles", {u"--template"_qs, u"weapon"_qs, u"items.csv"_qs}, "WID\n1\n",
        {u"varnholt-sql: --template takes no page or files besides its own"_qs}},
    {"UnknownTemplatePage", {u"--template"_qs, u"shield"_qs}, "",
        {u"varnholt-sql: no record page is called \"shield\"; the pages are armor, etcitem, weapon, armorsets"_qs}},
};

INSTANTIATE_TEST_SUITE_P(Problems, ProblemTest, testing::ValuesIn(kProblems), CaseName{});

// A file's name stands in its messages as it is, even where it looks like
// a placeholder of the message's own.
TEST_F(SqlToolTest, FileNameIsReportedAsItStands)
{
    // The name holds %1 and %2, the markers QString::arg fills in, so any substitution into the
    // file's name would show up in the message.
    writeFile(u"%1 %2.csv"_qs, "WID,Colour\n1,red\n");
    const ProgramRun result = run({u"weapon"_qs, u"%1 %2.csv"_qs});
    EXPECT_EQ(result.exitCode, 1);
    // The whole of standard error is compared, not a prefix, so nothing may follow or replace the
    // name as given.
    EXPECT_EQ(
        QString::fromUtf8(result.err), u"%1 %2.csv:1: column Colour: the Weapon page has no input of this name\n"_qs);
}

} // namespace
