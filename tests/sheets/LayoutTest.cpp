// Where the rows and cells are: sheet names and order, empty rows and
// trailing empty cells left out, sparse cells, repeated rows and columns,
// rows and cells without numbers, part targets relative and absolute.
#include "CaseName.h"
#include "QStringPrinter.h"
#include "SheetContents.h"
#include "WorkbookBuilder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Status = sheets::WorkbookReader::Status;

// The same layout expectations must hold for each fixture named in the instantiation below.
class Layout : public testing::TestWithParam<const char *> { };

TEST_P(Layout, SheetNamesInTheWorkbooksOrder)
{
    // readSheet is given no sheet name here; only the workbook's sheet names are checked.
    const SheetContents sheet = readSheet(fixturePath(GetParam()));
    ASSERT_EQ(sheet.error, QString());
    // The third name's non-ASCII letters must come through unchanged.
    EXPECT_EQ(sheet.sheetNames, QStringList({"Kinds", "Layout", "Preços e notas"}));
}

// Layout: A1 "a", C1 "c"; row 2 a formatted empty cell; B3 "b" and a
// formatted empty D3; row 4 empty; "x" in A5 to D5 (one cell repeated four
// times in the .ods); rows 6 to 8 "same", 1.
TEST_P(Layout, EmptyRowsAndTrailingCellsLeftOut)
{
    const SheetContents sheet = readSheet(fixturePath(GetParam()), QStringLiteral("Layout"));
    ASSERT_EQ(sheet.error, QString());
    // Row numbers come as stored: row 2, which has only a formatted empty cell, and the empty row
    // 4 are missing.
    std::vector<qint64> rows;
    for (const SheetRow &row : sheet.rows)
        rows.push_back(row.row);
    EXPECT_EQ(rows, (std::vector<qint64>{1, 3, 5, 6, 7, 8}));
    // B1 has no value but lies before C1, so it appears as empty text.
    EXPECT_EQ(sheet.texts(1), QStringList({"a", "", "c"}));
    // The formatted empty D3 is trailing, so row 3 has only two cells.
    EXPECT_EQ(sheet.texts(3), QStringList({"", "b"}));
    EXPECT_EQ(sheet.texts(5), QStringList({"x", "x", "x", "x"}));
    // Row 8 stands for the rows from 6 to 8.
    EXPECT_EQ(sheet.texts(8), QStringList({"same", "1"}));
}

TEST_P(Layout, SheetWithoutValuesEndsAtOnce)
{
    const SheetContents sheet = readSheet(fixturePath(GetParam()), QStringLiteral("Preços e notas"));
    EXPECT_EQ(sheet.error, QString());
    EXPECT_TRUE(sheet.rows.empty());
}

// Test names allow only letters, digits and underscores, so "libreoffice.xlsx" becomes
// "libreoffice_xlsx".
INSTANTIATE_TEST_SUITE_P(Fixtures, Layout, testing::Values("openpyxl.xlsx", "libreoffice.xlsx", "libreoffice.ods"),
    [](const testing::TestParamInfo<const char *> &info) {
        std::string name = info.param;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Workbooks written by hand, for what the fixtures' programs do not write.
struct HandMadeRow : NamedCase {
    // Chooses both the builder and the file's extension.
    bool ods;
    const char *xml; // the sheet's rows (.xlsx) or the tables (.ods)
    const char *expected; // rows as "ROW:cell|cell;..."
};

// A cell without r follows the one before it, so after C2 comes D2 in "2:1||3|4", and a row
// without r follows row 4 as row 5. Rich runs join and phonetic text is dropped. A formula string
// keeps its spaces, and a boolean 1 reads "true". At XFD2, describe collapses the row to
// "@16383=1".
const HandMadeRow kHandMade[] = {
    {"xlsx_rows_and_cells_without_numbers", false,
        "<row><c t=\"inlineStr\"><is><t>a</t></is></c><c t=\"inlineStr\"><is><t>b</t></is></c></row>"
        "<row><c><v>1</v></c><c r=\"C2\"><v>3</v></c><c><v>4</v></c></row>",
        "1:a|b;2:1||3|4"},
    {"xlsx_numbered_rows_with_gaps", false, "<row r=\"4\"><c r=\"B4\"><v>7</v></c></row><row><c><v>8</v></c></row>",
        "4:|7;5:8"},
    {"xlsx_rich_inline_string_without_phonetics", false,
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><r><t>Bow </t></r><r><rPr><b/></rPr><t>of</t></r>"
        "<rPh sb=\"0\" eb=\"1\"><t>ignored</t></rPh></is></c></row>",
        "1:Bow of"},
    {"xlsx_formula_string_and_boolean", false,
        "<row r=\"1\"><c r=\"A1\" t=\"str\"><f>A2</f><v> x </v></c><c r=\"B1\" t=\"b\"><f>TRUE()</f><v>1</v></c></row>",
        "1: x |true"},
    {"xlsx_iso_date_cell", false, "<row r=\"1\"><c r=\"A1\" t=\"d\"><v>2024-05-01</v></c></row>",
        "1:!a date; no input takes a date"},
    // A damaged sheet naming one cell twice: the later one stands whole.
    {"xlsx_same_cell_twice_the_later_stands", false,
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>9</v></c><c r=\"A1\" t=\"inlineStr\"><is><t>x</t></is></c></row>", "1:x"},
    {"xlsx_cell_at_last_column", false, "<row r=\"2\"><c r=\"XFD2\"><v>1</v></c></row>", "2:@16383=1"},
    {"ods_repeated_rows_with_values", true,
        "<table:table table:name=\"S\"><table:table-row table:number-rows-repeated=\"3\">"
        "<table:table-cell office:value-type=\"float\" office:value=\"5\"/></table:table-row>"
        "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>end</text:p></table:table-cell>"
        "</table:table-row></table:table>",
        "1:5;2:5;3:5;4:end"},
    {"ods_empty_repeats_step_over_rows_and_columns", true,
        "<table:table table:name=\"S\"><table:table-row table:number-rows-repeated=\"1000000\">"
        "<table:table-cell table:number-columns-repeated=\"1024\"/></table:table-row>"
        "<table:table-row><table:table-cell table:number-columns-repeated=\"3\"/>"
        "<table:table-cell office:value-type=\"string\"><text:p>d</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"16380\"/></table:table-row></table:table>",
        "1000001:|||d"},
    {"ods_covered_cell_counts_as_a_column", true,
        "<table:table table:name=\"S\"><table:table-row>"
        "<table:table-cell table:number-columns-spanned=\"2\" office:value-type=\"string\"><text:p>wide</text:p>"
        "</table:table-cell><table:covered-table-cell/>"
        "<table:table-cell office:value-type=\"string\"><text:p>next</text:p></table:table-cell>"
        "</table:table-row></table:table>",
        "1:wide||next"},
    {"ods_spaces_tabs_line_breaks_and_spans", true,
        "<table:table table:name=\"S\"><table:table-row><table:table-cell office:value-type=\"string\">"
        "<text:p><text:s text:c=\"2\"/>a<text:tab/>b<text:line-break/><text:span>c</text:span>"
        "<text:a xlink:href=\"x\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">d</text:a></text:p></table:table-cell>"
        "</table:table-row></table:table>",
        "1:  a\tb\ncd"},
    {"ods_comment_is_no_part_of_the_value", true,
        "<table:table table:name=\"S\"><table:table-row><table:table-cell office:value-type=\"string\">"
        "<office:annotation><text:p>a comment</text:p></office:annotation><text:p>value</text:p>"
        "</table:table-cell></table:table-row></table:table>",
        "1:value"},
    {"ods_rows_in_groups", true,
        "<table:table table:name=\"S\"><table:table-header-rows><table:table-row><table:table-cell "
        "office:value-type=\"string\"><text:p>head</text:p></table:table-cell></table:table-row>"
        "</table:table-header-rows><table:table-row-group><table:table-row><table:table-cell "
        "office:value-type=\"boolean\" office:boolean-value=\"false\"/></table:table-row></table:table-row-group>"
        "</table:table>",
        "1:head;2:false"},
};

// Rows as "ROW:cell|cell;...": a problem as "!problem"; "@N=text" for a
// single cell at column N.
QString describe(const SheetContents &sheet)
{
    // Empty text and a problem are told apart by the '!' put before a problem.
    QStringList rows;
    for (const SheetRow &row : sheet.rows) {
        QStringList cells;
        for (const sheets::Cell &cell : row.cells)
            cells.append(cell.problem.isEmpty() ? cell.text : QStringLiteral("!") + cell.problem);
        // A row of more than 100 cells is reduced to the last cell's index and text, so XFD2 gives
        // "2:@16383=1", the last of 16384 cells.
        if (cells.size() > 100)
            cells = QStringList{QStringLiteral("@%1=%2").arg(cells.size() - 1).arg(cells.last())};
        rows.append(QStringLiteral("%1:%2").arg(row.row).arg(cells.join(u'|')));
    }
    // When the sheet has an error, the rows are dropped and the error text alone is returned, so
    // an expected string can be either.
    return sheet.error.isEmpty() ? rows.join(u';') : sheet.error;
}

class HandMade : public testing::TestWithParam<HandMadeRow> { };

TEST_P(HandMade, RowsAndCellsWhereTheSpreadsheetShowsThem)
{
    const HandMadeRow &row = GetParam();
    QTemporaryDir directory;
    const QString path = directory.filePath(row.ods ? "book.ods" : "book.xlsx");
    // The .ods case takes the tables as given; the .xlsx case wraps the rows in a single
    // worksheet.
    const WorkbookBuilder builder
        = row.ods ? WorkbookBuilder::ods(row.xml) : WorkbookBuilder::xlsx({WorkbookBuilder::worksheet(row.xml)});
    ASSERT_TRUE(builder.save(path));
    EXPECT_EQ(describe(readSheet(path)), QString::fromUtf8(row.expected));
}

INSTANTIATE_TEST_SUITE_P(Books, HandMade, testing::ValuesIn(kHandMade), CaseName{});

// Shapes met in real workbooks that no program here writes, made by hand.
struct WildRow : NamedCase {
    // Here the extension matches the kind of file.
    const char *file; // its name, which tells nothing of its kind
    // Called afresh by each test.
    std::function<WorkbookBuilder()> make;
    const char *expected; // rows as describe() gives them, or the error
};

// A strings part with one entry, "a", at index 0.
const QByteArray kOneSharedString
    = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>a</t></si></sst>";

// The reader must find parts named with backslashes. A shared-string cell with no value must read
// as empty, not as index 0. An .ods whose content.xml holds bytes that are not XML, with
// encryption-data in its manifest entry, must give the password message.
const WildRow kWild[] = {
    // As some Windows tools write them: xl\workbook.xml for xl/workbook.xml.
    {"xlsx_entry_names_with_backslashes", "book.xlsx",
        [] {
            return WorkbookBuilder::xlsx(
                {WorkbookBuilder::worksheet(
                    "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>7</v></c></row>")},
                kOneSharedString)
                .withBackslashes();
        },
        "1:a|7"},
    // <v></v>, <v/> and no <v> at all: LibreOffice and openpyxl read
    // an empty cell.
    {"xlsx_shared_string_cells_without_a_value", "book.xlsx",
        [] {
            return WorkbookBuilder::xlsx(
                {WorkbookBuilder::worksheet(
                    "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"B2\" t=\"s\"><v></v></c>"
                    "<c r=\"C2\" t=\"s\"><v/></c><c r=\"D2\" t=\"s\"/>"
                    "<c r=\"E2\" t=\"s\"><v>0</v></c></row>")},
                kOneSharedString);
        },
        "2:a||||a"},
    // Saved with a password: content.xml is cipher text, and the manifest
    // gives it the data that decrypts it.
    {"ods_saved_with_a_password", "book.ods",
        [] {
            // The content bytes are opaque; the expected result rests on the manifest's
            // encryption-data entry.
            return WorkbookBuilder::ods({})
                .set("content.xml", QByteArray("\x8f\x1d<\x00\xc3\x9b\xfe\x01 cipher text", 20))
                .set("META-INF/manifest.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                    "manifest:version=\"1.3\"><manifest:file-entry manifest:full-path=\"/\" "
                    "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
                    "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\" "
                    "manifest:size=\"3512\"><manifest:encryption-data "
                    "manifest:checksum-type=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0#sha256-1k\" "
                    "manifest:checksum=\"N2Y0ZDkxZGE=\"><manifest:algorithm "
                    "manifest:algorithm-name=\"http://www.w3.org/2001/04/xmlenc#aes256-cbc\" "
                    "manifest:initialisation-vector=\"cGZ2c2Z0c2J3c2I=\"/><manifest:key-derivation "
                    "manifest:key-derivation-name=\"PBKDF2\" manifest:key-size=\"32\" "
                    "manifest:iteration-count=\"100000\" manifest:salt=\"c2FsdHNhbHQ=\"/>"
                    "</manifest:encryption-data></manifest:file-entry></manifest:manifest>");
        },
        "a workbook protected by a password, which cannot be read; save a copy without the password"},
};

class FromTheWild : public testing::TestWithParam<WildRow> { };

TEST_P(FromTheWild, ReadAsTheSpreadsheetsReadThem)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(GetParam().file);
    // make builds a new workbook for each run.
    ASSERT_TRUE(GetParam().make().save(path));
    EXPECT_EQ(describe(readSheet(path)), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Books, FromTheWild, testing::ValuesIn(kWild), CaseName{});

// An .ods's sheet names are found without reading its rows as XML; what
// could pass for a sheet's tag and is none must not count.
struct SheetNamesRow : NamedCase {
    // Tells apart a whole content.xml, which holds "document-content", from bare tables that the
    // builder wraps.
    const char *content; // content.xml whole, or the tables when it has no root
    const char *names; // joined by '|'
};

// Names must come back with entities decoded, including a single-quoted attribute. A table in a
// comment, in CDATA or inside a cell is not a sheet, and neither are tags that only begin alike. A
// tab or a newline may follow the tag name. A table counts by its namespace URI whatever prefix it
// uses, even when declared below the root. A part declared as ISO-8859-1 is decoded as such.
const SheetNamesRow kSheetNames[] = {
    {"entities_and_markup_characters_in_names",
        "<table:table table:name=\"A &amp; B\"/><table:table table:name=\"a&gt;b &apos;c&apos; 1&lt;2\"/>"
        "<table:table table:name='x\"y'/>",
        "A & B|a>b 'c' 1<2|x\"y"},
    {"comment_and_cdata_are_no_sheets",
        "<!-- <table:table table:name=\"comment\"> --><table:table table:name=\"real\"><table:table-row>"
        "<table:table-cell office:value-type=\"string\"><text:p><![CDATA[<table:table table:name=\"cdata\">]]>"
        "</text:p></table:table-cell></table:table-row></table:table>",
        "real"},
    {"table_inside_a_cell_is_no_sheet",
        "<table:table table:name=\"outer\"><table:table-row><table:table-cell><table:table table:name=\"inner\">"
        "<table:table-row/></table:table></table:table-cell></table:table-row></table:table>"
        "<table:table table:name=\"second\"/>",
        "outer|second"},
    {"tag_names_that_only_start_alike",
        "<table:table table:name=\"one\"><table:table-column/><table:table-row/></table:table>"
        "<table:tables/><table:table\ttable:name=\"two\"\n/>",
        "one|two"},
    {"another_prefix_for_the_table_namespace",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><o:document-content "
        "xmlns:o=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:t=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\"><o:body><o:spreadsheet>"
        "<t:table t:name=\"mine\"/><table:table xmlns:table=\"urn:other\" table:name=\"other\"/>"
        "</o:spreadsheet></o:body></o:document-content>",
        "mine"},
    {"table_namespace_declared_below_the_root",
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"><office:body>"
        "<office:spreadsheet xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\">"
        "<table:table table:name=\"below\"/></office:spreadsheet></office:body></office:document-content>",
        "below"},
    {"latin1_part",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\"><office:body><office:spreadsheet>"
        "<table:table table:name=\"Pre\xe7o\"/></office:spreadsheet></office:body></office:document-content>",
        "Preço"},
};

class OdsSheetNames : public testing::TestWithParam<SheetNamesRow> { };

TEST_P(OdsSheetNames, OnlyTheSheets)
{
    QTemporaryDir directory;
    const QString path = directory.filePath("book.ods");
    const QByteArray content = GetParam().content;
    const bool whole = content.contains("document-content");
    // A whole content.xml is set over the part that ods() wrote from no tables.
    WorkbookBuilder builder = WorkbookBuilder::ods(whole ? QByteArray() : content);
    if (whole)
        builder.set("content.xml", content);
    ASSERT_TRUE(builder.save(path));
    QString error;
    // Only open is called, so the sheet names must be known before any sheet is selected or read.
    const auto reader = sheets::WorkbookReader::open(path, &error);
    ASSERT_TRUE(reader) << error.toStdString();
    EXPECT_EQ(reader->sheetNames().join(u'|'), QString::fromUtf8(GetParam().names));
}

INSTANTIATE_TEST_SUITE_P(Contents, OdsSheetNames, testing::ValuesIn(kSheetNames), CaseName{});

// The shared strings and sheets are found through the relationships, with
// targets relative to the workbook part or absolute.
TEST(Relationships, RelativeAndAbsoluteTargets)
{
    // The first worksheet's A1 asks for index 1 ("one") and the second's for index 0 ("zero").
    QTemporaryDir directory;
    const QString path = directory.filePath("book.xlsx");
    WorkbookBuilder builder
        = WorkbookBuilder::xlsx({WorkbookBuilder::worksheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>"),
                                    WorkbookBuilder::worksheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>")},
            "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>zero</t></si>"
            "<si><t>one</t></si></sst>");
    // rId1 points to sheet2.xml by an absolute target. rId2 reaches sheet1.xml through
    // "./worksheets/../" relative to the xl/ folder.
    builder.set("xl/_rels/workbook.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "worksheet\" Target=\"/xl/worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "worksheet\" Target=\"./worksheets/../worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rIdS\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "sharedStrings\" Target=\"/xl/sharedStrings.xml\"/></Relationships>");
    ASSERT_TRUE(builder.save(path));
    // Sheet1 reads "zero", which is sheet2.xml's cell, so the reader must follow the relationship
    // id rather than the part's file name.
    EXPECT_EQ(describe(readSheet(path, "Sheet1")), QStringLiteral("1:zero"));
    EXPECT_EQ(describe(readSheet(path, "Sheet2")), QStringLiteral("1:one"));
}

// A sheet can be read again, and another one after it, from its first row.
TEST(Selection, EachSelectStartsFromTheFirstRow)
{
    QString error;
    const auto reader = sheets::WorkbookReader::open(fixturePath("libreoffice.ods"), &error);
    ASSERT_TRUE(reader) << error.toStdString();
    // Sheet 1 is "Layout", where row 2 is left out, so its second reported row is row 3.
    ASSERT_TRUE(reader->selectSheet(1, &error));
    ASSERT_EQ(reader->next(), Status::Row);
    ASSERT_EQ(reader->next(), Status::Row);
    EXPECT_EQ(reader->row(), 3);
    // Selecting another sheet starts it from its first row, whatever was read before.
    ASSERT_TRUE(reader->selectSheet(0, &error));
    ASSERT_EQ(reader->next(), Status::Row);
    EXPECT_EQ(reader->row(), 1);
    EXPECT_EQ(reader->cell(0).text, QStringLiteral("text"));
    EXPECT_EQ(reader->cell(5).text, QString()); // past the last cell: empty
    // The fixture has three sheets, so index 3 is out of range and selectSheet must refuse it.
    EXPECT_FALSE(reader->selectSheet(3, &error));
}

} // namespace
