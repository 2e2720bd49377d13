#include "XmlPart.h"

#include "NumberText.h"
#include "ZipArchive.h"

namespace {

constexpr qint64 kBlockSize = 64 * 1024;

} // namespace

XmlPart::XmlPart(ZipArchive &archive) : m_archive(archive) { }

XmlPart::~XmlPart() = default;

bool XmlPart::open(const QString &name, std::unique_ptr<XmlParser> parser, QString *error)
{
    m_name = name;
    m_error.clear();
    m_suspended = false;
    m_entryDone = false;
    m_aborted = false;
    m_ended = false;
    m_parser = std::move(parser);
    if (!m_archive.openEntry(name, error)) {
        m_error = *error;
        return false;
    }
    return true;
}

XmlPart::Status XmlPart::read()
{
    if (!m_error.isEmpty())
        return Status::Failed;
    if (m_ended)
        return Status::Ended;
    XmlParser::Status status = m_suspended ? m_parser->resume() : XmlParser::Status::NeedsMore;
    m_suspended = false;
    for (;;) {
        switch (status) {
        case XmlParser::Status::NeedsMore:
            break;
        case XmlParser::Status::Suspended:
            m_suspended = true;
            return Status::Suspended;
        case XmlParser::Status::Ended:
            m_ended = true;
            if (m_aborted)
                return Status::Failed;
            return m_entryDone || readToEnd() ? Status::Ended : Status::Failed;
        case XmlParser::Status::Failed:
            return fail(m_parser->errorString());
        }
        if (m_entryDone)
            return fail(XmlParser::endsIncomplete());
        // The parser reads a token that is not yet complete anew with every
        // piece it is fed (expat before 2.6 does): a token of many blocks,
        // such as an attribute of megabytes, is fed in pieces at least as
        // large as what the parser holds of it, so that it is read a few
        // times rather than once for each block.
        const qint64 size = std::max(kBlockSize, m_parser->pendingBytes());
        char *buffer = m_parser->buffer(size);
        if (!buffer)
            return fail(
                tr("holds a token of %1 MiB, too large to read").arg(NumberText::grouped(size / (1024 * 1024))));
        const qint64 count = m_archive.read(buffer, size, &m_error);
        if (count < 0)
            return Status::Failed;
        m_entryDone = count == 0;
        status = m_parser->parse(count, m_entryDone);
    }
}

bool XmlPart::readToEnd()
{
    // The entry's checksum is known only at its end: what follows the part's
    // root, or the rest of a part no longer wanted, is expanded unread so
    // that a damaged part is never taken for a sound one.
    QByteArray rest(kBlockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 count = m_archive.read(rest.data(), rest.size(), &m_error);
        if (count <= 0) {
            m_entryDone = count == 0;
            return m_entryDone;
        }
    }
}

void XmlPart::abort(const QString &message)
{
    m_aborted = true;
    m_error = message;
    m_parser->stop();
}

XmlPart::Status XmlPart::fail(const QString &what)
{
    m_error
        = tr("%1 %2 (line %3, column %4)").arg(m_name, what).arg(m_parser->lineNumber()).arg(m_parser->columnNumber());
    return Status::Failed;
}
