// Feeds every record page's statement arbitrary input texts and checks that
// what comes out is one line, shaped as the page's template says, whose
// literals read back as exactly the texts that went in, and that the UTF-8
// writer composes the same line in UTF-8.

#include "FuzzInput.h"
#include "Quoting.h"
#include "StatementReader.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void fault(const char *what, const QString &detail)
{
    std::fprintf(stderr, "composer fault: %s\n  %s\n", what, qPrintable(detail.left(2000)));
    std::abort();
}

void checkStatement(const FuzzCase &fuzzCase)
{
    const composer::StatementTemplate &statement = fuzzCase.page->statement;
    const QString line = composer::ComposeStatement(statement, fuzzCase.texts);

    // One line: none of the characters that would end it, or end a script
    // for the command-line client, is written raw.
    for (QChar c : line) {
        if (c == u'\n' || c == u'\r' || c == QChar(0) || c == QChar(0x1A))
            fault("a raw line-ending character in the statement", line);
    }
    const QString prefix = u"INSERT INTO `"_qs + composer::toQString(statement.table) + u"` VALUES ("_qs;
    if (!line.startsWith(prefix) || !line.endsWith(u");"))
        fault("the statement does not start and end as its template says", line);

    QString error;
    const auto values = readStatement(statement, line, &error);
    if (!values)
        fault("the statement does not read back", error + u"\n  "_qs + line);
    for (std::size_t i = 0; i < statement.values.size(); ++i) {
        const composer::ValueSlot &slot = statement.values[i];
        if (slot.source == composer::ValueSlot::Source::Input
            && (*values)[i] != fuzzCase.texts[std::size_t(slot.input)])
            fault("a literal reads back as another text", (*values)[i]);
    }
}

void checkQuoting(const FuzzCase &fuzzCase)
{
    for (const QString &text : fuzzCase.texts) {
        const QString quoted = composer::QuoteValue(text);
        if (quoted.size() != composer::quotedLength(text))
            fault("quotedLength disagrees with QuoteValue", quoted);
    }
}

// What the command-line program writes, from the same texts read as UTF-8.
// A lone surrogate becomes U+FFFD in both.
void checkUtf8Writer(const FuzzCase &fuzzCase)
{
    std::vector<QByteArray> utf8;
    for (const QString &text : fuzzCase.texts)
        utf8.push_back(text.toUtf8());
    const std::vector<QByteArrayView> views(utf8.begin(), utf8.end());
    QByteArray line;
    composer::Utf8StatementWriter(fuzzCase.page->statement).append(line, views);
    if (line != composer::ComposeStatement(fuzzCase.page->statement, fuzzCase.texts).toUtf8())
        fault("the UTF-8 writer disagrees with ComposeStatement", QString::fromUtf8(line));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const FuzzCase fuzzCase = decodeFuzzCase(data, size);
    checkStatement(fuzzCase);
    checkQuoting(fuzzCase);
    checkUtf8Writer(fuzzCase);
    return 0;
}
