#include <gtest/gtest.h>

#include <cmath>

#include "bom/catalogue/Catalogue.h"
#include "bom/tracing/CalcParamHolder.h"
#include "bom/tracing/TracingBinding.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "warmline/plan-commands/tests/MarkKeys.h"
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

// The fitting choice itself over the host's rules and catalogue: the pipes' rule cuts every
// section into 12 m pieces, laid out in the model drawing's units.
class RealTracing : public TracingDrawing, public testing::WithParamInterface<int> {
protected:
    RealTracing() {
        kest::testing::WriteBytes(
            folder / "instructions.xml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<devices><device name=\"Общий\">"
            "<gost val=\"Общий\"><param name=\"НаружныйД\" instruction=\"[Dн]\"/>"
            "<param name=\"УсловныйД\" instruction=\"[Ду]\"/>"
            "<param name=\"Длинна\" instruction=\"[L]\"/></gost></device></devices>\n");
        EXPECT_TRUE(instructions.Load(CString(folder.Wide("instructions.xml"))));
        tracing::InitSpecDLLTracing(&instructions);
        kest::testing::WriteBytes(
            folder / "rules.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tracing><system pipe=\"ГОСТ 10704\">"
            "<line><device name=\"Труба\" gost=\"ГОСТ 10704\"/></line></system></tracing>\n");
        EXPECT_TRUE(rules.Load(CString(folder.Wide("rules.xml"))));
        host.systemRules = &rules;
        host.catalogue = &catalogue;
    }
    ~RealTracing() override { tracing::UnInitSpecDllTracing(); }

    tracing::CCalcParamHolder instructions;
    tracing::CSystemRulesHolder rules;
    CCatalogue catalogue;
    const cataloguetest::MarkKeys keys;
};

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

INSTANTIATE_TEST_SUITE_P(Scales, RealTracing, testing::Values(500, 2000));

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
