// What tells a workbook from text, for varnholt-sql (which reads text as CSV)
// and the workbook reader alike.
#include "CaseName.h"
#include "WorkbookReader.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

struct SignatureRow : NamedCase {
    QByteArray start;
    bool workbook;
};

const SignatureRow kSignatures[] = {
    {"zip_local_header", QByteArray("PK\x03\x04\x14\x00\x00\x00", 8), true},
    {"empty_zip", QByteArray("PK\x05\x06\x00\x00\x00\x00", 8), true},
    {"ole_compound_file", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), true},
    // A CSV file whose first column is called PK... is text.
    {"csv_header_starting_with_pk", "PKEY;WID", false},
    {"pk_and_another_record", QByteArray("PK\x07\x08\x00\x00\x00\x00", 8), false},
    {"only_the_start_of_a_zip", QByteArray("PK\x03", 3), false},
    {"only_the_start_of_an_ole_file", QByteArray("\xD0\xCF\x11\xE0", 4), false},
    {"empty_file", QByteArray(), false},
    {"utf8_csv", "\xEF\xBB\xBFWID,WN", false},
};

class Signature : public testing::TestWithParam<SignatureRow> { };

TEST_P(Signature, TellsAWorkbookFromText)
{
    EXPECT_EQ(sheets::WorkbookReader::hasWorkbookSignature(GetParam().start), GetParam().workbook);
}

INSTANTIATE_TEST_SUITE_P(Starts, Signature, testing::ValuesIn(kSignatures), CaseName{});

} // namespace
