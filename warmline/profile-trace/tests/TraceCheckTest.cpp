// The drawing check of the profile traces: too short, lying over each other, and ends joined
// by eye; each fault one record of the error palette.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plinth/module/GeConversions.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using kest::geometry::CPoint2d;

class TraceChecks : public tracetest::TraceDrawing {
protected:
    TraceChecks() : frame(Draw()) {}

    // A trace whose polyline the check reads at the given drawing points.
    std::shared_ptr<wl::profile::CProfTrace> At(CPoint2d start, CPoint2d end) {
        station += 1;
        auto trace = Create(frame, {station, 108}, {station + 0.5, 108});
        trace->GetSegment()->GetStart4M() = start;
        trace->GetSegment()->GetEnd4M() = end;
        return trace;
    }

    std::vector<std::wstring> Titles() const {
        std::vector<std::wstring> titles;
        for (const auto& error : host.errors) titles.emplace_back(error.title.GetString());
        return titles;
    }

    wl::profile::CProfObject* frame;
    double station = 0;
    wltest::ScopedOption<double> shortest{L"prof-trace-opt", L"min-trace-length", 0.001};
};

const std::wstring kShort = L"Сегмент трассы на профиле очень малой длины";
const std::wstring kOverlap = L"Наложившиеся сегменты трассы на профиле";
const std::wstring kGap = L"Соединение сегментов трассы на профиле без объектной привязки";

TEST_F(TraceChecks, ATooShortTraceWarnsOnceAndNoLengthOffTurnsItOff) {
    const auto tiny = At({0, 0}, {0.0005, 0});
    At({100, 0}, {110, 0});
    Traces().CheckTraces();
    ASSERT_EQ(Titles(), std::vector<std::wstring>{kShort});
    EXPECT_EQ(host.errors[0].id, tiny->getObjectId());
    EXPECT_EQ(host.errors[0].kind, 1);

    host.errors.clear();
    wltest::ScopedOption<double> none(L"prof-trace-opt", L"min-trace-length", 0.0);
    Traces().CheckTraces();
    EXPECT_TRUE(host.errors.empty());
}

// Pieces of one plan segment laid on the profile, each with the plan segment's ends: stored, each
// holds its own polyline's points, as after the drawing's next open, and none lies over another.
TEST_F(TraceChecks, PiecesOfOnePlanSegmentLaidAndStoredDoNotOverlap) {
    const std::pair<CPoint2d, CPoint2d> pieces[] = {
        {{0, 108}, {20, 107.5}}, {{20, 107.5}, {35, 107.2}}, {{35, 107.2}, {45, 107.9}}};
    for (const auto& [from, to] : pieces) {
        auto trace =
            std::make_shared<wl::profile::CProfTrace>(tracetest::Segment({from, to}), true);
        trace->GetSegment()->GetStart4M() = {120, 0};
        trace->GetSegment()->GetEnd4M() = {170, 0};
        trace->SetProfile(frame);
        ASSERT_TRUE(Traces().CreateObject(trace));
        const std::vector<AcGePoint2d> drawn = Vertices(trace->getObjectId());
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(kest::cad::ToAcGe(trace->GetSegment()->GetStart()), drawn[0]);
        EXPECT_EQ(kest::cad::ToAcGe(trace->GetSegment()->GetEnd()), drawn[1]);
    }
    Traces().CheckTraces();
    EXPECT_TRUE(Titles().empty());
}

TEST_F(TraceChecks, OverlapsAreReportedOncePerFirstTraceOverTheSharedPiece) {
    At({0, 10}, {10, 10});
    At({5, 10}, {15, 10});
    At({8, 10}, {20, 10});
    Traces().CheckTraces();
    ASSERT_EQ(Titles(), (std::vector<std::wstring>{kOverlap, kOverlap}));
    const struct {
        double from;
        double to;
    } spans[] = {{5, 10}, {8, 15}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(host.errors[i].kind, 0);
        EXPECT_NEAR(host.errors[i].extents.minPoint().x, spans[i].from, 1e-9);
        EXPECT_NEAR(host.errors[i].extents.maxPoint().x, spans[i].to, 1e-9);
        EXPECT_NEAR(host.errors[i].extents.minPoint().y, 10, 1e-9);
    }
}

TEST_F(TraceChecks, EndsJoinedByEyeGiveOneErrorAtTheEarlierTracesEnd) {
    const struct {
        double gap;
        bool reported;
    } cases[] = {{0.0005, true}, {0.002, false}, {1e-7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        host.errors.clear();
        const auto first = At({0, 50}, {10, 50});
        const auto second = At({10 + c.gap, 50}, {20, 50});
        Traces().CheckTraces();
        ASSERT_EQ(host.errors.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(Titles()[0], kGap);
            EXPECT_NEAR(host.errors[0].extents.minPoint().x, 10, 1e-9);
            EXPECT_NEAR(host.errors[0].extents.maxPoint().y, 50, 1e-9);
        }
        ASSERT_TRUE(Traces().EraseObject(first.get()));
        ASSERT_TRUE(Traces().EraseObject(second.get()));
    }
}

TEST_F(TraceChecks, StartsAndEndsBothJoinedByEyeGiveOneErrorAtTheStart) {
    At({0, 0}, {10, 5});
    At({0.0005, 0}, {10.0005, 5});
    Traces().CheckTraces();
    ASSERT_EQ(Titles(), std::vector<std::wstring>{kGap});
    EXPECT_NEAR(host.errors[0].extents.minPoint().x, 0, 1e-9);
}

// A long run at survey coordinates whose traces are made out of order, each joined by snap to
// the next but for one joined by eye and one lying over the trace before it: only those two
// are reported, over the piece shared and at the gap.
TEST_F(TraceChecks, ALongRunMadeOutOfOrderGivesOnlyItsTwoFaults) {
    constexpr int kTraces = 300;
    constexpr double kEast = 2'500'000.0;
    constexpr double kNorth = 7'000'000.0;
    for (int made = 0; made < kTraces; ++made) {
        const int at = made * 7 % kTraces;
        double from = kEast + 10.0 * at;
        if (at == 40) from += 0.0005;
        if (at == 80) from -= 5.0;
        At({from, kNorth}, {kEast + 10.0 * (at + 1), kNorth});
    }
    Traces().CheckTraces();
    ASSERT_EQ(Titles(), (std::vector<std::wstring>{kOverlap, kGap}));
    EXPECT_NEAR(host.errors[0].extents.minPoint().x, kEast + 795.0, 1e-6);
    EXPECT_NEAR(host.errors[0].extents.maxPoint().x, kEast + 800.0, 1e-6);
    EXPECT_NEAR(host.errors[1].extents.minPoint().x, kEast + 400.0, 0.001);
    EXPECT_NEAR(host.errors[1].extents.minPoint().y, kNorth, 1e-6);
}

}  // namespace
