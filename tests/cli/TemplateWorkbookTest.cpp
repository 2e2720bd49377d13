// The template as a workbook: written for an -o name ending in .xlsx in
// any case, whole or not at all, and read back by varnholt-sql as the
// page's defaults. What the workbook holds besides, as openpyxl and
// LibreOffice read it, template-workbooks.py checks.

#include "CaseName.h"
#include "SqlToolTest.h"

#include "RecordPage.h"

#include <QDir>

#include <algorithm>

namespace {

struct OutputCase : NamedCase {
    QString output;
    bool workbook;
};

class TemplateOutputTest : public SqlToolTest, public testing::WithParamInterface<OutputCase> { };

TEST_P(TemplateOutputTest, WorkbookOnlyForAnXlsxName)
{
    const OutputCase &c = GetParam();
    const ProgramRun made = run({u"--template"_qs, u"weapon"_qs, u"-o"_qs, c.output});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_EQ(made.err, QByteArray());
    const QByteArray written = readFile(c.output);
    const ProgramRun csv = run({u"--template"_qs, u"weapon"_qs});
    if (c.workbook)
        EXPECT_TRUE(written.startsWith("PK\x03\x04")) << written.left(40).toStdString();
    else
        EXPECT_EQ(written, csv.out);
}

const OutputCase kOutputs[] = {
    {"Xlsx", u"weapons.xlsx"_qs, true},
    {"XlsxInCapitals", u"WEAPONS.XLSX"_qs, true},
    {"XlsxInMixedCase", u"Armas.XlSx"_qs, true},
    {"Csv", u"weapons.csv"_qs, false},
    {"XlsxBeforeAnotherEnding", u"weapons.xlsx.csv"_qs, false},
    {"NoDotBeforeXlsx", u"weaponsxlsx"_qs, false},
};

INSTANTIATE_TEST_SUITE_P(Names, TemplateOutputTest, testing::ValuesIn(kOutputs), CaseName{});

class TemplateWorkbookTest : public SqlToolTest, public testing::WithParamInterface<const composer::RecordPage *> { };

// Read straight back, the template composes what "Add" composes at start.
// A page whose every default is empty has an empty second row, which is no
// record, as in any sheet.
TEST_P(TemplateWorkbookTest, ReadsBackAsTheDefaults)
{
    const composer::RecordPage &page = *GetParam();
    const QString name = composer::toQString(page.name);
    const ProgramRun made = run({u"--template"_qs, name.toLower(), u"-o"_qs, name + u".xlsx"_qs});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();

    const bool anyDefault = std::any_of(page.inputs.begin(), page.inputs.end(),
        [](const composer::InputDecl &input) { return !input.defaultText.empty(); });
    const QByteArray expected = anyDefault ? statementLines(name, {{}}) : QByteArray();
    // Told the page, and telling it by the sheet's name and header.
    for (const QStringList &arguments : {QStringList{name.toLower(), name + u".xlsx"_qs}, {name + u".xlsx"_qs}}) {
        const ProgramRun composed = run(arguments);
        EXPECT_EQ(composed.exitCode, 0) << composed.err.toStdString();
        EXPECT_EQ(composed.err, QByteArray());
        EXPECT_EQ(composed.out, expected) << arguments.join(u' ').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, TemplateWorkbookTest, testing::ValuesIn(composer::recordPages()), CaseName{});

struct RefusalCase : NamedCase {
    QStringList arguments;
    QString message; // the one line on standard error, up to the system's reason
};

class TemplateRefusalTest : public SqlToolTest, public testing::WithParamInterface<RefusalCase> { };

// One line, exit status 1, and the directory as it was: no workbook, whole
// or half, and no file of the writing left beside the target.
TEST_P(TemplateRefusalTest, SaysWhyAndLeavesNothing)
{
    const RefusalCase &c = GetParam();
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"taken.xlsx"_qs));
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const ProgramRun result = run(c.arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, QByteArray());
    EXPECT_TRUE(result.err.startsWith(c.message.toUtf8())) << result.err.toStdString();
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.endsWith('\n'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    EXPECT_TRUE(QDir(dir.filePath(u"taken.xlsx"_qs)).isEmpty());
}

const RefusalCase kRefusals[] = {
    {"DirectoryThatDoesNotExist", {u"--template"_qs, u"armor"_qs, u"-o"_qs, u"missing/armor.xlsx"_qs},
        u"varnholt-sql: "_qs + QDir::toNativeSeparators(u"missing/armor.xlsx"_qs) + u": cannot be written: "_qs},
    {"DirectoryInThePlaceOfTheFile", {u"--template"_qs, u"armor"_qs, u"-o"_qs, u"taken.xlsx"_qs},
        u"varnholt-sql: taken.xlsx: cannot be written: "_qs},
    {"UnknownPage", {u"--template"_qs, u"shield"_qs, u"-o"_qs, u"shield.xlsx"_qs},
        u"varnholt-sql: no record page is called \"shield\"; the pages are armor, etcitem, weapon, armorsets"_qs},
};

INSTANTIATE_TEST_SUITE_P(Refusals, TemplateRefusalTest, testing::ValuesIn(kRefusals), CaseName{});

} // namespace
