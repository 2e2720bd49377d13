/*
 * Reads a zip archive through minizip, with its file calls routed through the QFile member and
 * this object passed as minizip's opaque value. open() walks the central directory once, holds the
 * declared expanded sizes to a limit, and records each entry's position and size under a
 * normalized name. openEntry() seeks to a recorded position, refuses encrypted entries and any
 * method but stored or deflate, and opens the entry. read() then expands it in pieces, holding the
 * running count to the declared size and the limit; at the end it closes the entry, so that
 * minizip checks its CRC. m_entryOpen tracks the one entry open at a time.
 */
#include "ZipArchive.h"

#include "NumberText.h"

namespace {

// Whole MiB, rounded down: 5767168 bytes make 5 MiB.
QString sizeText(qint64 bytes)
{
    return NumberText::grouped(bytes / (1024 * 1024)) + QStringLiteral(" MiB");
}

} // namespace

ZipArchive::ZipArchive() = default;

ZipArchive::~ZipArchive()
{
    // An entry still open is closed before the archive itself.
    closeEntry();
    if (m_zip)
        unzClose(m_zip);
}

bool ZipArchive::open(const QString &path, qint64 maxExpandedSize, QString *error)
{
    m_maxExpandedSize = maxExpandedSize;
    zlib_filefunc64_def functions{};
    functions.zopen64_file = &ZipArchive::openFile;
    functions.zread_file = &ZipArchive::readFile;
    functions.zwrite_file = &ZipArchive::writeFile;
    functions.ztell64_file = &ZipArchive::tellFile;
    functions.zseek64_file = &ZipArchive::seekFile;
    functions.zclose_file = &ZipArchive::closeFile;
    functions.zerror_file = &ZipArchive::fileError;
    functions.opaque = this;
    // minizip passes the path's address unchanged to openFile(), which casts it back to a QString.
    m_zip = unzOpen2_64(&path, &functions);
    if (!m_zip) {
        *error = tr("damaged or incomplete: not a whole zip archive");
        return false;
    }

    // The directory's own word on every entry's size, before anything is
    // expanded; read() holds each entry to it again, since a directory can lie.
    quint64 total = 0;
    int status = unzGoToFirstFile(m_zip);
    while (status == UNZ_OK) {
        unz_file_info64 info;
        char name[1024];
        if (unzGetCurrentFileInfo64(m_zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        total += info.uncompressed_size;
        // Testing each size alone keeps the sum from wrapping: while each size and the running
        // total stay at most maxExpandedSize, a qint64, their sum stays below 2^64.
        if (info.uncompressed_size > quint64(maxExpandedSize) || total > quint64(maxExpandedSize)) {
            *error = tr("its parts would expand to more than %1, more than a workbook may hold")
                         .arg(sizeText(maxExpandedSize));
            return false;
        }
        Entry entry;
        if (unzGetFilePos64(m_zip, &entry.position) != UNZ_OK)
            break;
        entry.expandedSize = info.uncompressed_size;
        // size_filename may exceed what fit into the buffer, so the name is cut to the 1023 bytes
        // copied.
        const qsizetype nameLength = qsizetype(std::min<uLong>(info.size_filename, sizeof name - 1));
        // Some Windows tools write xl\workbook.xml for xl/workbook.xml.
        m_entries.insert(QString::fromUtf8(name, nameLength).replace(u'\\', u'/').toLower(), entry);
        status = unzGoToNextFile(m_zip);
    }
    // Only the end of the list means a complete walk; a break above leaves UNZ_OK and is reported
    // as a damaged directory too.
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        *error = tr("damaged: its zip directory cannot be read");
        return false;
    }
    return true;
}

bool ZipArchive::contains(const QString &name) const
{
    return m_entries.contains(name.toLower());
}

bool ZipArchive::openEntry(const QString &name, QString *error)
{
    // The open entry is closed even when the name then proves missing.
    closeEntry();
    const auto found = m_entries.constFind(name.toLower());
    if (found == m_entries.cend()) {
        *error = tr("its part %1 is missing").arg(name);
        return false;
    }
    unz_file_info64 info;
    if (unzGoToFilePos64(m_zip, &found->position) != UNZ_OK
        || unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        *error = tr("damaged: its part %1 cannot be found where its zip directory says").arg(name);
        return false;
    }
    // Bit 0 of the general purpose flag marks an encrypted entry.
    if (info.flag & 1) {
        *error = tr("its part %1 is encrypted; save the workbook without a password").arg(name);
        return false;
    }
    // Method 0 is stored, that is, not compressed at all.
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED) {
        *error = tr("its part %1 is compressed by a method other than deflate").arg(name);
        return false;
    }
    if (unzOpenCurrentFile(m_zip) != UNZ_OK) {
        *error = tr("damaged: its part %1 cannot be opened").arg(name);
        return false;
    }
    m_entryOpen = true;
    m_entryName = name;
    m_entryExpected = found->expandedSize;
    m_entryRead = 0;
    return true;
}

qint64 ZipArchive::read(char *data, qint64 maxSize, QString *error)
{
    if (!m_entryOpen) {
        *error = tr("no part is open");
        return -1;
    }
    // The request is capped at 1 GiB so that it fits both the unsigned argument and the int count
    // returned.
    const int count = unzReadCurrentFile(m_zip, data, unsigned(std::min<qint64>(maxSize, 1 << 30)));
    if (count < 0) {
        *error = tr("damaged: its part %1 cannot be expanded").arg(m_entryName);
        return -1;
    }
    m_entryRead += quint64(count);
    // The check comes after adding, so an entry that holds more than its directory states fails in
    // the read that passes that size.
    if (m_entryRead > m_entryExpected || m_entryRead > quint64(m_maxExpandedSize)) {
        *error = tr("its part %1 expands beyond the size its zip directory states").arg(m_entryName);
        return -1;
    }
    if (count > 0)
        return count;
    // The end: the part must be as long as stated, and its checksum hold.
    const int closed = unzCloseCurrentFile(m_zip);
    m_entryOpen = false;
    // m_entryOpen is cleared before the check, so a failing entry is not closed a second time; a
    // short entry is reported as failing its checksum, like a CRC error.
    if (closed != UNZ_OK || m_entryRead != m_entryExpected) {
        *error = tr("damaged: its part %1 fails its checksum").arg(m_entryName);
        return -1;
    }
    return 0;
}

void ZipArchive::closeEntry()
{
    if (m_entryOpen) {
        // Closing part way through an entry ignores minizip's result, since an unfinished entry
        // cannot pass its CRC check.
        unzCloseCurrentFile(m_zip);
        m_entryOpen = false;
    }
}

voidpf ZipArchive::openFile(voidpf opaque, const void *name, int mode)
{
    auto *archive = static_cast<ZipArchive *>(opaque);
    // Only reading is allowed, which is also why writeFile() writes nothing.
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ)
        return nullptr;
    archive->m_file.setFileName(*static_cast<const QString *>(name));
    return archive->m_file.open(QIODevice::ReadOnly) ? &archive->m_file : nullptr;
}

uLong ZipArchive::readFile(voidpf, voidpf stream, void *buffer, uLong size)
{
    const qint64 count = static_cast<QFile *>(stream)->read(static_cast<char *>(buffer), qint64(size));
    // A QFile error reaches minizip as a read of no bytes.
    return count < 0 ? 0 : uLong(count);
}

uLong ZipArchive::writeFile(voidpf, voidpf, const void *, uLong)
{
    return 0;
}

ZPOS64_T ZipArchive::tellFile(voidpf, voidpf stream)
{
    return ZPOS64_T(static_cast<QFile *>(stream)->pos());
}

long ZipArchive::seekFile(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto *file = static_cast<QFile *>(stream);
    qint64 base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        base = file->pos();
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        base = file->size();
    const qint64 target = base + qint64(offset);
    // Any seek outside the file, before its start or past its end, fails with -1 rather than
    // moving.
    return target >= 0 && target <= file->size() && file->seek(target) ? 0 : -1;
}

int ZipArchive::closeFile(voidpf, voidpf stream)
{
    static_cast<QFile *>(stream)->close();
    return 0;
}

int ZipArchive::fileError(voidpf, voidpf stream)
{
    return static_cast<QFile *>(stream)->error() == QFileDevice::NoError ? 0 : 1;
}
