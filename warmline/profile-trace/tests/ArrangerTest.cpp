// The pipe arranger of a profile: its stretch, the default route by depth rules against a
// numpy oracle, the approaches to consumers, the passes around crossings against shapely,
// forced points, and the channel heights the model gives segments from their section's cut.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "profile/info/ProfInfo.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-trace/arranger/NetArranger.h"
#include "warmline/session/tests/ScopedOption.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace {

using namespace wl::profile;
using wl::CHeatMainSegment;
namespace laying = wl::HeatingMainType;

// Plan position and profile station are the same number here, and the mark is 0, so the marks a
// test finds come from the arranger and not from the segment.
CHeatMainSegment Segment(laying::LAYING kind, double from, double to, const wchar_t* section) {
    CHeatMainSegment segment(kind, {from, 0}, {to, 0});
    segment.GetProfStart4M() = kest::geometry::CPoint2d(from, 0);
    segment.GetProfEnd4M() = kest::geometry::CPoint2d(to, 0);
    segment.SetSectionNumber(section);
    return segment;
}

// A consumer at a profile point whose pipe comes in `depth` under it.
wl::AbonentInfo ConsumerAtDepth(double station, double mark, double depth) {
    // With a mark of 110 and a depth of 1.0 the tests expect the pipe at 109.
    wl::AbonentInfo consumer;
    consumer.SetProfPos(kest::geometry::CPoint2d(station, mark));
    consumer.SetDepthHeightMark(wl::ProfInfoType::kDepth);
    consumer.SetDepth(depth);
    return consumer;
}

// The height is text in millimetres: "500" is expected back as a channel of 0.5 m. A null height
// still adds the table, but without fields.
wl::CTraceCutProject Cut(const wchar_t* number, bool main, const wchar_t* height) {
    wl::CTraceCutProject cut;
    cut.SetProjectNumber(number);
    wl::CTraceCutTable table;
    table.main = main;
    if (height != nullptr) table.fields.emplace_back(L"г", height, false, L"");
    cut.GetTables().push_back(table);
    return cut;
}

// The design line the sample profile's pipe is laid under.
const std::vector<std::pair<double, double>> kGround = {{0, 105}, {100, 110}, {300, 108}};

// Gives each test a 300 m profile with known ground, one cut for section "2" and fixed layout
// options. The options are members, so they are in place before a test body runs, and a test may
// set another value over them in its own scope.
class Arranger : public ::testing::Test {
protected:
    explicit Arranger(double angle = 0.0) {
        // This has to come first: Drawing converts through info.
        info = profiletest::GroundProfile(angle);
        // The line a drawn frame's ground lines give its pipes.
        AcGePoint2dArray ground;
        for (const auto& [x, y] : kGround) ground.append(Drawing(x, y));
        info.undergroundNetLine = geometry::polyline2d(ground);
        // Both ground lines are the same, so the kind of laying can't change which ground a pipe
        // follows.
        info.overgroundNetLine = info.undergroundNetLine;
        cuts.push_back(Cut(L"2", true, L"500"));
        // The model receives pointers into the vector, so it must be filled before this loop and
        // must not grow afterwards.
        for (auto& cut : cuts) model.GetTraceCuts().push_back(&cut);
    }

    AcGePoint2d Drawing(double station, double mark) const {
        return info.GetProfilePoint(station, mark);
    }

    using Real = wltest::ScopedOption<double>;
    Real channelless{L"pipe-layout", L"no-canal-depth", 0.8};
    Real through{L"pipe-layout", L"canal-pass-depth", 0.8};
    Real reach{L"pipe-layout", L"abonent-well-offset", 5.0};
    Real slope{L"pipe-layout", L"abonent-well-incline", 0.002};
    wltest::ScopedOption<bool> crossings{L"pipe-layout", L"consider-intersect", false};
    CProfInfo info;
    wl::CPlanModel model;
    std::vector<wl::CTraceCutProject> cuts;
};

// Runs the route script on the shared ground and the given pairs of station and depth. Its input
// is a count followed by that many pairs, first for the ground and then for the keys.
std::vector<std::pair<double, double>> OracleRoute(
    const std::vector<std::pair<double, double>>& keys) {
    std::ostringstream input;
    // Seventeen significant digits carry a double through text unchanged, so the comparison isn't
    // blurred by printing.
    input.precision(17);
    input << kGround.size() << "\n";
    for (const auto& [x, y] : kGround) input << x << " " << y << "\n";
    input << keys.size() << "\n";
    for (const auto& [x, d] : keys) input << x << " " << d << "\n";
    const auto result = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_PROFILE_TRACE_TESTS) + "/arranger_route.py"},
        std::chrono::seconds(60), input.str());
    // An ASSERT can't be used in a function that returns a value. After a failed run the route is
    // likely to be empty, and the caller's check of its length then stops the test.
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    std::istringstream output(result.output);
    std::vector<std::pair<double, double>> route;
    for (double x, y; output >> x >> y;) route.emplace_back(x, y);
    return route;
}

TEST_F(Arranger, TheDefaultRouteFollowsTheGroundAtTheDepthsOfItsKeysAsNumpyLaysIt) {
    // The second segment names section "2", whose cut gives it a channel height of 0.5 m.
    model.GetSegments() = {Segment(laying::kChannelless, 0, 50, L"1"),
                           Segment(laying::kThroughChannel, 50, 120, L"2")};
    wl::OverfallInfo drop;
    drop.SetProfPos(kest::geometry::CPoint2d(80, 0));
    drop.SetHeight(0.3);
    drop.SetDirection(false);
    model.GetOverfalls().push_back(drop);
    CForcingNetArranger arranger(&model, &info);
    ASSERT_TRUE(arranger.Arrange());
    // The depth is 0.8 in the first segment, 0.8 + 0.5 = 1.3 once the channel begins at 50, and
    // 1.3 + 0.3 = 1.6 after the drop at 80.
    const auto expected = OracleRoute({{0, 0.8}, {50, 1.3}, {80, 1.6}, {120, 1.3}});
    const AcGePoint2dArray& route = arranger.GetRoute();
    // The lengths must agree before the loop indexes both routes.
    ASSERT_EQ(static_cast<std::size_t>(route.length()), expected.size());
    for (int i = 0; i < route.length(); ++i) {
        EXPECT_NEAR(route[i].x, expected[i].first, 1e-6) << i;
        EXPECT_NEAR(route[i].y, expected[i].second, 1e-6) << i;
    }
    // Each key gives a vertical trace where the depth steps; the pieces keep their segments.
    std::vector<std::pair<double, double>> spans;
    for (const auto& trace : arranger.GetArrangedTraces())
        spans.emplace_back(trace->GetSegment()->GetProfStart().x,
                           trace->GetSegment()->GetProfEnd().x);
    const std::vector<std::pair<double, double>> expectedSpans = {{0, 50},  {50, 50},  {50, 80},
                                                                  {80, 80}, {80, 100}, {100, 120}};
    // The zero-length spans at 50 and 80 are the vertical steps, and the split at 100 is the bend
    // of the ground.
    EXPECT_EQ(spans, expectedSpans);
    // Trace 2 is the piece from 50 to 80, the first of the channel past its step.
    EXPECT_DOUBLE_EQ(arranger.GetArrangedTraces()[2]->GetSegment()->GetChanelHeight(), 0.5);
    EXPECT_EQ(arranger.GetArrangedTraces()[0]->GetSegment()->GetLaying(), laying::kChannelless);
}

// The returned number tells the caller which bound stands: the profile's length of 300 when the
// end is accepted, otherwise the start that the end failed to pass.
TEST_F(Arranger, TheStretchTakesOnlyBoundsInsideTheProfile) {
    struct Case {
        double start, end, result, from, to;
    };
    const std::vector<Case> cases = {
        {10, 200, 300, 10, 200},  // both taken
        {0, 200, 300, 0, 200},    // a start of 0 leaves the start
        {50, 20, 50, 0, 300},     // start > end: nothing changes
        {10, 300, 300, 10, 300},  // an end at the length leaves the end
        {10, 10, 10, 10, 300},    // an end not past the start is returned
    };
    for (const Case& c : cases) {
        // A new arranger for each row keeps one row's stretch from leaking into the next.
        CForcingNetArranger arranger(&model, &info);
        EXPECT_DOUBLE_EQ(arranger.SetRange(c.start, c.end), c.result) << c.start << " " << c.end;
        // Neither -1 is an expected bound, so an output left unwritten fails the checks.
        double from = -1, to = -1;
        arranger.GetRange(from, to);
        EXPECT_DOUBLE_EQ(from, c.from) << c.start << " " << c.end;
        EXPECT_DOUBLE_EQ(to, c.to) << c.start << " " << c.end;
    }
}

// The rules' route between 20 and 80 m: the same line as the whole profile's, cut at the
// stretch's ends, and nothing laid outside it.
TEST_F(Arranger, AStretchLaysOnlyItsPartOfTheRulesRoute) {
    model.GetSegments() = {Segment(laying::kChannelless, 0, 50, L"1"),
                           Segment(laying::kChannelless, 50, 120, L"1")};
    CForcingNetArranger arranger(&model, &info);
    // The stretch is set before Arrange, which lays the pipe within it.
    arranger.SetRange(20, 80);
    ASSERT_TRUE(arranger.Arrange());
    double from = 0, to = 0;
    arranger.GetRange(from, to);
    EXPECT_DOUBLE_EQ(from, 20);
    EXPECT_DOUBLE_EQ(to, 80);
    // One depth throughout gives a route without vertical steps, so the interpolation below has no
    // zero-width piece to divide by.
    const auto whole = OracleRoute({{0, 0.8}, {120, 0.8}});
    // Interpolates the whole route at a station. At 20 the ground is 105 + 5 * 0.2 = 106, so the
    // pipe lies at 105.2; at 80 it lies at 108.2.
    const auto markAt = [&whole](double x) {
        for (std::size_t i = 0; i + 1 < whole.size(); ++i)
            if (whole[i].first <= x && x <= whole[i + 1].first)
                return whole[i].second + (whole[i + 1].second - whole[i].second) *
                                             (x - whole[i].first) /
                                             (whole[i + 1].first - whole[i].first);
        // A station outside the route gives 0, far from any real mark, and so fails the
        // comparison.
        return 0.0;
    };
    const auto& traces = arranger.GetArrangedTraces();
    // The border of the two segments at 50 splits the stretch, although the depth is the same on
    // both sides.
    ASSERT_EQ(traces.size(), 2u);
    double station = 20;
    for (const auto& trace : traces) {
        const CHeatMainSegment& segment = *trace->GetSegment();
        // Each trace must begin where the one before it ended; with the final check at 80 this
        // proves that the stretch is covered without gaps.
        EXPECT_NEAR(segment.GetProfStart().x, station, 1e-9);
        EXPECT_NEAR(segment.GetProfStart().y, markAt(segment.GetProfStart().x), 1e-6);
        EXPECT_NEAR(segment.GetProfEnd().y, markAt(segment.GetProfEnd().x), 1e-6);
        station = segment.GetProfEnd().x;
    }
    EXPECT_NEAR(station, 80, 1e-9);
}

TEST_F(Arranger, ForcedPointsGiveTracesExactlyThroughThemWithoutChannelHeights) {
    CHeatMainSegment channel = Segment(laying::kThroughChannel, 0, 150, L"2");
    // The cut of section "2" would give 0.5, so a height still at 0.2 after the call shows that
    // forced points leave it alone.
    channel.SetChanelHeight(0.2);
    model.GetSegments() = {channel};
    CForcingNetArranger arranger(&model, &info);
    AcGePoint2dArray points;
    // Forced points are given in drawing coordinates, while the checks below read stations and
    // marks.
    points.append(Drawing(10, 103));
    points.append(Drawing(40, 102.5));
    points.append(Drawing(90, 104));
    ASSERT_TRUE(arranger.SetForcedPoints(points));
    EXPECT_DOUBLE_EQ(arranger.FindSegmentAt(60)->GetChanelHeight(), 0.2);
    const auto& traces = arranger.GetArrangedTraces();
    // Three points make two traces, both inside the one segment.
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NEAR(traces[0]->GetSegment()->GetProfStart().x, 10, 1e-9);
    EXPECT_NEAR(traces[0]->GetSegment()->GetProfStart().y, 103, 1e-9);
    EXPECT_NEAR(traces[1]->GetSegment()->GetProfStart().y, 102.5, 1e-9);
    EXPECT_NEAR(traces[1]->GetSegment()->GetProfEnd().x, 90, 1e-9);
    EXPECT_NEAR(traces[1]->GetSegment()->GetProfEnd().y, 104, 1e-9);
    double from = 0, to = 0;
    // The stretch now runs from the first forced point to the last, though SetRange was never
    // called.
    arranger.GetRange(from, to);
    EXPECT_NEAR(from, 10, 1e-9);
    EXPECT_NEAR(to, 90, 1e-9);
}

TEST_F(Arranger, APointOutsideTheProfileLaysNothing) {
    model.GetSegments() = {Segment(laying::kChannelless, 0, 300, L"1")};
    CForcingNetArranger arranger(&model, &info);
    AcGePoint2dArray points;
    points.append(Drawing(10, 103));
    // Station 400 lies past the profile's 300 m. The first point is valid, yet nothing is laid for
    // it either: the points are taken together or not at all.
    points.append(Drawing(400, 103));
    EXPECT_FALSE(arranger.SetForcedPoints(points));
    EXPECT_TRUE(arranger.GetArrangedTraces().empty());
}

TEST_F(Arranger, TheApproachToAConsumerEndsAtTheWellBeforeItAndFallsAwayAfterIt) {
    model.GetSegments() = {Segment(laying::kChannelless, 0, 300, L"1")};
    // The pipe must reach the consumer at 110 - 1 = 109, although the depth rule alone would put
    // it at 110 - 0.8 = 109.2.
    model.GetAbonents().push_back(ConsumerAtDepth(100, 110, 1.0));
    wl::CameraInfo well;
    // The well stands 3 m before the consumer, nearer than the 5 m reach, so the approach ends at
    // the well on this side.
    well.SetProfPos(kest::geometry::CPoint2d(97, 0));
    model.GetCameras().push_back(well);
    CForcingNetArranger arranger(&model, &info);
    ASSERT_TRUE(arranger.Arrange());
    const AcGePoint2dArray& route = arranger.GetRoute();
    std::vector<std::pair<double, double>> near;
    // The window leaves out the profile's ends, so what remains is the approach alone.
    for (int i = 0; i < route.length(); ++i)
        if (route[i].x > 90 && route[i].x < 110) near.emplace_back(route[i].x, route[i].y);
    ASSERT_EQ(near.size(), 3u);
    EXPECT_NEAR(near[0].first, 97, 1e-9);
    // Over 3 m at an incline of 0.002 the pipe falls 0.006 below the consumer's 109.
    EXPECT_NEAR(near[0].second, 109 - 0.006, 1e-9);
    EXPECT_NEAR(near[1].first, 100, 1e-9);
    EXPECT_NEAR(near[1].second, 109, 1e-9);
    // No well stands on this side, so the full reach of 5 m applies and the fall is 5 * 0.002 =
    // 0.01.
    EXPECT_NEAR(near[2].first, 105, 1e-9);
    EXPECT_NEAR(near[2].second, 109 - 0.01, 1e-9);
}

// A frame drawn along a turned user system reads its stations back through the turn, each a
// rounding off the plain number.
class TurnedArranger : public Arranger, public ::testing::WithParamInterface<double> {
protected:
    // The framework sets the parameter before it builds the fixture, so it can be read here and
    // passed to the base.
    TurnedArranger() : Arranger(GetParam()) {}
};

TEST_P(TurnedArranger, AConsumerAtTheProfilesEndLeavesNoStepThere) {
    model.GetSegments() = {Segment(laying::kChannelless, 0, 300, L"1")};
    // The consumer wants 108 - 1 = 107 at the very end, where the depth rule gives 107.2. If its
    // station reads back slightly off 300, the two could become separate points with a tiny step
    // between them.
    model.GetAbonents().push_back(ConsumerAtDepth(300, 108, 1.0));
    CForcingNetArranger arranger(&model, &info);
    ASSERT_TRUE(arranger.Arrange());
    const AcGePoint2dArray& route = arranger.GetRoute();
    ASSERT_GE(route.length(), 2);
    EXPECT_NEAR(route.last().x, 300, 1e-9);
    EXPECT_NEAR(route.last().y, 107, 1e-9);
    // The point before the last must be clearly short of 300, or the end was laid twice.
    EXPECT_LT(route[route.length() - 2].x, 300 - 1e-6) << "a second point at the end";
    // The depth never steps in this test, so every trace has to advance along the profile.
    for (const auto& trace : arranger.GetArrangedTraces())
        EXPECT_GT(trace->GetSegment()->GetProfEnd().x - trace->GetSegment()->GetProfStart().x, 1e-6)
            << "a step at " << trace->GetSegment()->GetProfStart().x;
}

// The upper bound is excluded, which gives 360 / 7.5 = 48 angles from 0 to 352.5.
INSTANTIATE_TEST_SUITE_P(Angles, TurnedArranger, ::testing::Range(0.0, 360.0, 7.5));

// Runs the bypass script, which receives the ground, the route without crossings, the least cover
// and the crossings, each a centre and a radius to keep clear of. The result is the route led
// around them.
std::vector<std::pair<double, double>> OracleBypass(
    const std::vector<std::pair<double, double>>& earth, const AcGePoint2dArray& route,
    double minCover, const std::vector<std::array<double, 3>>& crossings) {
    std::ostringstream input;
    input.precision(17);
    input << earth.size() << "\n";
    for (const auto& [x, y] : earth) input << x << " " << y << "\n";
    input << route.length() << "\n";
    for (int i = 0; i < route.length(); ++i) input << route[i].x << " " << route[i].y << "\n";
    input << minCover << "\n" << crossings.size() << "\n";
    for (const auto& [x, y, r] : crossings) input << x << " " << y << " " << r << "\n";
    const auto result = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_PROFILE_TRACE_TESTS) + "/arranger_bypass.py"},
        std::chrono::seconds(60), input.str());
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    std::istringstream output(result.output);
    std::vector<std::pair<double, double>> bypassed;
    for (double x, y; output >> x >> y;) bypassed.emplace_back(x, y);
    return bypassed;
}

TEST_F(Arranger, ThePipePassesAboveOrBelowEachCrossingAtShapelysCrossingPoint) {
    // A pipe 2 m deep: 103 at 0, 108 at 100, 106 at 300; the ground is drawn up to 250 only.
    Real deep{L"pipe-layout", L"no-canal-depth", 2.0};
    // The last point lies on the same slope as the design line, 108.5 at 250; past it there is no
    // drawn ground to measure cover from.
    const std::vector<std::pair<double, double>> earth = {{0, 105}, {100, 110}, {250, 108.5}};
    AcGePoint2dArray drawnEarth;
    for (const auto& [x, y] : earth) drawnEarth.append(Drawing(x, y));
    info.drawnRedLines = {{L"Проект", geometry::polyline2d(drawnEarth)}};
    model.GetSegments() = {Segment(laying::kChannelless, 0, 300, L"1")};
    // The diameter is in millimetres, the other values in metres.
    struct Crossing {
        double station, mark, diameter, clear;
    };
    const std::vector<Crossing> crossings = {
        {40, 105.3, 200, 0.5},   // below is nearer
        {60, 105.9, 200, 1.4},   // above is nearer, under 0.6 m of ground
        {100, 107.5, 200, 0.5},  // above, at a route point
        {150, 107.2, 200, 0.5},  // above, under 1.7 m of ground
        {200, 104, 200, 0.5},    // far under the pipe: missed
        {280, 106, 200, 0.5},    // no ground there
    };
    std::vector<std::array<double, 3>> spans;
    for (const Crossing& c : crossings) {
        wl::IntersectInfo crossing;
        crossing.SetProfPos(kest::geometry::CPoint2d(c.station, c.mark));
        crossing.SetDiameter(c.diameter);
        crossing.SetMinDistanceInLight(c.clear);
        model.GetIntersects().push_back(crossing);
        // Half of 200 mm is 0.1 m, so with 0.5 m of clearance the pipe keeps 0.6 m from the
        // centre. At 40 it would lie at 105: passing under at 104.7 is nearer than passing over at
        // 105.9.
        spans.push_back({c.station, c.mark, c.clear + c.diameter / 2000});
    }
    // The fixture leaves crossings ignored, so this is the plain route that the script then bends.
    // Its three points are the two ends and the ground's bend at 100.
    CForcingNetArranger straight(&model, &info);
    ASSERT_TRUE(straight.Arrange());
    ASSERT_EQ(straight.GetRoute().length(), 3);

    struct Case {
        double minCover, markAt60;
    };
    // A thin cover sends the pipe below a crossing it is nearer the top of.
    for (const Case& c : std::vector<Case>{{0.8, 104.4}, {0.5, 107.4}}) {
        Real cover{L"pipe-layout", L"min-depth", c.minCover};
        wltest::ScopedOption<bool> around{L"pipe-layout", L"consider-intersect", true};
        CForcingNetArranger arranger(&model, &info);
        ASSERT_TRUE(arranger.Arrange()) << c.minCover;
        const AcGePoint2dArray& route = arranger.GetRoute();
        const auto expected = OracleBypass(earth, straight.GetRoute(), c.minCover, spans);
        ASSERT_EQ(static_cast<std::size_t>(route.length()), expected.size()) << c.minCover;
        for (int i = 0; i < route.length(); ++i) {
            EXPECT_NEAR(route[i].x, expected[i].first, 1e-6) << c.minCover << " " << i;
            EXPECT_NEAR(route[i].y, expected[i].second, 1e-6) << c.minCover << " " << i;
        }
        // The same route worked out by hand, so an error shared by the script and the arranger
        // would still show. The crossing at 100 raises the existing point from 108 to 108.1 and
        // adds no second one; those at 200 and 280 add nothing.
        const std::vector<std::pair<double, double>> marks = {
            {0, 103}, {40, 104.7}, {60, c.markAt60}, {100, 108.1}, {150, 107.8}, {300, 106}};
        ASSERT_EQ(static_cast<std::size_t>(route.length()), marks.size()) << c.minCover;
        for (int i = 0; i < route.length(); ++i) {
            EXPECT_NEAR(route[i].x, marks[i].first, 1e-6) << c.minCover << " " << i;
            EXPECT_NEAR(route[i].y, marks[i].second, 1e-6) << c.minCover << " " << i;
        }
        // Consecutive points bound one trace, so six points give five.
        EXPECT_EQ(arranger.GetArrangedTraces().size(), marks.size() - 1) << c.minCover;
    }
}

TEST(ChannelHeight, ComesFromTheFirstCutOfTheSectionWithAHeight) {
    struct Case {
        laying::LAYING kind;
        const wchar_t* section;
        double expected;
    };
    // For section "1" the first cut isn't main and the second has no height, so the third answers
    // with 600 mm, and the 700 after it is never reached.
    std::vector<wl::CTraceCutProject> cuts = {Cut(L"1", false, L"900"), Cut(L"1", true, nullptr),
                                              Cut(L"1", true, L"600"), Cut(L"1", true, L"700"),
                                              Cut(L"3", true, L"1200")};
    wl::CPlanModel model;
    for (auto& cut : cuts) model.GetTraceCuts().push_back(&cut);
    // A channel whose section has no cut gets 0, and so do layings without a channel, even when
    // their section has a cut with a height.
    const std::vector<Case> cases = {
        {laying::kThroughChannel, L"1", 0.6}, {laying::kNonThroughChannel, L"3", 1.2},
        {laying::kChannelless, L"1", 0.0},    {laying::kNonThroughChannel, L"2", 0.0},
        {laying::kLowSupports, L"3", 0.0},
    };
    for (const Case& c : cases) {
        CHeatMainSegment segment = Segment(c.kind, 0, 10, c.section);
        // Starting from 5.0 shows that an expected 0 was written by the update and not merely left
        // over.
        segment.SetChanelHeight(5.0);
        model.UpdateChannelHeight(segment);
        EXPECT_DOUBLE_EQ(segment.GetChanelHeight(), c.expected) << c.kind << " " << c.section;
    }
}

}  // namespace
