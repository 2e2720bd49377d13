#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace composer {
struct RecordPage;
}

// A row of a parameterised test's table, which starts with the row's name:
//   struct Row : NamedCase { QString text; };
//   const Row kRows[] = {{"Empty", u""_qs}, ...};
struct NamedCase {
    std::string name;
};

// GoogleTest prints a row by its name rather than as raw bytes. (Found
// through the base class, for rows declared in any namespace.)
template<std::derived_from<NamedCase> Row> void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

// Names a parameterised test's instance after its row's `name`, or after the
// record page it runs on, so that a failure says which case broke:
//   INSTANTIATE_TEST_SUITE_P(Rows, SomeTest, testing::ValuesIn(kRows), CaseName{});
struct CaseName {
    template<class Row> std::string operator()(const testing::TestParamInfo<Row> &info) const
    {
        return std::string(info.param.name);
    }
    std::string operator()(const testing::TestParamInfo<const composer::RecordPage *> &info) const;
};
