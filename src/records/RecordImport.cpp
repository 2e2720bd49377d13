#include "RecordImport.h"

#include "BooleanWords.h"
#include "InputRules.h"
#include "ProblemReport.h"

#include <QIODevice>
#include <QStringList>

#include <algorithm>

namespace {

using composer::InputFault;
using composer::toQString;

// Statements are gathered up to this many bytes and then written in one
// piece: a few hundred kilobytes at most, however long the file.
constexpr qsizetype kBatchLength = 64 * 1024;

// How many of each page's inputs a message lists when no page fits a header.
constexpr std::size_t kInputsListed = 3;

// How many characters of a value a message shows before it is cut.
constexpr qsizetype kShownLength = 40;

// A text from the file as a message may show it: control characters could
// move the cursor or recolour the terminal. A character beyond U+FFFF is
// judged whole, not as the two halves of its surrogate pair.
QString printable(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (QChar::isPrint(c))
            shown += text.sliced(i, units);
        else
            shown += QChar::ReplacementCharacter;
        i += units;
    }
    return shown;
}

// A value that broke a rule, as its message quotes it: printable, and cut
// where a cell of thousands of characters would drown the message.
QString shownValue(QStringView text)
{
    if (text.size() <= kShownLength)
        return printable(text);
    const qsizetype cut = text[kShownLength].isLowSurrogate() ? kShownLength - 1 : kShownLength;
    return printable(text.first(cut)) + u'…';
}

QString choiceList(const composer::InputDecl &input)
{
    QStringList choices;
    for (composer::Text choice : input.choices)
        choices << toQString(choice);
    return choices.join(u", "_qs);
}

// A column's name as the header gives it: spreadsheet users pad names, and no
// input name holds a blank.
QString headerName(QByteArrayView field)
{
    return QString::fromUtf8(field).trimmed();
}

// Each record page with the first few of its inputs, to say what a header
// could hold.
QString pagesAndTheirInputs()
{
    QStringList pages;
    for (const composer::RecordPage *page : composer::recordPages()) {
        QStringList names;
        for (std::size_t i = 0; i < std::min(kInputsListed, page->inputs.size()); ++i)
            names << toQString(page->inputs[i].name);
        pages << toQString(page->name) + u" ("_qs + names.join(u", "_qs) + u", …)"_qs;
    }
    return pages.join(u"; "_qs);
}

} // namespace

RecordImport::RecordImport(const composer::RecordPage *page, ProblemReport &problems, QIODevice *output)
    : m_problems(problems),
      m_output(output),
      // A U+FEFF that begins a field is data: the file's byte-order mark is gone by then.
      m_decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
{
    if (page)
        setPage(*page);
    m_pending.reserve(kBatchLength + 1024);
}

void RecordImport::setPage(const composer::RecordPage &page)
{
    m_page = &page;
    m_writer.emplace(page.statement);
    for (const composer::InputDecl &input : page.inputs) {
        m_defaults.push_back(toQString(input.defaultText).toUtf8());
        m_plainTexts.emplace_back(input);
        m_trueOrFalse.push_back(isTrueOrFalse(input));
    }
}

void RecordImport::importFile(const QString &name, RecordSource &source)
{
    RecordSource::Status status = source.next();
    if (status == RecordSource::Status::End) {
        m_problems.error(name, tr("no header: the file is empty"));
        return;
    }
    if (status == RecordSource::Status::Record && pageOfHeader(source, name) && readHeader(source, name)) {
        m_values.assign(m_defaults.begin(), m_defaults.end());
        while ((status = source.next()) == RecordSource::Status::Record)
            importRecord(source, name);
        flush();
    }
    if (status == RecordSource::Status::Error) {
        const RecordSource::Failure &failure = source.failure();
        const QString place = failure.place.isEmpty() ? name : name + u':' + failure.place;
        m_problems.error(place, failure.column < 0 ? QString() : columnName(failure.column), failure.what);
    }
}

const composer::RecordPage *RecordImport::pageOfHeader(const RecordSource &source, const QString &name)
{
    if (m_page)
        return m_page;
    std::vector<const composer::RecordPage *> fitting;
    for (const composer::RecordPage *page : composer::recordPages()) {
        bool fits = true;
        for (qsizetype column = 0; column < source.fieldCount() && fits; ++column) {
            const QString header = headerName(source.field(column));
            fits = header.isEmpty() || composer::findInput(*page, header);
        }
        if (fits)
            fitting.push_back(page);
    }
    if (fitting.size() == 1) {
        setPage(*fitting.front());
        return m_page;
    }
    const QString place = name + u':' + source.place(0);
    if (fitting.empty()) {
        m_problems.error(place,
            tr("the header's names are not the inputs of one record page; name them after a page's inputs: %1")
                .arg(pagesAndTheirInputs()));
    } else {
        QStringList names;
        for (const composer::RecordPage *page : fitting)
            names << toQString(page->name).toLower();
        m_problems.error(place,
            tr("the header fits the pages %1; name the page before the files (%2)")
                .arg(names.join(u", "_qs), pagesAndTheirInputs()));
    }
    return nullptr;
}

bool RecordImport::readHeader(const RecordSource &source, const QString &name)
{
    m_columns.clear();
    bool valid = true;
    for (qsizetype column = 0; column < source.fieldCount(); ++column) {
        const QString place = name + u':' + source.place(column);
        const QString number = QString::number(column + 1);
        const QByteArrayView field = source.field(column);
        if (!field.isValidUtf8()) {
            m_problems.error(place, number, tr("the name is not valid UTF-8"));
            valid = false;
            continue;
        }
        const QString header = headerName(field);
        if (header.isEmpty()) {
            m_problems.error(place, number, tr("has no name"));
            valid = false;
            continue;
        }
        const composer::InputDecl *input = composer::findInput(*m_page, header);
        if (!input) {
            m_problems.error(
                place, printable(header), tr("the %1 page has no input of this name").arg(toQString(m_page->name)));
            valid = false;
            continue;
        }
        const auto index = std::size_t(input - m_page->inputs.data());
        if (const auto twice = std::find(m_columns.begin(), m_columns.end(), index); twice != m_columns.end()) {
            m_problems.error(
                place, printable(header), tr("names the same input as column %1").arg(twice - m_columns.begin() + 1));
            valid = false;
        }
        m_columns.push_back(index);
    }
    return valid;
}

void RecordImport::importRecord(const RecordSource &source, const QString &name)
{
    const auto columns = qsizetype(m_columns.size());
    if (source.fieldCount() > columns) {
        m_problems.error(name + u':' + source.place(columns), QString::number(columns + 1),
            tr("the row has %1 fields, more than the header's %2").arg(source.fieldCount()).arg(columns));
        return;
    }

    const qsizetype fields = source.fieldCount();
    if (fields < columns && !source.shortRecordsAreEmptyCells()) {
        m_problems.error(name + u':' + source.place(fields), columnName(fields),
            tr("missing: the row ends after %1 of the header's %2 columns").arg(fields).arg(columns));
        return;
    }
    for (qsizetype column = 0; column < columns; ++column) {
        if (source.recordHasProblems() && column < fields) {
            if (const QString problem = source.fieldProblem(column); !problem.isEmpty()) {
                m_problems.error(name + u':' + source.place(column), columnName(column), problem);
                continue;
            }
        }
        const std::size_t input = m_columns[std::size_t(column)];
        m_values[input] = column < fields ? source.field(column) : QByteArrayView("");
        if (!m_plainTexts[input].passes(m_values[input]))
            checkField(source, name, column, input);
    }
    if (m_problems.failed())
        return;
    m_writer->append(m_pending, m_values);
    m_pending += '\n';
    ++m_statements;
    if (m_pending.size() >= kBatchLength)
        flush();
}

void RecordImport::checkField(const RecordSource &source, const QString &name, qsizetype column, std::size_t input)
{
    const composer::InputDecl &decl = m_page->inputs[input];
    const QByteArrayView field = m_values[input];
    // A boolean as a spreadsheet saved it is the choice it means, however
    // long its word.
    if (m_trueOrFalse[input]) {
        if (const QByteArrayView choice = booleanChoice(field); !choice.isEmpty()) {
            m_values[input] = choice;
            return;
        }
    }
    // Most cells are ASCII, which is its own Latin-1 and needs no decoding.
    uchar bits = 0;
    for (char c : field)
        bits |= uchar(c);
    InputFault fault;
    qsizetype length;
    if (bits < 0x80) {
        fault = composer::checkInputText(decl, QLatin1StringView(field));
        length = field.size();
    } else {
        if (!decode(field)) {
            m_problems.error(name + u':' + source.place(column), columnName(column), tr("not valid UTF-8"));
            return;
        }
        fault = composer::checkInputText(decl, m_decoded);
        length = m_decoded.size();
    }
    if (fault != InputFault::None)
        reportFault(name + u':' + source.place(column), input, fault, length);
}

bool RecordImport::decode(QByteArrayView field)
{
    m_decoded.resize(m_decoder.requiredSpace(field.size()));
    const QChar *end = m_decoder.appendToBuffer(m_decoded.data(), field);
    m_decoded.truncate(end - m_decoded.constData());
    // Stateless decoding keeps nothing from one field to the next but the
    // count of invalid bytes.
    if (!m_decoder.hasError())
        return true;
    m_decoder.resetState();
    return false;
}

void RecordImport::flush()
{
    if (!m_pending.isEmpty())
        m_output->write(m_pending);
    m_pending.resize(0); // keeps the capacity
}

void RecordImport::reportFault(const QString &place, std::size_t input, InputFault fault, qsizetype length)
{
    const composer::InputDecl &decl = m_page->inputs[input];
    const QString column = toQString(decl.name);
    // Only a value that broke a rule gets here, as valid UTF-8.
    const QString value = shownValue(QString::fromUtf8(m_values[input]));
    switch (fault) {
    case InputFault::None:
        break;
    case InputFault::LineBreak:
        m_problems.error(place, column, tr("holds a line break: \"%1\"").arg(value));
        break;
    case InputFault::NotDigits:
        m_problems.error(place, column, tr("takes only the digits 0 to 9: \"%1\"").arg(value));
        break;
    case InputFault::TooLong:
        m_problems.error(place, column,
            tr("%1 characters, more than the %2 it takes: \"%3\"").arg(length).arg(decl.maxLength).arg(value));
        break;
    case InputFault::NotAChoice:
        m_problems.warning(place, column, tr("\"%1\" is not one of the choices %2").arg(value, choiceList(decl)));
        break;
    }
}

// What a message calls a column: its input's name where the header gave
// one, else its number.
QString RecordImport::columnName(qsizetype column) const
{
    if (m_page && column < qsizetype(m_columns.size()))
        return toQString(m_page->inputs[m_columns[std::size_t(column)]].name);
    return QString::number(column + 1);
}
