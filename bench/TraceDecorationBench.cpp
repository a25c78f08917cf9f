// WL_TRACE's decoration of an overground route: a zigzag of n segments on low supports (n = 400,
// 800 and 1 600) with its sliding supports laid out (ten a segment), decorated with the segments'
// ends, the supports and the angle notes. The other side is a plain loop adding the same aligned
// and angular dimensions, marked alike, from leaders and notes worked out from the route's own
// shape: each segment's ends and its supports' positions chained by nearest neighbour, each
// inner vertex's note between its two segments. Both sides' dimensions must match before the
// times are printed.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RatioReport.h"
#include "SupportRoute.h"
#include "platform/db/entities/Dimension.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/module/GeConversions.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/plan-commands/SLSupportArrange.h"
#include "warmline/plan-commands/decoration/DecorationFlags.h"
#include "warmline/plan-commands/decoration/DecorationGeometry.h"
#include "warmline/plan-commands/decoration/TraceDecorator.h"
#include "warmline/plan-nodes/compensator/CompensatorCollection.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-traces/TraceSLSupports.h"
#include "warmline/plan-traces/drop/OverfallCollection.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

namespace bits = wl::plan::decoration;

constexpr int kSizes[] = {400, 800, 1600};
constexpr int kFlags = bits::kSegmentEnds | bits::kSlidingSupports | bits::kAngleNotes;
constexpr const wchar_t* kMark = L"WL_TRACE_DECORATION";

// The route with its supports laid out; the session's documents allow one route at a time.
std::unique_ptr<bench::SupportRoute> LaidRoute(int segments) {
    auto route = std::make_unique<bench::SupportRoute>(segments);
    route->Draft().GetTraceGraph();
    if (!wl::plan::ArrangeSLSupportsFrom(0)) return nullptr;
    return route;
}

wl::plan::CTraceDecorator Decorator(wl::CWLDraft& draft) {
    wl::plan::CTraceDecorator decorator(
        draft.GetTraceCollection(), draft.GetCompensatorCollection(),
        draft.GetFixedSupportCollection(), draft.GetSLSupportCollection(),
        draft.GetOverfallCollection(), draft.GetScale());
    decorator.SetFlags(kFlags);
    return decorator;
}

struct Decoration {
    std::vector<wl::plan::LeaderPair> leaders;
    std::vector<wl::plan::AngleNote> notes;
};

// Worked out from the zigzag itself: each segment between its ends and its own supports, each
// inner vertex between the segment before it and the one after.
Decoration Planned(wl::CWLDraft& draft) {
    Decoration planned;
    const auto& segments = draft.GetTraceCollection().GetObjects();
    for (const auto& segment : segments) {
        AcGePoint2dArray positions;
        wl::plan::ComputeSLSupportPositions(*segment, positions);
        std::vector<AcGePoint2d> points{kest::cad::ToAcGe(segment->GetSegment().GetStart()),
                                        kest::cad::ToAcGe(segment->GetSegment().GetEnd())};
        for (const AcGePoint2d& position : positions) points.push_back(position);
        for (const wl::plan::LeaderPair& pair : wl::plan::ChainByNearest(points))
            if (pair.from.distanceTo(pair.to) >= 1e-6) planned.leaders.push_back(pair);
    }
    for (std::size_t at = 1; at < segments.size(); ++at) {
        const AcGePoint2d vertex = kest::cad::ToAcGe(segments[at]->GetSegment().GetStart());
        for (const wl::plan::AngleNote& note : wl::plan::AngleNotesAt(
                 vertex, {segments[at - 1]->GetSegment(), segments[at]->GetSegment()}))
            planned.notes.push_back(note);
    }
    return planned;
}

// The plain loop: the same dimensions added and marked one after another.
std::vector<AcDbObjectId> AddPlainly(const Decoration& planned) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    std::vector<AcDbObjectId> added;
    const auto add = [&](AcDbEntity* entity) {
        AcDbObjectId id;
        if (cmnAcadDB::addToModelSpace(entity, id, db) != Acad::eOk) return;
        added.push_back(id);
        utlXData::markEntity(id, kMark, CString(L""));
    };
    for (const wl::plan::LeaderPair& pair : planned.leaders) {
        auto* dimension = new AcDbAlignedDimension(AcGePoint3d(pair.from.x, pair.from.y, 0.0),
                                                   AcGePoint3d(pair.to.x, pair.to.y, 0.0),
                                                   AcGePoint3d(pair.to.x, pair.to.y, 0.0));
        dimension->setDatabaseDefaults(db);
        dimension->recomputeDimensionBlock();
        add(dimension);
    }
    for (const wl::plan::AngleNote& note : planned.notes) {
        const auto flat = [](const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); };
        auto* dimension = new AcDb3PointAngularDimension(flat(note.vertex), flat(note.first),
                                                         flat(note.second), flat(note.bisector));
        dimension->setDatabaseDefaults(db);
        dimension->recomputeDimensionBlock();
        add(dimension);
    }
    return added;
}

// The marked dimensions of model space: the aligned ones' ends and the angular ones' centres.
Decoration Drawn(AcDbDatabase* db) {
    Decoration drawn;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    for (const AcDbObjectId& id : space->entityIds()) {
        if (id.isErased()) continue;
        AcDbObjectPointer<AcDbDimension> dimension(id, AcDb::kForRead);
        if (dimension.openStatus() != Acad::eOk) continue;
        if (const auto* aligned = AcDbAlignedDimension::cast(dimension.object())) {
            const AcGePoint3d a = aligned->xLine1Point();
            const AcGePoint3d b = aligned->xLine2Point();
            drawn.leaders.push_back({{a.x, a.y}, {b.x, b.y}});
        } else if (const auto* angular = AcDb3PointAngularDimension::cast(dimension.object())) {
            const AcGePoint3d c = angular->centerPoint();
            drawn.notes.push_back({{c.x, c.y}, {}, {}, {}, angular->measurement()});
        }
    }
    return drawn;
}

bool SameDecoration(const Decoration& drawn, const Decoration& planned) {
    if (drawn.leaders.size() != planned.leaders.size() ||
        drawn.notes.size() != planned.notes.size())
        return false;
    for (std::size_t at = 0; at < drawn.leaders.size(); ++at)
        if (!drawn.leaders[at].from.isEqualTo(planned.leaders[at].from) ||
            !drawn.leaders[at].to.isEqualTo(planned.leaders[at].to))
            return false;
    for (std::size_t at = 0; at < drawn.notes.size(); ++at)
        if (!drawn.notes[at].vertex.isEqualTo(planned.notes[at].vertex) ||
            std::abs(drawn.notes[at].angle - planned.notes[at].angle) > 1e-9)
            return false;
    return true;
}

void Decorate(benchmark::State& state) {
    const auto route = LaidRoute(static_cast<int>(state.range(0)));
    if (route == nullptr) {
        state.SkipWithError("the supports were not laid out");
        return;
    }
    for (auto _ : state) {
        wl::plan::CTraceDecorator decorator = Decorator(route->Draft());
        if (!decorator.Decorate()) state.SkipWithError("the decoration failed");
    }
    state.counters["supports"] =
        static_cast<double>(route->Draft().GetSLSupportCollection().GetCount());
}

void PlainDimensions(benchmark::State& state) {
    const auto route = LaidRoute(static_cast<int>(state.range(0)));
    if (route == nullptr) {
        state.SkipWithError("the supports were not laid out");
        return;
    }
    std::vector<AcDbObjectId> added;
    for (auto _ : state) {
        AcDbObjectIdArray old;
        for (const AcDbObjectId& id : added) old.append(id);
        cmnAcadDB::EraseEntitys(old);
        added = AddPlainly(Planned(route->Draft()));
    }
}

BENCHMARK(Decorate)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(PlainDimensions)->Apply(kest::bench::AtSizes<kSizes>);

bool SameDimensions() {
    return kest::bench::SameAt(
        {kSizes[0], kSizes[1]},
        [](int segments) {
            const auto route = LaidRoute(segments);
            if (route == nullptr) return false;
            wl::plan::CTraceDecorator decorator = Decorator(route->Draft());
            const Decoration planned = Planned(route->Draft());
            return decorator.Decorate() &&
                   planned.notes.size() == static_cast<std::size_t>(segments - 1) &&
                   SameDecoration(Drawn(route->Database()), planned);
        },
        "segments: the decoration and the plain loop differ");
}

}  // namespace

int main(int argc, char** argv) {
    return kest::bench::RunBySize(
        argc, argv, SameDimensions,
        {"WL_TRACE's decoration of an overground route", "plain loop", "decoration", "segments",
         "Decorate", "PlainDimensions", "", "lower bound: the dimensions alone"},
        kSizes);
}
