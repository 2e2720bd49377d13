#include "CsvImport.h"

#include "CsvReader.h"
#include "Diagnostics.h"
#include "InputRules.h"

#include <QIODevice>
#include <QStringList>

#include <algorithm>

namespace {

using composer::InputFault;
using composer::toQString;

// Statements are gathered up to this many bytes and then written in one
// piece: a few hundred kilobytes at most, however long the file.
constexpr qsizetype kBatchLength = 64 * 1024;

// A name from the file as a message may show it: control characters could
// move the cursor or recolour the terminal.
QString printable(QString text)
{
    for (QChar &c : text) {
        if (!c.isPrint())
            c = QChar::ReplacementCharacter;
    }
    return text;
}

QString choiceList(const composer::InputDecl &input)
{
    QStringList choices;
    for (composer::Text choice : input.choices)
        choices << toQString(choice);
    return choices.join(u", "_qs);
}

} // namespace

CsvImport::CsvImport(const composer::RecordPage &page, Diagnostics &diagnostics, QIODevice *output)
    : m_page(page),
      m_diagnostics(diagnostics),
      m_output(output),
      m_writer(page.statement),
      // A U+FEFF that begins a field is data: the file's byte-order mark is gone by then.
      m_decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
{
    for (const composer::InputDecl &input : m_page.inputs) {
        m_defaults.push_back(toQString(input.defaultText).toUtf8());
        m_plainTexts.emplace_back(input);
    }
    m_pending.reserve(kBatchLength + 1024);
}

void CsvImport::importFile(const QString &name, QIODevice *input)
{
    m_values.assign(m_defaults.begin(), m_defaults.end());

    CsvReader reader(input);
    CsvReader::Status status = reader.next();
    if (status == CsvReader::Status::End) {
        m_diagnostics.error(name, 1, u"no header line: the file is empty"_qs);
        return;
    }
    if (status == CsvReader::Status::Record && readHeader(reader, name)) {
        while ((status = reader.next()) == CsvReader::Status::Record)
            importRecord(reader, name);
        flush();
    }
    reportEnd(status, reader, name, input);
}

void CsvImport::reportEnd(
    CsvReader::Status status, const CsvReader &reader, const QString &name, const QIODevice *input)
{
    switch (status) {
    case CsvReader::Status::SyntaxError:
        m_diagnostics.error(name, reader.line(), columnName(reader.syntaxErrorField()), reader.syntaxError());
        break;
    case CsvReader::Status::ReadError:
        m_diagnostics.fileError(name, u"cannot be read: "_qs + input->errorString());
        break;
    case CsvReader::Status::Record:
    case CsvReader::Status::End:
        break;
    }
}

bool CsvImport::readHeader(CsvReader &reader, const QString &name)
{
    const qint64 line = reader.line();
    m_columns.clear();
    bool valid = true;
    for (qsizetype column = 0; column < reader.fieldCount(); ++column) {
        const QString number = QString::number(column + 1);
        const QByteArrayView field = reader.field(column);
        if (!field.isValidUtf8()) {
            m_diagnostics.error(name, line, number, u"the name is not valid UTF-8"_qs);
            valid = false;
            continue;
        }
        // Spreadsheet users pad names; no input name holds a blank.
        const QString header = QString::fromUtf8(field).trimmed();
        if (header.isEmpty()) {
            m_diagnostics.error(name, line, number, u"has no name"_qs);
            valid = false;
            continue;
        }
        std::size_t input = 0;
        while (input < m_page.inputs.size()
            && header.compare(toQString(m_page.inputs[input].name), Qt::CaseInsensitive) != 0)
            ++input;
        if (input == m_page.inputs.size()) {
            m_diagnostics.error(
                name, line, printable(header), u"the %1 page has no input of this name"_qs.arg(toQString(m_page.name)));
            valid = false;
            continue;
        }
        if (const auto twice = std::find(m_columns.begin(), m_columns.end(), input); twice != m_columns.end()) {
            m_diagnostics.error(name, line, printable(header),
                u"names the same input as column %1"_qs.arg(twice - m_columns.begin() + 1));
            valid = false;
        }
        m_columns.push_back(input);
    }
    return valid;
}

void CsvImport::importRecord(const CsvReader &reader, const QString &name)
{
    const qint64 line = reader.line();
    const auto columns = qsizetype(m_columns.size());
    if (reader.fieldCount() > columns) {
        m_diagnostics.error(name, line, QString::number(columns + 1),
            u"the row has %1 fields, more than the header's %2"_qs.arg(reader.fieldCount()).arg(columns));
        return;
    }
    if (reader.fieldCount() < columns) {
        m_diagnostics.error(name, line, columnName(reader.fieldCount()),
            u"missing: the row ends after %1 of the header's %2 columns"_qs.arg(reader.fieldCount()).arg(columns));
        return;
    }

    for (qsizetype column = 0; column < columns; ++column) {
        const std::size_t input = m_columns[std::size_t(column)];
        m_values[input] = reader.field(column);
        if (!m_plainTexts[input].passes(m_values[input]))
            checkField(name, line, column, input);
    }
    if (m_diagnostics.failed())
        return;
    m_writer.append(m_pending, m_values);
    m_pending += '\n';
    if (m_pending.size() >= kBatchLength)
        flush();
}

void CsvImport::checkField(const QString &name, qint64 line, qsizetype column, std::size_t input)
{
    const composer::InputDecl &decl = m_page.inputs[input];
    const QByteArrayView field = m_values[input];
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
            m_diagnostics.error(name, line, columnName(column), u"not valid UTF-8"_qs);
            return;
        }
        fault = composer::checkInputText(decl, m_decoded);
        length = m_decoded.size();
    }
    if (fault != InputFault::None)
        reportFault(name, line, input, fault, length);
}

bool CsvImport::decode(QByteArrayView field)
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

void CsvImport::flush()
{
    if (!m_pending.isEmpty())
        m_output->write(m_pending);
    m_pending.resize(0); // keeps the capacity
}

void CsvImport::reportFault(const QString &name, qint64 line, std::size_t input, InputFault fault, qsizetype length)
{
    const composer::InputDecl &decl = m_page.inputs[input];
    const QString column = toQString(decl.name);
    switch (fault) {
    case InputFault::None:
        break;
    case InputFault::LineBreak:
        m_diagnostics.error(name, line, column, u"holds a line break"_qs);
        break;
    case InputFault::NotDigits:
        m_diagnostics.error(name, line, column, u"takes only the digits 0 to 9"_qs);
        break;
    case InputFault::TooLong:
        m_diagnostics.error(
            name, line, column, u"%1 characters, more than the %2 it takes"_qs.arg(length).arg(decl.maxLength));
        break;
    case InputFault::NotAChoice:
        m_diagnostics.warning(name, line, column, u"not one of the choices %1"_qs.arg(choiceList(decl)));
        break;
    }
}

// What a message calls a column: its input's name where the header gave
// one, else its number.
QString CsvImport::columnName(qsizetype column) const
{
    if (column < qsizetype(m_columns.size()))
        return toQString(m_page.inputs[m_columns[std::size_t(column)]].name);
    return QString::number(column + 1);
}
