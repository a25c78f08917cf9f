/*
 * Takes the lines of the drawing in as segments, stores edited segments back, and answers look-ups
 * by point, path and id. A line added or updated is read into a temporary object, copied over the
 * held one, stored, and then handed to SplitAtCrossings. Stores and erases also keep m_boxes up to
 * date, because the look-ups by point take their candidates from it and a stale box would hide a
 * segment. While a batch is open, UpdateData queues ids in m_updated and EndUpdates does the
 * cutting. Work is done on the segment last chosen by Find, so Find is repeated after steps that
 * may change the collection.
 */
#include "warmline/plan-traces/trace/TraceCollection.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "geometry/core/Tol.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/TraceFollowers.h"
#include "warmline/plan-traces/trace/SectionManager.h"
#include "warmline/plan-traces/trace/TracePropDlg.h"
#include "warmline/session/WLDraft.h"
#include "warmline/shell/PointHelpers.h"

namespace wl::plan {

namespace {

constexpr double kTwinTolerance = 1e-6;
// How far IsEqualPoint takes a point for a segment's end.
constexpr double kEndTolerance = 1e-6;

// The difference is absolute and the bound itself counts as near. A NaN on either side compares
// false, so a segment with such a value is not taken for a twin.
bool IsNear(double a, double b) { return std::fabs(a - b) <= kTwinTolerance; }

// A shifted copy of the other: the same run and data, the ends moved by one vector.
bool IsShiftedTwin(const CHeatMainSegment& a, const CHeatMainSegment& b) {
    // Directions are compared component by component, so a run the opposite way is no twin: (1, 0)
    // and (-1, 0) differ by 2 in x.
    const auto da = a.GetDirection();
    const auto db = b.GetDirection();
    return a.GetLaying() == b.GetLaying() && IsNear(da.x, db.x) && IsNear(da.y, db.y) &&
           std::wstring(a.GetSectionNumber()) == b.GetSectionNumber() &&
           IsNear(a.GetLengthAcad(), b.GetLengthAcad()) && IsNear(a.GetIncline(), b.GetIncline()) &&
           a.GetIsDrainage() == b.GetIsDrainage() && a.GetDrainageSide() == b.GetDrainageSide() &&
           a.GetProfIdentMap() == b.GetProfIdentMap() &&
           IsNear(a.GetChanelHeight(), b.GetChanelHeight());
}

// The order of the ends does not matter, since a path may run against the way a line was drawn.
bool IsOnPair(const CTraceSegmentObject& segment, const AcGePoint2d& a, const AcGePoint2d& b) {
    AcGePoint2d start, end;
    segment.GetEnds(start, end);
    return (IsEqualPoint(start, a) && IsEqualPoint(end, b)) ||
           (IsEqualPoint(start, b) && IsEqualPoint(end, a));
}

}  // namespace

CTraceCollection::CTraceCollection(const IObjectCache& cache)
    : CPlanCollection(cache, new CTraceDriver) {}

CTraceDriver& CTraceCollection::GetTraceDriver() const {
    // The cast is unchecked. It holds because the constructor gives the base class a CTraceDriver,
    // and must change together with it.
    return *static_cast<CTraceDriver*>(GetDriver());
}

bool CTraceCollection::UpdateData(const AcDbObjectId& id) {
    if (!Find(id)) return false;
    const cmnAcadDB::CDocLocker lock;
    std::unique_ptr<CTraceSegmentObject> loaded = LoadTemporary(id);
    // The second look-up makes GetCurrent below refer to this segment again, and ends the update
    // if the segment is no longer held after the read.
    if (loaded == nullptr || !Find(id)) return false;
    if (OptionValue<bool>(L"trace-opt", L"update-mode")) {
        geometry::polyline2d oldLine, newLine;
        // The held segment still has its old ends here. Both lines must be taken before the
        // assignment below, or there would be no old position to move the followers from.
        GetCurrent()->GetPolyline(oldLine);
        loaded->GetPolyline(newLine);
        // Within a batch one following object serves the updates; outside it a temporary one is
        // made for this line. With no current draft nothing is moved.
        if (m_following)
            m_following->Move(oldLine, newLine);
        else if (CWLDraft* draft = CurrentDraft())
            CTraceFollowing(*draft).Move(oldLine, newLine);
    }
    if (!loaded->GetSectionNumber().IsEmpty()) loaded->SetShowSection(true);
    // Moving the followers runs other code, so the segment is chosen again before it is
    // overwritten.
    if (!Find(id)) return false;
    *GetCurrent() = *loaded;
    // A failed store is only logged. The held segment already has the new data, so the cut and the
    // return value go on as usual.
    if (!UpdateObject(GetCurrent())) LogFailedUpdate(ClassName(), L"UpdateData");
    // In a batch both the cut and the navigator refresh are left to EndUpdates.
    if (m_updated) {
        m_updated->push_back(id);
        return true;
    }
    SplitAtCrossings(id);
    if (Find(id)) RefreshNavigator(GetCurrent(), false);
    return true;
}

void CTraceCollection::BeginUpdates() {
    // The engaged optional, not the number of ids in it, marks the batch as open. Starting again
    // without EndUpdates begins with an empty list.
    m_updated.emplace();
    if (CWLDraft* draft = CurrentDraft()) m_following = std::make_unique<CTraceFollowing>(*draft);
}

void CTraceCollection::EndUpdates() {
    m_following.reset();
    if (!m_updated) return;
    // The ids are moved out and the optional is reset before the loop. While it is engaged, an
    // UpdateData reached from a cut would only queue its id and skip its own cut. Moving from the
    // vector alone would leave the optional engaged.
    const std::vector<AcDbObjectId> updated = std::move(*m_updated);
    m_updated.reset();
    for (const AcDbObjectId& id : updated) {
        SplitAtCrossings(id);
        // A cut may change which segments are held, so the refresh is skipped for an id that is
        // gone.
        if (Find(id)) RefreshNavigator(GetCurrent(), false);
    }
}

bool CTraceCollection::AddData(const AcDbObjectId& id) {
    std::unique_ptr<CTraceSegmentObject> loaded = LoadTemporary(id);
    const CWLDraft* draft = CurrentDraft();
    if (loaded == nullptr || draft == nullptr) return false;
    const CString& command = draft->GetLastCommand();
    // PASTECLIP and WL_TRACE make the segment the driver's current one, which lets CompliteUpdate
    // arrange its supports. PASTECLIP and COPY put it to the twin test. So COPY can cost the
    // segment its profiles but does not have supports laid out.
    const bool pasted = command == L"PASTECLIP";
    // A new line of the trace command or a paste gets its supports laid out.
    if (pasted || command == L"WL_TRACE") GetTraceDriver().SetCurrentId(id);
    // A copy, pasted or made by COPY, does not carry another segment's profile: the profile's
    // walk would start on the copy as well as on the segment it was made along.
    if (pasted || command == L"COPY")
        for (const Pointer& held : m_objects)
            if (held->getObjectId() != id &&
                IsShiftedTwin(held->GetSegment(), loaded->GetSegment())) {
                // The marks are cleared on the loaded object, before it is held and stored. One
                // twin is enough, so the search stops.
                loaded->GetSegment().GetProfIdentMap4M().clear();
                break;
            }
    // An id already held is overwritten in place, which keeps its position and the pointers others
    // have to it; only a new id is appended.
    if (Find(id))
        *GetCurrent() = *loaded;
    else
        m_objects.push_back(std::shared_ptr<CTraceSegmentObject>(std::move(loaded)));
    if (!Find(id) || !UpdateObject(GetCurrent())) LogFailedUpdate(ClassName(), L"AddData");
    SplitAtCrossings(id);
    if (Find(id)) RefreshNavigator(GetCurrent(), false);
    // The current id is cleared after the cut, so a store of this segment during the cut still
    // counts as one of a new line. Left set, later changes to the segment would have its supports
    // arranged again.
    GetTraceDriver().SetCurrentId(AcDbObjectId::kNull);
    return true;
}

bool CTraceCollection::TakeBackData(const AcDbObjectId& id) {
    if (!CPlanCollection::TakeBackData(id)) return false;
    // The segment may have come back at another place, and its box has to go there with it.
    if (Find(id)) m_boxes.Follow(*GetCurrent());
    return true;
}

bool CTraceCollection::TakeBackAdded(const AcDbObjectId& id) {
    // One not held is taken in as it stands, with nothing drawn and nothing cut.
    return Find(id) ? TakeBackData(id) : CPlanCollection::AddData(id);
}

bool CTraceCollection::EraseData(const AcDbObjectId& id) {
    // This pointer keeps the segment alive through the erase, so that its box can still be taken
    // out afterwards.
    const Pointer erased = FindPointer(id);
    const bool done = CPlanCollection::EraseData(id);
    RemoveBoxIfGone(erased, id);
    return done;
}

bool CTraceCollection::UpdateObject(CTraceSegmentObject* object) {
    const bool stored = CPlanCollection::UpdateObject(object);
    // Even a failed store may have moved the segment.
    if (const CTraceSegmentObject* current = GetCurrent(); current != nullptr)
        m_boxes.Follow(*current);
    return stored;
}

bool CTraceCollection::UpdateObjectDirect(CTraceSegmentObject* object) {
    const bool stored = CPlanCollection::UpdateObjectDirect(object);
    if (object != nullptr) m_boxes.Follow(*object);
    return stored;
}

bool CTraceCollection::EraseObject(CTraceSegmentObject* object) {
    const AcDbObjectId id = object != nullptr ? object->getObjectId() : AcDbObjectId::kNull;
    const Pointer erased = id.isNull() ? nullptr : FindPointer(id);
    const bool done = CPlanCollection::EraseObject(object);
    RemoveBoxIfGone(erased, id);
    return done;
}

void CTraceCollection::RemoveBoxIfGone(const Pointer& segment, const AcDbObjectId& id) {
    // The pointers are compared, not just the id. After a failed erase the same segment is still
    // found and keeps its box; if nothing or another object answers to the id, the box goes.
    if (segment != nullptr && FindPointer(id) != segment) m_boxes.Remove(*segment);
}

bool CTraceCollection::Load() {
    // The index describes the segments held before the load, so it is emptied first and filled
    // again when next asked.
    m_boxes.Forget();
    return CPlanCollection::Load();
}

bool CTraceCollection::Apply() {
    // The count is read before the base class applies the changes, since it may be different
    // afterwards.
    const bool recorded = GetChangesCount() > 0;
    const bool applied = CPlanCollection::Apply();
    if (!recorded) return applied;
    // A failed merge does not alter the result, which is that of the base class. Connecting comes
    // after the merges, when the set of segments has settled.
    RunBusy([this] { MergePass(); });
    ConnectAll();
    return applied;
}

CTraceSegmentObject* CTraceCollection::FindAtPoint(const AcGePoint2d& point) {
    // The boxes give only candidates and ContainsPoint decides. As positions ascend, the first hit
    // is also the first in collection order.
    for (const std::size_t at : PositionsAbout(point, point))
        if (m_objects[at]->ContainsPoint(point)) return m_objects[at].get();
    return nullptr;
}

const CTraceSegmentObject* CTraceCollection::FindBySegment(const CHeatMainSegment& record) const {
    const kest::geometry::CPoint2d& start = record.GetStart();
    const double tolerance = std::max(0.0, kest::geometry::CContext::gTol.equalPoint());
    // Searching about the start is enough, because a match must start there. The margin admits
    // starts that count as equal though they differ slightly, and max keeps it from being
    // negative.
    for (const std::size_t at : PositionsAbout({start.x, start.y}, {start.x, start.y}, tolerance))
        if (const Pointer& segment = m_objects[at];
            segment->GetSegment().GetStart() == start &&
            segment->GetSegment().GetEnd() == record.GetEnd())
            return segment.get();
    return nullptr;
}

CTraceSegmentObject* CTraceCollection::FindBySegment(const CHeatMainSegment& record) {
    // as_const selects the const overload; without it this method would call itself without end.
    return const_cast<CTraceSegmentObject*>(std::as_const(*this).FindBySegment(record));
}

CTraceSegmentObject* CTraceCollection::FindById(const AcDbObjectId& id) {
    return FindPointer(id).get();
}

bool CTraceCollection::GetSegmentRecord(const AcDbObjectId& id, CHeatMainSegment& record) const {
    const Pointer segment = FindPointer(id);
    // On false the caller's record is left untouched.
    if (segment == nullptr) return false;
    record = segment->GetSegment();
    return true;
}

bool CTraceCollection::GetSegmentsAtPoint(const AcGePoint2d& point,
                                          std::vector<CHeatMainSegment>& found) const {
    found.clear();
    for (const std::size_t at : PositionsAbout(point, point))
        if (m_objects[at]->ContainsPoint(point)) found.push_back(m_objects[at]->GetSegment());
    return !found.empty();
}

std::vector<CTraceCollection::Pointer> CTraceCollection::SegmentsOnPath(
    const AcGePoint2dArray& path) const {
    std::vector<Pointer> onPath;
    // A path of fewer than two points gives nothing. A match has one end at path[i], so only that
    // point is searched, widened by the tolerance IsOnPair allows. Two segments on one pair are
    // both returned, and a pair walked twice returns its segment twice.
    for (int i = 0; i + 1 < path.length(); ++i)
        for (const std::size_t at : PositionsAbout(path[i], path[i], kEndTolerance))
            if (IsOnPair(*m_objects[at], path[i], path[i + 1])) onPath.push_back(m_objects[at]);
    return onPath;
}

int CTraceCollection::GetSegmentsOnPath(const AcGePoint2dArray& path,
                                        std::vector<CHeatMainSegment>& found) const {
    found.clear();
    for (const Pointer& segment : SegmentsOnPath(path)) found.push_back(segment->GetSegment());
    // The pairs of the path are counted, not the segments found: four points give 3 even if one
    // pair has no segment.
    return path.length() < 2 ? path.length() : path.length() - 1;
}

int CTraceCollection::GetSectionNumbersOnPath(const AcGePoint2dArray& path,
                                              std::vector<CString>& found) const {
    std::vector<CHeatMainSegment> segments;
    const int pairs = GetSegmentsOnPath(path, segments);
    found.clear();
    for (const CHeatMainSegment& segment : segments) found.emplace_back(segment.GetSectionNumber());
    return pairs;
}

bool CTraceCollection::AssignProfile(const CString& name, const AcGePoint2dArray& path) {
    // The stored text separates names and marks by these.
    if (name.IsEmpty() || name.Find(L'#') >= 0 || name.Find(L';') >= 0) return false;
    const std::vector<Pointer> onPath = SegmentsOnPath(path);
    if (onPath.empty()) return false;
    const std::wstring profile(name.GetString());
    for (std::size_t i = 0; i < onPath.size(); ++i) {
        CHeatMainSegment record = onPath[i]->GetSegment();
        HeatingMainType::StartProfIdent mark = HeatingMainType::kContinues;
        // Only the first segment found tells where the profile begins. For a path from (0,0) to
        // (10,0), a segment drawn from (10,0) to (0,0) does not start at path[0] and gets
        // kBeginsAtEnd; the segments after it get kContinues.
        if (i == 0) {
            AcGePoint2d start, end;
            onPath[i]->GetEnds(start, end);
            mark = IsEqualPoint(start, path[0]) ? HeatingMainType::kBeginsAtStart
                                                : HeatingMainType::kBeginsAtEnd;
        }
        // An earlier mark under the same name is replaced, while the marks of other profiles stay.
        record.GetProfIdentMap4M()[profile] = mark;
        onPath[i]->SetSegment(record);
        if (!UpdateObject(onPath[i].get())) return false;
    }
    return true;
}

bool CTraceCollection::ForgetProfile(const CString& name) {
    const std::wstring profile(name.GetString());
    for (const Pointer& segment : m_objects) {
        CHeatMainSegment record = segment->GetSegment();
        // Segments without the profile are not stored, so their lines are not touched.
        if (record.GetProfIdentMap4M().erase(profile) == 0) continue;
        segment->SetSegment(record);
        if (!UpdateObject(segment.get())) return false;
    }
    return true;
}

bool CTraceCollection::EditSegment(const AcDbObjectId& id) {
    if (!Find(id)) return false;
    CHeatMainSegment record = GetCurrent()->GetSegment();
    CTraceSegmentObject::SupportParams supports = GetCurrent()->GetSupportParams();
    if (!ShowTracePropDlg(record, supports, 0.0, false)) return true;
    // The dialog may have run commands (a copy pick) that changed the collection.
    if (!Find(id)) return false;
    StoreEdited(*GetCurrent(), record, supports, false);
    return Find(id);
}

bool CTraceCollection::StoreEdited(CTraceSegmentObject& segment, const CHeatMainSegment& record,
                                   const CTraceSegmentObject::SupportParams& supports,
                                   bool layOutSupports) {
    // The layings must be compared before SetSegment below, which overwrites the old one.
    if (layOutSupports || record.GetLaying() != segment.GetSegment().GetLaying())
        GetTraceDriver().SetCurrentId(segment.getObjectId());
    segment.SetSegment(record);
    segment.SetSupportParams(supports);
    // Without this mark CompliteUpdate returns at once and leaves canals, drainages and supports
    // as they were.
    segment.SetChanged(true);
    const bool stored = UpdateObject(&segment);
    GetTraceDriver().SetCurrentId(AcDbObjectId::kNull);
    return stored;
}

CTraceSegmentObject* CTraceCollection::FindSectionMarkOwner(const AcDbObjectId& markId) {
    std::vector<AcDbObjectId> owners;
    if (!GetTraceDriver().GetSectionManager()->GetMarkOwners(markId, owners)) return nullptr;
    // The first segment in collection order, should two lines name one mark.
    std::size_t first = Objects::npos;
    // The minimum works because npos is larger than a real position: owners at 7 and 3 give 3.
    for (const AcDbObjectId& owner : owners) first = std::min(first, m_objects.PositionOf(owner));
    return first == Objects::npos ? nullptr : m_objects[first].get();
}

void CTraceCollection::GetSectionMarkIds(AcDbObjectIdArray& ids) {
    // The list is emptied once, before the loop, because GetMarkIds adds to it segment by segment.
    ids.setLogicalLength(0);
    for (const Pointer& segment : m_objects)
        GetTraceDriver().GetSectionManager()->GetMarkIds(*segment, ids);
}

}  // namespace wl::plan
