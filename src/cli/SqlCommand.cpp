#include "SqlCommand.h"

#include "AtomicOutput.h"
#include "ConsoleStream.h"
#include "CsvReader.h"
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

#include <memory>
#include <utility>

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

SqlCommand::SqlCommand()
{
    auto errors = std::make_shared<ConsoleStream>(ConsoleStream::Channel::Error);
    m_messages = [errors](const QString &line) { errors->write(line); };
}

void SqlCommand::printError(const QString &message) const
{
    m_messages(QCoreApplication::applicationName() + u": "_qs + message + u'\n');
}

const composer::RecordPage *SqlCommand::pageOrError(const QString &name) const
{
    const composer::RecordPage *page = composer::findRecordPage(name);
    if (!page)
        printError(tr("no record page is called \"%1\"; the pages are %2").arg(name, pageNames()));
    return page;
}

int SqlCommand::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Composes, from CSV files or .xlsx and .ods workbooks of one record page's inputs, the INSERT "
           "statements that the page's \"Add\" would compose in Varnholt, one line per record (a workbook's "
           "row). The header names the columns by the page's input names; inputs without a column take their "
           "defaults. Without a page, the header's names choose it. Statements go to standard output, or with "
           "-o to a file, and only if no error was found."));
    // Its own help option, so that the help lists this program's options
    // only, not Qt's.
    const QCommandLineOption helpOption({u"h"_qs, u"help"_qs}, tr("Show this help."));
    const QCommandLineOption versionOption({u"v"_qs, u"version"_qs}, tr("Show the program's version."));
    const QCommandLineOption outputOption(
        {u"o"_qs, u"output"_qs}, tr("Write the statements to <file>, which appears whole or not at all."), tr("file"));
    const QCommandLineOption templateOption(u"template"_qs,
        tr("Write a CSV header of <page>'s inputs and one record of their defaults, and nothing else; with -o "
           "FILE.xlsx, a workbook that also holds the page's rules, choices and tooltips. A file that exists "
           "is left as it is, unless --force is given."),
        tr("page"));
    const QCommandLineOption forceOption(u"force"_qs, tr("With --template, write over a file that exists."));
    const QCommandLineOption strictOption(
        u"strict"_qs, tr("Count a drop-down text that is none of its choices as an error, not a warning."));
    const QCommandLineOption encodingOption(u"encoding"_qs,
        tr("Read text files as <encoding>: utf-8, utf-16 or windows-1252. Without it, a byte-order mark tells, "
           "and a file without one that is not UTF-8 is read as Windows-1252."),
        tr("encoding"));
    const QCommandLineOption sheetOption(u"sheet"_qs,
        tr("Read the sheet <name> of a workbook. Without it, the sheet named after the page, or else the first."),
        tr("name"));
    parser.addOptions({helpOption, versionOption, outputOption, templateOption, forceOption, strictOption,
        encodingOption, sheetOption});
    parser.addPositionalArgument(tr("page"),
        tr("The record page: %1, in any case; without it, the header tells.").arg(pageNames()), tr("[page]"));
    parser.addPositionalArgument(tr("files"),
        tr("CSV or text files, or .xlsx and .ods workbooks, to read in order; - or none for standard input."),
        tr("[file...]"));
    if (!parser.parse(arguments)) {
        printError(tr("%1 (see --help)").arg(parser.errorText()));
        return 1;
    }
    if (parser.isSet(helpOption)) {
        // The usage line names the program as it is typed, not by its path.
        QString help = parser.helpText();
        if (!arguments.isEmpty())
            help.replace(arguments.first(), QCoreApplication::applicationName());
        ConsoleStream(ConsoleStream::Channel::Output).write(help);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        ConsoleStream(ConsoleStream::Channel::Output)
            .write(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n');
        return 0;
    }

    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(forceOption) && !parser.isSet(templateOption)) {
        printError(tr("--force goes with --template only"));
        return 1;
    }
    if (parser.isSet(templateOption)) {
        if (!positional.isEmpty()) {
            printError(tr("--template takes no page or files besides its own"));
            return 1;
        }
        const composer::RecordPage *page = pageOrError(parser.value(templateOption));
        return page ? writeTemplate(*page, parser.value(outputOption), parser.isSet(forceOption)) : 1;
    }
    if (positional.isEmpty()) {
        printError(tr("name a record page (%1) or a file (see --help)").arg(pageNames()));
        return 1;
    }
    Options options;
    options.output = parser.value(outputOption);
    options.strict = parser.isSet(strictOption);
    options.sheet = parser.value(sheetOption);
    if (parser.isSet(encodingOption)) {
        const std::optional<EncodingChoice> choice = encodingChoiceFromName(parser.value(encodingOption));
        if (!choice) {
            printError(tr("no encoding is called \"%1\"; the encodings are utf-8, utf-16 and windows-1252")
                           .arg(parser.value(encodingOption)));
            return 1;
        }
        options.encoding = *choice;
    }
    // A first argument that names no page is the first file, if there is one.
    const composer::RecordPage *page = composer::findRecordPage(positional.front());
    if (!page && positional.front() != kStandardInput && !QFileInfo::exists(positional.front())) {
        printError(tr("no record page or file is called \"%1\"; the pages are %2")
                       .arg(QDir::toNativeSeparators(positional.front()), pageNames()));
        return 1;
    }
    QStringList files = page ? positional.mid(1) : positional;
    if (files.isEmpty())
        files << kStandardInput;
    Diagnostics diagnostics(options.strict, m_messages);
    return compose(page, files, options, diagnostics);
}

int SqlCommand::composeDropped(const QStringList &files)
{
    ConsoleStream console(ConsoleStream::Channel::Output);
    if (files.isEmpty()) {
        console.write(tr("varnholt-sql composes the SQL INSERT statements of Varnholt's record pages (Armor, "
                         "EtcItem, Weapon and ArmorSets) from workbooks and CSV files.\n"
                         "\n"
                         "Drop an .xlsx or .ods workbook, or a CSV file, on varnholt-sql.exe: the statements are "
                         "written to a .sql file of the same name beside it, if the file has no problems.\n"
                         "\n"
                         "A workbook to fill in, with a page's inputs, rules and choices, comes from the "
                         "template. In a command prompt in this folder, type for example\n"
                         "    varnholt-sql --template weapon -o armas.xlsx\n"
                         "\"varnholt-sql --help\" tells the rest.\n"));
        return 0;
    }
    const Diagnostics::Sink errors
        = std::exchange(m_messages, [&console](const QString &line) { console.write(line); });
    QStringList written;
    int status = 0;
    for (const QString &file : files)
        status |= composeBeside(file, written);
    m_messages = errors;
    return status;
}

int SqlCommand::composeBeside(const QString &file, QStringList &written)
{
    const QFileInfo info(file);
    const QString shown = QDir::toNativeSeparators(file);
    Options options;
    // Named as the dropped file is: beside it, in its directory if it has one.
    options.output = QDir::cleanPath(info.dir().filePath(info.completeBaseName() + u".sql"_qs));
    const QString output = QDir::toNativeSeparators(options.output);
    const QString outputPath = QFileInfo(options.output).absoluteFilePath();
    if (info.absoluteFilePath() == outputPath) {
        m_messages(
            tr("%1: a .sql file, which this program writes; drop the workbook or CSV file instead\n").arg(shown));
        return 1;
    }
    if (written.contains(outputPath)) {
        m_messages(tr("%1: nothing was written: its statements would go to %2, which this drop has just written\n")
                       .arg(shown, output));
        return 1;
    }
    const bool replacing = QFileInfo::exists(options.output);
    // The note on how a file was read is worth reading only beside a problem.
    Diagnostics diagnostics(false, m_messages);
    diagnostics.setHoldNotes(true);
    if (compose(nullptr, {file}, options, diagnostics) != 0) {
        m_messages(tr("%1: nothing was written; mend the problems above and drop it again\n").arg(shown));
        return 1;
    }
    written << outputPath;
    QString line = m_statements == 1
        ? tr("%1: 1 SQL statement written to %2").arg(shown, output)
        : tr("%1: %2 SQL statements written to %3").arg(shown, QString::number(m_statements), output);
    if (replacing)
        line += tr(", in place of the earlier one");
    m_messages(line + u'\n');
    return 0;
}

int SqlCommand::compose(
    const composer::RecordPage *page, const QStringList &files, const Options &options, Diagnostics &diagnostics)
{
    AtomicOutput out(options.output);
    QString error;
    if (!out.open(error)) {
        printError(error);
        return 1;
    }
    RecordImport import(page, diagnostics, out.device());
    for (const QString &file : files) {
        if (file == kStandardInput) {
            if (ConsoleStream::inputIsKeyboard())
                printError(tr("reading the records from the keyboard, a line each; end them with %1")
#ifdef Q_OS_WIN
                               .arg(tr("Ctrl+Z, then Enter")));
#else
                               .arg(tr("Ctrl+D")));
#endif
            importText(file, u"<stdin>"_qs, options, import, diagnostics);
        } else if (isWorkbook(file)) {
            importWorkbook(file, options, import, diagnostics);
        } else {
            importText(file, QDir::toNativeSeparators(file), options, import, diagnostics);
        }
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
        diagnostics.note(name,
            tr("read as Windows-1252, as Excel saves CSV on Portuguese and English Windows: it is not UTF-8 and "
               "has no byte-order mark (--encoding chooses another)"));
    CsvReader reader(input.device());
    import.importFile(name, reader);
}

void SqlCommand::importWorkbook(
    const QString &file, const Options &options, RecordImport &import, Diagnostics &diagnostics)
{
    const QString shown = QDir::toNativeSeparators(file);
    QString error;
    const std::unique_ptr<sheets::WorkbookReader> workbook = sheets::WorkbookReader::open(file, &error);
    if (!workbook) {
        diagnostics.error(shown, error);
        return;
    }
    const QStringList &sheetNames = workbook->sheetNames();
    const qsizetype sheet = chooseSheet(sheetNames, options.sheet, import.page());
    if (sheet < 0) {
        diagnostics.error(
            shown, tr("has no sheet called \"%1\"; its sheets are %2").arg(options.sheet, sheetNames.join(u", "_qs)));
        return;
    }
    if (!workbook->selectSheet(sheet, &error)) {
        diagnostics.error(shown + u':' + sheetNames[sheet], error);
        return;
    }
    WorkbookRecords records(*workbook, sheetNames[sheet]);
    import.importFile(shown, records);
}

int SqlCommand::writeTemplate(const composer::RecordPage &page, const QString &output, bool force)
{
    // A name that exists may be the user's filled workbook.
    if (!output.isEmpty() && !force && QFileInfo::exists(output) && !QFileInfo(output).isDir()) {
        printError(tr("%1 already exists and is left as it is; --force writes the template over it")
                       .arg(QDir::toNativeSeparators(output)));
        return 1;
    }
    QString error;
    if (PageTemplate(page).save(output, error))
        return 0;
    printError(error);
    return 1;
}
