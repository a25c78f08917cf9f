// The section marks of a route of n segments (n = 500, 1 000 and 2 000), every mark turned
// over as a ROTATE of them all turns them, then the Apply at the command's end, which finds
// each mark's segment, snaps the mark and stores the segment's new direction. The other side
// is the same turns in a drawing with no session and each mark's segment found in a hash of
// the marks' links: a lower bound. Every segment must have taken its mark's direction before
// the times are printed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "RatioReport.h"
#include "TraceSegments.h"
#include "platform/db/entities/Text.h"
#include "platform/rx/DynamicLinker.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"

namespace {

constexpr int kSizes[] = {500, 1000, 2000};
// Past the half turn, so that every mark snaps to the opposite of its segment's direction.
constexpr double kTurn = 100.0 * std::numbers::pi / 180.0;

std::vector<bench::TraceLine> Zigzag(int segments) {
    std::vector<bench::TraceLine> lines;
    const auto vertex = [](int i) { return AcGePoint3d(i * 30.0, (i % 2) * 20.0, 0.0); };
    for (int i = 0; i < segments; ++i) lines.push_back({vertex(i), vertex(i + 1)});
    return lines;
}

// The route with a numbered mark on every segment, watched as a command's end leaves them.
std::unique_ptr<bench::TraceRoute> MarkedRoute(int segments) {
    auto route = std::make_unique<bench::TraceRoute>(Zigzag(segments));
    wl::CWLDraft& draft = route->Draft();
    for (const auto& segment : draft.GetTraceCollection().GetObjects()) {
        segment->SetSectionNumber(L"1");
        segment->SetShowSection(true);
        draft.GetTraceCollection().UpdateObject(segment.get());
    }
    draft.Apply(L"");
    return route;
}

AcDbObjectIdArray Marks(wl::CWLDraft& draft) {
    AcDbObjectIdArray marks;
    draft.GetTraceCollection().GetSectionMarkIds(marks);
    return marks;
}

bool TurnAll(const AcDbObjectIdArray& marks) {
    for (const AcDbObjectId& id : marks) {
        AcDbObjectPointer<AcDbText> mark(id, AcDb::kForWrite);
        if (mark.openStatus() != Acad::eOk ||
            mark->setRotation(mark->rotation() + kTurn) != Acad::eOk)
            return false;
    }
    return true;
}

// Segments that took their mark's new direction.
int TurnAndApply(bench::TraceRoute& route, const AcDbObjectIdArray& marks) {
    if (!TurnAll(marks)) return -1;
    route.Draft().Apply(L"ROTATE");
    int turned = 0;
    for (const auto& segment : route.Draft().GetTraceCollection().GetObjects())
        if (!segment->GetSegment().GetSectionDir()) ++turned;
    return turned;
}

// Texts linked to lines in a drawing with no session; the turns and each text's line found
// by its handle. The lines found.
int TurnInBareDrawing(int segments, benchmark::State* state) {
    AcDbDatabase db;
    AcDbObjectIdArray marks;
    std::unordered_map<Adesk::UInt64, AcDbObjectId> owners;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
        for (const bench::TraceLine& line : Zigzag(segments)) {
            AcDbObjectPointer<AcDbEntity> owner;
            AcDbEntity* made = new AcDbLine(line.start, line.end);
            owner.acquire(made);
            AcDbObjectId ownerId;
            AcDbObjectId markId;
            if (space->appendAcDbEntity(ownerId, owner.object()) != Acad::eOk) break;
            AcDbObjectPointer<AcDbEntity> mark;
            made = new AcDbText(line.start, L"1", AcDbObjectId::kNull, 2.5, 0.0);
            mark.acquire(made);
            if (space->appendAcDbEntity(markId, mark.object()) != Acad::eOk) break;
            marks.append(markId);
            owners.emplace(markId.handle().value(), ownerId);
        }
    }
    if (state != nullptr) state->ResumeTiming();
    int found = 0;
    if (TurnAll(marks))
        for (const AcDbObjectId& mark : marks) found += owners.contains(mark.handle().value());
    if (state != nullptr) state->PauseTiming();
    return found;
}

void MarksTurned(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto route = MarkedRoute(segments);
        const AcDbObjectIdArray marks = Marks(route->Draft());
        state.ResumeTiming();
        if (TurnAndApply(*route, marks) != segments) state.SkipWithError("a segment kept its way");
        state.PauseTiming();
        route.reset();
        state.ResumeTiming();
    }
    state.counters["segments"] = segments;
}

void BareMarksTurned(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        if (TurnInBareDrawing(segments, &state) != segments)
            state.SkipWithError("a text without its line");
        state.ResumeTiming();
    }
}

BENCHMARK(MarksTurned)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(BareMarksTurned)->Apply(kest::bench::AtSizes<kSizes>);

// Every segment has its mark and takes its turn, or the times mean nothing.
bool EveryMarkTurnsItsSegment() {
    for (const int segments : kSizes) {
        auto route = MarkedRoute(segments);
        const AcDbObjectIdArray marks = Marks(route->Draft());
        if (marks.length() != segments || TurnAndApply(*route, marks) != segments ||
            TurnInBareDrawing(segments, nullptr) != segments) {
            std::fprintf(stderr, "%d segments: a mark is missing or did not turn its segment\n",
                         segments);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The marks' class is the section mark module's; a mark stands on a segment above 20 m.
    if (!acrxLoadModule(L"KestSection.dbx", false)) return 1;
    wl::OptionValue<double>(L"trace-section", L"min-length") = 20.0;
    return kest::bench::RunBySize(
        argc, argv, EveryMarkTurnsItsSegment,
        {"Section marks turned over", "bare drawing", "ROTATE of all marks", "segments",
         "MarksTurned", "BareMarksTurned", "", "lower bound: the turns and a hash of the links"},
        kSizes);
}
