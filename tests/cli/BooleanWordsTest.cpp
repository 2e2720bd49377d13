// Booleans as spreadsheets save them. A spreadsheet that opens a CSV file
// turns a typed true or false into its boolean and saves it again in its
// language's word; in a drop-down of the choices true and false, every such
// word, in any case, is the choice it means. Anywhere else a word is a text.

#include "CaseName.h"
#include "LibreOffice.h"
#include "SqlToolTest.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

struct WordCase : NamedCase {
    QString input;
    QString typed;
    QString composed; // the input's text in the statement
    bool warned; // of a text that is none of the drop-down's choices
};

class BooleanWordTest : public SqlToolTest, public testing::WithParamInterface<WordCase> { };

TEST_P(BooleanWordTest, ComposesTheChoiceItMeans)
{
    const WordCase &c = GetParam();
    writeFile(u"items.csv"_qs, (u"WID,"_qs + c.input + u"\n9001,"_qs + c.typed + u'\n').toUtf8());
    const ProgramRun result = run({u"weapon"_qs, u"items.csv"_qs});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(result.out),
        QString::fromUtf8(statementLines(u"Weapon"_qs, {{{u"WID"_qs, u"9001"_qs}, {c.input, c.composed}}})));
    const QString err = QString::fromUtf8(result.err);
    if (c.warned)
        EXPECT_TRUE(err.startsWith(u"items.csv:2: column "_qs + c.input + u": warning: "_qs)) << err.toStdString();
    else
        EXPECT_EQ(err, QString());
}

const WordCase kWords[] = {
    // WTrade, WDrop, WSell and WCrystalize are drop-downs of true and false.
    {"TrueInCapitals", u"WTrade"_qs, u"TRUE"_qs, u"true"_qs, false},
    {"FalseCapitalised", u"WDrop"_qs, u"False"_qs, u"false"_qs, false},
    {"VerdadeiroInCapitals", u"WSell"_qs, u"VERDADEIRO"_qs, u"true"_qs, false},
    {"VerdadeiroInLowerCase", u"WSell"_qs, u"verdadeiro"_qs, u"true"_qs, false},
    {"FalsoInMixedCase", u"WCrystalize"_qs, u"fAlSo"_qs, u"false"_qs, false},
    {"FalsoInCapitals", u"WTrade"_qs, u"FALSO"_qs, u"false"_qs, false},
    // Only the whole word.
    {"PaddedWordIsAnotherText", u"WTrade"_qs, u" TRUE"_qs, u" TRUE"_qs, true},
    {"NearWordIsAnotherText", u"WTrade"_qs, u"falsa"_qs, u"falsa"_qs, true},
    {"DigitIsAnotherText", u"WDrop"_qs, u"1"_qs, u"1"_qs, true},
    {"NonAsciiIsAnotherText", u"WSell"_qs, u"FALSÓ"_qs, u"FALSÓ"_qs, true},
    // Only in a drop-down of true and false.
    {"NameKeepsFalso", u"WN"_qs, u"FALSO"_qs, u"FALSO"_qs, false},
    {"NameKeepsTrue", u"WN"_qs, u"True"_qs, u"True"_qs, false},
    {"OtherDropDownKeepsTheWord", u"WType"_qs, u"FALSO"_qs, u"FALSO"_qs, true},
};

INSTANTIATE_TEST_SUITE_P(Words, BooleanWordTest, testing::ValuesIn(kWords), CaseName{});

#ifdef VARNHOLT_SOFFICE

// Rows as a user types them into a spreadsheet: the names are words for a
// boolean too, which the spreadsheet keeps as texts.
const QByteArray kTypedRows = "WID,WN,WTrade,WDrop,WSell,WCrystalize\n"
                              "9001,Falso,false,true,true,false\n"
                              "9002,Verdadeiro,true,false,false,true\n";

TextOverrides weapon(const QString &id, const QString &name, const QStringList &booleans)
{
    TextOverrides texts = {{u"WID"_qs, id}, {u"WN"_qs, name}};
    const QStringList inputs = {u"WTrade"_qs, u"WDrop"_qs, u"WSell"_qs, u"WCrystalize"_qs};
    for (qsizetype i = 0; i < inputs.size(); ++i)
        texts.emplace_back(inputs[i], booleans[i]);
    return texts;
}

const std::vector<TextOverrides> kComposed = {
    weapon(u"9001"_qs, u"Falso"_qs, {u"false"_qs, u"true"_qs, u"true"_qs, u"false"_qs}),
    weapon(u"9002"_qs, u"Verdadeiro"_qs, {u"true"_qs, u"false"_qs, u"false"_qs, u"true"_qs}),
};

struct SavedCsvCase : NamedCase {
    OfficeLanguage language;
    QByteArrayList words; // the spreadsheet's words for true and false
};

// The typed rows opened by LibreOffice and saved as a workbook, and as CSV
// files in each language: made once, since LibreOffice takes seconds to
// start.
class SavedCsvTest : public SqlToolTest, public testing::WithParamInterface<SavedCsvCase> {
protected:
    static void SetUpTestSuite()
    {
        s_files = std::make_unique<QTemporaryDir>();
        const QDir files(s_files->path());
        const QString typed = s_files->filePath(u"typed/armas.csv"_qs);
        if (!files.mkpath(u"typed"_qs) || !writeWhole(typed, kTypedRows))
            throw std::runtime_error("cannot write " + typed.toStdString());
        const QString soffice = QStringLiteral(VARNHOLT_SOFFICE);
        convertWithLibreOffice(soffice, {typed}, u"xlsx"_qs, files.path());
        for (OfficeLanguage language : {OfficeLanguage::English, OfficeLanguage::Portuguese}) {
            const QString directory = savedDirectory(language);
            if (!files.mkpath(directory))
                throw std::runtime_error("cannot make " + directory.toStdString());
            convertWithLibreOffice(soffice, {typed}, u"csv"_qs, files.filePath(directory), language);
        }
    }
    static void TearDownTestSuite() { s_files.reset(); }

    static QString savedDirectory(OfficeLanguage language)
    {
        return language == OfficeLanguage::English ? u"english"_qs : u"portuguese"_qs;
    }
    static bool writeWhole(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    static ProgramRun compose(const QString &file)
    {
        return runProgram(QStringLiteral(VARNHOLT_SQL_PROGRAM), {u"weapon"_qs, file}, {}, s_files->path());
    }

    static std::unique_ptr<QTemporaryDir> s_files;
};

std::unique_ptr<QTemporaryDir> SavedCsvTest::s_files;

TEST_P(SavedCsvTest, ComposesWhatTheWorkbookOfTheSameRowsComposes)
{
    const SavedCsvCase &c = GetParam();
    const QString saved = savedDirectory(c.language) + u"/armas.csv"_qs;
    QFile file(s_files->filePath(saved));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    for (const QByteArray &word : c.words)
        EXPECT_TRUE(csv.contains(',' + word + ',')) << word.toStdString() << " not in:\n" << csv.toStdString();

    const ProgramRun workbook = compose(u"armas.xlsx"_qs);
    EXPECT_EQ(QString::fromUtf8(workbook.err), QString());
    EXPECT_EQ(QString::fromUtf8(workbook.out), QString::fromUtf8(statementLines(u"Weapon"_qs, kComposed)));
    const ProgramRun result = compose(saved);
    EXPECT_EQ(QString::fromUtf8(result.err), QString());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(result.out), QString::fromUtf8(workbook.out));
}

const SavedCsvCase kSavedCsvFiles[] = {
    {"English", OfficeLanguage::English, {"TRUE", "FALSE"}},
    {"Portuguese", OfficeLanguage::Portuguese, {"VERDADEIRO", "FALSO"}},
};

INSTANTIATE_TEST_SUITE_P(Languages, SavedCsvTest, testing::ValuesIn(kSavedCsvFiles), CaseName{});

#endif

} // namespace
