/*
 * Spreads sliding supports along a trace segment at the segment's support step, and removes them
 * again. ArrangeSLSupports computes the positions, block and angle first, then matches the
 * supports found on the segment's line to the positions by erasing the surplus, creating what is
 * missing and moving the rest. Supports are found by where they lie, not by an owner, so the
 * segment must still have the line they stand on.
 */
#include "warmline/plan-traces/TraceSLSupports.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/SupportSpans.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

using kest::geometry::CPoint2d;
using Supports = std::vector<CSLSupportCollection::Pointer>;

struct LayingBlock {
    HeatingMainType::LAYING laying;
    const wchar_t* option;
};

// Layings that have no row here get an empty block name, and ArrangeSLSupports then refuses the
// segment.
constexpr LayingBlock kLayingBlocks[] = {
    {HeatingMainType::kLowSupports, L"SLSupportLowBlockName"},
    {HeatingMainType::kHighSupports, L"SLSupportHighBlockName"},
    {HeatingMainType::kAlongWall, L"SLSupportWallBlockName"},
    {HeatingMainType::kTrestle, L"SLSupportBlockName"},
};

AcGePoint2dArray Ends(const CTraceSegmentObject& segment) {
    AcGePoint2d start;
    AcGePoint2d end;
    segment.GetEnds(start, end);
    AcGePoint2dArray ends;
    ends.append(start);
    ends.append(end);
    return ends;
}

// Takes the info by value: the position, block and angle are replaced in the copy, and whatever
// else a standing support's info holds is kept.
SLSupportInfo Placed(SLSupportInfo info, const AcGePoint2d& position, const CString& block,
                     double angle) {
    info.SetPos(kest::cad::ToKest(position));
    info.SetBlockName(block);
    info.SetAngle(angle);
    return info;
}

// Stops at the first failure, with the supports before it already erased.
bool EraseFrom(CSLSupportCollection& collection, const Supports& supports, std::size_t first) {
    for (std::size_t i = first; i < supports.size(); ++i)
        if (!collection.EraseObject(supports[i].get())) return false;
    return true;
}

}  // namespace

bool ComputeSLSupportPositions(const CTraceSegmentObject& segment, AcGePoint2dArray& positions) {
    positions.setLogicalLength(0);
    const CWLDraft* draft = CurrentDraft();
    const double step = segment.GetSupportParams().first;
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (draft == nullptr || !(step > 0.0)) return false;
    const CPoint2d& start = segment.GetSegment().GetStart();
    std::vector<CPoint2d> spans =
        ArrangeSupportsOnSpan(start, segment.GetSegment().GetEnd(), draft->MetersToDrawing(step));
    const auto distance = [&start](const CPoint2d& point) { return (point - start).length(); };
    // All points lie on one straight span, so the distance from the start both orders and
    // identifies them. The sort must come before unique, which drops only adjacent equals.
    std::stable_sort(spans.begin(), spans.end(), [&](const CPoint2d& a, const CPoint2d& b) {
        return distance(a) < distance(b);
    });
    const auto same = std::unique(
        spans.begin(), spans.end(),
        [&](const CPoint2d& a, const CPoint2d& b) { return distance(a) == distance(b); });
    spans.erase(same, spans.end());
    for (const CPoint2d& point : spans) positions.append(kest::cad::ToAcGe(point));
    return true;
}

CString LayingBlockName(HeatingMainType::LAYING laying) {
    for (const LayingBlock& row : kLayingBlocks)
        if (row.laying == laying) return OptionValue<CString>(L"slsupport-opt", row.option);
    return CString();
}

CString GetSLSupportBlockName(const CTraceSegmentObject& segment) {
    return LayingBlockName(segment.GetSegment().GetLaying());
}

// A half turn for supports along a wall on side 0, which ArrangeSLSupports subtracts: a segment
// heading at pi / 2 then gets blocks at -pi / 2.
double GetSLSupportAngleShift(const CTraceSegmentObject& segment) {
    const CHeatMainSegment& record = segment.GetSegment();
    return record.GetLaying() == HeatingMainType::kAlongWall &&
                   record.GetWallSide() == HeatingMainType::kSide0
               ? std::numbers::pi
               : 0.0;
}

double GetSegmentAngle(const CTraceSegmentObject& segment) {
    AcGePoint2d start;
    AcGePoint2d end;
    segment.GetEnds(start, end);
    return (end - start).angle();
}

bool ArrangeSLSupports(CTraceSegmentObject* segment) {
    if (segment == nullptr) return false;
    AcGePoint2dArray positions;
    if (!ComputeSLSupportPositions(*segment, positions)) return false;
    const CString block = GetSLSupportBlockName(*segment);
    CWLDraft* draft = CurrentDraft();
    // Checked before anything is erased, so a segment without a block keeps its standing supports.
    if (block.IsEmpty() || draft == nullptr) return false;
    const double angle = GetSegmentAngle(*segment) - GetSLSupportAngleShift(*segment);
    CSLSupportCollection& collection = draft->GetSLSupportCollection();
    Supports standing;
    collection.FindOnPolyline(Ends(*segment), standing);

    const std::size_t wanted = positions.length();
    // With 2 positions and 5 standing supports, those at indexes 2 to 4 go. With no positions, all
    // found supports go.
    if (wanted < standing.size() && !EraseFrom(collection, standing, wanted)) return false;
    const std::size_t kept = std::min(wanted, standing.size());
    const std::size_t made = wanted - kept;
    for (std::size_t i = 0; i < made; ++i) {
        // New supports take the first positions and the standing ones the rest: with 5 positions
        // and 3 standing, 2 are created at positions 0 and 1, and the 3 move to positions 2 to 4.
        // A failure returns at once and leaves the earlier changes in place.
        SLSupportInfo info = Placed(SLSupportInfo(), positions[i], block, angle);
        if (!collection.CreateSupport(info)) return false;
    }
    for (std::size_t i = 0; i < kept; ++i) {
        CSLSupport& support = *standing[i];
        if (!collection.UpdateInfo(support,
                                   Placed(support.GetInfo(), positions[made + i], block, angle)))
            return false;
    }
    return true;
}

bool EraseTraceSLSupports(CTraceSegmentObject* segment) {
    CWLDraft* draft = CurrentDraft();
    if (segment == nullptr || draft == nullptr) return false;
    CSLSupportCollection& collection = draft->GetSLSupportCollection();
    Supports standing;
    collection.FindOnPolyline(Ends(*segment), standing);
    // True also when no support was found on the line.
    return EraseFrom(collection, standing, 0);
}

}  // namespace wl::plan
