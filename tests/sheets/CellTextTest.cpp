// How a stored number is printed, how cells are named, which number formats
// are dates: each a table.
#include "CaseName.h"
#include "NumberText.h"
#include "QStringPrinter.h"
#include "WorkbookReader.h"
#include "XlsxStyles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each entry's first string initializes the NamedCase base, and CaseName{} turns it into the
// test's name suffix; text is the exact string NumberText::format must return for value.
struct NumberRow : NamedCase {
    double value;
    const char *text;
};

// Negative zero prints as plain "0" with no sign. A third and 0.1 + 0.2 keep every digit needed to
// read back the same double, so 0.1 + 0.2 shows 17 significant digits. 1e20 and 1e-7 switch to
// exponent form, while eleven-digit integers and 120000 stay plain. The values around 2^53 check
// that large integers print digit for digit.
const NumberRow kNumbers[] = {
    {"eleven_digits", 12345678901.0, "12345678901"},
    {"minus_one", -1.0, "-1"},
    {"zero", 0.0, "0"},
    {"negative_zero", -0.0, "0"},
    {"one_and_a_half", 1.5, "1.5"},
    {"a_tenth", 0.1, "0.1"},
    {"a_third", 1.0 / 3.0, "0.3333333333333333"},
    {"sum_of_tenths", 0.1 + 0.2, "0.30000000000000004"},
    {"ten_to_20", 1e20, "1e+20"},
    {"two_to_53_less_1", 9007199254740991.0, "9007199254740991"},
    {"minus_two_to_53_less_1", -9007199254740991.0, "-9007199254740991"},
    {"two_to_53", 9007199254740992.0, "9007199254740992"},
    {"two_to_53_plus_2", 9007199254740994.0, "9007199254740994"},
    {"tiny", 1e-7, "1e-07"},
    {"price", 120000.0, "120000"},
};

class NumberPrinting : public testing::TestWithParam<NumberRow> { };

TEST_P(NumberPrinting, ShortestExactForm)
{
    // The whole string is compared, so a trailing ".0" or an extra digit fails the case.
    EXPECT_EQ(NumberText::format(GetParam().value), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberPrinting, testing::ValuesIn(kNumbers), CaseName{});

// When ok is false, parse must refuse the text, and value is then never compared.
struct ParseRow : NamedCase {
    const char *text;
    bool ok;
    double value;
};

// "1E+020" has a capital E and a zero-padded exponent. The fifteen-digit mantissa must land
// exactly on 9007199254740990. Empty text, trailing letters, inf, nan and 1e400, which overflows a
// double, must all be refused.
const ParseRow kParses[] = {
    {"integer", "12345678901", true, 12345678901.0},
    {"exponent_as_libreoffice_writes_it", "1E+020", true, 1e20},
    {"fifteen_digits", "9.00719925474099E+015", true, 9007199254740990.0},
    {"plus_sign", "+5", true, 5.0},
    {"empty", "", false, 0},
    {"word", "abc", false, 0},
    {"trailing_text", "12abc", false, 0},
    {"infinity", "inf", false, 0},
    {"not_a_number", "nan", false, 0},
    {"overflow", "1e400", false, 0},
};

class NumberParsing : public testing::TestWithParam<ParseRow> { };

TEST_P(NumberParsing, AsStored)
{
    // Starts at -1 so the variable has a defined value whether or not parse writes it.
    double value = -1;
    EXPECT_EQ(NumberText::parse(QString::fromLatin1(GetParam().text), &value), GetParam().ok);
    if (GetParam().ok) {
        // The exact double comparison requires parse to give the very double the literal denotes,
        // with no rounding drift.
        EXPECT_EQ(value, GetParam().value);
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberParsing, testing::ValuesIn(kParses), CaseName{});

// row counts from 1 and column from 0: column 0 is A, 25 is Z and 26 is AA.
struct CellNameRow : NamedCase {
    qint64 row;
    qsizetype column;
    const char *cellName;
};

// One or two letters name 26 + 26 * 26 = 702 columns, so column 701 is ZZ and 702 starts AAA. XFD
// is 24 * 676 + 6 * 26 + 4 = 16384 in letter counting, which is column index 16383.
const CellNameRow kCellNames[] = {
    {"first", 1, 0, "A1"},
    {"c7", 7, 2, "C7"},
    {"last_single_letter", 3, 25, "Z3"},
    {"first_two_letters", 3, 26, "AA3"},
    {"az", 1, 51, "AZ1"},
    {"ba", 1, 52, "BA1"},
    {"zz", 1, 701, "ZZ1"},
    {"first_three_letters", 1, 702, "AAA1"},
    {"last_of_a_sheet", 1048576, 16383, "XFD1048576"},
};

class CellNames : public testing::TestWithParam<CellNameRow> { };

TEST_P(CellNames, AsTheSpreadsheetShowsThem)
{
    EXPECT_EQ(
        sheets::WorkbookReader::cellName(GetParam().row, GetParam().column), QString::fromLatin1(GetParam().cellName));
}

INSTANTIATE_TEST_SUITE_P(Names, CellNames, testing::ValuesIn(kCellNames), CaseName{});

// date says whether isDateFormatCode must treat the code as a date or time format.
struct FormatRow : NamedCase {
    const char *code;
    bool date;
};

// Date letters count when escaped by backslashes and after a bracketed locale prefix, and [h] and
// [mm] count for elapsed time. The d and s inside the quoted "days", the escaped d in "0\\d", and
// the text in [Red] and the bracketed currency must not make a code a date.
const FormatRow kFormats[] = {
    {"iso_date", "yyyy-mm-dd", true},
    {"escaped_dashes", "yyyy\\-mm\\-dd", true},
    {"date_and_time", "yyyy-mm-dd h:mm:ss", true},
    {"time", "hh:mm", true},
    {"am_pm", "h:mm AM/PM", true},
    {"elapsed_hours", "[h]", true},
    {"elapsed_minutes_and_seconds", "[mm]:ss", true},
    {"localised_date", "[$-416]dd/mm/yyyy", true},
    {"general", "General", false},
    {"grouped", "#,##0.00", false},
    {"scientific", "0.00E+00", false},
    {"percent", "0%", false},
    {"coloured_negative", "0;[Red]-0", false},
    {"currency_in_brackets", "[$R$-416] #,##0.00", false},
    {"quoted_units", "0 \"days\"", false},
    {"escaped_letter", "0\\d", false},
    {"text", "@", false},
};

class DateFormats : public testing::TestWithParam<FormatRow> { };

TEST_P(DateFormats, DateTokensOutsideQuotesAndBrackets)
{
    EXPECT_EQ(XlsxStyles::isDateFormatCode(QString::fromLatin1(GetParam().code)), GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(Codes, DateFormats, testing::ValuesIn(kFormats), CaseName{});

} // namespace
