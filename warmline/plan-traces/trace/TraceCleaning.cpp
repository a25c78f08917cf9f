// How the trace collection keeps the route clean: splits at crossings and merges of
// segments that continue each other.

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/ed/CommandLine.h"
#include "platform/ge/LinearEnt2d.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/plan-traces/trace/TraceProfileMarks.h"
#include "warmline/shell/PointHelpers.h"

namespace wl::plan {

namespace {

constexpr double kEndTolerance = 1e-6;
constexpr double kAngleTolerance = 1e-6;
constexpr double kPi = 3.14159265358979323846;

// Whether two segments' boxes lie apart by more than a crossing's slack and the end
// tolerance: such segments cannot meet, and the test costs far less than making their lines.
bool BoxesApart(const AcGePoint2d& a0, const AcGePoint2d& a1, const AcGePoint2d& b0,
                const AcGePoint2d& b1) {
    const double magnitude =
        std::max({std::fabs(a0.x), std::fabs(a0.y), std::fabs(a1.x), std::fabs(a1.y),
                  std::fabs(b0.x), std::fabs(b0.y), std::fabs(b1.x), std::fabs(b1.y)});
    const double slack = CrossingSlack(magnitude) + kEndTolerance;
    return std::max(a0.x, a1.x) + slack < std::min(b0.x, b1.x) ||
           std::max(b0.x, b1.x) + slack < std::min(a0.x, a1.x) ||
           std::max(a0.y, a1.y) + slack < std::min(b0.y, b1.y) ||
           std::max(b0.y, b1.y) + slack < std::min(a0.y, a1.y);
}

// Farther than the tolerance from both ends of the line.
bool IsInMiddle(const AcGeLineSeg2d& line, const AcGePoint2d& point) {
    return point.distanceTo(line.startPoint()) > kEndTolerance &&
           point.distanceTo(line.endPoint()) > kEndTolerance;
}

// The two run the same way or opposite ways.
bool IsStraightOn(const CTraceSegmentObject& a, const CTraceSegmentObject& b) {
    AcGePoint2d aStart, aEnd, bStart, bEnd;
    a.GetEnds(aStart, aEnd);
    b.GetEnds(bStart, bEnd);
    const double angle = (aEnd - aStart).angleTo(bEnd - bStart);
    return angle <= kAngleTolerance || std::fabs(angle - kPi) <= kAngleTolerance;
}

// The run from the segment's far end to the neighbour's far end, in the segment's order
// where the joint allows.
CHeatMainSegment MergedRecord(const CHeatMainSegment& s, const CHeatMainSegment& u) {
    CHeatMainSegment merged = s;
    if (IsEqualPoint(s.GetEnd(), u.GetStart()) || IsEqualPoint(s.GetEnd(), u.GetEnd())) {
        merged.GetEnd4M() = IsEqualPoint(s.GetEnd(), u.GetStart()) ? u.GetEnd() : u.GetStart();
    } else if (IsEqualPoint(u.GetEnd(), s.GetStart())) {
        merged.GetStart4M() = u.GetStart();
    } else {
        merged.GetStart4M() = s.GetEnd();
        merged.GetEnd4M() = u.GetEnd();
    }
    merged.GetProfIdentMap4M() = MergeProfileMarks(s, u);
    return merged;
}

}  // namespace

void CTraceCollection::SplitAtCrossings(const AcDbObjectId& id) {
    const Pointer segment = FindPointer(id);
    if (segment == nullptr) return;
    AcGePoint2d start, end;
    segment->GetEnds(start, end);
    const AcGeLineSeg2d line(start, end);
    // An end within the end tolerance of another segment meets it: a branch typed in a turned
    // system stops a rounding short of its trunk and would otherwise stand apart from it.
    AcGeTol meeting;
    meeting.setEqualPoint(kEndTolerance);
    // One point per segment and pass, the later one winning.
    std::map<AcDbObjectId, AcGePoint2d> splits;
    for (const std::size_t position : PositionsAbout(start, end, kEndTolerance)) {
        const Pointer& other = m_objects[position];
        if (other == segment) continue;
        AcGePoint2d otherStart, otherEnd;
        other->GetEnds(otherStart, otherEnd);
        if (BoxesApart(start, end, otherStart, otherEnd)) continue;
        const AcGeLineSeg2d otherLine(otherStart, otherEnd);
        AcGePoint2d crossing;
        if (!line.intersectWith(otherLine, crossing, meeting)) continue;
        if (IsInMiddle(otherLine, crossing))
            splits[other->getObjectId()] = crossing;
        else if (IsInMiddle(line, crossing))
            splits[id] = crossing;
    }
    bool teeMade = false;
    for (const auto& [splitId, point] : splits)
        if (Split(splitId, point) && splitId != id) teeMade = true;
    // Its channel was drawn before the other was split: it is drawn again with the junction.
    if (teeMade && Find(id)) {
        GetCurrent()->SetChanged(true);
        UpdateObject(GetCurrent());
    }
    Find(id);
}

bool CTraceCollection::Split(const AcDbObjectId& id, const AcGePoint2d& point) {
    const Pointer first = FindPointer(id);
    if (first == nullptr) return false;
    CHeatMainSegment head = first->GetSegment();
    CHeatMainSegment tail = first->GetSegment();
    ToGeomPoint(point, head.GetEnd4M());
    ToGeomPoint(point, tail.GetStart4M());
    SplitProfileMarks(first->GetSegment().GetProfIdentMap(), head.GetProfIdentMap4M(),
                      tail.GetProfIdentMap4M());

    // The second piece comes first, so that a failed shortening loses no stretch. Its
    // channel and drainage wait until the first piece no longer lies under it.
    const auto second = std::make_shared<CTraceSegmentObject>(tail);
    second->SetSupportParams(first->GetSupportParams());
    second->SetChanged(false);
    if (!CreateObject(second)) return false;
    AttachOwn(second->getObjectId());

    const CTraceSegmentObject whole = *first;
    first->GetSegment() = head;
    first->SetChanged(true);
    if (!UpdateObject(first.get())) {
        *first = whole;
        UpdateObject(first.get());
        EraseObject(second.get());
        return false;
    }
    second->SetChanged(true);
    return UpdateObject(second.get());
}

std::vector<std::size_t> CTraceCollection::PositionsAbout(const AcGePoint2d& a,
                                                          const AcGePoint2d& b,
                                                          double margin) const {
    m_boxes.CatchUp(m_objects);
    std::vector<std::size_t> positions;
    for (const CTraceSegmentObject* segment : m_boxes.Meeting(a, b, margin))
        if (const std::size_t at = m_objects.PositionOf(segment->getObjectId());
            at != Objects::npos && m_objects[at].get() == segment)
            positions.push_back(at);
    std::sort(positions.begin(), positions.end());
    return positions;
}

CTraceCollection::Pointer CTraceCollection::SingleNeighbourAt(const Pointer& segment,
                                                              const AcGePoint2d& point) const {
    Pointer single;
    for (const std::size_t near : PositionsAbout(point, point)) {
        const Pointer& other = m_objects[near];
        if (other == segment || !other->ContainsPoint(point)) continue;
        if (single != nullptr) return nullptr;
        single = other;
    }
    if (single == nullptr || !IsStraightOn(*segment, *single) ||
        single->GetSegment().GetLaying() != segment->GetSegment().GetLaying())
        return nullptr;
    // Only a joint of two ends: an overlap is the check's to report, not a merge.
    AcGePoint2d start, end;
    single->GetEnds(start, end);
    if (!IsEqualPoint(start, point) && !IsEqualPoint(end, point)) return nullptr;
    // Nor two that lie over each other from the joint on, as a copy in place does: their merged
    // run would shrink to the stretch beyond them both, or to nothing.
    AcGePoint2d ownStart, ownEnd;
    segment->GetEnds(ownStart, ownEnd);
    const AcGePoint2d& singleFar = IsEqualPoint(start, point) ? end : start;
    const AcGePoint2d& ownFar = IsEqualPoint(ownStart, point) ? ownEnd : ownStart;
    if (segment->ContainsPoint(singleFar) || single->ContainsPoint(ownFar)) return nullptr;
    return single;
}

bool CTraceCollection::MergePass() {
    // The scan starts again after each merge, but not before the first segment whose answer
    // the merge may have changed: the earlier ones found no neighbour, and only a segment
    // with an end on the two merged can find another now.
    for (std::size_t from = 0;;) {
        Pointer segment, neighbour;
        std::size_t at = from;
        for (; at < m_objects.size() && neighbour == nullptr; ++at) {
            segment = m_objects[at];
            AcGePoint2d start, end;
            segment->GetEnds(start, end);
            neighbour = SingleNeighbourAt(segment, start);
            if (neighbour == nullptr) neighbour = SingleNeighbourAt(segment, end);
        }
        if (neighbour == nullptr) return true;
        const std::size_t merged = at - 1;
        const Pointer survivor = Merge(segment, neighbour);
        if (survivor == nullptr) {
            acutPrintf(L"\nНе удалось объеденить участки!");
            return false;
        }
        AcGePoint2d start, end;
        survivor->GetEnds(start, end);
        const std::vector<std::size_t> about =
            PositionsAbout(start, end, survivor->GetSegment().GetPointReach());
        from = about.empty() ? merged : std::min(merged, about.front());
    }
}

CTraceCollection::Pointer CTraceCollection::Merge(const Pointer& segment,
                                                  const Pointer& neighbour) {
    const CHeatMainSegment merged = MergedRecord(segment->GetSegment(), neighbour->GetSegment());
    const bool segmentSurvives = segment->getHandle() < neighbour->getHandle();
    const Pointer survivor = segmentSurvives ? segment : neighbour;
    const Pointer erased = segmentSurvives ? neighbour : segment;

    // The whole run is written before the other line goes, so that a failure loses nothing.
    const CTraceSegmentObject before = *survivor;
    survivor->GetSegment() = merged;
    survivor->SetChanged(false);
    if (!UpdateObject(survivor.get())) {
        *survivor = before;
        UpdateObject(survivor.get());
        return nullptr;
    }
    if (!EraseObject(erased.get())) {
        *survivor = before;
        survivor->SetChanged(false);
        UpdateObject(survivor.get());
        return nullptr;
    }
    survivor->SetChanged(true);
    GetTraceDriver().SetCurrentId(survivor->getObjectId());
    return UpdateObject(survivor.get()) ? survivor : nullptr;
}

}  // namespace wl::plan
