// Workbooks as administrators keep them, saved by openpyxl and LibreOffice
// (fixtures/make-workbooks.sh): the sheet to read, the page the header
// tells, cells turned into the texts a user typed, and problems named by
// their cells.

#include "CaseName.h"
#include "SqlToolTest.h"

namespace {

struct WorkbookCase : NamedCase {
    QStringList arguments; // the fixture's name among them
    QString page;
    std::vector<TextOverrides> rows;
};

class WorkbookTest : public SqlToolTest {
protected:
    // Copies the fixtures into the scratch directory, where messages name
    // them as the user did, beside a CSV file of one more weapon.
    void SetUp() override
    {
        SqlToolTest::SetUp();
        for (const QString &name : {u"armas.xlsx"_qs, u"armas.ods"_qs, u"conjuntos.xlsx"_qs, u"problemas.xlsx"_qs})
            copyFixture(name);
        writeFile(u"more.csv"_qs, "WID\n9003\n");
    }
};

class WorkbookSheetTest : public WorkbookTest, public testing::WithParamInterface<WorkbookCase> { };

const std::vector<TextOverrides> kWeapons = {
    {{u"WID"_qs, u"9001"_qs}, {u"WN"_qs, u"Espada d'Água"_qs}, {u"WPrice"_qs, u"12345678901"_qs},
        {u"WType"_qs, u"sword"_qs}},
    {{u"WID"_qs, u"9002"_qs}, {u"WN"_qs, u"Arco \"Élfico\""_qs}, {u"WPrice"_qs, u"340000"_qs},
        {u"WType"_qs, u"bow"_qs}},
};

TEST_P(WorkbookSheetTest, ComposesTheRowsOfTheSheetItChooses)
{
    const WorkbookCase &c = GetParam();
    const ProgramRun result = run(c.arguments);
    EXPECT_EQ(result.err, QByteArray());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, statementLines(c.page, c.rows));
}

const WorkbookCase kSheets[] = {
    {"SheetNamedAfterThePage", {u"weapon"_qs, u"armas.xlsx"_qs}, u"Weapon"_qs, kWeapons},
    {"SheetNamedAfterAPageTellsThePage", {u"armas.xlsx"_qs}, u"Weapon"_qs, kWeapons},
    {"LibreOfficesCopy", {u"armas.ods"_qs}, u"Weapon"_qs, kWeapons},
    {"SheetChosenInAnyCase", {u"--sheet"_qs, u"WEAPON"_qs, u"armas.xlsx"_qs}, u"Weapon"_qs, kWeapons},
    {"FirstSheetWhenNoneIsNamedAfterThePage", {u"conjuntos.xlsx"_qs}, u"ArmorSets"_qs,
        {{{u"ArmorSetID"_qs, u"9001"_qs}, {u"ArmorSetHelmet"_qs, u"9002"_qs}, {u"ArmorSetChest"_qs, u"9003"_qs}}}},
    {"WorkbookAndCsvTogether", {u"weapon"_qs, u"armas.ods"_qs, u"more.csv"_qs}, u"Weapon"_qs,
        {kWeapons[0], kWeapons[1], {{u"WID"_qs, u"9003"_qs}}}},
};

INSTANTIATE_TEST_SUITE_P(Workbooks, WorkbookSheetTest, testing::ValuesIn(kSheets), CaseName{});

TEST_F(WorkbookTest, EveryProblemIsNamedByItsCellAndNothingIsWritten)
{
    const ProgramRun result = run({u"-o"_qs, u"out.sql"_qs, u"problemas.xlsx"_qs});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(result.err),
        u"problemas.xlsx:'Minhas armas'!B2: column WN: a date or time; no input takes a date\n"
        u"problemas.xlsx:'Minhas armas'!B3: column WN: #N/A: an error value\n"
        u"problemas.xlsx:'Minhas armas'!C3: column WPrice: takes only the digits 0 to 9: \"1.5\"\n"
        u"problemas.xlsx:'Minhas armas'!A4: column WID: takes only the digits 0 to 9: \"9x03\"\n"_qs);
    EXPECT_FALSE(fileExists(u"out.sql"_qs));
}

TEST_F(WorkbookTest, ASheetThatIsNotThereIsNamedWithTheOnesThatAre)
{
    const ProgramRun result = run({u"--sheet"_qs, u"Escudos"_qs, u"armas.xlsx"_qs});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "armas.xlsx: has no sheet called \"Escudos\"; its sheets are Notas, weapon\n");
    EXPECT_EQ(result.out, QByteArray());
}

} // namespace
