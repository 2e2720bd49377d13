/*
 * Wraps an expat parser that processes namespaces and reports elements, text and namespace
 * declarations to a handler through static callbacks, with this object as expat's user data. The
 * caller takes room from buffer(), writes a piece into it and hands it to parse(); resume() goes
 * on after a suspension. The callbacks set m_ended, m_depth and m_doctype, and finish() turns
 * expat's status and these flags into a Status and an error text. The parse ends when the element
 * depth falls back to zero or the handler stops it, and the start of a document type stops it as a
 * failure.
 */
#include "XmlParser.h"

#include <expat.h>

#include <cstring>
#include <limits>
#include <type_traits>

// The callbacks hand expat's strings on as UTF-8 bytes (QByteArrayView, QString::fromUtf8), which
// holds only while XML_Char is char.
static_assert(std::is_same_v<XML_Char, char>, "expat must hand out UTF-8 (built without XML_UNICODE)");

// A null encoding leaves expat to find the document's own. Creation can fail for want of memory;
// finish() then reports every call as Failed.
XmlParser::XmlParser(void *handler) : m_parser(XML_ParserCreateNS(nullptr, XmlName::kSeparator)), m_handler(handler)
{
    if (!m_parser)
        return;
    // The user data is this parser, not the handler: every callback casts it back to reach
    // m_ended, m_depth and m_handler.
    XML_SetUserData(m_parser, this);
    XML_SetStartDoctypeDeclHandler(m_parser, &XmlParser::doctype);
    // Never parameter entities (the default, stated); and with no handler
    // for external entities, none is ever read.
    XML_SetParamEntityParsing(m_parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

void XmlParser::setHandlers(StartElement start, EndElement end, Characters characters, NamespaceDeclaration declaration)
{
    if (!m_parser)
        return;
    // The character and namespace callbacks are null for a handler without those members, and
    // expat then installs none.
    XML_SetElementHandler(m_parser, start, end);
    // Without a handler, expat does not hand out character data at all.
    XML_SetCharacterDataHandler(m_parser, characters);
    XML_SetStartNamespaceDeclHandler(m_parser, declaration);
}

QString XmlParser::documentTypeRefused()
{
    return tr("declares a document type, which no workbook part has");
}

QString XmlParser::endsIncomplete()
{
    return tr("ends before its XML is complete");
}

XmlParser::~XmlParser()
{
    if (m_parser)
        XML_ParserFree(m_parser);
}

// XML_GetBuffer takes an int, so a larger size is refused with null, just as a lack of memory is.
char *XmlParser::buffer(qsizetype size)
{
    if (!m_parser || size > std::numeric_limits<int>::max())
        return nullptr;
    return static_cast<char *>(XML_GetBuffer(m_parser, int(size)));
}

XmlParser::Status XmlParser::parse(qsizetype size, bool last)
{
    // m_fed counts every byte handed over, so that pendingBytes() can subtract expat's position
    // from it.
    m_fed += size;
    return finish(XML_ParseBuffer(m_parser, int(size), last));
}

XmlParser::Status XmlParser::resume()
{
    // Suspended as the root element closed: there is nothing more to read.
    if (m_ended)
        return Status::Ended;
    return finish(XML_ResumeParser(m_parser));
}

XmlParser::Status XmlParser::parseAll(QByteArrayView document)
{
    char *room = buffer(document.size());
    if (!room)
        return finish(XML_STATUS_ERROR);
    std::memcpy(room, document.data(), size_t(document.size()));
    return parse(document.size(), true);
}

qint64 XmlParser::pendingBytes() const
{
    // For example, 131072 bytes fed and a byte index of 100000 leave 31072 bytes pending; an
    // unknown (negative) index counts as none.
    const XML_Index read = XML_GetCurrentByteIndex(m_parser);
    return read < 0 ? 0 : m_fed - read;
}

void XmlParser::suspend()
{
    // Resumable, so XML_ParseBuffer returns XML_STATUS_SUSPENDED rather than an error.
    XML_StopParser(m_parser, XML_TRUE);
}

void XmlParser::stop()
{
    // m_ended is set first, so finish() reads the abort that follows as Ended, and the callbacks
    // drop any event still coming within this one.
    m_ended = true;
    XML_StopParser(m_parser, XML_FALSE);
}

qint64 XmlParser::lineNumber() const
{
    return qint64(XML_GetCurrentLineNumber(m_parser));
}

qint64 XmlParser::columnNumber() const
{
    return qint64(XML_GetCurrentColumnNumber(m_parser));
}

void XmlParser::rootClosed()
{
    if (m_ended)
        return;
    // A handler that suspended here gets its suspension; resume() then ends.
    XML_ParsingStatus status;
    XML_GetParsingStatus(m_parser, &status);
    // The suspension is left standing, so parse() returns Suspended; the next resume() then
    // returns Ended without parsing further.
    if (status.parsing == XML_SUSPENDED)
        m_ended = true;
    else
        stop();
}

void XmlParser::doctype(void *parser, const char *, const char *, const char *, int)
{
    auto *self = static_cast<XmlParser *>(parser);
    // The flag, not the abort, marks the refusal: finish() tests it before treating an abort as an
    // end.
    self->m_doctype = true;
    XML_StopParser(self->m_parser, XML_FALSE);
}

XmlParser::Status XmlParser::finish(int expatStatus)
{
    if (!m_parser) {
        m_error = tr("cannot be read: no memory for its XML parser");
        return Status::Failed;
    }
    switch (expatStatus) {
    case XML_STATUS_OK:
        // The piece was read whole: more is needed unless the parse is already marked ended.
        return m_ended ? Status::Ended : Status::NeedsMore;
    case XML_STATUS_SUSPENDED:
        return Status::Suspended;
    default:
        break;
    }
    const XML_Error error = XML_GetErrorCode(m_parser);
    if (m_doctype) {
        m_error = documentTypeRefused();
        return Status::Failed;
    }
    if (error == XML_ERROR_ABORTED && m_ended)
        return Status::Ended;
    switch (error) {
    // These are the errors of a document cut short, or of one with no root element at all, such as
    // an empty part.
    case XML_ERROR_NO_ELEMENTS:
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_PARTIAL_CHAR:
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
        m_error = endsIncomplete();
        break;
    default:
        m_error = tr("is not well-formed XML: %1").arg(QString::fromUtf8(XML_ErrorString(error)));
        break;
    }
    return Status::Failed;
}
