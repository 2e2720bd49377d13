// Feeds varnholt-sql's reading of text files arbitrary bytes, in every
// encoding choice and for every record page or none, and checks that every
// file ends either in errors or in statements; and that statements, where
// there are no errors, are one line each that reads back as its page's.
//
//   byte 0   the page, as an index into recordPages(), or 4 and up: the
//            header tells it (mod 5); then the encoding choice ((byte / 5)
//            mod 4: detect, UTF-8, UTF-16, Windows-1252)
//   then     the file

#include "CsvReader.h"
#include "Diagnostics.h"
#include "RecordImport.h"
#include "StatementReader.h"
#include "TextEncoding.h"
#include "Utf8Transcoder.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

[[noreturn]] void fault(const char *what, const QByteArray &detail)
{
    std::fprintf(stderr, "CSV reading fault: %s\n  %s\n", what, detail.left(2000).constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const auto pages = composer::recordPages();
    const std::size_t pageIndex = data[0] % (pages.size() + 1);
    const composer::RecordPage *page = pageIndex < pages.size() ? pages[pageIndex] : nullptr;
    const auto choice = EncodingChoice(data[0] / (pages.size() + 1) % 4);

    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const std::optional<DetectedEncoding> detected = detectEncoding(&file, choice);
    if (!detected || file.pos() != 0)
        fault("a file in memory could not be judged and read from its start", bytes);
    std::unique_ptr<Utf8Transcoder> transcoder;
    QIODevice *text = &file;
    if (detected->encoding != TextEncoding::Utf8) {
        transcoder = std::make_unique<Utf8Transcoder>(&file, detected->encoding);
        text = transcoder.get();
    }

    QByteArray statements;
    QBuffer output(&statements);
    output.open(QIODevice::WriteOnly);
    // The messages a file earns are not what is being checked.
    Diagnostics diagnostics(false, [](const QString &) {});
    RecordImport import(page, diagnostics, &output);
    CsvReader reader(text);
    import.importFile(u"fuzz.csv"_qs, reader);
    if (diagnostics.failed())
        return 0;

    QList<QByteArray> lines = statements.split('\n');
    if (lines.takeLast() != "")
        fault("the statements do not end in a line feed", statements);
    if (lines.size() != import.statementCount())
        fault("the statements are not one line each", statements);
    for (const QByteArray &line : lines) {
        QString error;
        if (!line.isValidUtf8() || !readStatement(import.page()->statement, QString::fromUtf8(line), &error))
            fault("a statement does not read back", line + "\n  " + error.toUtf8());
    }
    return 0;
}
