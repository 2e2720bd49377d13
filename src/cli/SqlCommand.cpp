#include "SqlCommand.h"

#include "AtomicOutput.h"
#include "CsvReader.h"
#include "Diagnostics.h"
#include "PageTemplate.h"
#include "RecordImport.h"
#include "RecordPage.h"
#include "TextInput.h"
#include "WorkbookReader.h"
#include "WorkbookRecords.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

const QString kStandardInput = u"-"_qs;

QString pageNames()
{
    QStringList names;
    for (const composer::RecordPage *page : composer::recordPages())
        names << composer::toQString(page->name).toLower();
    return names.join(u", "_qs);
}

// Whether a file is a workbook, which the workbook reader reads or
// explains, rather than text.
bool isWorkbook(const QString &file)
{
    QFile probe(file);
    return probe.open(QIODevice::ReadOnly)
        && sheets::WorkbookReader::hasWorkbookSignature(probe.read(sheets::WorkbookReader::kSignatureSize));
}

// The sheet to read: the one named (in any case), else the one named after
// the page (or, before the page is known, after any page), else the first;
// -1 when the named one is not there.
qsizetype chooseSheet(const QStringList &sheets, const QString &wanted, const composer::RecordPage *page)
{
    if (!wanted.isEmpty()) {
        if (const qsizetype exact = sheets.indexOf(wanted); exact >= 0)
            return exact;
        for (qsizetype i = 0; i < sheets.size(); ++i) {
            if (sheets[i].compare(wanted, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const composer::RecordPage *named = composer::findRecordPage(sheets[i]);
        if (named && (!page || named == page))
            return i;
    }
    return 0;
}

} // namespace

void SqlCommand::printError(const QString &message) const
{
    const QByteArray bytes = (QCoreApplication::applicationName() + u": "_qs + message + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), m_messages);
}

const composer::RecordPage *SqlCommand::pageOrError(const QString &name) const
{
    const composer::RecordPage *page = composer::findRecordPage(name);
    if (!page)
        printError(u"no record page is called \"%1\"; the pages are %2"_qs.arg(name, pageNames()));
    return page;
}

int SqlCommand::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Composes, from CSV files or .xlsx and .ods workbooks of one record page's inputs, the INSERT "
        u"statements that the page's \"Add\" would compose in Varnholt, one line per record (a workbook's "
        u"row). The header names the columns by the page's input "
        u"names; inputs without a column take their defaults. Without a page, the header's names choose it. "
        u"Statements go to standard output, or with -o to a file, and only if no error was found."_qs);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption outputOption(
        {u"o"_qs, u"output"_qs}, u"Write the statements to <file>, which appears whole or not at all."_qs, u"file"_qs);
    const QCommandLineOption templateOption(u"template"_qs,
        u"Write a CSV header of <page>'s inputs and one record of their defaults, and nothing else; with -o "
        u"FILE.xlsx, a workbook that also holds the page's rules, choices and tooltips."_qs,
        u"page"_qs);
    const QCommandLineOption strictOption(
        u"strict"_qs, u"Count a drop-down text that is none of its choices as an error, not a warning."_qs);
    const QCommandLineOption encodingOption(u"encoding"_qs,
        u"Read text files as <encoding>: utf-8, utf-16 or windows-1252. Without it, a byte-order mark tells, "
        u"and a file without one that is not UTF-8 is read as Windows-1252."_qs,
        u"encoding"_qs);
    const QCommandLineOption sheetOption(u"sheet"_qs,
        u"Read the sheet <name> of a workbook. Without it, the sheet named after the page, or else the first."_qs,
        u"name"_qs);
    parser.addOptions({outputOption, templateOption, strictOption, encodingOption, sheetOption});
    parser.addPositionalArgument(u"page"_qs,
        u"The record page: %1, in any case; without it, the header tells."_qs.arg(pageNames()), u"[page]"_qs);
    parser.addPositionalArgument(u"files"_qs,
        u"CSV or text files, or .xlsx and .ods workbooks, to read in order; - or none for standard input."_qs,
        u"[file...]"_qs);
    parser.process(arguments);

    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(templateOption)) {
        if (!positional.isEmpty()) {
            printError(u"--template takes no page or files besides its own"_qs);
            return 1;
        }
        const composer::RecordPage *page = pageOrError(parser.value(templateOption));
        return page ? writeTemplate(*page, parser.value(outputOption)) : 1;
    }
    if (positional.isEmpty()) {
        printError(u"name a record page (%1) or a file (see --help)"_qs.arg(pageNames()));
        return 1;
    }
    Options options;
    options.output = parser.value(outputOption);
    options.strict = parser.isSet(strictOption);
    options.sheet = parser.value(sheetOption);
    if (parser.isSet(encodingOption)) {
        const std::optional<EncodingChoice> choice = encodingChoiceFromName(parser.value(encodingOption));
        if (!choice) {
            printError(u"no encoding is called \"%1\"; the encodings are utf-8, utf-16 and windows-1252"_qs.arg(
                parser.value(encodingOption)));
            return 1;
        }
        options.encoding = *choice;
    }
    // A first argument that names no page is the first file, if there is one.
    const composer::RecordPage *page = composer::findRecordPage(positional.front());
    if (!page && positional.front() != kStandardInput && !QFileInfo::exists(positional.front())) {
        printError(
            u"no record page or file is called \"%1\"; the pages are %2"_qs.arg(positional.front(), pageNames()));
        return 1;
    }
    QStringList files = page ? positional.mid(1) : positional;
    if (files.isEmpty())
        files << kStandardInput;
    return compose(page, files, options);
}

int SqlCommand::composeBeside(const QString &file, QString &report)
{
    const QFileInfo info(file);
    Options options;
    options.output = info.dir().filePath(info.completeBaseName() + u".sql"_qs);
    // The messages are kept to be shown together with the outcome.
    std::FILE *messages = std::tmpfile();
    if (messages)
        m_messages = messages;
    const int status = compose(nullptr, {file}, options);
    if (messages) {
        m_messages = stderr;
        std::rewind(messages);
        QByteArray bytes;
        char block[4096];
        for (std::size_t read; (read = std::fread(block, 1, sizeof block, messages)) > 0;)
            bytes.append(block, qsizetype(read));
        std::fclose(messages);
        report = QString::fromUtf8(bytes);
    }
    const QString output = QDir::toNativeSeparators(options.output);
    report += status == 0 ? u"Pronto: %1 instruções SQL gravadas em %2\nDone: %1 SQL statements written to %2\n"_qs.arg(
                  QString::number(m_statements), output)
                          : u"Nada foi gravado: corrija os problemas acima e tente de novo.\n"
                            u"Nothing was written: mend the problems above and try again.\n"_qs;
    return status;
}

int SqlCommand::compose(const composer::RecordPage *page, const QStringList &files, const Options &options)
{
    AtomicOutput out(options.output);
    QString error;
    if (!out.open(error)) {
        printError(error);
        return 1;
    }
    Diagnostics diagnostics(options.strict, m_messages);
    RecordImport import(page, diagnostics, out.device());
    for (const QString &file : files) {
        const QString name = file == kStandardInput ? u"<stdin>"_qs : file;
        if (file != kStandardInput && isWorkbook(file))
            importWorkbook(file, options, import, diagnostics);
        else
            importText(file, name, options, import, diagnostics);
    }
    if (diagnostics.failed())
        return 1;
    if (!out.commit(error)) {
        printError(error);
        return 1;
    }
    m_statements = import.statementCount();
    return 0;
}

void SqlCommand::importText(
    const QString &file, const QString &name, const Options &options, RecordImport &import, Diagnostics &diagnostics)
{
    TextInput input;
    QString error;
    if (!input.open(file, options.encoding, error)) {
        diagnostics.error(name, error);
        return;
    }
    if (input.encoding().assumed)
        diagnostics.warning(name,
            u"not UTF-8 and without a byte-order mark: read as Windows-1252, as Excel saves CSV on "
            u"Western-European Windows (--encoding chooses another)"_qs);
    CsvReader reader(input.device());
    import.importFile(name, reader);
}

void SqlCommand::importWorkbook(
    const QString &file, const Options &options, RecordImport &import, Diagnostics &diagnostics)
{
    QString error;
    const std::unique_ptr<sheets::WorkbookReader> workbook = sheets::WorkbookReader::open(file, &error);
    if (!workbook) {
        diagnostics.error(file, error);
        return;
    }
    const QStringList &sheetNames = workbook->sheetNames();
    const qsizetype sheet = chooseSheet(sheetNames, options.sheet, import.page());
    if (sheet < 0) {
        diagnostics.error(
            file, u"has no sheet called \"%1\"; its sheets are %2"_qs.arg(options.sheet, sheetNames.join(u", "_qs)));
        return;
    }
    if (!workbook->selectSheet(sheet, &error)) {
        diagnostics.error(file + u':' + sheetNames[sheet], error);
        return;
    }
    WorkbookRecords records(*workbook, sheetNames[sheet]);
    import.importFile(file, records);
}

int SqlCommand::writeTemplate(const composer::RecordPage &page, const QString &output)
{
    QString error;
    if (PageTemplate(page).save(output, error))
        return 0;
    printError(error);
    return 1;
}
