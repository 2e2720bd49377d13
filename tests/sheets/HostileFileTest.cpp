// Files that arrive by chat and e-mail, treated as hostile: each ends in a
// clear error (or a problem at its cell), quickly and within bounded memory.
#include "CaseName.h"
#include "QStringPrinter.h"
#include "SheetContents.h"
#include "WorkbookBuilder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Used to state declared part sizes. One part declares 1,100 MiB, above the 1,024 MiB limit in the
// expected text. Three parts each declare 400 MiB, under the limit alone but 1,200 MiB together.
constexpr quint64 kMiB = 1024 * 1024;

// Returns an empty array when the file cannot be opened, so callers treat empty as failure.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only if the file opens and every byte is written; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// text goes in unescaped, so callers can place entity references such as &lol9; or ten megabytes
// of raw characters in the cell.
QByteArray inlineCell(const QByteArray &text)
{
    return "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + text + "</t></is></c></row>";
}

// An .xlsx whose A1 names the first of its shared strings, the part that
// begins with strings (the rest of it is the caller's to write or leave out).
WorkbookBuilder firstSharedString(const QByteArray &strings)
{
    // A1 has type s and value 0, so reading it needs the first si of the strings passed in.
    return WorkbookBuilder::xlsx({WorkbookBuilder::worksheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>")},
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + strings);
}

// Entity declarations that would expand to a billion copies of "lol".
QByteArray billionLaughs(const QByteArray &rootAndBody)
{
    // Each level repeats a reference to the level before ten times, so lol9 stands for 10^9 copies
    // after nine levels. rootAndBody follows the closing "]>" and must use &lol9; for an expansion
    // to be asked for.
    QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">";
    QByteArray previous = "lol";
    for (int level = 1; level <= 9; ++level) {
        const QByteArray name = "lol" + QByteArray::number(level);
        dtd += "<!ENTITY " + name + " \"" + QByteArray("&" + previous + ";").repeated(10) + "\">";
        previous = name;
    }
    return dtd + "]>" + rootAndBody;
}

struct HostileRow : NamedCase {
    // Writes the file to the path given; false if it could not.
    std::function<bool(const QString &)> make;
    // Matched with contains against sheet.error, or against the first cell's problem when
    // readSheet gives no error.
    const char *expected; // a part of the error, or of the first cell's problem
};

// 10 MiB of 'x' is far beyond the 32,767-character cell limit named in the expected texts; three
// cases share it.
const QByteArray kTenMegabytes = QByteArray(10 * 1024 * 1024, 'x');

const HostileRow kHostile[] = {
    {"zip_bomb_declared_in_the_directory",
        [](const QString &path) {
            // The sheet really holds one small cell, so only the size the directory declares can
            // lead to the expected error.
            return WorkbookBuilder::xlsx({WorkbookBuilder::worksheet(inlineCell("a"))})
                .declareSize("xl/worksheets/sheet1.xml", 1100 * kMiB)
                .save(path);
        },
        "would expand to more than 1,024 MiB"},
    {"zip_bomb_of_many_parts_together",
        [](const QString &path) {
            // No single image passes the limit; only the sum of the declared sizes does, so the
            // limit has to apply to all parts together.
            WorkbookBuilder builder = WorkbookBuilder::xlsx({WorkbookBuilder::worksheet(inlineCell("a"))});
            for (int i = 0; i < 3; ++i)
                builder.set(QStringLiteral("xl/media/image%1.png").arg(i), "x")
                    .declareSize(QStringLiteral("xl/media/image%1.png").arg(i), 400 * kMiB);
            return builder.save(path);
        },
        "would expand to more than 1,024 MiB"},
    {"zip_directory_understating_a_part",
        [](const QString &path) {
            // The directory claims 1000 bytes for a sheet of over 100,000, and the mismatch must
            // be reported as damage.
            return WorkbookBuilder::xlsx({WorkbookBuilder::worksheet(inlineCell(QByteArray(100000, 'y')))})
                .declareSize("xl/worksheets/sheet1.xml", 1000)
                .save(path);
        },
        "damaged"},
    {"billion_laughs_in_a_sheet",
        [](const QString &path) {
            // The DOCTYPE carries the whole sheet part, and the entity sits in a cell's text.
            return WorkbookBuilder::xlsx(
                {billionLaughs(
                    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                    + inlineCell("&lol9;") + "</sheetData></worksheet>")})
                .save(path);
        },
        "declares a document type"},
    {"billion_laughs_in_the_workbook",
        [](const QString &path) {
            // Only workbook.xml is replaced; the entity reference sits in the sheet's name
            // attribute.
            return WorkbookBuilder::xlsx({WorkbookBuilder::worksheet(inlineCell("a"))})
                .set("xl/workbook.xml",
                    billionLaughs("<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                  "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                  "<sheets><sheet name=\"&lol9;\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"))
                .save(path);
        },
        "declares a document type"},
    {"billion_laughs_in_an_ods",
        [](const QString &path) {
            // The .ods case: content.xml is replaced whole by a document that declares the
            // entities.
            return WorkbookBuilder::ods({})
                .set("content.xml",
                    billionLaughs("<office:document-content "
                                  "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\">&lol9;"
                                  "</office:document-content>"))
                .save(path);
        },
        "declares a document type"},
    {"truncated_zip",
        [](const QString &path) {
            // Keeping the first half of a real archive drops the end of a zip, where its central
            // directory lies.
            const QByteArray whole = readFile(fixturePath("libreoffice.xlsx"));
            return !whole.isEmpty() && writeFile(path, whole.left(whole.size() / 2));
        },
        "not a whole zip archive"},
    {"corrupt_zip_part",
        [](const QString &path) {
            // A stored part with bytes changed after its checksum was taken.
            if (!WorkbookBuilder::xlsx({WorkbookBuilder::worksheet(inlineCell("a"))}).save(path))
                return false;
            // The builder wrote the part stored, so its bytes appear as written and can be changed
            // in place.
            QByteArray bytes = readFile(path);
            const QByteArray name = "xl/worksheets/sheet1.xml";
            // The first occurrence of the name is taken as the one in the part's local header; if
            // the name is missing, make fails and the test stops at its ASSERT.
            const qsizetype local = bytes.indexOf(name);
            if (local < 0)
                return false;
            const qsizetype data = local + name.size() + 24; // past the zip64 extra field
            // XOR with 0x55 changes every byte it touches. The bound on bytes.size() keeps the
            // loop inside a short file.
            for (qsizetype i = data; i < data + 8 && i < bytes.size(); ++i)
                bytes[i] = char(bytes[i] ^ 0x55);
            return writeFile(path, bytes);
        },
        "damaged"},
    // Damaged where it was stored: the part expands whole and well-formed,
    // and only its checksum tells.
    {"sheet_failing_its_checksum",
        [](const QString &path) {
            // The part's bytes stay intact; only the checksum recorded for it is wrong.
            return WorkbookBuilder::xlsx({WorkbookBuilder::worksheet(inlineCell("a"))})
                .misstateChecksum("xl/worksheets/sheet1.xml")
                .save(path);
        },
        "damaged: its part xl/worksheets/sheet1.xml fails its checksum"},
    {"shared_strings_failing_their_checksum",
        [](const QString &path) {
            // Here the strings part is complete with its closing tag, so only the checksum can
            // reveal the damage.
            return firstSharedString("<si><t>a</t></si></sst>").misstateChecksum("xl/sharedStrings.xml").save(path);
        },
        "damaged: its part xl/sharedStrings.xml fails its checksum"},
    {"ods_content_failing_its_checksum",
        [](const QString &path) {
            // The damaged content.xml holds both tables.
            return WorkbookBuilder::ods("<table:table table:name=\"One\"><table:table-row><table:table-cell "
                                        "office:value-type=\"string\"><text:p>a</text:p></table:table-cell>"
                                        "</table:table-row></table:table>"
                                        "<table:table table:name=\"Two\"/>")
                .misstateChecksum("content.xml")
                .save(path);
        },
        "damaged: its part content.xml fails its checksum"},
    {"shared_strings_cut_short", [](const QString &path) { return firstSharedString("<si><t>cut").save(path); },
        "xl/sharedStrings.xml ends before its XML is complete"},
    {"no_sheets_xlsx", [](const QString &path) { return WorkbookBuilder::xlsx({}).save(path); },
        "a workbook without sheets"},
    {"no_sheets_ods", [](const QString &path) { return WorkbookBuilder::ods({}).save(path); },
        "a workbook without sheets"},
    {"ten_megabyte_inline_cell",
        [](const QString &path) {
            // The same limit is checked for inline strings, shared strings and .ods cells.
            return WorkbookBuilder::xlsx({WorkbookBuilder::worksheet(inlineCell(kTenMegabytes))}).save(path);
        },
        "longer than 32,767 characters"},
    {"ten_megabyte_shared_string",
        [](const QString &path) { return firstSharedString("<si><t>" + kTenMegabytes + "</t></si></sst>").save(path); },
        "longer than 32,767 characters"},
    {"ten_megabyte_ods_cell",
        [](const QString &path) {
            return WorkbookBuilder::ods("<table:table table:name=\"S\"><table:table-row><table:table-cell "
                                        "office:value-type=\"string\"><text:p>"
                + kTenMegabytes + "</text:p></table:table-cell></table:table-row></table:table>")
                .save(path);
        },
        "longer than 32,767 characters"},
    // One token of 60 MiB, the tag of a cell whose office:string-value holds
    // its text: a parser that reads an unfinished token anew with each block
    // it is fed would take minutes over it.
    {"ods_sixty_megabyte_attribute",
        [](const QString &path) {
            // The 5-second bound in the test is what would catch a parser that rescans this token.
            return WorkbookBuilder::ods("<table:table table:name=\"S\"><table:table-row><table:table-cell "
                                        "office:value-type=\"string\" office:string-value=\""
                + QByteArray(60 * kMiB, 'x') + "\"/></table:table-row></table:table>")
                .save(path);
        },
        "longer than 32,767 characters"},
    {"password_protected", [](const QString &path) { return QFile::copy(fixturePath("password.xlsx"), path); },
        "protected by a password"},
    {"old_excel_xls", [](const QString &path) { return QFile::copy(fixturePath("old-excel.xls"), path); },
        "save it as .xlsx"},
    {"csv_named_xlsx", [](const QString &path) { return writeFile(path, "WID;WN\n9001;Blade\n"); },
        "neither an .xlsx nor an .ods"},
    {"row_beyond_a_sheet",
        [](const QString &path) {
            // 1048577 is one past the last row, 1048576.
            return WorkbookBuilder::xlsx({WorkbookBuilder::worksheet("<row r=\"1048577\"><c><v>1</v></c></row>")})
                .save(path);
        },
        "beyond a sheet's last row"},
    {"cell_beyond_a_sheet",
        [](const QString &path) {
            // XFE is one column past XFD, the last column.
            return WorkbookBuilder::xlsx({WorkbookBuilder::worksheet("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>")})
                .save(path);
        },
        "beyond a sheet's last cell"},
    {"ods_value_repeated_beyond_the_last_column",
        [](const QString &path) {
            // The repeated cell holds a value, so 20000 copies would reach past the sheet's 16384
            // columns.
            return WorkbookBuilder::ods(
                "<table:table table:name=\"S\"><table:table-row><table:table-cell table:number-columns-repeated="
                "\"20000\" office:value-type=\"float\" office:value=\"1\"/></table:table-row></table:table>")
                .save(path);
        },
        "beyond a sheet's last column"},
    {"ods_value_repeated_beyond_the_last_row",
        [](const QString &path) {
            // Two million repeats of a row with a value would reach past row 1048576.
            return WorkbookBuilder::ods(
                "<table:table table:name=\"S\"><table:table-row table:number-rows-repeated=\"2000000\">"
                "<table:table-cell office:value-type=\"float\" office:value=\"1\"/></table:table-row></table:table>")
                .save(path);
        },
        "beyond a sheet's last row"},
    {"ods_full_rows_repeated_a_million_times",
        [](const QString &path) {
            // Each repeat stays in bounds, but 1048576 rows of 16384 cells make 2^34 cells, far
            // over the 33,554,432 (2^25) limit.
            return WorkbookBuilder::ods(
                "<table:table table:name=\"S\"><table:table-row table:number-rows-repeated=\"1048576\">"
                "<table:table-cell table:number-columns-repeated=\"16384\" office:value-type=\"float\" "
                "office:value=\"1\"/></table:table-row></table:table>")
                .save(path);
        },
        "more than 33,554,432 cells"},
};

class HostileFiles : public testing::TestWithParam<HostileRow> { };

TEST_P(HostileFiles, EndInAClearError)
{
    // QTemporaryDir removes the directory and the file when the test ends.
    QTemporaryDir directory;
    // Every case is saved as hostile.xlsx, .ods cases included, so the reader has to tell the kind
    // of file from its contents.
    const QString path = directory.filePath("hostile.xlsx");
    ASSERT_TRUE(GetParam().make(path));
    // The timer starts after make, so only the reading counts toward the time limit.
    QElapsedTimer timer;
    timer.start();
    const SheetContents sheet = readSheet(path);
    const QString expected = QString::fromUtf8(GetParam().expected);
    // With no error, the problem must sit on the first cell. The ASSERTs stop the test before
    // front() is called on an empty vector.
    if (sheet.error.isEmpty()) {
        ASSERT_FALSE(sheet.rows.empty());
        ASSERT_FALSE(sheet.rows.front().cells.empty());
        EXPECT_TRUE(sheet.rows.front().cells.front().problem.contains(expected))
            << sheet.rows.front().cells.front().problem.toStdString();
    } else {
        EXPECT_TRUE(sheet.error.contains(expected)) << sheet.error.toStdString();
    }
    // A hostile file must fail within 5 seconds.
    EXPECT_LT(timer.elapsed(), 5000);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFiles, testing::ValuesIn(kHostile), CaseName{});

// LibreOffice writes the formatted rows below a sheet's values as one row
// repeated to the sheet's end; they cost no time.
TEST(MillionEmptyRows, SteppedOverAtOnce)
{
    QElapsedTimer timer;
    timer.start();
    // The fixture's sheet ends in one formatted row repeated to the sheet's end.
    const SheetContents sheet = readSheet(fixturePath("million-empty-rows.ods"));
    const qint64 elapsed = timer.elapsed();
    ASSERT_EQ(sheet.error, QString());
    // The repeated row has no values, so only the two rows with values are reported.
    ASSERT_EQ(sheet.rows.size(), 2u);
    EXPECT_EQ(sheet.texts(2), QStringList({"9001", "Knight's Blade"}));
    // The limit is ten times tighter than for hostile files; stepping over the repeat has to cost
    // nothing per row.
    EXPECT_LT(elapsed, 500);
}

} // namespace
