#include <gtest/gtest.h>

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
