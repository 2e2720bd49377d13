// varnholt-sql and the window compose from the same declarations: for each
// page's worked example, a one-record file gives the very line that the
// real window's "Add" writes for the same typed texts, whether it is a CSV
// file or, saved by LibreOffice, an .xlsx or .ods workbook.

#include "CaseName.h"
#include "DrivenWindow.h"
#include "LibreOffice.h"
#include "SqlToolTest.h"
#include "WorkedExamples.h"

#include <QFile>

namespace {

QString csvField(QString text)
{
    return u'"' + text.replace(u'"', u"\"\""_qs) + u'"';
}

// The example's typed texts as a CSV file named after its page.
QByteArray exampleCsv(const WorkedExample &example)
{
    QStringList header;
    QStringList record;
    for (const auto &[input, text] : example.typed) {
        header << input;
        record << csvField(text);
    }
    return (header.join(u',') + u"\r\n"_qs + record.join(u',') + u"\r\n"_qs).toUtf8();
}

class WindowAgreementTest : public SqlToolTest, public testing::WithParamInterface<WorkedExample> {
protected:
    // Every example's file, and the workbooks LibreOffice saves them as:
    // made once, since LibreOffice takes seconds to start.
    static void SetUpTestSuite()
    {
        s_files = std::make_unique<QTemporaryDir>();
        QStringList csvFiles;
        for (const WorkedExample &example : kWorkedExamples) {
            const QString path = s_files->filePath(example.page + u".csv"_qs);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(exampleCsv(example)) < 0)
                throw std::runtime_error("cannot write " + path.toStdString());
            csvFiles << path;
        }
#ifdef VARNHOLT_SOFFICE
        for (const QString &format : {u"xlsx"_qs, u"ods"_qs})
            convertWithLibreOffice(QStringLiteral(VARNHOLT_SOFFICE), csvFiles, format, s_files->path());
#endif
    }
    static void TearDownTestSuite()
    {
        s_files.reset();
    }

    static std::unique_ptr<QTemporaryDir> s_files;
};

std::unique_ptr<QTemporaryDir> WindowAgreementTest::s_files;

TEST_P(WindowAgreementTest, OneRecordFileComposesWhatAddWrites)
{
    const WorkedExample &example = GetParam();
    const composer::RecordPage &page = pageNamed(example.page);

    DrivenWindow window;
    ASSERT_TRUE(window.ready());
    window.showPage(toQString(page.name));
    for (const auto &[input, text] : example.typed)
        window.typeInto(input, text);
    window.click(toQString(page.add.name));
    const QString added = window.paneText(toQString(page.pane.name));
    EXPECT_EQ(added, example.statement + u'\n');

    QStringList files = {example.page + u".csv"_qs};
#ifdef VARNHOLT_SOFFICE
    files << example.page + u".xlsx"_qs << example.page + u".ods"_qs;
#endif
    for (const QString &file : files) {
        // The page named, and told by the header.
        for (const QStringList &arguments : {QStringList{example.page.toLower(), file}, QStringList{file}}) {
            const ProgramRun result = runProgram(QStringLiteral(VARNHOLT_SQL_PROGRAM), arguments, {}, s_files->path());
            EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
            EXPECT_EQ(QString::fromUtf8(result.out), added) << arguments.join(u' ').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, WindowAgreementTest, testing::ValuesIn(kWorkedExamples), CaseName{});

} // namespace
