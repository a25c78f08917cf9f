/*
 * Checks where the tracing build puts sliding supports along a plan's pipe runs. A test draws a
 * plan through Model, edits the model's compensators, fixed supports or edge contours if it needs
 * them, then runs CTracingBuilder and reads the supports from its runs. The edits have to fall
 * between Model, which fills the model, and Build, which reads it. The fixture points a shared
 * file path and some options at test values while a test runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/trace/SupportSpans.h"
#include "warmline/tracing/TracingBuilder.h"
#include "warmline/tracing/TracingModel.h"
#include "warmline/tracing/tests/TracingDrawing.h"

namespace {

using tracingtest::TracingDrawing;

class SupportArrangement : public TracingDrawing {
protected:
    SupportArrangement() {
        supportsFile = platform::Utf8ToWide((std::filesystem::path(KEST_TEST_DATA) /
                                             "../../../data-folder/files/Подвижные опоры.xml")
                                                .lexically_normal()
                                                .string())
                           .c_str();
    }
    // The path outlives the fixture, so it is put back for later tests. Members are destroyed
    // after this body, so the kept copy is still alive here.
    ~SupportArrangement() override { supportsFile = keptSupportsFile; }

    // The x of every sliding support of the network's runs, in order.
    std::vector<double> Arranged(const wchar_t* network) {
        wl::CTracingBuilder builder;
        wl::CTracingModel tracing;
        // EXPECT because ASSERT returns void and cannot stand in a function that returns a value;
        // after a failed build the loop below still runs.
        EXPECT_TRUE(builder.Build(model, tracing));
        std::vector<double> xs;
        for (const wl::TracingInput& run : builder.GetRuns().at(network))
            for (const auto& [point, info] : run.slidingSupports) xs.push_back(point.x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    // Where the spreading rule puts supports on the spans along the x axis.
    static std::vector<double> OnSpans(const std::vector<std::pair<double, double>>& spans,
                                       double spacing) {
        std::vector<double> xs;
        // Equal values are kept here and in Arranged, so a support doubled where two spans meet
        // shows as a difference in size.
        for (const auto& [from, to] : spans)
            for (const auto& point : wl::plan::ArrangeSupportsOnSpan({from, 0}, {to, 0}, spacing))
                xs.push_back(point.x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    // The position is the middle of the loop's opening on the x axis: x 50 with width 20 takes up
    // 40 to 60.
    static wl::CompensatorInfo UShaped(double x, double width, wl::CompensatorInfoType::Side side,
                                       double height) {
        wl::CompensatorInfo compensator;
        compensator.SetPos({x, 0});
        compensator.SetType(wl::CompensatorInfoType::kUShaped);
        compensator.SetWidth(width);
        compensator.SetSide(side);
        compensator.SetHeight(height);
        return compensator;
    }

    CString& supportsFile = wl::SlidingSupportsFilePath();
    // Initialised before the constructor's body runs, so it copies the path before the body
    // replaces it.
    const CString keptSupportsFile = wl::SlidingSupportsFilePath();
    // The base's drawnSupports sets this same option to 1; this member is constructed after it, so
    // 0 holds during the test.
    const wltest::ScopedOption<int> arranged{L"model-opt", L"sl-arranger", 0};
    const wltest::ScopedOption<double> koef1{L"slsupport-opt", L"koef1", 0.67};
    const wltest::ScopedOption<double> koef2{L"slsupport-opt", L"koef2", 0.82};
};

TEST_F(SupportArrangement, TheSmallestPipeGivesTheSpacingInDrawingUnits) {
    Model({{0, 0, 10, 0}});
    // DN 50's 3.5 m are 7 units at 1:500: one support in the middle of 10 units, for each
    // network; DN 100's 5 m would give none.
    EXPECT_EQ(Arranged(L"Т1"), (std::vector<double>{5.0}));
    EXPECT_EQ(Arranged(L"Т2"), (std::vector<double>{5.0}));
}

struct SpanCase {
    const char* name;
    std::function<void(wl::CPlanModel&, const wl::CTraceGraph&)> arrange;
    std::vector<std::pair<double, double>> spans;
};

TEST_F(SupportArrangement, TheEdgeIsCutIntoSpansAtStepsCompensatorsAndFixedSupports) {
    const auto edge = [](const wl::CTraceGraph& graph) {
        return graph.FindEdge(graph.FindVertex({0, 0}), graph.FindVertex({100, 0}));
    };
    const SpanCase cases[] = {
        {"nothing on the edge", [](auto&, const auto&) {}, {{0, 100}}},
        {"a compensator 20 wide",
         [](wl::CPlanModel& m, const auto&) {
             m.GetCompensators() = {UShaped(50, 20, wl::CompensatorInfoType::kUp, 8)};
         },
         {{0, 40}, {40, 60}, {60, 100}}},
        {"a fixed support inside",
         [](wl::CPlanModel& m, const auto&) {
             wl::FixedSupportInfo support;
             support.SetPos({30, 0});
             m.GetFixedSupports() = {support};
         },
         {{0, 30}, {30, 100}}},
        {"a fixed support at the start",
         [](wl::CPlanModel& m, const auto&) {
             wl::FixedSupportInfo support;
             support.SetPos({0, 0});
             // A support on the edge's own end must not cut off an empty span from 0 to 0.
             m.GetFixedSupports() = {support};
         },
         {{0, 100}}},
        {"a vertical step",
         [&](wl::CPlanModel& m, const wl::CTraceGraph& graph) {
             // Both points share x and y and differ in height alone, so the edge is cut once, at
             // 70.
             m.GetEdgeContours()[edge(graph)] = {{70, 0, 100.4}, {70, 0, 99.0}};
         },
         {{0, 70}, {70, 100}}},
    };
    for (const SpanCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        DropDraft();
        acDocManager->closeAll();
        // Model appends the cut to the model's list at each call, so a reused model would hold it
        // twice, along with the last case's edits.
        model = wl::CPlanModel();
        Model({{0, 0, 100, 0}});
        entry.arrange(model, Graph());
        const std::vector<double> arranged = Arranged(L"Т2");
        // DN 50's 3.5 m at 0.5 m per unit (1:500) are 7 units. The expected points come from the
        // spreading rule itself, so the test pins down the cuts between spans.
        const std::vector<double> expected = OnSpans(entry.spans, 7.0);
        // Guards the indexing below; a mismatch ends the whole test, leaving the later cases
        // unrun.
        ASSERT_EQ(arranged.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(arranged[i], expected[i], 1e-9);
    }
}

TEST_F(SupportArrangement, OnlyTheLeftAndRightLoopsGetSupportsOnTheirLegsOnce) {
    std::vector<std::size_t> counts;
    // The order fixes the indices checked at the end: counts[0] left, [1] up, [2] right, [3] down.
    for (const auto side : {wl::CompensatorInfoType::kLeft, wl::CompensatorInfoType::kUp,
                            wl::CompensatorInfoType::kRight, wl::CompensatorInfoType::kDown}) {
        DropDraft();
        acDocManager->closeAll();
        model = wl::CPlanModel();
        Model({{0, 0, 100, 0}});
        // The right side's legs run up the y axis, the left side's down it.
        const double y = side == wl::CompensatorInfoType::kRight ? 12.0 : -12.0;
        // Left, up and down share one contour, so their counts can differ by the side alone. The
        // legs stand at 50 - 20 / 2 = 40 and 50 + 20 / 2 = 60.
        model.GetEdgeContours()[Graph().FindEdge(Vertex(0, 0), Vertex(100, 0))] = {
            {40, 0, 100.4}, {40, y, 100.4}, {60, y, 100.4}, {60, 0, 100.4}};
        model.GetCompensators() = {UShaped(50, 20, side, 12)};
        wl::CTracingBuilder builder;
        wl::CTracingModel tracing;
        ASSERT_TRUE(builder.Build(model, tracing));
        const auto& supports = builder.GetRuns().at(L"Т2").front().slidingSupports;
        // Without this check, supports placed twice could raise the left and right counts and pass
        // for supports on the legs.
        for (std::size_t i = 0; i < supports.size(); ++i)
            for (std::size_t j = i + 1; j < supports.size(); ++j)
                EXPECT_FALSE(supports[i].first.isEqualTo(supports[j].first));
        counts.push_back(supports.size());
    }
    // Sides up and down add no legs; left and right add supports on the loop's legs.
    EXPECT_EQ(counts[1], counts[3]);
    EXPECT_GT(counts[0], counts[1]);
    EXPECT_GT(counts[2], counts[1]);
}

}  // namespace
