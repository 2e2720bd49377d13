#pragma once

#include <gtest/gtest.h>

#include <string>

// Names a parameterised test's row after the row's own `name`, so that a
// failure says which case broke:
//   INSTANTIATE_TEST_SUITE_P(Rows, SomeTest, testing::ValuesIn(kRows), CaseName{});
struct CaseName {
    template<class Row> std::string operator()(const testing::TestParamInfo<Row> &info) const
    {
        return std::string(info.param.name);
    }
};
