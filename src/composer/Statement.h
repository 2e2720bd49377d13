#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <span>
#include <string_view>
#include <vector>

namespace composer {

using Text = std::u16string_view;

inline QString toQString(Text text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

// One value of an INSERT statement and the text written right after it.
struct ValueSlot {
    enum class Source { Input, Fixed };

    Source source;
    // Input: the control name of the input whose quoted text is the value.
    // Fixed: the value itself, written as it stands (quotes included).
    Text text;
    // Input: the position of that input in its page's declaration.
    int input;
    // "," or ", " between values, ");" after the last one.
    Text follower;
};

// The constant description of one table's statement: the values stand in the
// table's column order, so no column list is written.
struct StatementTemplate {
    Text table;
    std::span<const ValueSlot> values;
};

constexpr ValueSlot fixedSlot(Text value, Text follower)
{
    return {ValueSlot::Source::Fixed, value, -1, follower};
}

// The current texts of a page's inputs, in the order the page declares them.
using InputTexts = std::span<const QString>;

// Builds the one-line statement
//   INSERT INTO `table` VALUES (<value><follower>...)
// from the template and the page's input texts. Validates nothing and cannot
// fail; `texts` must hold one text for every input of the template's page.
QString ComposeStatement(const StatementTemplate &statement, InputTexts texts);

// Composes ComposeStatement's lines in UTF-8, from texts in UTF-8, for a
// program that reads and writes UTF-8 and would otherwise convert every text
// twice. For valid UTF-8 texts, a line is byte for byte the UTF-8 of the
// line ComposeStatement composes from the same texts.
class Utf8StatementWriter {
public:
    explicit Utf8StatementWriter(const StatementTemplate &statement);

    // Appends the line for `texts`, one for every input of the template's
    // page, to `out`.
    void append(QByteArray &out, std::span<const QByteArrayView> texts) const;

private:
    // The statement as the text before its first input value, and then each
    // input value with the fixed text up to the next one.
    QByteArray m_head;
    struct InputValue {
        std::size_t input;
        QByteArray after;
    };
    std::vector<InputValue> m_values;
    qsizetype m_fixedLength = 0;
};

} // namespace composer
