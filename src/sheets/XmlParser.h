#pragma once

#include "XmlAttributes.h"
#include "XmlName.h"

#include <QByteArrayView>
#include <QCoreApplication>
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
    Q_DECLARE_TR_FUNCTIONS(XmlParser)

public:
    enum class Status {
        NeedsMore, // the piece is read: feed the next
        Suspended, // the handler suspended it: resume() goes on
        Ended, // the root element has closed, or the handler stopped it
        Failed, // errorString() says why, lineNumber() and columnNumber() where
    };

    // Tells handler what it reads, through calls the compiler sees (a sheet
    // has millions of elements):
    //   startElement(XmlName, const XmlAttributes &) and endElement(XmlName);
    //   characters(QByteArrayView), if it has one: character data, in pieces
    //   of any length, so that one text may come in several calls;
    //   namespaceDeclaration(QByteArrayView prefix, QByteArrayView ns), if it
    //   has one: a namespace declared by the element whose start comes next,
    //   an empty prefix for the default namespace.
    // The handler may call suspend() or stop() from any of these.
    template<typename Handler> explicit XmlParser(Handler &handler);
    ~XmlParser();

    // The refusals that a part's readers meet before or beside the parser,
    // worded as the parser words them.
    static QString documentTypeRefused();
    static QString endsIncomplete();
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
    using StartElement = void (*)(void *, const char *, const char **);
    using EndElement = void (*)(void *, const char *);
    using Characters = void (*)(void *, const char *, int);
    using NamespaceDeclaration = void (*)(void *, const char *, const char *);

    // Creates expat's parser, set up as every part is read.
    explicit XmlParser(void *handler);
    void setHandlers(StartElement start, EndElement end, Characters characters, NamespaceDeclaration declaration);

    template<typename Handler> static void startElement(void *parser, const char *name, const char **attributes)
    {
        auto *self = static_cast<XmlParser *>(parser);
        if (self->m_ended)
            return; // stopped within this event (an empty element's start)
        ++self->m_depth;
        static_cast<Handler *>(self->m_handler)->startElement(XmlName(name), XmlAttributes(attributes));
    }
    template<typename Handler> static void endElement(void *parser, const char *name)
    {
        auto *self = static_cast<XmlParser *>(parser);
        if (self->m_ended)
            return;
        static_cast<Handler *>(self->m_handler)->endElement(XmlName(name));
        if (--self->m_depth == 0)
            self->rootClosed();
    }
    template<typename Handler> static void characters(void *parser, const char *text, int length)
    {
        auto *self = static_cast<XmlParser *>(parser);
        if (!self->m_ended)
            static_cast<Handler *>(self->m_handler)->characters(QByteArrayView(text, length));
    }
    template<typename Handler> static void namespaceDeclaration(void *parser, const char *prefix, const char *ns)
    {
        auto *self = static_cast<XmlParser *>(parser);
        if (!self->m_ended)
            static_cast<Handler *>(self->m_handler)
                ->namespaceDeclaration(QByteArrayView(prefix ? prefix : ""), QByteArrayView(ns ? ns : ""));
    }
    static void doctype(void *parser, const char *, const char *, const char *, int);
    void rootClosed();

    Status finish(int expatStatus);

    XML_ParserStruct *m_parser;
    void *m_handler;
    QString m_error;
    qint64 m_fed = 0;
    qint64 m_depth = 0;
    bool m_ended = false; // the root element closed, or the handler stopped
    bool m_doctype = false;
};

template<typename Handler> XmlParser::XmlParser(Handler &handler) : XmlParser(static_cast<void *>(&handler))
{
    Characters characters = nullptr;
    if constexpr (requires(QByteArrayView text) { handler.characters(text); })
        characters = &XmlParser::characters<Handler>;
    NamespaceDeclaration declaration = nullptr;
    if constexpr (requires(QByteArrayView name) { handler.namespaceDeclaration(name, name); })
        declaration = &XmlParser::namespaceDeclaration<Handler>;
    setHandlers(&XmlParser::startElement<Handler>, &XmlParser::endElement<Handler>, characters, declaration);
}
