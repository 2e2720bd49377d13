// Every kind of cell as openpyxl and LibreOffice write it, read back as the
// text a user would have typed, or refused at its cell with a reason.
#include "CaseName.h"
#include "QStringPrinter.h"
#include "SheetContents.h"
#include "WorkbookBuilder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One case per cell: the leading string names the case, file is resolved by fixturePath, and the
// row whose first cell is kind holds the value in its second cell.
struct KindRow : NamedCase {
    const char *file;
    const char *kind; // column A of the sheet "Kinds"
    const char *text; // column B as read, when it has no problem
    // Matched as a part with contains, so only that part of the message needs to stay as it is;
    // null means the cell must have no problem at all.
    const char *problem; // a part of the problem's text, or null
};

// Only the .ods time cell expects kTime; the time cells of both .xlsx files are expected to be
// refused with kDate.
constexpr const char *kDate = "no input takes a date";
constexpr const char *kTime = "no input takes a time";

// The expected text is what the writer stored. 2^53 reads as 9007199254740992 from openpyxl but as
// 9007199254740990 from LibreOffice, and the 2^53+2 case exists only for openpyxl. Negative zero
// reads as 0, and 1e20 reads as 1e+20. Every case with a problem expects empty text.
const KindRow kKinds[] = {
    // openpyxl 3.0: inline strings, t="b", t="e", formulas without a result, date formats.
    {"openpyxl_text", "openpyxl.xlsx", "text", "Knight's Blade", nullptr},
    {"openpyxl_spaces_kept", "openpyxl.xlsx", "spaces", "  two  spaces  ", nullptr},
    {"openpyxl_unicode", "openpyxl.xlsx", "unicode", "Peça Mágica – nº1", nullptr},
    {"openpyxl_line_feed", "openpyxl.xlsx", "line feed", "two\nlines", nullptr},
    {"openpyxl_integer", "openpyxl.xlsx", "integer", "12345678901", nullptr},
    {"openpyxl_negative", "openpyxl.xlsx", "negative", "-1", nullptr},
    {"openpyxl_zero", "openpyxl.xlsx", "zero", "0", nullptr},
    {"openpyxl_fraction", "openpyxl.xlsx", "fraction", "1.5", nullptr},
    {"openpyxl_tenth", "openpyxl.xlsx", "tenth", "0.1", nullptr},
    {"openpyxl_large", "openpyxl.xlsx", "large", "1e+20", nullptr},
    {"openpyxl_two_to_53", "openpyxl.xlsx", "2^53", "9007199254740992", nullptr},
    {"openpyxl_two_to_53_plus_2", "openpyxl.xlsx", "2^53+2", "9007199254740994", nullptr},
    {"openpyxl_negative_zero", "openpyxl.xlsx", "negative zero", "0", nullptr},
    {"openpyxl_true", "openpyxl.xlsx", "true", "true", nullptr},
    {"openpyxl_false", "openpyxl.xlsx", "false", "false", nullptr},
    {"openpyxl_formula_without_result", "openpyxl.xlsx", "formula", "", "formula without a saved result"},
    {"openpyxl_error", "openpyxl.xlsx", "error", "", "#N/A: an error value"},
    {"openpyxl_date", "openpyxl.xlsx", "date", "", kDate},
    {"openpyxl_date_time", "openpyxl.xlsx", "date time", "", kDate},
    {"openpyxl_time", "openpyxl.xlsx", "time", "", kDate},
    {"openpyxl_grouped_number", "openpyxl.xlsx", "grouped number", "1234.5", nullptr},
    {"openpyxl_built_in_date_format", "openpyxl.xlsx", "built-in date format", "", kDate},

    // LibreOffice's .xlsx: shared strings, rich text runs, formulas with results.
    {"lo_xlsx_text", "libreoffice.xlsx", "text", "Knight's Blade", nullptr},
    {"lo_xlsx_spaces_kept", "libreoffice.xlsx", "spaces", "  two  spaces  ", nullptr},
    {"lo_xlsx_unicode", "libreoffice.xlsx", "unicode", "Peça Mágica – nº1", nullptr},
    {"lo_xlsx_line_feed", "libreoffice.xlsx", "line feed", "two\nlines", nullptr},
    {"lo_xlsx_integer", "libreoffice.xlsx", "integer", "12345678901", nullptr},
    {"lo_xlsx_negative", "libreoffice.xlsx", "negative", "-1", nullptr},
    {"lo_xlsx_fraction", "libreoffice.xlsx", "fraction", "1.5", nullptr},
    {"lo_xlsx_tenth", "libreoffice.xlsx", "tenth", "0.1", nullptr},
    {"lo_xlsx_large", "libreoffice.xlsx", "large", "1e+20", nullptr},
    // LibreOffice keeps 15 significant digits.
    {"lo_xlsx_two_to_53", "libreoffice.xlsx", "2^53", "9007199254740990", nullptr},
    {"lo_xlsx_negative_zero", "libreoffice.xlsx", "negative zero", "0", nullptr},
    {"lo_xlsx_formula", "libreoffice.xlsx", "formula", "5", nullptr},
    {"lo_xlsx_formula_text", "libreoffice.xlsx", "formula text", "concat", nullptr},
    {"lo_xlsx_formula_true", "libreoffice.xlsx", "formula true", "true", nullptr},
    {"lo_xlsx_error", "libreoffice.xlsx", "error", "", "#N/A: an error value"},
    {"lo_xlsx_date", "libreoffice.xlsx", "date", "", kDate},
    {"lo_xlsx_time", "libreoffice.xlsx", "time", "", kDate},
    {"lo_xlsx_grouped_number", "libreoffice.xlsx", "grouped number", "1234.5", nullptr},
    {"lo_xlsx_percentage", "libreoffice.xlsx", "percentage", "0.25", nullptr},
    {"lo_xlsx_rich_text", "libreoffice.xlsx", "rich text", "plain bold end", nullptr},

    // LibreOffice's .ods: text:s, spans, paragraphs, office:value beside the shown text.
    {"lo_ods_text", "libreoffice.ods", "text", "Knight's Blade", nullptr},
    {"lo_ods_spaces_kept", "libreoffice.ods", "spaces", "  two  spaces  ", nullptr},
    {"lo_ods_unicode", "libreoffice.ods", "unicode", "Peça Mágica – nº1", nullptr},
    {"lo_ods_paragraphs", "libreoffice.ods", "line feed", "two\nlines", nullptr},
    {"lo_ods_integer", "libreoffice.ods", "integer", "12345678901", nullptr},
    {"lo_ods_negative", "libreoffice.ods", "negative", "-1", nullptr},
    {"lo_ods_fraction", "libreoffice.ods", "fraction", "1.5", nullptr},
    {"lo_ods_tenth", "libreoffice.ods", "tenth", "0.1", nullptr},
    {"lo_ods_large", "libreoffice.ods", "large", "1e+20", nullptr},
    {"lo_ods_two_to_53", "libreoffice.ods", "2^53", "9007199254740990", nullptr},
    {"lo_ods_negative_zero", "libreoffice.ods", "negative zero", "0", nullptr},
    {"lo_ods_formula", "libreoffice.ods", "formula", "5", nullptr},
    {"lo_ods_formula_text", "libreoffice.ods", "formula text", "concat", nullptr},
    {"lo_ods_formula_true", "libreoffice.ods", "formula true", "true", nullptr},
    {"lo_ods_error", "libreoffice.ods", "error", "", "#N/A: an error value"},
    {"lo_ods_date", "libreoffice.ods", "date", "", kDate},
    {"lo_ods_time", "libreoffice.ods", "time", "", kTime},
    {"lo_ods_grouped_number", "libreoffice.ods", "grouped number", "1234.5", nullptr},
    {"lo_ods_percentage", "libreoffice.ods", "percentage", "0.25", nullptr},
    {"lo_ods_rich_text", "libreoffice.ods", "rich text", "plain bold end", nullptr},

    // An Excel file saved as .ods by LibreOffice: booleans as TRUE() and
    // FALSE() formulas whose results are numbers.
    {"lo_ods_of_xlsx_true", "openpyxl-in-libreoffice.ods", "true", "true", nullptr},
    {"lo_ods_of_xlsx_false", "openpyxl-in-libreoffice.ods", "false", "false", nullptr},
    {"lo_ods_of_xlsx_integer", "openpyxl-in-libreoffice.ods", "integer", "12345678901", nullptr},
};

class CellKinds : public testing::TestWithParam<KindRow> { };

TEST_P(CellKinds, ReadAsTyped)
{
    const KindRow &row = GetParam();
    // Reads the sheet named Kinds. An empty error means the file and the sheet were found and
    // read.
    const SheetContents sheet = readSheet(fixturePath(row.file), QStringLiteral("Kinds"));
    ASSERT_EQ(sheet.error, QString());
    // Finds the row by its first cell's text; nullptr means the fixture has no such row.
    const SheetRow *found = sheet.rowStartingWith(QString::fromUtf8(row.kind));
    ASSERT_NE(found, nullptr) << row.kind;
    // Exactly two cells, so nothing beyond column B was read for the row.
    ASSERT_EQ(found->cells.size(), 2u);
    const sheets::Cell &cell = found->cells[1];
    // Checked even when a problem is expected, so a refused cell must also come back with empty
    // text.
    EXPECT_EQ(cell.text, QString::fromUtf8(row.text));
    if (row.problem)
        EXPECT_TRUE(cell.problem.contains(QString::fromUtf8(row.problem))) << cell.problem.toStdString();
    else
        EXPECT_EQ(cell.problem, QString());
}

// CaseName names each case by its leading string, so a failure shows which fixture and kind it
// came from.
INSTANTIATE_TEST_SUITE_P(Fixtures, CellKinds, testing::ValuesIn(kKinds), CaseName{});

// Which number cells are dates is the styles part's to say: a cell's style
// (s="N", the Nth xf of cellXfs) names a number format, built in or custom.
struct StyleRow : NamedCase {
    // Placed inside the styleSheet element as given.
    const char *styles; // the styleSheet's children
    const char *style; // the cell's s
    // Any other value is the exact text expected, with no problem.
    const char *expected; // its text, or "date" for a date problem
};

// How the cases resolve: s="1" picks the second xf of cellXfs. With numFmtId 14, a built-in date
// format, the cell is refused. If numFmts redefines 14 as "0.00", the custom code wins and 45413
// is read. Formats in dxfs and cellStyleXfs are not consulted. s="7" with a single xf finds no
// style, so the number is read as it stands.
const StyleRow kStyles[] = {
    {"custom_date_format",
        "<numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/></numFmts>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs>",
        "1", "date"},
    {"built_in_date_format", "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>", "1", "date"},
    {"built_in_number_format", "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"4\"/></cellXfs>", "1", "45413"},
    {"custom_number_format_in_a_date_id",
        "<numFmts><numFmt numFmtId=\"14\" formatCode=\"0.00\"/></numFmts>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>",
        "1", "45413"},
    {"conditional_formats_do_not_count",
        "<numFmts><numFmt numFmtId=\"164\" formatCode=\"0.00\"/></numFmts>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs>"
        "<dxfs><dxf><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd\"/></dxf></dxfs>",
        "1", "45413"},
    {"cell_style_formats_are_not_cell_styles",
        "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs><cellXfs><xf numFmtId=\"0\"/></cellXfs>", "0", "45413"},
    {"style_beyond_the_list", "<cellXfs><xf numFmtId=\"14\"/></cellXfs>", "7", "45413"},
};

class StyleDates : public testing::TestWithParam<StyleRow> { };

TEST_P(StyleDates, FromTheCellsNumberFormat)
{
    // The directory and book.xlsx inside it are removed when the test ends.
    QTemporaryDir directory;
    const QString path = directory.filePath("book.xlsx");
    const QByteArray cell
        = QByteArray("<row r=\"1\"><c r=\"A1\" s=\"") + GetParam().style + "\"><v>45413</v></c></row>";
    // Puts the case's styles part under xl/styles.xml of a workbook with one worksheet; a failed
    // save stops the test before reading.
    ASSERT_TRUE(WorkbookBuilder::xlsx({WorkbookBuilder::worksheet(cell)})
                    .set("xl/styles.xml",
                        QByteArray("<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">")
                            + GetParam().styles + "</styleSheet>")
                    .save(path));
    const SheetContents sheet = readSheet(path);
    ASSERT_EQ(sheet.error, QString());
    // The builder's worksheet has one row, so any other count means rows were invented or lost.
    ASSERT_EQ(sheet.rows.size(), 1u);
    const sheets::Cell &read = sheet.rows.front().cells.front();
    // The sentinel "date" is told apart from numeric texts by comparing the whole string.
    if (QByteArrayView(GetParam().expected) == "date") {
        // " date" is a part of kDate, "no input takes a date", so the test accepts that refusal
        // without depending on the rest of its wording.
        EXPECT_TRUE(read.problem.contains(QStringLiteral(" date"))) << read.problem.toStdString();
        EXPECT_EQ(read.text, QString());
    } else {
        EXPECT_EQ(read.problem, QString());
        // The expected texts are plain ASCII digits, so Latin-1 conversion gives them exactly.
        EXPECT_EQ(read.text, QString::fromLatin1(GetParam().expected));
    }
}

// One test per kStyles row, each writing its own workbook.
INSTANTIATE_TEST_SUITE_P(Styles, StyleDates, testing::ValuesIn(kStyles), CaseName{});

} // namespace
