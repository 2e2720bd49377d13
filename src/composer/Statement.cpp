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
char16_t *write(char16_t *out, Text text)
{
    for (char16_t c : text)
        *out++ = c;
    return out;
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

} // namespace

QString ComposeStatement(const StatementTemplate &statement, InputTexts texts)
{
    QString line(statementRoom(statement, texts), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(line.data());
    out = write(out, kPrefixHead);
    out = write(out, statement.table);
    out = write(out, kPrefixTail);
    for (const ValueSlot &slot : statement.values) {
        if (slot.source == ValueSlot::Source::Input) {
            const QStringView value = valueOf(slot, texts);
            out = writeQuotedUnits(out, value.utf16(), value.utf16() + value.size());
        } else {
            out = write(out, slot.text);
        }
        out = write(out, slot.follower);
    }
    line.truncate(reinterpret_cast<QChar *>(out) - line.constData());
    return line;
}

Utf8StatementWriter::Utf8StatementWriter(const StatementTemplate &statement)
{
    QString fixed = toQString(kPrefixHead) + toQString(statement.table) + toQString(kPrefixTail);
    // Ends the fixed text gathered since the last input value.
    const auto endFixed = [this, &fixed] {
        QByteArray &bytes = m_values.empty() ? m_head : m_values.back().after;
        bytes = fixed.toUtf8();
        m_fixedLength += bytes.size();
        fixed.clear();
    };
    for (const ValueSlot &slot : statement.values) {
        if (slot.source == ValueSlot::Source::Input) {
            endFixed();
            m_values.push_back({std::size_t(slot.input), {}});
        } else {
            fixed += toQString(slot.text);
        }
        fixed += toQString(slot.follower);
    }
    endFixed();
}

void Utf8StatementWriter::append(QByteArray &out, std::span<const QByteArrayView> texts) const
{
    // As in ComposeStatement: room for every byte escaped, cut back after.
    qsizetype room = m_fixedLength;
    for (const InputValue &value : m_values)
        room += 2 * texts[value.input].size() + 2;
    const qsizetype start = out.size();
    out.resize(start + room);

    char *to = out.data() + start;
    const auto copy = [&to](const QByteArray &bytes) {
        for (char c : bytes)
            *to++ = c;
    };
    copy(m_head);
    for (const InputValue &value : m_values) {
        const QByteArrayView text = texts[value.input];
        to = writeQuotedUnits(to, text.data(), text.data() + text.size());
        copy(value.after);
    }
    out.truncate(to - out.constData());
}

} // namespace composer
