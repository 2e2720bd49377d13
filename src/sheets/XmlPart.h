#pragma once

#include "XmlParser.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class ZipArchive;

// One XML part of a workbook, read straight from its zip entry by an
// XmlParser: fed a block at a time, so that a part of any size takes the
// memory of a block. Its handler may suspend the reading after any event
// (to hand out a row) and read() goes on from there.
class XmlPart {
    Q_DECLARE_TR_FUNCTIONS(XmlPart)

public:
    enum class Status {
        Suspended, // the handler suspended the reading: read() goes on
        Ended, // the root element has closed, or the handler stopped the reading; the entry is whole
        Failed, // errorString() says why
    };

    explicit XmlPart(ZipArchive &archive);
    ~XmlPart();

    // Starts reading the part from its start, telling handler (as
    // XmlParser tells it).
    template<typename Handler> bool open(const QString &name, Handler &handler, QString *error)
    {
        return open(name, std::make_unique<XmlParser>(handler), error);
    }
    const QString &name() const { return m_name; }

    // Reads on until the handler suspends or stops the reading, the root
    // element closes, or a fault.
    Status read();

    // From the handler: read() returns Status::Suspended after this event.
    void suspend() { m_parser->suspend(); }
    // From the handler: the rest of the part is not wanted.
    void stop() { m_parser->stop(); }
    // From the handler: the part cannot be read on, and message says why;
    // read() returns Status::Failed with it.
    void abort(const QString &message);

    const QString &errorString() const { return m_error; }

private:
    bool open(const QString &name, std::unique_ptr<XmlParser> parser, QString *error);
    Status fail(const QString &what);
    // Expands the rest of the entry, for its checksum; false, with m_error
    // set, where it fails.
    bool readToEnd();

    ZipArchive &m_archive;
    std::unique_ptr<XmlParser> m_parser;
    QString m_name;
    QString m_error;
    bool m_suspended = false;
    bool m_entryDone = false;
    bool m_aborted = false;
    bool m_ended = false;
};
