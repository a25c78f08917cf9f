// Where the arrangement puts sliding supports: on one span, by pipe diameter, along the
// segments reached from a picked vertex, and again over supports already standing.

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/SessionVariables.h"
#include "platform/ed/SystemVariables.h"
#include "platform/testing/RunProgram.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-commands/tests/SLSupportRouteFixture.h"
#include "warmline/plan-traces/TraceSLSupports.h"
#include "warmline/plan-traces/trace/SupportSpacing.h"
#include "warmline/plan-traces/trace/SupportSpans.h"

namespace {

using kest::geometry::CPoint2d;
using slsuptest::Laid;
using slsuptest::hmt::kAlongWall;
using slsuptest::hmt::kChannelless;
using slsuptest::hmt::kHighSupports;
using slsuptest::hmt::kLowSupports;
using slsuptest::hmt::kThroughChannel;
using slsuptest::hmt::kTrestle;

// OSMODE as a transparent command found it.
int g_snapsSeen = -1;

// Adds two readings of the result to the route fixture: the distances of computed points, and the
// supports standing in the drawing.
class SLSupportArrange : public slsuptest::SLSupportRoute {
protected:
    // Takes x as the distance, which holds for spans that start at the origin and run along the x
    // axis.
    static std::vector<double> Distances(const std::vector<CPoint2d>& points) {
        std::vector<double> distances;
        for (const CPoint2d& point : points) distances.push_back(point.x);
        return distances;
    }

    // The supports on the line from a to b by their distance from a, with their names.
    std::vector<std::pair<double, std::wstring>> On(AcGePoint2d a, AcGePoint2d b) {
        // Asks the collection by place, so supports are found whichever segment they were made
        // for.
        AcGePoint2dArray line;
        line.append(a);
        line.append(b);
        std::vector<wl::plan::CSLSupportCollection::Pointer> found;
        Supports().FindOnPolyline(line, found);
        std::vector<std::pair<double, std::wstring>> placed;
        for (const auto& support : found)
            placed.emplace_back(std::round((support->GetInsertPosition() - a).length() * 1e6) / 1e6,
                                support->GetInfo().GetName());
        // Sorted by the distance from a, so the expected lists do not depend on the order the
        // collection gives.
        std::sort(placed.begin(), placed.end());
        return placed;
    }

    std::wstring typed(AcGePoint2d point) {
        return std::to_wstring(point.x) + L"," + std::to_wstring(point.y);
    }
};

TEST_F(SLSupportArrange, ASpanGetsItsSupportsByItsLengthOverTheStep) {
    // The cases fit one rule with step 5. A gap up to the step gets nothing, up to twice the step
    // one support in its middle, and a longer one a support near either end, after which the gap
    // between them is treated again. The first pair stands 0.67 of a step from the ends, 3.35, and
    // the next 0.82 of a step further in, 4.1. For 20 that gives 3.35 and 16.65, then 7.45 and
    // 12.55, then 10 in the middle of the 5.1 left.
    const struct {
        double length;
        std::vector<double> distances;
    } cases[] = {
        {5, {}},
        {10, {5}},
        {10 + 1e-9, {3.35, 10 + 1e-9 - 3.35}},
        {11, {3.35, 7.65}},
        {16, {3.35, 12.65, 8}},
        {20, {3.35, 16.65, 7.45, 12.55, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::vector<double> found =
            Distances(wl::plan::ArrangeSupportsOnSpan({0, 0}, {c.length, 0}, 5));
        // Stops before the loop when the counts differ, since the loop indexes both lists. The
        // order counts as well: pairs come from the ends inwards.
        ASSERT_EQ(found.size(), c.distances.size());
        for (std::size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(found[i], c.distances[i], 1e-9);
    }
    // A step of 0 or less would make endless supports.
    for (const double step : {0.0, -5.0, std::nan("")})
        EXPECT_TRUE(wl::plan::ArrangeSupportsOnSpan({0, 0}, {20, 0}, step).empty());
    CPoint2d point;
    // A quarter of the way from (1,2) to (5,10): 1 + 0.25 * 4 = 2 and 2 + 0.25 * 8 = 4.
    EXPECT_EQ(wl::plan::InterpolatePoint(point, {1, 2}, {5, 10}, 0.25), CPoint2d(2, 4));
}

TEST_F(SLSupportArrange, SeededSpansLieWherePythonPutsThem) {
    // The last two numbers are the shares of the step for the first and the following pairs, the
    // same that give 3.35 and 4.1 at a step of 5; they must stay equal to those of the
    // arrangement.
    std::istringstream lines(slsuptest::RunOracle({"spans", "107", "300", "0.67", "0.82"}));
    int checked = 0;
    for (std::string line; std::getline(lines, line); ++checked) {
        std::istringstream fields(line);
        double length = 0, step = 0;
        std::size_t count = 0;
        fields >> length >> step >> count;
        SCOPED_TRACE(line);
        // Along a slanted span, so that both coordinates count.
        const CPoint2d start(3, -2);
        // (0.6, 0.8) has length 1, so the slanted span keeps the length read: 10 goes 6 across and
        // 8 up.
        const CPoint2d end(3 + length * 0.6, -2 + length * 0.8);
        const std::vector<CPoint2d> found = wl::plan::ArrangeSupportsOnSpan(start, end, step);
        ASSERT_EQ(found.size(), count);
        for (const CPoint2d& point : found) {
            double distance = 0;
            fields >> distance;
            EXPECT_NEAR((point - start).length(), distance, 1e-7);
        }
    }
    // Without this an empty output of the script would pass, as the loop would check nothing.
    EXPECT_EQ(checked, 300);
}

TEST_F(SLSupportArrange, TheSpacingIsTheDistanceOfTheLastDiameterNotAboveThePipes) {
    const std::filesystem::path file = folder.Path() / "Подвижные опоры.xml";
    // A reference to the program's own setting: the test points it to its file and must put the
    // kept value back at the end for the tests that follow.
    CString& path = wl::SlidingSupportsFilePath();
    const CString kept = path;
    path = CString(platform::Utf8ToWide(file.string()).c_str());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it. Opening it again replaces the earlier contents.
    const auto write = [&file](const char* text) { std::ofstream(file) << text; };
    write(R"(<?xml version="1.0" encoding="utf-8"?>
<supports><support diameter="50" distance="3"/><support diameter="100" distance="5.5"/>
<support diameter="300" distance="9"/></supports>)");
    const struct {
        double diameter;
        // Diameters below the first entry get 1. From there the last entry not above the pipe
        // counts: 99.9 still takes the 3 of 50, 100 takes its own 5.5, and 1000 keeps the 9 of
        // 300.
        double spacing;
    } cases[] = {{25, 1}, {50, 3}, {99.9, 3}, {100, 5.5}, {299, 5.5}, {300, 9}, {1000, 9}};
    for (const auto& c : cases) {
        double spacing = -1;
        EXPECT_TRUE(wl::plan::GetSupportSpacing(c.diameter, spacing));
        EXPECT_DOUBLE_EQ(spacing, c.spacing) << c.diameter;
    }
    // An empty list counts as read and gives 1, the same as a pipe below the smallest diameter.
    write(R"(<supports/>)");
    double spacing = -1;
    EXPECT_TRUE(wl::plan::GetSupportSpacing(100, spacing));
    EXPECT_DOUBLE_EQ(spacing, 1);
    // With another root element the call still returns true but leaves the caller's value alone,
    // hence the -1 set before it.
    write(R"(<other/>)");
    spacing = -1;
    EXPECT_TRUE(wl::plan::GetSupportSpacing(100, spacing));
    EXPECT_DOUBLE_EQ(spacing, -1);
    std::filesystem::remove(file);
    // Only the missing file gives false, and here too the value stays as it was.
    EXPECT_FALSE(wl::plan::GetSupportSpacing(100, spacing));
    EXPECT_DOUBLE_EQ(spacing, -1);
    path = kept;
}

TEST_F(SLSupportArrange, TheDiameterListIsTheFilesSupportsInItsOrder) {
    const std::filesystem::path file = folder.Path() / "Подвижные опоры.xml";
    CString& path = wl::SlidingSupportsFilePath();
    const CString kept = path;
    path = CString(platform::Utf8ToWide(file.string()).c_str());
    std::ofstream(file) << R"(<?xml version="1.0" encoding="utf-8"?>
<supports><support diameter="100" distance="5.5"/><support diameter="50" distance="3"/>
<support distance="2"/><support diameter="219x6" distance="9"/></supports>)";
    // Unsorted, as in the file, with the text kept beside its number. A support without a diameter
    // gives an empty text and 0, and "219x6" counts its leading digits, 219.
    const std::vector<std::pair<CString, int>> expected = {
        {L"100", 100}, {L"50", 50}, {L"", 0}, {L"219x6", 219}};
    EXPECT_EQ(wl::plan::GetSupportDiameters(), expected);
    std::filesystem::remove(file);
    // A missing file gives an empty list and no error.
    EXPECT_TRUE(wl::plan::GetSupportDiameters().empty());
    path = kept;
}

TEST_F(SLSupportArrange, TheDataFoldersFilesServeTheArrangement) {
    const std::filesystem::path data(KEST_PLAN_DATA);
    CString& path = wl::SlidingSupportsFilePath();
    const CString kept = path;
    path = CString(platform::Utf8ToWide((data / "Подвижные опоры.xml").string()).c_str());
    double spacing = 0;
    EXPECT_TRUE(wl::plan::GetSupportSpacing(150, spacing));
    // These values come from the shipped file, so a change to its entry for this diameter has to
    // be followed here.
    EXPECT_DOUBLE_EQ(spacing, 7);
    EXPECT_TRUE(wl::plan::GetSupportSpacing(10, spacing));
    EXPECT_DOUBLE_EQ(spacing, 1);
    path = kept;

    // The option holds the path of the shipped template until this object goes out of scope at the
    // end of the test.
    const wltest::ScopedOption<CString> shipped(
        L"slsupport-opt", L"SLSupportTemplatePath",
        CString(platform::Utf8ToWide((data / "Шаблоны" / "Опоры.dwg").string()).c_str()));
    // The laying decides which block of the template is used, so the loop shows that the shipped
    // drawing serves these four.
    for (const auto laying : {kLowSupports, kHighSupports, kAlongWall, kTrestle}) {
        SCOPED_TRACE(laying);
        auto segment = Segment({0, 0}, {10, 0}, {laying});
        EXPECT_TRUE(wl::plan::ArrangeSLSupports(segment.get()));
        EXPECT_EQ(On({0, 0}, {10, 0}).size(), 1u);
        // Erased so that the next laying's segment lies alone on the same line.
        ASSERT_TRUE(Traces().EraseObject(segment.get()));
    }
}

TEST_F(SLSupportArrange, TheCommandLaysEachLayingsBlockAlongTheRouteFromThePickedVertex) {
    // A value unlike the one expected during the prompt, so that both the change and the return to
    // the old value can be seen.
    platform::ed::sessionVariables().osmode = 4133;
    // A chain of five layings joined end to end, 10, 11, 16, 20 and 10 long, which gives 1, 2, 3,
    // 5 and 1 supports. The two wall runs differ in their side, which shows in the rotation.
    Segment({0, 0}, {10, 0}, {kLowSupports});
    Segment({10, 0}, {10, 11}, {kHighSupports});
    Segment({10, 11}, {26, 11}, {kAlongWall, 5.0, slsuptest::hmt::kSide0});
    Segment({26, 11}, {46, 11}, {kTrestle});
    Segment({46, 11}, {56, 11}, {kAlongWall, 5.0, slsuptest::hmt::kSide1});
    // A miss is asked again; OSMODE is the option's while the vertex is asked.
    acedRegCmds->addCommand(L"KEST", L"SNAPSEEN", L"SNAPSEEN", ACRX_CMD_TRANSPARENT, [] {
        resbuf value{};
        if (acedGetVar(L"OSMODE", &value) == RTNORM) g_snapsSeen = value.resval.rint;
    });
    // 5,5 is no vertex and is asked again; the command with the apostrophe runs while the prompt
    // is open and notes OSMODE there; 0,0 then starts the walk.
    Command({L"WL_SLSUPPORT_ARRANGE", L"5,5", L"'SNAPSEEN", L"0,0"});
    EXPECT_NE(CommandLine().find(L"\nУказанная точка не является конточкой, поворотом или узлом "
                                 L"трассы!"),
              std::wstring::npos);
    EXPECT_EQ(g_snapsSeen, 1);
    EXPECT_EQ(platform::ed::sessionVariables().osmode, 4133);
    EXPECT_EQ(CommandLine().find(L"Ошибка при расстановке опор"), std::wstring::npos);

    // The drawing is written out and read back by the Python script, so the inserts are checked
    // from the file and not through the classes that made them.
    const std::filesystem::path file = folder.Path() / "arranged.dxf";
    ASSERT_EQ(db->dxfOut(platform::Utf8ToWide(file.string()).c_str()), Acad::eOk);
    struct Expected {
        const char* block;
        double x, y, rotation;
    };
    const double pi = std::numbers::pi;
    // The places follow from the run's start and the span rule: the wall run from x = 10 has 3.35,
    // 8 and 12.65 along its 16 and so stands at 13.35, 18 and 22.65. The vertical run turns its
    // blocks by pi / 2, and the wall on the first side by half a turn.
    const std::vector<Expected> expected{
        {"ВЛ_НИЗКАЯ_ОПОРА", 5, 0, 0},           {"ВЛ_ВЫСОКАЯ_ОПОРА", 10, 3.35, pi / 2},
        {"ВЛ_ВЫСОКАЯ_ОПОРА", 10, 7.65, pi / 2}, {"ВЛ_ОПОРА_НА_СТЕНЕ", 13.35, 11, -pi},
        {"ВЛ_ОПОРА_НА_СТЕНЕ", 18, 11, -pi},     {"ВЛ_ОПОРА_НА_СТЕНЕ", 22.65, 11, -pi},
        {"ВЛ_ОПОРА_ЭСТАКАДА", 29.35, 11, 0},    {"ВЛ_ОПОРА_ЭСТАКАДА", 33.45, 11, 0},
        {"ВЛ_ОПОРА_ЭСТАКАДА", 36, 11, 0},       {"ВЛ_ОПОРА_ЭСТАКАДА", 38.55, 11, 0},
        {"ВЛ_ОПОРА_ЭСТАКАДА", 42.65, 11, 0},    {"ВЛ_ОПОРА_НА_СТЕНЕ", 51, 11, 0},
    };
    std::istringstream lines(slsuptest::RunOracle({"inserts", file.string()}));
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);) found.push_back(line);
    ASSERT_EQ(found.size(), expected.size());
    // Made segment by segment, each from its start: drawing order is the walk's.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(found[i]);
        const Expected& e = expected[i];
        EXPECT_NE(found[i].find(std::string("\"block\": \"") + e.block + "\""), std::string::npos);
        // The numbers run on through the whole route and do not begin again with a new segment.
        EXPECT_NE(found[i].find("\"name\": \"ОП-" + std::to_string(i + 1) + "\""),
                  std::string::npos);
        double x = 0, y = 0, rotation = 0;
        // Reads the three values in one go from "x" on, so the script has to print x, y and
        // rotation next to each other in this order.
        ASSERT_EQ(std::sscanf(found[i].c_str() + found[i].find("\"x\""),
                              "\"x\": %lf, \"y\": %lf, \"rotation\": %lf", &x, &y, &rotation),
                  3);
        EXPECT_NEAR(x, e.x, 1e-9);
        EXPECT_NEAR(y, e.y, 1e-9);
        // remainder brings the difference into the range from -pi to pi, so that pi and -pi count
        // as the same rotation.
        EXPECT_NEAR(std::remainder(rotation - e.rotation, 2 * pi), 0, 1e-9);
    }
}

TEST_F(SLSupportArrange, ArrangingAgainReusesErasesTheSurplusAndAddsNearestTheStart) {
    // The fixture's default step puts five supports on a length of 20, the same places as in the
    // span test, but here numbered from the start and not from the ends inwards.
    auto segment = Segment({0, 0}, {20, 0}, {kLowSupports});
    ASSERT_TRUE(wl::plan::ArrangeSLSupports(segment.get()));
    using Placed = std::vector<std::pair<double, std::wstring>>;
    // Made from the start on.
    EXPECT_EQ(
        On({0, 0}, {20, 0}),
        (Placed{
            {3.35, L"ОП-1"}, {7.45, L"ОП-2"}, {10, L"ОП-3"}, {12.55, L"ОП-4"}, {16.65, L"ОП-5"}}));
    // Ten metres apart: one in the middle, the first of the list; the rest go.
    segment->SetSupportParams({10.0, 150.0});
    ASSERT_TRUE(wl::plan::ArrangeSLSupports(segment.get()));
    EXPECT_EQ(On({0, 0}, {20, 0}), (Placed{{10, L"ОП-1"}}));
    // Counts the whole collection and not just this line, so the four surplus supports must be
    // erased and not merely moved away.
    EXPECT_EQ(Supports().GetCount(), 1u);
    // Three: the new ones nearest the start, numbered on; the kept one takes the last place.
    segment->SetSupportParams({8.0, 150.0});
    ASSERT_TRUE(wl::plan::ArrangeSLSupports(segment.get()));
    // At step 8 the pair stands 0.67 * 8 = 5.36 from the ends, at 5.36 and 14.64, and the 9.28
    // between them gets one in the middle. The numbers 2 and 3 are free again after the erasing,
    // and ОП-1 moves from 10 to 14.64.
    EXPECT_EQ(On({0, 0}, {20, 0}), (Placed{{5.36, L"ОП-2"}, {10, L"ОП-3"}, {14.64, L"ОП-1"}}));
}

TEST_F(SLSupportArrange, TheStepIsInMetresAtTheDrawingsScale) {
    const struct {
        int scale;
        std::size_t supports;
    } cases[] = {{1000, 5}, {500, 1}, {2000, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        draft->SetScale(c.scale);
        auto segment = Segment({0, 0}, {20, 0}, {kLowSupports});
        ASSERT_TRUE(wl::plan::ArrangeSLSupports(segment.get()));
        EXPECT_EQ(On({0, 0}, {20, 0}).size(), c.supports);
        // The supports go before their segment, so that the next scale starts from an empty line
        // and its count is not made up of reused ones.
        ASSERT_TRUE(wl::plan::EraseTraceSLSupports(segment.get()));
        EXPECT_TRUE(On({0, 0}, {20, 0}).empty());
        ASSERT_TRUE(Traces().EraseObject(segment.get()));
    }
}

TEST_F(SLSupportArrange, AStepOfNothingOrLessIsRefusedAndTheSupportsStay) {
    auto segment = Segment({0, 0}, {20, 0}, {kLowSupports});
    Command({L"WL_SLSUPPORT_ARRANGE", L"0,0"});
    ASSERT_EQ(Supports().GetCount(), 5u);
    for (const double step : {0.0, -5.0}) {
        SCOPED_TRACE(step);
        // The second step's message must be its own and not the one left by the first.
        platform::ed::clearCommandLine();
        segment->SetSupportParams({step, 150.0});
        Command({L"WL_SLSUPPORT_ARRANGE", L"0,0"});
        EXPECT_NE(CommandLine().find(L"\nОшибка при расстановке опор!"), std::wstring::npos);
        // The refusal has to come before anything is erased: the five supports laid with the good
        // step are still there.
        EXPECT_EQ(Supports().GetCount(), 5u);
    }
}

// A network of buried and overground runs, as most are: the command passes the buried ones.
TEST_F(SLSupportArrange, RunsWithoutSupportsOnThePathArePassedAndThoseBeyondGetTheirs) {
    // The two buried runs lie between the others, so a walk that stopped at the first run without
    // supports would never reach x = 20 or 40.
    Segment({0, 0}, {10, 0}, {kLowSupports});
    Segment({10, 0}, {20, 0}, {kThroughChannel});
    Segment({20, 0}, {30, 0}, {kLowSupports});
    Segment({30, 0}, {40, 0}, {kChannelless});
    Segment({40, 0}, {50, 0}, {kLowSupports});
    Command({L"WL_SLSUPPORT_ARRANGE", L"0,0"});
    EXPECT_EQ(CommandLine().find(L"Ошибка при расстановке опор"), std::wstring::npos);
    // A run of 10 at the default step gets a single support in its middle.
    for (const double x : {0.0, 20.0, 40.0}) EXPECT_EQ(On({x, 0}, {x + 10, 0}).size(), 1u) << x;
    EXPECT_TRUE(On({10, 0}, {20, 0}).empty());
    EXPECT_TRUE(On({30, 0}, {40, 0}).empty());
    // The total rules out supports standing anywhere else, beside the runs checked above.
    EXPECT_EQ(Supports().GetCount(), 3u);
}

TEST_F(SLSupportArrange, AnAbandonedPickEndsTheCommandWithNothingLaid) {
    Segment({0, 0}, {20, 0}, {kLowSupports});
    // An empty line answers the question for the vertex. Giving up is not an error, so neither
    // supports nor the failure message may appear.
    Command({L"WL_SLSUPPORT_ARRANGE", L""});
    EXPECT_EQ(Supports().GetCount(), 0u);
    EXPECT_EQ(CommandLine().find(L"Ошибка при расстановке опор"), std::wstring::npos);
}

}  // namespace
