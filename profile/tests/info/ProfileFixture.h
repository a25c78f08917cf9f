#pragma once
// A profile frame in a fresh working drawing, and the oracle's points read back.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/testing/DbTestSupport.h"
#include "profile/tests/SampleProfile.h"

namespace profiletest {

inline std::string Number(double value) {
    std::ostringstream out;
    out.precision(17);
    out << value;
    return out.str();
}

// Runs the oracle and reads one point from each line it prints.
inline std::vector<AcGePoint2d> OraclePoints(const std::vector<std::string>& args) {
    const auto result = dbtest::RunScript("profile_oracle.py", args);
    EXPECT_TRUE(result.ran) << result.errors;
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    std::istringstream lines(result.output);
    std::vector<AcGePoint2d> points;
    double x = 0.0;
    double y = 0.0;
    while (lines >> x >> y) points.emplace_back(x, y);
    return points;
}

class ProfileTest : public dbtest::DrawingTest {};

}  // namespace profiletest
