#include <gtest/gtest.h>

#include <cmath>

#include "common/text/Incline.h"
#include "common/text/MathDefs.h"

namespace {

using cmnCommonFuncs::CInclineIO;

TEST(Incline, UnitsByNumber) {
    EXPECT_DOUBLE_EQ(CInclineIO::ToUnit(4, 0.02), 2);
    EXPECT_DOUBLE_EQ(CInclineIO::ToUnit(3, 0.02), 20);
    EXPECT_DOUBLE_EQ(CInclineIO::ToUnit(2, 1), 45);
    EXPECT_DOUBLE_EQ(CInclineIO::ToUnit(1, 1), cmnMathDefs::pi / 4);
    EXPECT_DOUBLE_EQ(CInclineIO::ToUnit(0, 0.125), 0.125);
    EXPECT_NEAR(CInclineIO::FromUnit(2, 45), 1, 1e-15);
    EXPECT_DOUBLE_EQ(CInclineIO::FromUnit(4, 2), 0.02);
    EXPECT_DOUBLE_EQ(CInclineIO::FromUnit(3, 20), 0.02);
    EXPECT_DOUBLE_EQ(CInclineIO::FromUnit(1, cmnMathDefs::pi / 4), std::tan(cmnMathDefs::pi / 4));
    EXPECT_EQ(CInclineIO::ToUnit(7, 0.5), 0);
    EXPECT_EQ(CInclineIO::FromUnit(7, 0.5), 0);
    EXPECT_EQ(CInclineIO::ToUnit(-1, 0.5), 0);
}

TEST(Incline, RoundTripInEveryUnit) {
    for (int unit = 0; unit <= 4; ++unit) {
        SCOPED_TRACE(unit);
        for (const double tangent : {-0.3, 0.0, 0.015, 2.5}) {
            EXPECT_NEAR(CInclineIO::FromUnit(unit, CInclineIO::ToUnit(unit, tangent)), tangent,
                        1e-14);
        }
    }
}

TEST(Incline, UnitNames) {
    EXPECT_EQ(CInclineIO::GetUnitName(0).str(), L"");
    EXPECT_EQ(CInclineIO::GetUnitName(1).str(), L"рад.");
    EXPECT_EQ(CInclineIO::GetUnitName(2).str(), L"\u00b0");
    EXPECT_EQ(CInclineIO::GetUnitName(3).str(), L"\u2030");
    EXPECT_EQ(CInclineIO::GetUnitName(4).str(), L"%");
    EXPECT_EQ(CInclineIO::GetUnitName(5).str(), L"");
}

}  // namespace
