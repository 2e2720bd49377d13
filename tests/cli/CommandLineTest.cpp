// What varnholt-sql reads and where it writes: files and standard input in
// order, the output file, templates, warnings, help and version.

#include "CaseName.h"
#include "SqlToolTest.h"

#include "RecordPage.h"
#include "Statement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// A Weapon row whose WType is not one of that drop-down's choices.
const QByteArray kChoiceOutsideTheList = "WID,WType\n9001,axe\n";
// Rows are counted from the header, so the first data row is 2. The warning quotes the text and
// lists every choice in order.
const QByteArray kChoiceWarning
    = "items.csv:2: column WType: warning: \"axe\" is not one of the choices sword, blunt, bigblunt, dualfist, dagger, "
      "bigsword, pole, bow, etc, none\n";

using CommandLineTest = SqlToolTest;

TEST_F(CommandLineTest, ReadsStandardInputWithoutAFileOrWithADash)
{
    // This input is separated by semicolons while other tests use commas, so the separator must be
    // found from the input itself.
    const QByteArray csv = "ArmorSetID;ArmorSetShield\n9001;9007\n";
    const QByteArray expected
        = statementLines(u"ArmorSets"_qs, {{{u"ArmorSetID"_qs, u"9001"_qs}, {u"ArmorSetShield"_qs, u"9007"_qs}}});
    // Standard input is read both with the page alone and with an explicit dash. The upper-case
    // page name shows that page names are matched without regard to case.
    for (const QStringList &arguments : {QStringList{u"armorsets"_qs}, QStringList{u"ARMORSETS"_qs, u"-"_qs}}) {
        const ProgramRun result = run(arguments, csv);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.out, expected) << arguments.join(u' ').toStdString();
    }
}

TEST_F(CommandLineTest, ReadsTheFilesInOrderEachWithItsOwnHeader)
{
    writeFile(u"first.csv"_qs, "WID,WN\n1,One\n2,Two\n");
    writeFile(u"third.csv"_qs, "WN;WID\nFour;4\n");
    // Standard input is read where the dash stands, between the two files.
    const ProgramRun result = run({u"Weapon"_qs, u"first.csv"_qs, u"-"_qs, u"third.csv"_qs}, "WID\n3\n");
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Rows come out in argument order. The columns of third.csv are swapped, yet they still land
    // on the right inputs, because each file's header is read on its own.
    EXPECT_EQ(result.out,
        statementLines(u"Weapon"_qs,
            {{{u"WID"_qs, u"1"_qs}, {u"WN"_qs, u"One"_qs}}, {{u"WID"_qs, u"2"_qs}, {u"WN"_qs, u"Two"_qs}},
                {{u"WID"_qs, u"3"_qs}}, {{u"WID"_qs, u"4"_qs}, {u"WN"_qs, u"Four"_qs}}}));
}

TEST_F(CommandLineTest, OutputFileIsReplacedWithTheStatements)
{
    // The quoted field keeps its comma, so rfinger,lfinger stays one value.
    writeFile(u"items.csv"_qs, "ArmorID,ArmorBodyPart\n9001,\"rfinger,lfinger\"\n");
    // An existing out.sql is overwritten, not appended to.
    writeFile(u"out.sql"_qs, "an older file\n");
    const ProgramRun result = run({u"armor"_qs, u"-o"_qs, u"out.sql"_qs, u"items.csv"_qs});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // With -o, nothing goes to standard output.
    EXPECT_EQ(result.out, QByteArray());
    // The choice goes in whole although it is longer than the input's limit.
    EXPECT_EQ(readFile(u"out.sql"_qs),
        statementLines(u"Armor"_qs, {{{u"ArmorID"_qs, u"9001"_qs}, {u"ArmorBodyPart"_qs, u"rfinger,lfinger"_qs}}}));
}

TEST_F(CommandLineTest, OutputFileThatCannotBeWrittenIsAnError)
{
    writeFile(u"items.csv"_qs, "WID\n1\n");
    // Options may come before the page, and the output's directory does not exist.
    const ProgramRun result = run({u"-o"_qs, u"missing/out.sql"_qs, u"weapon"_qs, u"items.csv"_qs});
    // An output that cannot be opened ends the run with status 1.
    EXPECT_EQ(result.exitCode, 1);
    // The name as the system writes names.
    const QString name = QDir::toNativeSeparators(u"missing/out.sql"_qs);
    EXPECT_TRUE(result.err.startsWith(u"varnholt-sql: %1: cannot be written: "_qs.arg(name).toUtf8()))
        << result.err.toStdString();
    EXPECT_EQ(result.out, QByteArray());
    // The missing directory is not created.
    EXPECT_FALSE(fileExists(u"missing"_qs));
}

TEST_F(CommandLineTest, TextOutsideTheChoicesIsWrittenWithAWarning)
{
    writeFile(u"items.csv"_qs, kChoiceOutsideTheList);
    const ProgramRun result = run({u"weapon"_qs, u"items.csv"_qs});
    EXPECT_EQ(result.exitCode, 0);
    // The warning goes to standard error and the exit status stays 0; the text outside the choices
    // is still composed as typed.
    EXPECT_EQ(result.err, kChoiceWarning);
    EXPECT_EQ(result.out, statementLines(u"Weapon"_qs, {{{u"WID"_qs, u"9001"_qs}, {u"WType"_qs, u"axe"_qs}}}));
}

TEST_F(CommandLineTest, StrictTurnsTheWarningIntoAnError)
{
    writeFile(u"items.csv"_qs, kChoiceOutsideTheList);
    const ProgramRun result = run({u"--strict"_qs, u"weapon"_qs, u"items.csv"_qs});
    EXPECT_EQ(result.exitCode, 1);
    // The same message without its warning prefix, and nothing is written to standard output.
    EXPECT_EQ(result.err, QByteArray(kChoiceWarning).replace("warning: ", ""));
    EXPECT_EQ(result.out, QByteArray());
}

TEST_F(CommandLineTest, HelpAndVersion)
{
    const ProgramRun help = run({u"--help"_qs});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: varnholt-sql [options] [page] [file...]\n")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("--template <page>")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("--force")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("armor, etcitem, weapon, armorsets")) << help.out.toStdString();
    // This program's options only, not Qt's.
    EXPECT_FALSE(help.out.contains("--help-all")) << help.out.toStdString();

    const ProgramRun version = run({u"--version"_qs});
    EXPECT_EQ(version.exitCode, 0);
    // The window's version: both programs name the project's.
    EXPECT_EQ(version.out, "varnholt-sql " + QCoreApplication::applicationVersion().toUtf8() + '\n');
}

TEST_F(CommandLineTest, TemplateLeavesAFileThatExistsAsItIsUnlessForced)
{
    // A filled workbook fixture, so that the refusal to overwrite is checked against real content.
    QFile filled(QStringLiteral(CLI_FIXTURES "/armas.xlsx"));
    ASSERT_TRUE(filled.open(QIODevice::ReadOnly));
    const QByteArray workbook = filled.readAll();
    const QByteArray csv = "WID,WN\n9001,Espada\n";
    const QByteArray refused = "varnholt-sql: %1 already exists and is left as it is; --force writes the template "
                               "over it\n";
    struct Case {
        QString name;
        QByteArray bytes;
        bool force;
    };
    // An existing workbook and an existing CSV are both refused without --force; with --force, the
    // workbook is overwritten.
    for (const Case &c : {Case{u"armas.xlsx"_qs, workbook, false}, Case{u"armas.csv"_qs, csv, false},
             Case{u"armas.xlsx"_qs, workbook, true}}) {
        // Each case writes its file first and then asks for a template over it.
        writeFile(c.name, c.bytes);
        QStringList arguments{u"--template"_qs, u"weapon"_qs, u"-o"_qs, c.name};
        if (c.force)
            arguments << u"--force"_qs;
        const ProgramRun result = run(arguments);
        const std::string what = arguments.join(u' ').toStdString();
        if (c.force) {
            EXPECT_EQ(result.exitCode, 0) << what << ": " << result.err.toStdString();
            // Only a change of content is checked, not what the template holds.
            EXPECT_NE(readFile(c.name), c.bytes) << what;
        } else {
            EXPECT_EQ(result.exitCode, 1) << what;
            // The refusal names the file and points to --force, and the file's bytes stay
            // untouched.
            EXPECT_EQ(result.err, QByteArray(refused).replace("%1", c.name.toUtf8())) << what;
            EXPECT_EQ(readFile(c.name), c.bytes) << what;
        }
    }

    // --force without --template is refused even though every other argument is valid.
    const ProgramRun composing = run({u"--force"_qs, u"-o"_qs, u"armas.csv"_qs, u"weapon"_qs, u"armas.csv"_qs});
    EXPECT_EQ(composing.exitCode, 1);
    EXPECT_EQ(composing.err, "varnholt-sql: --force goes with --template only\n");
}

class TemplateTest : public SqlToolTest, public testing::WithParamInterface<const composer::RecordPage *> { };

TEST_P(TemplateTest, NamesEveryInputAndReadsBackAsTheDefaultsWithOrWithoutThePage)
{
    const composer::RecordPage &page = *GetParam();
    const QString name = composer::toQString(page.name);
    // The lower-cased page name selects the page.
    const ProgramRun made = run({u"--template"_qs, name.toLower(), u"-o"_qs, u"template.csv"_qs});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();

    QStringList names;
    for (const composer::InputDecl &input : page.inputs)
        names << composer::toQString(input.name);
    // The header lists the inputs' names in declaration order, separated by commas and ended by
    // CRLF.
    EXPECT_TRUE(readFile(u"template.csv"_qs).startsWith((names.join(u',') + u"\r\n"_qs).toUtf8()));

    // Without the page, the header's names tell it.
    for (const QStringList &arguments : {QStringList{name, u"template.csv"_qs}, QStringList{u"template.csv"_qs}}) {
        const ProgramRun composed = run(arguments);
        EXPECT_EQ(composed.exitCode, 0) << composed.err.toStdString();
        // One statement with no overrides, the same whether the page is named or taken from the
        // header.
        EXPECT_EQ(composed.out, statementLines(name, {{}})) << arguments.join(u' ').toStdString();
    }
}

// One instance runs for each record page in composer::recordPages(), each named by CaseName.
INSTANTIATE_TEST_SUITE_P(Pages, TemplateTest, testing::ValuesIn(composer::recordPages()), CaseName{});

} // namespace
