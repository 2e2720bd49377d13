#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QString>

#include <unzip.h>

// A zip archive read with minizip, through a QFile so that file names in any
// script open on every platform. Entries are found by name, in any case, as
// the package formats of both workbook kinds name their parts, and a
// backslash in an entry's name is a folder separator. One entry at a time is
// open for reading.
class ZipArchive {
    Q_DECLARE_TR_FUNCTIONS(ZipArchive)

public:
    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Reads the archive's directory. Refuses an archive that is not whole,
    // and one whose entries together would expand beyond maxExpandedSize.
    bool open(const QString &path, qint64 maxExpandedSize, QString *error);

    bool contains(const QString &name) const;

    // Opens the entry for read(); closes the one open before.
    bool openEntry(const QString &name, QString *error);
    // Up to maxSize bytes of the open entry; 0 once it is read whole and its
    // checksum holds, -1 with *error set on any fault.
    qint64 read(char *data, qint64 maxSize, QString *error);
    void closeEntry();

private:
    struct Entry {
        unz64_file_pos position;
        quint64 expandedSize;
    };

    static voidpf openFile(voidpf opaque, const void *name, int mode);
    static uLong readFile(voidpf opaque, voidpf stream, void *buffer, uLong size);
    static uLong writeFile(voidpf opaque, voidpf stream, const void *buffer, uLong size);
    static ZPOS64_T tellFile(voidpf opaque, voidpf stream);
    static long seekFile(voidpf opaque, voidpf stream, ZPOS64_T offset, int origin);
    static int closeFile(voidpf opaque, voidpf stream);
    static int fileError(voidpf opaque, voidpf stream);

    QFile m_file;
    unzFile m_zip = nullptr;
    QHash<QString, Entry> m_entries; // by lower-case name, with '/' between folders
    qint64 m_maxExpandedSize = 0;

    bool m_entryOpen = false;
    QString m_entryName;
    quint64 m_entryExpected = 0;
    quint64 m_entryRead = 0;
};
