#pragma once

#include "XmlAttributes.h"
#include "XmlName.h"

#include <QByteArrayView>
#include <QString>

struct XML_ParserStruct;

// expat, set up as every XML part of a workbook is read: namespaces
// processed, text handed on in UTF-8 as it comes, and nothing read that
// the document does not hold itself. A document type declaration is
// refused where it starts, since no workbook part has one and its entities
// are the means of an expansion attack; no external entity and no
// parameter entity is ever read, and expat's own guard against
// amplification stays as it is.
//
// The document is fed piece by piece (buffer(), then parse()); its handler
// may suspend the parsing after any event, to hand out what it has read,
// and resume() goes on from there. The parsing ends when the root element
// closes: what follows it is no concern of a workbook's reader.
class XmlParser {
public:
    // What the parser tells as it reads. A handler may call suspend() or
    // stop() from any of these.
    class Handler {
    public:
        virtual void startElement(XmlName name, const XmlAttributes &attributes) = 0;
        virtual void endElement(XmlName name) = 0;
        // Character data, in pieces of any length: one text may come in
        // several calls.
        virtual void characters(QByteArrayView text);
        // A namespace declared by the element whose start comes next; an
        // empty prefix for the default namespace.
        virtual void namespaceDeclaration(QByteArrayView prefix, QByteArrayView ns);

    protected:
        ~Handler() = default;
    };

    enum class Status {
        NeedsMore, // the piece is read: feed the next
        Suspended, // the handler suspended it: resume() goes on
        Ended, // the root element has closed, or the handler stopped it
        Failed, // errorString() says why, lineNumber() and columnNumber() where
    };

    explicit XmlParser(Handler &handler);
    ~XmlParser();
    XmlParser(const XmlParser &) = delete;
    XmlParser &operator=(const XmlParser &) = delete;

    // Room for the next piece of at least size bytes; null when there is
    // no memory for it.
    char *buffer(qsizetype size);
    // Reads the size bytes just written into buffer(); last says that the
    // document ends with them.
    Status parse(qsizetype size, bool last);
    // Goes on after Status::Suspended.
    Status resume();
    // Reads a whole document held in memory.
    Status parseAll(QByteArrayView document);

    // The bytes fed that the parser holds unread: a token not yet complete.
    qint64 pendingBytes() const;

    // From a handler: parse() or resume() returns Status::Suspended after
    // this event.
    void suspend();
    // From a handler: the rest of the document is not wanted; Status::Ended.
    void stop();

    const QString &errorString() const { return m_error; }
    qint64 lineNumber() const;
    qint64 columnNumber() const;

private:
    static void startElementThunk(void *parser, const char *name, const char **attributes);
    static void endElementThunk(void *parser, const char *name);
    static void charactersThunk(void *parser, const char *text, int length);
    static void namespaceThunk(void *parser, const char *prefix, const char *ns);
    static void doctypeThunk(void *parser, const char *, const char *, const char *, int);

    Status finish(int expatStatus);

    XML_ParserStruct *m_parser;
    Handler &m_handler;
    QString m_error;
    qint64 m_fed = 0;
    qint64 m_depth = 0;
    bool m_ended = false; // the root element closed, or the handler stopped
    bool m_doctype = false;
};
