#include "Statement.h"

#include "Quoting.h"

namespace composer {

namespace {

constexpr Text kPrefixHead = u"INSERT INTO `";
constexpr Text kPrefixTail = u"` VALUES (";

QStringView valueOf(const ValueSlot &slot, InputTexts texts)
{
    return texts[std::size_t(slot.input)];
}

// The fixed parts are a few characters each, too short to be worth a call
// to copy them.
QChar *write(QChar *out, Text text)
{
    auto *to = reinterpret_cast<char16_t *>(out);
    for (char16_t c : text)
        *to++ = c;
    return reinterpret_cast<QChar *>(to);
}

// Room enough for the statement whatever its texts hold: every character
// of a text escaped. Reserving that and cutting back afterwards costs less
// than measuring each text before writing it.
qsizetype statementRoom(const StatementTemplate &statement, InputTexts texts)
{
    qsizetype room = qsizetype(kPrefixHead.size() + statement.table.size() + kPrefixTail.size());
    for (const ValueSlot &slot : statement.values) {
        room += slot.source == ValueSlot::Source::Input ? 2 * valueOf(slot, texts).size() + 2
                                                        : qsizetype(slot.text.size());
        room += qsizetype(slot.follower.size());
    }
    return room;
}

// Writes the statement at `out` and returns its end.
QChar *writeStatement(QChar *out, const StatementTemplate &statement, InputTexts texts)
{
    out = write(out, kPrefixHead);
    out = write(out, statement.table);
    out = write(out, kPrefixTail);
    for (const ValueSlot &slot : statement.values) {
        if (slot.source == ValueSlot::Source::Input)
            out = WriteQuotedValue(out, valueOf(slot, texts));
        else
            out = write(out, slot.text);
        out = write(out, slot.follower);
    }
    return out;
}

} // namespace

QString ComposeStatement(const StatementTemplate &statement, InputTexts texts)
{
    QString line;
    AppendStatement(line, statement, texts);
    return line;
}

void AppendStatement(QString &out, const StatementTemplate &statement, InputTexts texts)
{
    const qsizetype start = out.size();
    out.resize(start + statementRoom(statement, texts));
    const QChar *end = writeStatement(out.data() + start, statement, texts);
    out.truncate(end - out.constData());
}

} // namespace composer
