/*
 * Parses a composed INSERT line back into its values by moving a Reader cursor along it. Fixed
 * text must match exactly, and input slots are read as quoted literals. The Reader keeps the first
 * failure's reason for the caller. readStatement walks the reader through the table name and each
 * template slot in order, then requires the whole line to be used up.
 */
#include "StatementReader.h"

namespace {

// A non-owning view, so expect compares against the template's text in place.
QStringView view(composer::Text text)
{
    return QStringView(text.data(), qsizetype(text.size()));
}

class Reader {
public:
    // m_length keeps the whole line's length, so offset() can count from the line's start while
    // m_rest shrinks.
    explicit Reader(QStringView line) : m_rest(line), m_length(line.size()) { }

    bool expect(QStringView text)
    {
        if (!m_rest.startsWith(text))
            return fail(u"expected \"%1\" at offset %2"_qs.arg(text, QString::number(offset())));
        m_rest = m_rest.sliced(text.size());
        return true;
    }

    // One single-quoted literal with the server's escapes undone.
    std::optional<QString> literal()
    {
        const qsizetype start = offset();
        if (!expect(u"'"))
            return std::nullopt;
        QString value;
        while (!m_rest.isEmpty()) {
            const QChar c = take();
            // A doubled quote stands for one quote, and a single quote ends the literal: for
            // 'Scout''s', the reader takes Scout, sees two quotes and adds one, then takes s and
            // ends at the last quote, giving Scout's.
            if (c == u'\'') {
                if (!m_rest.startsWith(u'\''))
                    return value;
                value += take();
            } else if (c == u'\\') {
                const std::optional<QChar> unescaped = m_rest.isEmpty() ? std::nullopt : unescape(take());
                if (!unescaped) {
                    // With both the backslash and the character after it taken, offset() - 2 is
                    // the backslash's own offset.
                    fail(u"unexpected escape at offset %1"_qs.arg(offset() - 2));
                    return std::nullopt;
                }
                value += *unescaped;
            } else {
                value += c;
            }
        }
        fail(u"literal opened at offset %1 is never closed"_qs.arg(start));
        return std::nullopt;
    }

    bool atEnd() const { return m_rest.isEmpty(); }
    qsizetype offset() const { return m_length - m_rest.size(); }
    QString error() const { return m_error; }

private:
    // Only these five letters are accepted after a backslash; anything else gives nullopt and
    // fails the literal.
    static std::optional<QChar> unescape(QChar c)
    {
        switch (c.unicode()) {
        case u'0':
            return QChar(0);
        case u'n':
            return QChar(u'\n');
        case u'r':
            return QChar(u'\r');
        case u'Z':
            return QChar(0x1A);
        case u'\\':
            return QChar(u'\\');
        default:
            return std::nullopt;
        }
    }

    QChar take()
    {
        const QChar c = m_rest.front();
        m_rest = m_rest.sliced(1);
        return c;
    }

    // Only the first reason is kept, so a later failure cannot hide where parsing first went
    // wrong.
    bool fail(const QString &reason)
    {
        if (m_error.isEmpty())
            m_error = reason;
        return false;
    }

    QStringView m_rest;
    qsizetype m_length;
    QString m_error;
};

} // namespace

std::optional<std::vector<QString>> readStatement(
    const composer::StatementTemplate &statement, QStringView line, QString *error)
{
    Reader reader(line);
    auto failed = [&]() -> std::optional<std::vector<QString>> {
        if (error)
            *error = reader.error();
        return std::nullopt;
    };

    if (!reader.expect(u"INSERT INTO `") || !reader.expect(view(statement.table)) || !reader.expect(u"` VALUES ("))
        return failed();
    std::vector<QString> values;
    for (const composer::ValueSlot &slot : statement.values) {
        if (slot.source == composer::ValueSlot::Source::Input) {
            std::optional<QString> value = reader.literal();
            if (!value)
                return failed();
            values.push_back(std::move(*value));
        } else {
            if (!reader.expect(view(slot.text)))
                return failed();
            values.push_back(composer::toQString(slot.text));
        }
        if (!reader.expect(view(slot.follower)))
            return failed();
    }
    // The reader recorded no error here, so this reason is written directly.
    if (!reader.atEnd()) {
        if (error)
            *error = u"text after the statement's end at offset %1"_qs.arg(reader.offset());
        return std::nullopt;
    }
    return values;
}
