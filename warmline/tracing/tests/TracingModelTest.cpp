#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "warmline/tracing/TracingBuilder.h"
#include "warmline/tracing/TracingModel.h"
#include "warmline/tracing/tests/TracingDrawing.h"

namespace {

using tracingtest::TracingDrawing;

// Records each graph's call and answers in turn.
struct RecordingTracer {
    std::vector<bool> answers;
    std::vector<std::pair<std::size_t, double>> calls;  // vertex count, factor

    wl::CTracingModel::GraphTracer Tracer() {
        return [this](tracing::CTracingGraph& graph, double factor) {
            calls.emplace_back(graph.GetVertexMap().size(), factor);
            return answers[calls.size() - 1];
        };
    }
};

class TracingScales : public TracingDrawing, public testing::WithParamInterface<int> {};

TEST_P(TracingScales, TheFittingChoiceGetsTheModelDrawingsUnitsPerMetre) {
    wl::CTracingModel tracing;
    ASSERT_TRUE(wl::CTracingBuilder().Build(Model({{0, 0, 100, 0}}, GetParam()), tracing));
    // Run from a drawing of another scale, such as a profile's.
    draft->SetScale(100);
    RecordingTracer tracer{{true, true}, {}};
    ASSERT_TRUE(tracing.RunTracing(tracer.Tracer()));
    ASSERT_EQ(tracer.calls.size(), 2u);
    for (const auto& [vertices, factor] : tracer.calls) {
        EXPECT_EQ(vertices, 2u);
        EXPECT_DOUBLE_EQ(factor, 1000.0 / GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, TracingScales, testing::Values(500, 2000));

TEST_F(TracingDrawing, AGraphFailingAfterOneThatSucceededLeavesTheFlagSet) {
    wl::CTracingModel tracing;
    ASSERT_TRUE(wl::CTracingBuilder().Build(Model({{0, 0, 100, 0}}), tracing));
    RecordingTracer failing{{false, false}, {}};
    EXPECT_TRUE(tracing.RunTracing(failing.Tracer()));
    EXPECT_FALSE(tracing.GetSuccess());
    RecordingTracer mixed{{true, false}, {}};
    EXPECT_TRUE(tracing.RunTracing(mixed.Tracer()));
    EXPECT_TRUE(tracing.GetSuccess());
    RecordingTracer later{{false, false}, {}};
    EXPECT_TRUE(tracing.RunTracing(later.Tracer()));
    EXPECT_TRUE(tracing.GetSuccess());
}

// Fittings at both ends of every section take `pull` drawing units of it each, as the fitting
// choice moves its pipe's ends in: where a section is shorter than both, no pipe is left between
// them, and the user is told where, network by network. Here each network's 0.4 along the jog
// between two turns.
struct FittingPull {
    double pull;
    bool told;
};

class ShortSections : public TracingDrawing, public testing::WithParamInterface<FittingPull> {};

TEST_P(ShortSections, ASectionShorterThanTheFittingsAtItsEndsIsToldOf) {
    wl::CTracingModel tracing;
    ASSERT_TRUE(wl::CTracingBuilder().Build(
        Model({{0, 0, 100, 0}, {100, 0, 100, 0.4}, {100, 0.4, 200, 0.4}}), tracing));
    const double pull = GetParam().pull;
    const auto pullIn = [pull](tracing::CTracingGraph& graph, double) {
        for (auto& [index, edge] : graph.GetEdgesMap4M()) {
            const AcGeVector3d along = (edge.GetEndPoint() - edge.GetStartPoint()).normal();
            edge.SetPipeStart(edge.GetStartPoint() + along * pull);
            edge.SetPipeEnd(edge.GetEndPoint() - along * pull);
        }
        return true;
    };
    platform::ed::clearCommandLine();
    ASSERT_TRUE(tracing.RunTracing(pullIn));
    const std::wstring said = platform::ed::commandLineText();
    for (const std::wstring network : {L"Т1", L"Т2"}) {
        const std::wstring text = L"\nУчасток сети " + network + L" у точки (";
        EXPECT_EQ(said.find(text) != std::wstring::npos, GetParam().told)
            << platform::WideToUtf8(said);
    }
    EXPECT_EQ(said.find(L"короче фитингов на его концах: труба между ними не помещается.") !=
                  std::wstring::npos,
              GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(Pulls, ShortSections,
                         testing::Values(FittingPull{0.1, false}, FittingPull{0.3, true}));

class RealTracing : public tracingtest::RealChoice, public testing::WithParamInterface<int> {};

// The pieces are 12 m along the sloping pipe, whatever the plan's scale: the plan's drawing
// units become metres for the choice and back for the graph.
TEST_P(RealTracing, CutsThePipesInPiecesOfTwelveMetresAlongTheSlope) {
    const int scale = GetParam();
    wl::CTracingModel tracing;
    ASSERT_TRUE(wl::CTracingBuilder().Build(Model({{0, 0, 100, 0}}, scale), tracing));
    // Run from a drawing of another scale, such as a profile's.
    draft->SetScale(100);
    ASSERT_TRUE(tracing.RunTracing());
    EXPECT_TRUE(tracing.GetSuccess());
    const double metresPerUnit = scale / 1000.0;
    const auto metres = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        return std::hypot((b.x - a.x) * metresPerUnit, (b.y - a.y) * metresPerUnit, b.z - a.z);
    };
    // The pipe rises a metre over the 100 units.
    const double slope = std::hypot(100.0 * metresPerUnit, Mark(100.0) - Mark(0.0));
    ASSERT_EQ(tracing.GetGraphs().size(), 2u);
    for (const auto& [name, graph] : tracing.GetGraphs()) {
        SCOPED_TRACE(platform::WideToUtf8(name.GetString()));
        ASSERT_EQ(graph.GetEdgeMap().size(), 1u);
        const std::vector<tracing::LineDevice>& pieces =
            graph.GetEdgeMap().begin()->second.GetLineDevices();
        const auto count = static_cast<std::size_t>(std::ceil(slope / 12.0));
        ASSERT_EQ(pieces.size(), count);
        double laid = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double length = metres(pieces[i].start, pieces[i].end);
            if (i + 1 < count) {
                EXPECT_NEAR(length, 12.0, 1e-9);
            }
            EXPECT_EQ(pieces[i].key, CString(L"Труба;ГОСТ 10704;"));
            laid += length;
        }
        EXPECT_NEAR(laid, slope, 1e-9);
        // The pieces lie on the pipe as the graph holds it, in the plan's units.
        const tracing::CNetEdge& edge = graph.GetEdgeMap().begin()->second;
        EXPECT_TRUE(pieces.front().start.isEqualTo(edge.GetPipeStart()));
        EXPECT_TRUE(pieces.back().end.isEqualTo(edge.GetPipeEnd()));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, RealTracing, testing::Values(500, 1000, 2000));

TEST(TracingModel, NoGraphOrNoScaleRunsNothing) {
    wl::CTracingModel tracing;
    RecordingTracer tracer{{true}, {}};
    tracing.SetScale(500);
    EXPECT_FALSE(tracing.RunTracing(tracer.Tracer()));
    EXPECT_FALSE(tracing.RunTracing());
    tracing.GetGraphs()[L"Т1"];
    tracing.SetScale(0);
    EXPECT_FALSE(tracing.RunTracing(tracer.Tracer()));
    EXPECT_TRUE(tracer.calls.empty());
    EXPECT_FALSE(tracing.GetSuccess());
}

}  // namespace
