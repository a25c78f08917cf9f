// The trace collection keeping the route clean: the Apply after one MOVE among 5 000 trace
// segments (the moved one read again and tested against every other for a crossing), against
// a plain walk that tests the same segment against every other; and the merge pass over 500,
// 1 000 and 2 000 collinear segments laid end to end, against shapely's linemerge of the same
// segments run as a process of its own. Each side's result is compared before the times are
// printed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RatioReport.h"
#include "SessionBenchHost.h"
#include "TraceSegments.h"
#include "core/xdata/ParamXData.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/DocManager.h"
#include "platform/ge/LinearEnt2d.h"
#include "platform/ge/Matrix3d.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"
#include "warmline/shell/LogFile.h"

namespace {

constexpr int kSpread = 5000;
constexpr int kCollinear[] = {500, 1000, 2000};

struct Line {
    AcGePoint2d start;
    AcGePoint2d end;
};

// Short oblique segments on a grid, none touching another.
std::vector<Line> Spread() {
    std::vector<Line> lines;
    for (int i = 0; i < kSpread; ++i) {
        const double x = (i % 100) * 20.0;
        const double y = (i / 100) * 20.0;
        lines.push_back({{x, y}, {x + 10, y + 3}});
    }
    return lines;
}

std::vector<Line> Collinear(int segments) {
    std::vector<Line> lines;
    for (int i = 0; i < segments; ++i) lines.push_back({{i * 10.0, 0}, {i * 10.0 + 10, 0}});
    return lines;
}

// The lines as trace segments of a drawing with its session loaded.
std::unique_ptr<bench::TraceRoute> Route(const std::vector<Line>& lines) {
    std::vector<bench::TraceLine> laid;
    for (const Line& line : lines)
        laid.push_back({{line.start.x, line.start.y, 0}, {line.end.x, line.end.y, 0}});
    return std::make_unique<bench::TraceRoute>(laid);
}

void ApplyAfterOneMove(benchmark::State& state) {
    const auto route = Route(Spread());
    const AcDbObjectId moved = route->Ids()[kSpread / 2];
    double shift = 1.0;
    for (auto _ : state) {
        {
            AcDbObjectPointer<AcDbEntity> line(moved, AcDb::kForWrite);
            line->transformBy(AcGeMatrix3d::translation(AcGeVector3d(shift, 0, 0)));
        }
        shift = -shift;
        route->Draft().Apply(L"MOVE");
    }
    state.counters["segments"] = static_cast<double>(route->Segments());
}

// The same test of the moved segment against every other, with nothing to store.
void PlainWalk(benchmark::State& state) {
    const std::vector<Line> lines = Spread();
    const Line& moved = lines[kSpread / 2];
    int crossings = 0;
    for (auto _ : state) {
        crossings = 0;
        const AcGeLineSeg2d line(moved.start, moved.end);
        for (const Line& other : lines) {
            AcGePoint2d at;
            if (&other != &moved && line.intersectWith(AcGeLineSeg2d(other.start, other.end), at))
                ++crossings;
        }
        benchmark::DoNotOptimize(crossings);
    }
    state.counters["segments"] = kSpread + crossings;
}

void MergePass(benchmark::State& state) {
    std::size_t left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto route = Route(Collinear(static_cast<int>(state.range(0))));
        // A change recorded, as a command's edit leaves it.
        route->Draft().GetTraceCollection().RecordModified(route->Ids().front());
        state.ResumeTiming();
        route->Draft().Apply(L"MOVE");
        state.PauseTiming();
        left = route->Segments();
        route.reset();
        state.ResumeTiming();
    }
    state.counters["segments"] = static_cast<double>(left);
}

void ShapelyMerge(benchmark::State& state) {
    const kest::testing::TempFolder folder;
    const std::string file = (folder.Path() / "segments.f64").string();
    {
        std::ofstream out(file, std::ios::binary);
        for (const Line& line : Collinear(static_cast<int>(state.range(0)))) {
            const double ends[] = {line.start.x, line.start.y, line.end.x, line.end.y};
            out.write(reinterpret_cast<const char*>(ends), sizeof ends);
        }
    }
    int left = 0;
    for (auto _ : state) {
        const auto peer = kest::testing::RunProgram(
            {"/usr/bin/python3", KEST_TRACE_MERGE_PEER, file}, std::chrono::seconds(600));
        double seconds = 0.0;
        if (peer.exitCode != 0 ||
            std::sscanf(peer.output.c_str(), "%lf %d", &seconds, &left) != 2) {
            state.SkipWithError("shapely did not merge the segments");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["segments"] = left;
}

BENCHMARK(ApplyAfterOneMove)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(MergePass)->Apply(kest::bench::AtSizes<kCollinear>)->Iterations(3);
BENCHMARK(ShapelyMerge)->Apply(kest::bench::AtSizes<kCollinear>)->Iterations(3)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    const auto same = [&collector](const std::string& ours, const std::string& peer) {
        return collector.Counter(ours, "segments") == collector.Counter(peer, "segments");
    };
    bool agree = same("ApplyAfterOneMove", "PlainWalk");
    for (const int size : kCollinear) {
        const std::string at = "/" + std::to_string(size) + "/iterations:3";
        agree = agree && same("MergePass" + at, "ShapelyMerge" + at + "/manual_time");
    }
    if (!agree) {
        std::fprintf(stderr, "the sides disagree on the segments left\n");
        return 1;
    }
    kest::bench::PrintRatios(
        "The trace collection's cleaning", "ms", "peer",
        {{"Apply after one MOVE among 5 000", collector.Time("ApplyAfterOneMove"),
          collector.Time("PlainWalk"), "plain walk of the crossings, nothing stored"}});
    kest::bench::PrintBySize(
        collector,
        {"The merge pass over collinear segments", "shapely", "merge pass", "segments", "MergePass",
         "ShapelyMerge", "/iterations:3/manual_time", "shapely linemerge", "/iterations:3"},
        kCollinear);
    benchmark::Shutdown();
    return 0;
}
