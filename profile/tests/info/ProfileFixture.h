#pragma once
// A profile frame in a fresh working drawing, and the oracle's points read back.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/testing/DbTestSupport.h"
#include "profile/info/ProfInfo.h"

namespace profiletest {

// Base point (1000, 2000), base line turned by `angle` degrees, scales 1:500 and 1:50,
// horizon 100, top mark 120 and length 300.
inline CProfInfo MakeProfile(double angle = 0.0) {
    CProfInfo info;
    const double turn = angle * 3.141592653589793 / 180.0;
    info.basePoint = AcGePoint2d(1000.0, 2000.0);
    info.baseLineVec = AcGeVector2d(std::cos(turn), std::sin(turn));
    info.ordinateVec = AcGeVector2d(-info.baseLineVec.y, info.baseLineVec.x);
    info.horScale = 0.002;
    info.vertScale = 0.02;
    info.SetHorizon(100.0, 120.0);
    info.length = 300.0;
    return info;
}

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
