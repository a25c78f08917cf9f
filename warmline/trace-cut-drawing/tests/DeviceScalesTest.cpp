/*
 * Runs DeviceScales over semicolon-separated texts and compares whole vectors, so count, order and
 * values must match: "0.5;abc;2x" gives 0.5, 0 and 2, since a part without a leading number keeps
 * its place as 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "warmline/trace-cut-drawing/DeviceScales.h"

namespace {

struct ScaleCase {
    const wchar_t* text;
    std::vector<double> scales;
};

class DeviceScaleList : public testing::TestWithParam<ScaleCase> {};

TEST_P(DeviceScaleList, KeepsTheTextsOrderAndLeadingNumbers) {
    EXPECT_EQ(wl::DeviceScales(GetParam().text), GetParam().scales);
}

INSTANTIATE_TEST_SUITE_P(Texts, DeviceScaleList,
                         testing::Values(ScaleCase{L"1;0.1;0.05;0.02", {1, 0.1, 0.05, 0.02}},
                                         ScaleCase{L"0.5;abc;2x", {0.5, 0, 2}}, ScaleCase{L"", {}},
                                         ScaleCase{L"0.02;1", {0.02, 1}}));

}  // namespace
