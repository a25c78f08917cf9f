/*
 * Builds a segment's channel outline from the current draft and keeps the segment's stored channel
 * in step with it. UpdateTraceCanal collects the corners of both ends, orders them into a ring,
 * erases other segments' channels at the same place and then creates or updates the segment's own.
 * Outlines of neighbouring segments are not recomputed here, although their corners depend on this
 * segment too.
 */
#include "warmline/plan-traces/TraceCanal.h"

#include <vector>

#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/CompanionGeometry.h"
#include "warmline/plan-traces/CompanionUpdate.h"
#include "warmline/plan-traces/canal/CanalCollection.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

double WallOffset() { return OptionValue<double>(L"canal-opt", L"canalwall-offset"); }

}  // namespace

void GetCanalWallCorner(const AcGePoint2d& vertex, const AcGeVector2d& first,
                        const AcGeVector2d& second, AcGePoint2d& corner, bool swap) {
    corner = CanalWallCorner(vertex, first, second, WallOffset(), swap);
}

void GetCanalEndCorners(CTraceSegmentObject* segment, AcGePoint2dArray& corners, bool start) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr || segment == nullptr) return;
    AcGePoint2d first;
    AcGePoint2d last;
    segment->GetEnds(first, last);
    const AcGePoint2d& end = start ? first : last;
    const AcGePoint2d& other = start ? last : first;
    std::vector<AcGeVector2d> neighbours;
    for (const auto& trace : draft->GetTraceCollection().GetObjects()) {
        // The segment itself would otherwise count as its own neighbour, and segments outside a
        // channel have no walls to join.
        if (trace.get() == segment || !trace->IsInChannel()) continue;
        AcGePoint2d a;
        AcGePoint2d b;
        trace->GetEnds(a, b);
        AcGeVector2d leaving;
        if (LeavingDirection(end, a, b, leaving)) neighbours.push_back(leaving);
    }
    // Both the inward direction and the neighbours' directions point away from the end, as the
    // turn and the bisector require.
    AppendEndCorners(end, other - end, neighbours, WallOffset(), corners);
}

void GetTraceCanalOutline(CTraceSegmentObject* segment, AcGePoint2dArray& outline) {
    if (segment == nullptr) return;
    AcGePoint2dArray corners;
    GetCanalEndCorners(segment, corners, false);
    GetCanalEndCorners(segment, corners, true);
    AcGePoint2d start;
    AcGePoint2d end;
    segment->GetEnds(start, end);
    AppendOrderedAboutMiddle(corners, start, end, outline);
}

bool EraseCoincidingCanals(const AcGePoint2dArray& outline, const AcDbObjectId& owner,
                           CCanalCollection& canals) {
    return EraseCoinciding(canals, owner, [&outline](const CCanal& canal) {
        // AllPointsAmong holds for an empty outline, so without the first test a channel with no
        // points would be erased as coinciding.
        return !canal.GetOutline().isEmpty() && AllPointsAmong(canal.GetOutline(), outline);
    });
}

bool UpdateTraceCanal(CTraceSegmentObject* segment) {
    if (segment == nullptr) return false;
    AcGePoint2dArray outline;
    GetTraceCanalOutline(segment, outline);
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return false;
    CCanalCollection& canals = draft->GetCanalCollection();
    const bool othersErased = EraseCoincidingCanals(outline, segment->getObjectId(), canals);
    // ReplaceCompanion stands first so that it runs even when a coinciding channel could not be
    // erased; that failure still makes the result false.
    return ReplaceCompanion(canals, *segment, outline) && othersErased;
}

bool EraseTraceCanals(CTraceSegmentObject* segment) {
    CWLDraft* draft = CurrentDraft();
    return segment != nullptr && draft != nullptr &&
           EraseCompanions(draft->GetCanalCollection(), *segment);
}

}  // namespace wl::plan
