/*
 * Keeps the sliding supports of a drawing, numbers new ones and finds or moves those lying on a
 * line. Two caches are kept beside m_objects: m_greatest, the highest number in the markings, and
 * m_places, which narrows searches by x. Both are filled on demand, so methods that change
 * supports must update or drop them. A search first lets m_places catch up, then tests the
 * candidates against the line itself.
 */
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"

#include <algorithm>
#include <limits>

#include "model/network/graph/TraceGraph.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/slsupport/SLSupportDlg.h"
#include "warmline/plan-nodes/slsupport/SLSupportDriver.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// A support farther off the line's box than the line's tolerance cannot lie on it.
struct Box {
    // Grows from an inverted box, low at the largest double and high at the lowest, so the first
    // point sets both corners. Without points it stays inverted and Holds refuses every point.
    explicit Box(const AcGePoint2dArray& points) {
        for (const AcGePoint2d& point : points) {
            low.set(std::min(low.x, point.x), std::min(low.y, point.y));
            high.set(std::max(high.x, point.x), std::max(high.y, point.y));
        }
    }
    // The tolerance widens each side: with a right edge at x = 10, a point at 10.0000005 passes
    // and one at 10.1 does not.
    bool Holds(const AcGePoint2d& point) const {
        return point.x >= low.x - kTolerance && point.x <= high.x + kTolerance &&
               point.y >= low.y - kTolerance && point.y <= high.y + kTolerance;
    }

    static constexpr double kTolerance = 1e-6;
    AcGePoint2d low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    AcGePoint2d high{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
};

int NumberOf(const CSLSupport& support) { return GetNumberFromName(support.GetInfo().GetName()); }

}  // namespace

CSLSupportCollection::CSLSupportCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CSLSupportDriver) {}

// Counts once and remembers the result until a change resets it. Numbers 3 and 12 give 12; with no
// supports or no digits the result is 0, so numbering starts at 1.
int CSLSupportCollection::GetMaxNumber() const {
    if (!m_greatest) {
        int greatest = 0;
        for (const Pointer& support : m_objects) greatest = std::max(greatest, NumberOf(*support));
        m_greatest = greatest;
    }
    return *m_greatest;
}

bool CSLSupportCollection::CreateSupport(SLSupportInfo& info) {
    CString name;
    name.Format(L"%s%d",
                static_cast<const wchar_t*>(OptionValue<CString>(L"slsupport-opt", L"note-prefix")),
                GetMaxNumber() + 1);
    // The caller's record gets the new marking before the creation and keeps it even when that
    // fails.
    info.SetName(name);
    if (!CreatePoint(info)) return false;
    // Tested again because creating the point may have changed the cached maximum; an empty cache
    // is left for the next count.
    if (m_greatest) m_greatest = std::max(*m_greatest, GetNumberFromName(name));
    return true;
}

bool CSLSupportCollection::EditInfo(SLSupportInfo& info) { return ShowSLSupportDlg(*this, info); }

bool CSLSupportCollection::EditSupport(const AcDbObjectId& id) {
    CWLDraft* draft = CurrentDraft();
    // The support is refreshed from its entity before the dialog shows it, and Find has to succeed
    // before GetCurrent is used.
    if (draft == nullptr || !UpdateData(id) || !Find(id)) return false;
    CSLSupport* support = GetCurrent();
    SLSupportInfo info = support->GetInfo();
    // Cancelling still returns true, since the entity was a support and the edit was handled. The
    // dialog worked on a copy, so the held record is unchanged.
    if (!EditInfo(info)) return true;
    // After OK the support is turned along its trace again; where no direction is found, the angle
    // in the record stays.
    kest::geometry::CVector2d direction;
    if (const CTraceGraph* graph = draft->GetTraceGraph();
        graph != nullptr && graph->GetDirection(info.GetPos(), direction))
        info.SetAngle(direction.angle());
    return UpdateInfo(*support, info);
}

bool CSLSupportCollection::FindOnPolyline(const AcGePoint2dArray& points,
                                          std::vector<Pointer>& found) const {
    const geometry::polyline2d line(points);
    const Box box(points);
    // Within returns positions in m_objects, so the index must match the list before it is asked.
    m_places.CatchUp(m_objects);
    for (const std::size_t position :
         m_places.Within(box.low.x - Box::kTolerance, box.high.x + Box::kTolerance)) {
        const Pointer& support = m_objects[position];
        const AcGePoint2dArray& at = support->GetInsertPositions();
        // Cheapest test first: the index has compared x alone, the box adds y, and IsObjectOnLine
        // then decides. A support without an insert position is passed over.
        if (!at.isEmpty() && box.Holds(at[0]) && support->IsObjectOnLine(line))
            found.push_back(support);
    }
    return !found.empty();
}

bool CSLSupportCollection::MoveOntoPolyline(const geometry::polyline2d& oldLine,
                                            const geometry::polyline2d& newLine,
                                            std::unordered_set<const CSLSupport*>* moved) {
    // Only the supports of a straight line's strip can lie on it; for a line with an arc
    // every support is asked.
    AcGePoint2dArray vertices;
    if (!StraightSpans(oldLine, vertices) || vertices.isEmpty()) {
        const bool done = MoveOnLine(m_objects, oldLine, newLine, moved);
        // The move stores its supports past UpdateObject: their places are read again.
        m_places.Forget();
        return done;
    }
    m_places.CatchUp(m_objects);
    const Box box(vertices);
    std::vector<Pointer> strip;
    for (const std::size_t position :
         m_places.Within(box.low.x - Box::kTolerance, box.high.x + Box::kTolerance))
        strip.push_back(m_objects[position]);
    const bool done = MoveOnLine(strip, oldLine, newLine, moved);
    // The move stores its supports past UpdateObject: their places follow here.
    for (const Pointer& support : strip) m_places.Follow(*support);
    return done;
}

// Asks every support directly, without the index. Copies are appended to the vector and the result
// tells whether it holds anything, so it should come in empty.
bool CSLSupportCollection::GetRecordsOnPath(const AcGePoint2dArray& path,
                                            std::vector<SLSupportInfo>& records) const {
    const geometry::polyline2d line(path);
    for (const Pointer& support : m_objects)
        if (support->IsObjectOnLine(line)) records.push_back(support->GetInfo());
    return !records.empty();
}

// False both for an id that is not held and for a support whose action is eNone.
bool CSLSupportCollection::HasData(const AcDbObjectId& id) {
    const std::size_t position = m_objects.PositionOf(id);
    return position != Objects::npos && m_objects[position]->GetAction() != CKestObject::eNone;
}

bool CSLSupportCollection::EraseData(const AcDbObjectId& id) {
    // The index refers to supports by position, which a removal from the list can shift, so it is
    // dropped whole. The marking has to be looked at before the base call, while the support is
    // still held.
    m_places.Forget();
    // A user's erase does not pass through EraseObject.
    if (const std::size_t position = m_objects.PositionOf(id); position != Objects::npos)
        ForgetGreatestHeldBy(*m_objects[position]);
    return CPointCollection::EraseData(id);
}

bool CSLSupportCollection::UpdateData(const AcDbObjectId& id) {
    const bool done = CPointCollection::UpdateData(id);
    FollowCurrentPlace();
    return done;
}

bool CSLSupportCollection::TakeBackData(const AcDbObjectId& id) {
    const bool done = CPointCollection::TakeBackData(id);
    FollowCurrentPlace();
    return done;
}

// Brings the index in line with the current support after a call that may have changed its place;
// with no current support there is nothing to follow.
void CSLSupportCollection::FollowCurrentPlace() {
    if (const CSLSupport* current = GetCurrent(); current != nullptr) m_places.Follow(*current);
}

bool CSLSupportCollection::CreateObject(const Pointer& object) {
    if (!CPointCollection::CreateObject(object)) return false;
    // An added support can raise the maximum but not lower it: with 12 cached, a new 15 makes it
    // 15 and a new 5 leaves 12.
    if (m_greatest) m_greatest = std::max(*m_greatest, NumberOf(*object));
    return true;
}

bool CSLSupportCollection::UpdateInfo(CSLSupport& support, const SLSupportInfo& info) {
    support.SetInfo(info);
    return UpdateObject(&support);
}

bool CSLSupportCollection::UpdateObject(CSLSupport* object) {
    const bool done = CPointCollection::UpdateObject(object);
    // Even a failed store may have moved the support.
    FollowCurrentPlace();
    const CSLSupport* updated = GetCurrent();
    if (done && updated != nullptr)
        Follow(*updated);
    else
        m_greatest.reset();
    return done;
}

bool CSLSupportCollection::EraseObject(CSLSupport* object) {
    m_places.Forget();
    if (object != nullptr) ForgetGreatestHeldBy(*object);
    return CPointCollection::EraseObject(object);
}

// Drops the maximum when its holder may be leaving: with 12 cached, erasing number 12 forces a new
// count, while erasing 7 leaves it valid.
void CSLSupportCollection::ForgetGreatestHeldBy(const CSLSupport& support) {
    if (m_greatest && NumberOf(support) >= *m_greatest) m_greatest.reset();
}

bool CSLSupportCollection::Load() {
    // Both caches describe the list about to be replaced, so they are emptied before the base
    // class loads.
    m_greatest.reset();
    m_places.Forget();
    return CPointCollection::Load();
}

bool CSLSupportCollection::AddData(const AcDbObjectId& id) {
    // The entity may bring any marking, or replace that of a support already held, so the maximum
    // is not adjusted but counted anew.
    m_greatest.reset();
    const bool done = CPointCollection::AddData(id);
    // A support already held takes the entity's values, its place among them.
    FollowCurrentPlace();
    return done;
}

// Adjusts the maximum after a marking may have changed. With 12 cached, a support now numbered 15
// makes it 15. One now numbered 7 may have been the 12 before, so the cache is dropped.
void CSLSupportCollection::Follow(const CSLSupport& support) {
    if (!m_greatest) return;
    const int number = NumberOf(support);
    if (number >= *m_greatest)
        m_greatest = number;
    else
        m_greatest.reset();
}

}  // namespace wl::plan
