// varnholt-sql speaks the user's language: each kind of message as it reads
// where the system's language is English, and where it is Portuguese. The
// place that begins a problem's line, and the value quoted, stay as they are.

#include "CaseName.h"
#include "SqlToolTest.h"

namespace {

struct LanguageCase : NamedCase {
    QStringList arguments;
    QByteArray csv; // written as items.csv, if any
    QString fixture; // a workbook of the fixtures to copy, if any
    int exitCode;
    // Lines the program writes, whole and in this order, on standard error
    // or (the help) standard output.
    QStringList english;
    QStringList portuguese;
};

class LanguageTest : public SqlToolTest, public testing::WithParamInterface<LanguageCase> {
protected:
    void expectLines(const QStringList &environment, const QStringList &expected) const
    {
        const LanguageCase &c = GetParam();
        const ProgramRun result = run(c.arguments, {}, environment);
        EXPECT_EQ(result.exitCode, c.exitCode);
        const QStringList lines = QString::fromUtf8(result.err + result.out).split(u'\n');
        qsizetype at = 0;
        for (const QString &line : expected) {
            at = lines.indexOf(line, at);
            EXPECT_GE(at, 0) << "missing: " << line.toStdString() << "\nin:\n"
                             << (result.err + result.out).toStdString();
            if (at < 0)
                return;
        }
    }
};

TEST_P(LanguageTest, MessagesAreInTheSystemsLanguage)
{
    const LanguageCase &c = GetParam();
    if (!c.csv.isNull())
        writeFile(u"items.csv"_qs, c.csv);
    if (!c.fixture.isEmpty())
        copyFixture(c.fixture);
    {
        SCOPED_TRACE("in English");
        expectLines({}, c.english);
    }
    {
        SCOPED_TRACE("in Portuguese");
        expectLines({u"LANG=pt_BR.UTF-8"_qs}, c.portuguese);
    }
}

const QStringList kWeaponItems = {u"weapon"_qs, u"items.csv"_qs};
const QString kLongName = QString(100, u'y');
const QString kLongNameShown = u'"' + QString(40, u'y') + u"…\""_qs;
const QString kReadAsWindows1252Text = QString::fromUtf8(kReadAsWindows1252).chopped(1);

const LanguageCase kLanguages[] = {
    {"ValueAgainstARule", kWeaponItems, "WID\n12a\n", {}, 1,
        {u"items.csv:2: column WID: takes only the digits 0 to 9: \"12a\""_qs},
        {u"items.csv:2: coluna WID: aceita só os dígitos de 0 a 9: \"12a\""_qs}},
    {"TooLongValueShownCut", kWeaponItems, "WN\n" + kLongName.toUtf8() + '\n', {}, 1,
        {u"items.csv:2: column WN: 100 characters, more than the 80 it takes: "_qs + kLongNameShown},
        {u"items.csv:2: coluna WN: 100 caracteres, mais que o máximo de 80: "_qs + kLongNameShown}},
    {"Warning", kWeaponItems, "WID,WType\n1,axe\n", {}, 0,
        {u"items.csv:2: column WType: warning: \"axe\" is not one of the choices sword, blunt, bigblunt, dualfist, "
         u"dagger, bigsword, pole, bow, etc, none"_qs},
        {u"items.csv:2: coluna WType: aviso: \"axe\" não está entre as opções sword, blunt, bigblunt, dualfist, "
         u"dagger, bigsword, pole, bow, etc, none"_qs}},
    {"Note", kWeaponItems, "WID,WN\n1,Pre\xe7o\n", {}, 0, {u"items.csv: note: "_qs + kReadAsWindows1252Text},
        {u"items.csv: nota: lido como Windows-1252, como o Excel salva CSV no Windows em português e em inglês: não é "
         u"UTF-8 e não tem marca de ordem de bytes (--encoding escolhe outra)"_qs}},
    // Read by the workbook reader and by the import.
    {"CellsOfAWorkbook", {u"problemas.xlsx"_qs}, {}, u"problemas.xlsx"_qs, 1,
        {u"problemas.xlsx:'Minhas armas'!B2: column WN: a date or time; no input takes a date"_qs,
            u"problemas.xlsx:'Minhas armas'!B3: column WN: #N/A: an error value"_qs,
            u"problemas.xlsx:'Minhas armas'!C3: column WPrice: takes only the digits 0 to 9: \"1.5\""_qs},
        {u"problemas.xlsx:'Minhas armas'!B2: coluna WN: uma data ou hora; nenhum campo aceita datas"_qs,
            u"problemas.xlsx:'Minhas armas'!B3: coluna WN: #N/A: um valor de erro"_qs,
            u"problemas.xlsx:'Minhas armas'!C3: coluna WPrice: aceita só os dígitos de 0 a 9: \"1.5\""_qs}},
    {"SheetThatIsNotThere", {u"--sheet"_qs, u"Escudos"_qs, u"armas.xlsx"_qs}, {}, u"armas.xlsx"_qs, 1,
        {u"armas.xlsx: has no sheet called \"Escudos\"; its sheets are Notas, weapon"_qs},
        {u"armas.xlsx: não tem aba chamada \"Escudos\"; as abas são Notas, weapon"_qs}},
    {"Usage", {}, {}, {}, 1,
        {u"varnholt-sql: name a record page (armor, etcitem, weapon, armorsets) or a file (see --help)"_qs},
        {u"varnholt-sql: informe uma página (armor, etcitem, weapon, armorsets) ou um arquivo (veja --help)"_qs}},
    // Worded by Qt's parser, and translated by Qt's own catalog.
    {"UnknownOption", {u"--colour"_qs}, {}, {}, 1, {u"varnholt-sql: Unknown option 'colour'. (see --help)"_qs},
        {u"varnholt-sql: Opção desconhecida 'colour'. (veja --help)"_qs}},
    // The program's own help and version options, not Qt's (which adds
    // --help-all).
    {"Help", {u"--help"_qs}, {}, {}, 0,
        {u"Usage: varnholt-sql [options] [page] [file...]"_qs, u"Options:"_qs,
            u"  -h, --help             Show this help."_qs, u"  -v, --version          Show the program's version."_qs},
        {u"Uso: varnholt-sql [opções] [página] [arquivo...]"_qs, u"Opções:"_qs,
            u"  -h, --help                Mostra esta ajuda."_qs,
            u"  -v, --version             Mostra a versão do programa."_qs}},
};

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, testing::ValuesIn(kLanguages), CaseName{});

} // namespace
