// ERASE of every segment of a route of n (n = 2 000, 4 000 and 8 000 short segments on a grid):
// the lines erased as the command erases them, then the Apply at the command's end, which
// takes each erase into the trace collection. The other side is the same erases in a drawing
// with no session. Both must leave no segment before the times are printed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "RatioReport.h"
#include "TraceSegments.h"

namespace {

constexpr int kSizes[] = {2000, 4000, 8000};

std::vector<bench::TraceLine> Grid(int segments) {
    std::vector<bench::TraceLine> lines;
    for (int i = 0; i < segments; ++i) {
        const double x = (i % 100) * 20.0;
        const double y = (i / 100) * 20.0;
        lines.push_back({{x, y, 0}, {x + 10, y + 3, 0}});
    }
    return lines;
}

bool EraseLines(const std::vector<AcDbObjectId>& ids) {
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbEntity> line(id, AcDb::kForWrite);
        if (line.openStatus() != Acad::eOk || line->erase() != Acad::eOk) return false;
    }
    return true;
}

// What the collection holds after the command.
std::size_t EraseAll(bench::TraceRoute& route) {
    if (!EraseLines(route.Ids())) return static_cast<std::size_t>(-1);
    route.Draft().Apply(L"ERASE");
    return route.Segments();
}

// The lines of a drawing with no session, and the erase of each.
std::size_t EraseInBareDrawing(int segments, benchmark::State* state) {
    AcDbDatabase db;
    std::vector<AcDbObjectId> ids;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
        for (const bench::TraceLine& line : Grid(segments)) {
            AcDbObjectPointer<AcDbEntity> entity;
            AcDbEntity* made = new AcDbLine(line.start, line.end);
            entity.acquire(made);
            AcDbObjectId id;
            if (space->appendAcDbEntity(id, entity.object()) != Acad::eOk) break;
            ids.push_back(id);
        }
    }
    if (state != nullptr) state->ResumeTiming();
    const bool erased = EraseLines(ids);
    if (state != nullptr) state->PauseTiming();
    std::size_t left = 0;
    for (const AcDbObjectId& id : ids) left += !id.isErased();
    return erased ? left : static_cast<std::size_t>(-1);
}

void EraseRoute(benchmark::State& state) {
    bench::TimeOnFreshRoutes(
        state, Grid(static_cast<int>(state.range(0))),
        [](bench::TraceRoute& route) { return EraseAll(route) == 0; }, "segments were left");
}

void EraseBare(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (EraseInBareDrawing(static_cast<int>(state.range(0)), &state) != 0)
            state.SkipWithError("lines were left");
        state.ResumeTiming();
    }
}

BENCHMARK(EraseRoute)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(EraseBare)->Apply(kest::bench::AtSizes<kSizes>);

bool NothingLeft() {
    return kest::bench::SameAt(
        {kSizes[0], kSizes[1]},
        [](int segments) {
            bench::TraceRoute route(Grid(segments));
            return route.Segments() == static_cast<std::size_t>(segments) && EraseAll(route) == 0 &&
                   EraseInBareDrawing(segments, nullptr) == 0;
        },
        "segments: a side left something");
}

}  // namespace

int main(int argc, char** argv) {
    return kest::bench::RunBySize(
        argc, argv, NothingLeft,
        {"ERASE of a whole route", "bare erases", "erase", "segments", "EraseRoute", "EraseBare",
         "", "lower bound: the erases alone, no session"},
        kSizes);
}
