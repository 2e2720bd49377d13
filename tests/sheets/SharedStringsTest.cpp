// The shared strings of an .xlsx, held in memory or, past a size, in
// temporary files: every string reads back as it was given, in any order,
// whichever way it is held; and a workbook whose strings outgrow memory
// reads as the same workbook with its strings inline.
#include "SharedStrings.h"
#include "QStringPrinter.h"
#include "SheetContents.h"
#include "WorkbookBuilder.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <numeric>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

using sheets::SharedStrings;

// The strings given, in order; nullopt for one too long for a cell.
std::vector<std::optional<QByteArray>> sampleStrings()
{
    std::vector<std::optional<QByteArray>> strings{
        QByteArray(), QByteArray("s"), QByteArray(20, 'x'), // fills a record's own room
        QByteArray(21, 'y'), // just past it
        QByteArray("Espada Mágica 🗡️ de Aço"), // several bytes a character, past the record's room
        QByteArray("çççççççççç"), // twenty bytes of two-byte characters
        std::nullopt, QByteArray(5000, 'L'), // longer than any block
    };
    // Enough more to span many blocks, of lengths that cross their edges.
    for (int i = 0; i < 3000; ++i)
        strings.push_back(QByteArray::number(i).repeated(1 + i % 9) + "é");
    strings.push_back(std::nullopt);
    return strings;
}

class Holding : public testing::TestWithParam<qsizetype> { };

TEST_P(Holding, EveryStringReadsBackInAnyOrder)
{
    const auto strings = sampleStrings();
    SharedStrings table(GetParam());
    QString error;
    for (const auto &string : strings)
        ASSERT_TRUE(string ? table.append(*string, &error) : table.appendTooLong(&error)) << error.toStdString();
    EXPECT_EQ(table.inMemory(), GetParam() == SharedStrings::kMemoryLimit);
    ASSERT_EQ(table.size(), qsizetype(strings.size()));

    std::vector<qsizetype> forward(strings.size());
    std::iota(forward.begin(), forward.end(), 0);
    std::vector<qsizetype> backward(forward.rbegin(), forward.rend());
    std::vector<qsizetype> shuffled = forward;
    std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
    for (const auto &order : {forward, backward, shuffled}) {
        for (const qsizetype index : order) {
            QByteArrayView text;
            const SharedStrings::Lookup lookup = table.at(index, &text, &error);
            ASSERT_NE(lookup, SharedStrings::Lookup::Failed) << error.toStdString();
            const auto &expected = strings[size_t(index)];
            if (!expected) {
                EXPECT_EQ(lookup, SharedStrings::Lookup::TooLong) << "string " << index;
            } else {
                ASSERT_EQ(lookup, SharedStrings::Lookup::Text) << "string " << index;
                EXPECT_EQ(text.toByteArray(), *expected) << "string " << index;
            }
        }
    }
    QByteArrayView text;
    for (const qsizetype index : {qsizetype(-1), table.size(), table.size() + 1})
        EXPECT_EQ(table.at(index, &text, &error), SharedStrings::Lookup::Missing) << "string " << index;
}

INSTANTIATE_TEST_SUITE_P(SharedStrings, Holding, testing::Values(SharedStrings::kMemoryLimit, 0, 500),
    [](const testing::TestParamInfo<qsizetype> &info) {
        return info.param == SharedStrings::kMemoryLimit ? std::string("in_memory")
                                                         : "in_files_past_" + std::to_string(info.param) + "_bytes";
    });

// The table, with TMPDIR (TMP and TEMP on Windows) naming folder.
void readsInMemoryWithTemporaryFolder(const QString &folder)
{
    const QByteArray names[] = {"TMPDIR", "TMP", "TEMP"};
    QByteArray saved[3];
    for (int i = 0; i < 3; ++i) {
        saved[i] = qgetenv(names[i]);
        qputenv(names[i], folder.toLocal8Bit());
    }
    const auto strings = sampleStrings();
    SharedStrings table(0);
    QString error;
    bool appended = true;
    for (const auto &string : strings)
        appended = appended && (string ? table.append(*string, &error) : table.appendTooLong(&error));
    for (int i = 0; i < 3; ++i) {
        if (saved[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
    }
    ASSERT_TRUE(appended) << error.toStdString();
    EXPECT_TRUE(table.inMemory());
    for (qsizetype index = 0; index < table.size(); ++index) {
        QByteArrayView text;
        const SharedStrings::Lookup lookup = table.at(index, &text, &error);
        const auto &expected = strings[size_t(index)];
        EXPECT_EQ(lookup, expected ? SharedStrings::Lookup::Text : SharedStrings::Lookup::TooLong)
            << "string " << index;
        if (expected)
            EXPECT_EQ(text.toByteArray(), *expected) << "string " << index;
    }
}

// Where no temporary file can be made (the folder is missing, or is a
// file), the strings stay in memory rather than fail the reading.
TEST(SharedStringsWithoutTemporaryFiles, StayInMemory)
{
    QTemporaryDir directory;
    for (const char *name : {"gone", "a file"}) {
        SCOPED_TRACE(name);
        QFile(directory.filePath("a file")).open(QIODevice::WriteOnly);
        readsInMemoryWithTemporaryFolder(directory.filePath(name));
    }
}

#ifdef Q_OS_UNIX
// A temporary file that cannot take the strings (a full disk; here, a limit
// on the size of the process's files) fails them with a message naming the
// file, never with strings lost.
TEST(SharedStringsWithoutRoom, FailNamingTheFile)
{
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 16 * 1024;
    const auto handler = std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a signal
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SharedStrings table(0);
    QString error;
    bool appended = true;
    for (int i = 0; appended && i < 10000; ++i)
        appended = table.append("Lâmina do Norte, a mais longa de todas " + QByteArray::number(i), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(appended);
    const QString prefix
        = QStringLiteral("the shared strings could not be kept in the temporary file %1/varnholt-strings-")
              .arg(QDir::tempPath());
    EXPECT_TRUE(error.startsWith(prefix)) << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral(": ") + qt_error_string(EFBIG))) << error.toStdString();
}
#endif

// Many more strings than memory holds, named by the cells in a scattered
// order, as a workbook whose texts repeat names them.
TEST(SharedStringsWorkbook, ReadsAsTheSameStringsInline)
{
    QByteArray shared = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    QByteArray sharedRows;
    QByteArray inlineRows;
    const int count = 20000;
    for (int i = 0; i < count; ++i)
        shared += "<si><t>Lâmina " + QByteArray::number(i).repeated(1 + i % 4) + "</t></si>";
    shared += "</sst>";
    for (int row = 1; row <= count; ++row) {
        const int index = int((qint64(row) * 7919) % count); // every string once, scattered
        const QByteArray text = "Lâmina " + QByteArray::number(index).repeated(1 + index % 4);
        const QByteArray cell = "A" + QByteArray::number(row);
        sharedRows += "<row r=\"" + QByteArray::number(row) + "\"><c r=\"" + cell + "\" t=\"s\"><v>"
            + QByteArray::number(index) + "</v></c></row>";
        inlineRows += "<row r=\"" + QByteArray::number(row) + "\"><c r=\"" + cell + "\" t=\"inlineStr\"><is><t>" + text
            + "</t></is></c></row>";
    }
    ASSERT_GT(shared.size(), SharedStrings::kMemoryLimit);

    QTemporaryDir directory;
    const QString sharedPath = directory.filePath("shared.xlsx");
    const QString inlinePath = directory.filePath("inline.xlsx");
    ASSERT_TRUE(WorkbookBuilder::xlsx({WorkbookBuilder::worksheet(sharedRows)}, shared).save(sharedPath));
    ASSERT_TRUE(WorkbookBuilder::xlsx({WorkbookBuilder::worksheet(inlineRows)}).save(inlinePath));

    const SheetContents fromShared = readSheet(sharedPath);
    const SheetContents fromInline = readSheet(inlinePath);
    ASSERT_EQ(fromShared.error, QString());
    ASSERT_EQ(fromInline.error, QString());
    ASSERT_EQ(fromShared.rows.size(), size_t(count));
    for (size_t i = 0; i < fromShared.rows.size(); ++i)
        ASSERT_EQ(fromShared.texts(qint64(i + 1)), fromInline.texts(qint64(i + 1))) << "row " << i + 1;
}

} // namespace
