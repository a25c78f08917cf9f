// The number form against Python's '%.3f' with the same rules around it: below 1e-9 in
// magnitude "0", otherwise trailing zeros and then a trailing point stripped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "converters/pxf/ValueForms.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"

namespace pxf {
namespace {

const char* const kPythonForm = R"(
import sys
for line in sys.stdin:
    x = float(line)
    if abs(x) < 1e-9:
        print("0")
        continue
    s = ("%.3f" % x).replace(",", ".").rstrip("0")
    print(s[:-1] if s.endswith(".") else s)
)";

TEST(PxfNumberForm, AgreesWithPython) {
    const std::vector<double> values = {
        // the cases the format is known by
        1e-10, -1e-10, 0.25, 273.15, -3.25, 12.3456, 1234.5678, -0.0004, 0.0004, 2.0, 100.0, 1.5,
        4.0, 0.0, -0.0,
        // at the "0" threshold
        1e-9, -1e-9, 9.99e-10,
        // halfway: exact binary ties (to even) and decimal ties that are not exact in binary
        0.0625, 0.1875, 0.3125, 2.0625, 123456789012.125, 0.0005, -0.0005, 1.0005, 2.0005, 0.9995,
        9.9995, 1.2345, 2.675, -2.675,
        // large: the whole integer part is written
        1e15, 123456789012345.678, 1e25, -1e24, -1e25, 1e300, std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()};
    std::string input;
    for (const double value : values) {
        char text[64];
        std::snprintf(text, sizeof text, "%.17g\n", value);
        input += text;
    }
    const auto python = kest::testing::RunProgram({"/usr/bin/python3", "-c", kPythonForm},
                                                  std::chrono::seconds(30), input);
    ASSERT_TRUE(python.ran);
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    std::istringstream expected(python.output);
    for (const double value : values) {
        std::string line;
        ASSERT_TRUE(std::getline(expected, line)) << value;
        EXPECT_EQ(platform::WideToUtf8(NumberForm(value)), line) << "for " << value;
    }
}

TEST(PxfNumberForm, KnownForms) {
    EXPECT_EQ(NumberForm(-0.0004), L"-0");
    EXPECT_EQ(NumberForm(1e25), L"10000000000000000905969664");
    EXPECT_EQ(NumberForm(12.3456), L"12.346");
    EXPECT_EQ(IntegerForm(-5), L"-5");
    EXPECT_EQ(IntegerForm(std::numeric_limits<int>::min()), L"-2147483648");
    EXPECT_EQ(PointForm({1.5, 0, -2.25}), L"\t1.5\t0\t-2.25");
}

TEST(PxfNumberForm, ValuesThatAreNotFiniteHaveNoForm) {
    EXPECT_THROW(NumberForm(std::nan("")), NonFiniteNumber);
    EXPECT_THROW(NumberForm(INFINITY), NonFiniteNumber);
    EXPECT_THROW(NumberForm(-INFINITY), NonFiniteNumber);
    EXPECT_THROW(PointForm({0, 0, INFINITY}), NonFiniteNumber);
}

}  // namespace
}  // namespace pxf
