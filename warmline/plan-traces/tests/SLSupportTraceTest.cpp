// The trace driver lays a segment's sliding supports when the user makes or changes it, and
// takes them with the segment.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "warmline/plan-commands/tests/SLSupportRouteFixture.h"
#include "warmline/plan-traces/TraceSLSupports.h"

namespace {

using slsuptest::hmt::kHighSupports;
using slsuptest::hmt::kLowSupports;

class SLSupportTrace : public slsuptest::SLSupportRoute {
protected:
    // The supports' positions, rounded to micrometres and sorted.
    std::vector<std::pair<double, double>> Placed() {
        // Rounding lets the tests compare doubles exactly: -2.5500000001 becomes -2550000 / 1e6,
        // the same double as the literal -2.55. Adding 0.0 turns a -0.0 into 0.0, so a failed
        // comparison prints plain zeros.
        std::vector<std::pair<double, double>> positions;
        for (const auto& support : Supports().GetObjects()) {
            const AcGePoint2d at = support->GetInsertPosition();
            positions.emplace_back(std::round(at.x * 1e6) / 1e6 + 0.0,
                                   std::round(at.y * 1e6) / 1e6 + 0.0);
        }
        std::sort(positions.begin(), positions.end());
        return positions;
    }
};

using Positions = std::vector<std::pair<double, double>>;

TEST_F(SLSupportTrace, APastedSegmentOnSupportsGetsThem) {
    // The fixture's segment starts without supports, so the one found later comes from the paste.
    // The copy runs from (0, 20) to (10, 20) and its support stands at the middle, (5, 20).
    Segment({0, 0}, {10, 0}, {kLowSupports});
    EXPECT_EQ(Supports().GetCount(), 0u);
    Command({L"COPYCLIP", L"2,0", L""});
    Command({L"PASTECLIP", L"0,20"});
    ASSERT_EQ(Traces().GetCount(), 2u);
    EXPECT_EQ(Placed(), (Positions{{5, 20}}));
}

TEST_F(SLSupportTrace, AMergedRunIsLaidAgainAndErasingItTakesItsSupportsTillUndone) {
    const auto older = Segment({0, 0}, {10, 0}, {kHighSupports});
    ASSERT_TRUE(wl::plan::ArrangeSLSupports(older.get()));
    ASSERT_EQ(Placed(), (Positions{{5, 0}}));
    // The copy covers -10 to 0 and joins the older segment into one run of 20. The support at x =
    // 5 gives way to five placed symmetrically about 0.
    Command({L"COPY", L"2,0", L"", L"0,0", L"-10,0"});
    ASSERT_EQ(Traces().GetCount(), 1u);
    const Positions laid{{-6.65, 0}, {-2.55, 0}, {0, 0}, {2.55, 0}, {6.65, 0}};
    EXPECT_EQ(Placed(), laid);
    for (const auto& support : Supports().GetObjects())
        EXPECT_EQ(BlockOf(support->getObjectId()), L"ВЛ_ВЫСОКАЯ_ОПОРА");

    // The pick at x = -9 touches the segment clear of its supports, the nearest being at -6.65, so
    // they go only because the segment does.
    Command({L"ERASE", L"-9,0", L""});
    EXPECT_EQ(Traces().GetCount(), 0u);
    EXPECT_EQ(Supports().GetCount(), 0u);
    Command({L"U"});
    EXPECT_EQ(Traces().GetCount(), 1u);
    EXPECT_EQ(Placed(), laid);
}

}  // namespace
