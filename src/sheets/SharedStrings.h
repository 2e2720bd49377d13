#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

namespace sheets {

// The shared strings of an .xlsx: the texts that its cells name by number.
// A workbook of a million records may hold a million of them, so past a
// small size they move to temporary files, of which a few blocks are kept
// in memory: reading then takes the same memory whatever the workbook's
// size. Each string has a record of fixed size, which holds a short string
// itself, so that most strings cost one read; only longer ones are read
// from a second file. Where no temporary file can be made, the strings stay
// in memory.
class SharedStrings {
    Q_DECLARE_TR_FUNCTIONS(SharedStrings)

public:
    enum class Lookup {
        Text, // *text holds the string
        TooLong, // longer than a cell holds
        Missing, // no such string
        Failed, // the temporary files failed; *error says how
    };

    // memoryLimit: the bytes kept in memory before the strings move to
    // temporary files (tests make it small).
    explicit SharedStrings(qsizetype memoryLimit = kMemoryLimit);
    ~SharedStrings();

    // A string, in UTF-8; false, with *error set, if the temporary files
    // cannot take it.
    bool append(QByteArrayView utf8, QString *error) { return add(utf8, false, error); }
    // A string too long for a cell, of which only that is kept.
    bool appendTooLong(QString *error) { return add({}, true, error); }
    qsizetype size() const { return m_count; }
    bool inMemory() const { return !m_records; }

    // The string numbered index. *text stays valid until the next call.
    Lookup at(qsizetype index, QByteArrayView *text, QString *error);

#ifdef VARNHOLT_SHARED_STRINGS_MEMORY_LIMIT
    // The fuzzers' workbooks are small: they reach the files this way.
    static constexpr qsizetype kMemoryLimit = VARNHOLT_SHARED_STRINGS_MEMORY_LIMIT;
#else
    static constexpr qsizetype kMemoryLimit = 256 * 1024;
#endif

private:
    class BlockFile;
    struct Record;
    static constexpr qsizetype kHeadSize = 20;

    bool add(QByteArrayView utf8, bool tooLong, QString *error);
    bool moveToFiles(QString *error);
    bool flush(QString *error);

    qsizetype m_memoryLimit;
    qsizetype m_count = 0;
    quint64 m_longTextSize = 0; // of the strings that do not fit in their record
    // In memory, the records and long texts; once in files, what is not
    // yet written to them.
    QByteArray m_pendingRecords;
    QByteArray m_pendingText;
    std::unique_ptr<BlockFile> m_records;
    std::unique_ptr<BlockFile> m_text;
    QByteArray m_scratch; // a long text that no single block holds
    char m_head[kHeadSize]; // a short one
};

} // namespace sheets
