#include "CsvReader.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr qsizetype kBlockSize = 64 * 1024;
constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

// Blanks are data: a value keeps the blanks the spreadsheet cell had.
int neverSpace(unsigned char)
{
    return 0;
}

// Only LF ends a record; the CR of a CRLF is taken off before parsing, so a
// CR anywhere else stays in its value, where it counts as a line break.
int lineFeedEnds(unsigned char c)
{
    return c == '\n';
}

} // namespace

CsvReader::CsvReader(QIODevice *device) : m_device(device)
{
    csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_space_func(&m_parser, neverSpace);
    csv_set_term_func(&m_parser, lineFeedEnds);
}

CsvReader::~CsvReader()
{
    csv_free(&m_parser);
}

CsvReader::Status CsvReader::next()
{
    m_parsedFields.clear();
    m_fieldCount = 0;
    m_recordData = nullptr;
    m_recordDone = false;
    if (m_finished)
        return Status::End;

    for (;;) {
        QByteArrayView line;
        const LineStatus status = readLine(line);
        if (status == LineStatus::Error)
            return failRead();
        if (status == LineStatus::End) {
            m_finished = true;
            // The last line may lack its LF; an open quote is never closed.
            if (csv_fini(&m_parser, onField, onRecordEnd, this) != 0)
                return failSyntax(tr("the quoted field is never closed"), m_recordLine);
            m_recordData = m_parsedFields.data();
            return m_recordDone ? Status::Record : Status::End;
        }

        ++m_lineNumber;
        if (m_lineNumber == 1 && line.startsWith(kByteOrderMark))
            line = line.sliced(kByteOrderMark.size());
        const bool ended = line.endsWith('\n');
        const QByteArrayView body = line.chopped(line.endsWith("\r\n") ? 2 : ended ? 1 : 0);
        if (!m_recordOpen) {
            if (body.isEmpty())
                continue; // a blank line
            m_recordLine = m_lineNumber;
        }
        if (m_atStart) {
            m_atStart = false;
            // Excel's "sep=;" names the delimiter and is no record.
            if (body.size() == 5 && body.first(4).compare("sep=", Qt::CaseInsensitive) == 0 && body[4] != '"') {
                setDelimiter(body[4]);
                continue;
            }
            detectDelimiter(body);
        }
        // A line without a quote leaves libcsv nothing to interpret: its
        // fields are what lies between the delimiters, blanks and lone CRs
        // included. Splitting it here spares most records libcsv's
        // character-by-character callbacks.
        if (!m_recordOpen && !std::memchr(body.data(), '"', size_t(body.size()))) {
            splitAtDelimiters(body);
            return Status::Record;
        }

        if (!parse(body) || (ended && !parse("\n")))
            return failSyntax(m_parser.quoted ? tr("a closing quote is followed by more than a delimiter")
                                              : tr("a quote inside a field that does not begin with one"),
                m_lineNumber);
        if (m_recordDone) {
            m_recordOpen = false;
            m_recordData = m_parsedFields.data();
            return Status::Record;
        }
        // The record goes on: the line ended inside a quoted field, or the
        // file ends without a last LF.
        m_recordOpen = true;
    }
}

bool CsvReader::parse(QByteArrayView bytes)
{
    const auto length = size_t(bytes.size());
    return csv_parse(&m_parser, bytes.data(), length, onField, onRecordEnd, this) == length;
}

CsvReader::LineStatus CsvReader::readLine(QByteArrayView &line)
{
    for (;;) {
        const char *begin = m_buffer.constData() + m_bufferStart;
        const qsizetype available = m_buffer.size() - m_bufferStart;
        if (const void *lf = std::memchr(begin, '\n', size_t(available))) {
            const qsizetype length = static_cast<const char *>(lf) - begin + 1;
            line = QByteArrayView(begin, length);
            m_bufferStart += length;
            return LineStatus::Line;
        }
        if (m_deviceDone) {
            if (available == 0)
                return LineStatus::End;
            line = QByteArrayView(begin, available);
            m_bufferStart = m_buffer.size();
            return LineStatus::Line;
        }

        // Keep the unfinished line and read the next block behind it.
        m_buffer.remove(0, m_bufferStart);
        m_bufferStart = 0;
        const qsizetype kept = m_buffer.size();
        m_buffer.resize(kept + kBlockSize);
        const qint64 read = m_device->read(m_buffer.data() + kept, kBlockSize);
        m_buffer.resize(kept + std::max<qint64>(read, 0));
        if (read < 0)
            return LineStatus::Error;
        m_deviceDone = read == 0;
    }
}

// Header names hold none of the three, so whichever the header line holds
// most, outside quotes, is the delimiter; a one-column header has none, and
// then it does not matter.
void CsvReader::detectDelimiter(QByteArrayView headerLine)
{
    constexpr std::array<char, 3> candidates = {',', ';', '\t'};
    std::array<qsizetype, 3> counts = {};
    bool quoted = false;
    for (char c : headerLine) {
        if (c == '"')
            quoted = !quoted;
        for (std::size_t i = 0; i < candidates.size(); ++i)
            counts[i] += !quoted && c == candidates[i];
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        if (counts[i] > counts[best])
            best = i;
    }
    setDelimiter(candidates[best]);
}

void CsvReader::setDelimiter(char delimiter)
{
    m_delimiter = delimiter;
    csv_set_delim(&m_parser, static_cast<unsigned char>(delimiter));
}

void CsvReader::splitAtDelimiters(QByteArrayView line)
{
    m_recordData = line.data();
    if (qsizetype(m_fieldSpans.size()) <= line.size())
        m_fieldSpans.resize(std::size_t(line.size()) + 1);
    FieldSpan *span = m_fieldSpans.data();
    qsizetype begin = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // Written at every byte and kept at a delimiter: fields are a few
        // bytes long, and a branch at each one's end would be mispredicted.
        *span = {begin, i};
        const bool delimiter = line[i] == m_delimiter;
        span += delimiter;
        begin = delimiter ? i + 1 : begin;
    }
    *span = {begin, line.size()};
    m_fieldCount = span - m_fieldSpans.data() + 1;
}

void CsvReader::addField(qsizetype begin, qsizetype end)
{
    if (m_fieldCount == qsizetype(m_fieldSpans.size()))
        m_fieldSpans.resize(m_fieldSpans.size() * 2 + 16);
    m_fieldSpans[std::size_t(m_fieldCount++)] = {begin, end};
}

CsvReader::Status CsvReader::failSyntax(const QString &what, qint64 line)
{
    m_finished = true;
    return fail(QString::number(line), fieldCount(), what);
}

CsvReader::Status CsvReader::failRead()
{
    m_finished = true;
    return fail({}, -1, tr("cannot be read: %1").arg(m_device->errorString()));
}

void CsvReader::onField(void *data, size_t length, void *reader)
{
    auto *self = static_cast<CsvReader *>(reader);
    const auto begin = qsizetype(self->m_parsedFields.size());
    self->m_parsedFields.append(static_cast<const char *>(data), length);
    self->addField(begin, qsizetype(self->m_parsedFields.size()));
}

void CsvReader::onRecordEnd(int, void *reader)
{
    static_cast<CsvReader *>(reader)->m_recordDone = true;
}
