#include "SharedStrings.h"

#include <QDir>
#include <QTemporaryFile>

#include <array>
#include <cstring>
#include <limits>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace sheets {

namespace {

constexpr quint32 kTooLong = std::numeric_limits<quint32>::max();

// What is gathered before it is written to the files.
constexpr qsizetype kWriteSize = 64 * 1024;

} // namespace

// A string's record: where its text is, and how long; a string of up to
// kHeadSize bytes is held in the record itself.
struct SharedStrings::Record {
    quint64 offset;
    quint32 size;
    char head[kHeadSize];
};

// A temporary file written to its end, then read through a few blocks of it
// kept in memory.
class SharedStrings::BlockFile {
public:
    static constexpr qsizetype kBlockSize = 1024;

    bool open()
    {
        // Qt names no folder when the one the environment names is missing.
        const QString folder = QDir::tempPath();
        if (folder.isEmpty())
            return false;
        m_file.setFileTemplate(folder + QStringLiteral("/varnholt-strings-XXXXXX"));
        // Unbuffered: the blocks are the buffer.
        return m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    bool append(QByteArrayView bytes, QString *error)
    {
        // A short write says nothing of why: the next one does (a full disk).
        while (!bytes.isEmpty()) {
            const qint64 written = m_file.write(bytes.data(), bytes.size());
            if (written <= 0)
                return failed(error);
            bytes = bytes.sliced(written);
        }
        return true;
    }

    // The bytes at [offset, offset + size): a view into a kept block where
    // one block holds them all, else read into *scratch.
    bool read(quint64 offset, qsizetype size, QByteArrayView *bytes, QByteArray *scratch, QString *error)
    {
        const quint64 number = offset / kBlockSize;
        const qsizetype start = qsizetype(offset % kBlockSize);
        if (start + size > kBlockSize) {
            scratch->resize(size);
            if (!readAt(offset, scratch->data(), size))
                return failed(error);
            *bytes = *scratch;
            return true;
        }
        Block *block = nullptr;
        for (Block &kept : m_blocks) {
            if (kept.number == number)
                block = &kept;
        }
        if (!block) {
            // Blocks are replaced in turn: the strings are mostly named in
            // their order, and a block read again costs one read.
            block = &m_blocks[m_next];
            m_next = (m_next + 1) % m_blocks.size();
            block->number = ~quint64(0);
            block->bytes.resize(kBlockSize);
            const qint64 count = readSome(number * kBlockSize, block->bytes.data(), kBlockSize);
            if (count < 0)
                return failed(error);
            block->bytes.truncate(count);
            block->number = number;
        }
        if (start + size > block->bytes.size())
            return failed(error);
        *bytes = QByteArrayView(block->bytes).sliced(start, size);
        return true;
    }

private:
    struct Block {
        quint64 number = ~quint64(0);
        QByteArray bytes;
    };

    // Reads up to size bytes at offset; how many, or -1.
    qint64 readSome(quint64 offset, char *into, qsizetype size)
    {
#ifdef Q_OS_UNIX
        // One call where the platform has it.
        return ::pread(m_file.handle(), into, size_t(size), off_t(offset));
#else
        return m_file.seek(qint64(offset)) ? m_file.read(into, size) : -1;
#endif
    }

    bool readAt(quint64 offset, char *into, qsizetype size)
    {
        return readSome(offset, into, size) == size;
    }

    bool failed(QString *error)
    {
        *error = tr("the shared strings could not be kept in the temporary file %1: %2")
                     .arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString());
        return false;
    }

    // QTemporaryFile opens itself unbuffered only from a subclass.
    class File : public QTemporaryFile {
    public:
        using QTemporaryFile::open;
    };

    File m_file;
    std::array<Block, 64> m_blocks;
    size_t m_next = 0;
};

SharedStrings::SharedStrings(qsizetype memoryLimit) : m_memoryLimit(memoryLimit) { }

SharedStrings::~SharedStrings() = default;

bool SharedStrings::add(QByteArrayView utf8, bool tooLong, QString *error)
{
    Record record{};
    record.size = tooLong ? kTooLong : quint32(utf8.size());
    if (utf8.size() <= kHeadSize) {
        if (!utf8.isEmpty()) // an empty view may have no data at all
            std::memcpy(record.head, utf8.data(), size_t(utf8.size()));
    } else {
        record.offset = m_longTextSize;
        m_pendingText.append(utf8);
        m_longTextSize += quint64(utf8.size());
    }
    m_pendingRecords.append(reinterpret_cast<const char *>(&record), sizeof record);
    ++m_count;
    const qsizetype held = m_pendingRecords.size() + m_pendingText.size();
    if (inMemory())
        return held <= m_memoryLimit || moveToFiles(error);
    return held <= kWriteSize || flush(error);
}

bool SharedStrings::moveToFiles(QString *error)
{
    auto records = std::make_unique<BlockFile>();
    auto text = std::make_unique<BlockFile>();
    if (!records->open() || !text->open()) {
        // Better held than not read at all.
        m_memoryLimit = std::numeric_limits<qsizetype>::max();
        return true;
    }
    m_records = std::move(records);
    m_text = std::move(text);
    return flush(error);
}

bool SharedStrings::flush(QString *error)
{
    if (!m_records->append(m_pendingRecords, error) || !m_text->append(m_pendingText, error))
        return false;
    m_pendingRecords.clear();
    m_pendingText.clear();
    return true;
}

SharedStrings::Lookup SharedStrings::at(qsizetype index, QByteArrayView *text, QString *error)
{
    if (index < 0 || index >= m_count)
        return Lookup::Missing;
    Record record;
    if (inMemory()) {
        std::memcpy(&record, m_pendingRecords.constData() + index * qsizetype(sizeof record), sizeof record);
    } else {
        if (!m_pendingRecords.isEmpty() && !flush(error))
            return Lookup::Failed;
        QByteArrayView bytes;
        if (!m_records->read(quint64(index) * sizeof record, sizeof record, &bytes, &m_scratch, error))
            return Lookup::Failed;
        std::memcpy(&record, bytes.data(), sizeof record);
    }
    if (record.size == kTooLong)
        return Lookup::TooLong;
    const qsizetype size = qsizetype(record.size);
    if (size <= kHeadSize) {
        std::memcpy(m_head, record.head, size_t(size));
        *text = QByteArrayView(m_head, size);
    } else if (inMemory()) {
        *text = QByteArrayView(m_pendingText).sliced(qsizetype(record.offset), size);
    } else if (!m_text->read(record.offset, size, text, &m_scratch, error)) {
        return Lookup::Failed;
    }
    return Lookup::Text;
}

} // namespace sheets
