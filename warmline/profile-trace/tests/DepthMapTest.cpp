// The depth rules of a pipe laid along a profile: depths by laying, the depths along the
// profile from segments and drops, and route points set at a station.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "warmline/profile-trace/arranger/DepthMap.h"
#include "warmline/profile-trace/arranger/RouteEditor.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using namespace wl::profile;
using wl::CHeatMainSegment;
using wl::OverfallInfo;
namespace laying = wl::HeatingMainType;

// Builds small profiles from segments and drops and checks the depth map made from them, then
// checks how a route takes a point at a given station. Segments and drops lie on the zero line, so
// only their stations, heights and laying kinds shape the result. The depth tests share a fixture
// that fixes the depth options first, since the expected numbers are sums of those options. The
// route cases need no options and compare whole point lists after one edit.
CHeatMainSegment Segment(laying::LAYING kind, double from, double to, double channel = 0.0) {
    CHeatMainSegment segment(kind, {from, 0}, {to, 0});
    segment.GetProfStart4M() = kest::geometry::CPoint2d(from, 0);
    segment.GetProfEnd4M() = kest::geometry::CPoint2d(to, 0);
    segment.SetChanelHeight(channel);
    return segment;
}

OverfallInfo Drop(double station, double height, bool rising) {
    OverfallInfo drop;
    drop.SetProfPos(kest::geometry::CPoint2d(station, 0));
    drop.SetHeight(height);
    drop.SetDirection(rising);
    return drop;
}

std::vector<std::pair<double, double>> Entries(const DepthMap& depths) {
    return {depths.begin(), depths.end()};
}

class DepthRules : public ::testing::Test {
protected:
    using Depth = wltest::ScopedOption<double>;
    // The expected depths below are worked from these four values, so changing one means reworking
    // them. The trestle's is negative, which sets it apart from the buried layings.
    Depth channelless{L"pipe-layout", L"no-canal-depth", 0.8};
    Depth through{L"pipe-layout", L"canal-pass-depth", 0.8};
    Depth nonThrough{L"pipe-layout", L"canal-no-pass-depth", 0.8};
    Depth trestle{L"pipe-layout", L"trestle-depth", -1.8};
};

TEST_F(DepthRules, EachLayingHasItsDepthAndAnyOtherValueNone) {
    EXPECT_DOUBLE_EQ(GetLayingDepth(laying::kChannelless), 0.8);
    EXPECT_DOUBLE_EQ(GetLayingDepth(laying::kTrestle), -1.8);
    EXPECT_DOUBLE_EQ(GetLayingDepth(laying::kNoLaying), 0.0);
    EXPECT_DOUBLE_EQ(GetLayingDepth(-1), 0.0);
}

TEST_F(DepthRules, SegmentsAChannelAndADropGiveTheDepthsAlongTheProfile) {
    DepthMap depths;
    BuildDepthMap(
        {Segment(laying::kChannelless, 0, 50), Segment(laying::kThroughChannel, 50, 120, 0.5)},
        {Drop(80, 0.3, false)}, depths);
    // The channel height adds to the laying depth: 0.8 + 0.5 = 1.3 from station 50. The drop that
    // does not rise deepens this to 1.6 at 80, and the closing entry at the last segment's end is
    // 1.3 again.
    const std::vector<std::pair<double, double>> expected{
        {0, 0.8}, {50, 1.3}, {80, 1.6}, {120, 1.3}};
    ASSERT_EQ(depths.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(Entries(depths)[i].first, expected[i].first);
        EXPECT_NEAR(Entries(depths)[i].second, expected[i].second, 1e-12);
    }
}

TEST_F(DepthRules, TheLaterOfTwoSegmentsAtOneStationWinsAndNoLayingKeepsTheDepth) {
    DepthMap depths;
    BuildDepthMap(
        {Segment(laying::kChannelless, 0, 10), Segment(laying::kTrestle, 10, 20),
         Segment(laying::kChannelless, 10 + 1e-10, 30), Segment(laying::kNoLaying, 30, 40)},
        {Drop(-5, 0.2, true)}, depths);
    // The rising drop before the first segment takes that segment's depth less its height, 0.8 -
    // 0.2 = 0.6. Starts 1e-10 apart make one entry, where the later 0.8 replaces the trestle's
    // -1.8. No laying adds nothing at 30.
    const std::vector<std::pair<double, double>> expected{
        {-5, 0.6}, {0, 0.8}, {10, 0.8}, {40, 0.8}};
    ASSERT_EQ(depths.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The merged entry may stand at 10 or at 10 + 1e-10, so stations are compared more loosely
        // than depths.
        EXPECT_NEAR(Entries(depths)[i].first, expected[i].first, 1e-9);
        EXPECT_NEAR(Entries(depths)[i].second, expected[i].second, 1e-12);
    }
    DepthMap none;
    // With no segment there is no depth for the drop to change, so it makes no entry.
    BuildDepthMap({}, {Drop(5, 1, false)}, none);
    EXPECT_TRUE(none.empty());
}

TEST(RoutePoints, AStationInsidePiecesIsInsertedOrTakesTheMarkGiven) {
    const struct {
        const char* what;
        double station;
        bool withMark;
        std::vector<AcGePoint2d> expected;
    } cases[] = {
        {"inside, at the piece's mark", 5, false, {{0, 10}, {5, 11}, {10, 12}, {20, 12}}},
        {"inside, at the mark given", 5, true, {{0, 10}, {5, 7}, {10, 12}, {20, 12}}},
        {"on a point, with a mark", 10 + 1e-7, true, {{0, 10}, {10 + 1e-7, 7}, {20, 12}}},
        {"on a point, without one", 10, false, {{0, 10}, {10, 12}, {20, 12}}},
        {"outside the route", 30, false, {{0, 10}, {10, 12}, {20, 12}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AcGePoint2dArray route;
        for (const AcGePoint2d& point :
             {AcGePoint2d(0, 10), AcGePoint2d(10, 12), AcGePoint2d(20, 12)})
            route.append(point);
        const double mark = 7;
        // A null mark asks for the height on the piece itself: at station 5, halfway from 10 to
        // 12, that is 11.
        RouteEditor(route).SetPoint(c.station, c.withMark ? &mark : nullptr);
        ASSERT_EQ(route.length(), static_cast<int>(c.expected.size()));
        for (int i = 0; i < route.length(); ++i) EXPECT_TRUE(route[i].isEqualTo(c.expected[i]));
    }
    AcGePoint2dArray single;
    single.append(AcGePoint2d(0, 0));
    // One point makes no piece to insert into, and the route must stay as it is.
    RouteEditor(single).SetPoint(0, nullptr);
    EXPECT_EQ(single.length(), 1);
}

}  // namespace
