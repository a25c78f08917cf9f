#pragma once
// The trace segments of one drawing. It keeps the route a clean set of straight segments
// while the user draws, copies, moves and erases lines: a segment crossed by another is
// split at the crossing, two segments that continue each other in a straight line with the
// same laying become one, and the objects standing on a segment follow it when it moves.
// It answers the route lookups of the commands and the other kinds, and checks the route.

#include <memory>
#include <optional>
#include <vector>

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "warmline/plan-traces/TraceFollowers.h"
#include "warmline/plan-traces/pattern/PlanCollection.h"
#include "warmline/plan-traces/trace/TraceDriver.h"
#include "warmline/plan-traces/trace/TraceSegmentBoxes.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"

namespace wl::plan {

class CSLSupportCollection;

class CTraceCollection : public CPlanCollection<CTraceSegmentObject> {
public:
    explicit CTraceCollection(const IObjectCache& cache);

    // The line read again; what stands on the old line moves to the new one. Within a
    // command's updates the crossings wait for the end, so that a line moved with others is
    // not cut where one of them stood before the command.
    bool UpdateData(const AcDbObjectId& id) override;
    void BeginUpdates() override;
    void EndUpdates() override;
    // A copy, a paste or an erase brought back other than by an undo; a pasted twin of a
    // segment loses its profiles.
    bool AddData(const AcDbObjectId& id) override;
    // Only read again: an undo or a redo brought back the segment, what stands on it and the
    // segments it was cut against, some of them not read yet; followed or cut again, they
    // would move twice or be cut where another only seems to stand.
    bool TakeBackData(const AcDbObjectId& id) override;
    bool TakeBackAdded(const AcDbObjectId& id) override;
    bool EraseData(const AcDbObjectId& id) override;
    // Then the merge pass, when anything was recorded.
    bool Apply() override;

    // The crossing test, the merge pass and the look-ups by point read the segments' boxes
    // from an index kept as they are stored and erased.
    bool UpdateObject(CTraceSegmentObject* object) override;
    bool UpdateObjectDirect(CTraceSegmentObject* object) override;
    bool EraseObject(CTraceSegmentObject* object) override;
    bool Load() override;

    // The first segment holding the point, or null.
    CTraceSegmentObject* FindAtPoint(const AcGePoint2d& point);
    // The first segment with the record's start and end, in this order.
    CTraceSegmentObject* FindBySegment(const CHeatMainSegment& segment);
    const CTraceSegmentObject* FindBySegment(const CHeatMainSegment& segment) const;
    CTraceSegmentObject* FindById(const AcDbObjectId& id);
    bool GetSegmentRecord(const AcDbObjectId& id, CHeatMainSegment& segment) const;
    bool GetSegmentsAtPoint(const AcGePoint2d& point, std::vector<CHeatMainSegment>& found) const;
    // The segments between consecutive points, either way round; the number of point pairs.
    int GetSegmentsOnPath(const AcGePoint2dArray& path, std::vector<CHeatMainSegment>& found) const;
    int GetSectionNumbersOnPath(const AcGePoint2dArray& path, std::vector<CString>& found) const;
    // Every sliding support on a wall-laid segment faces along it (against it for wall side
    // 0), and every support is stored again; false at the first that cannot be.
    bool UpdateWallSupportAngles(CSLSupportCollection& supports) const;
    // Marks the profile on the path's segments and stores them; false at the first failed
    // store, for a name the stored text cannot hold, or when no segment lies on the path.
    bool AssignProfile(const CString& name, const AcGePoint2dArray& path);
    // The profile's mark taken off every segment that has it, each stored again; false at
    // the first failed store.
    bool ForgetProfile(const CString& name);
    // The properties dialog on a copy of the segment, stored on OK; false for an id of no
    // segment, so that the caller tries the other kinds, and true on Cancel.
    bool EditSegment(const AcDbObjectId& id);
    // The record and pair assigned and stored at once. A new laying, or `layOutSupports`,
    // makes the segment the driver's current one for the store, so that its supports are
    // laid out anew; the driver has no current segment after it.
    bool StoreEdited(CTraceSegmentObject& segment, const CHeatMainSegment& record,
                     const CTraceSegmentObject::SupportParams& supports, bool layOutSupports);
    // Zero-length and overlapping segments, to the project's error palette.
    void CheckSegments() const;
    // The first segment linked to the mark, or null.
    CTraceSegmentObject* FindSectionMarkOwner(const AcDbObjectId& markId);
    // The marks of all segments, segment by segment.
    void GetSectionMarkIds(AcDbObjectIdArray& ids);

    CTraceDriver& GetTraceDriver() const;

private:
    // Every other segment crossed in its middle by the segment is split there; otherwise
    // the segment is split where another one's end touches its middle.
    void SplitAtCrossings(const AcDbObjectId& id);
    bool Split(const AcDbObjectId& id, const AcGePoint2d& point);
    // Merges continuing segments until a full scan finds none; false when a merge failed.
    bool MergePass();
    // The segments between each two consecutive points of the path, in path order.
    std::vector<Pointer> SegmentsOnPath(const AcGePoint2dArray& path) const;
    // The survivor, or null when the merge failed and left both as they were.
    Pointer Merge(const Pointer& segment, const Pointer& neighbour);
    // The single segment other than the segment's own that touches the point, when it
    // continues the segment straight with the same laying; null otherwise.
    Pointer SingleNeighbourAt(const Pointer& segment, const AcGePoint2d& point) const;
    // The positions, ascending, of the segments that may meet the box of the two points
    // widened by the margin, or hold a point of it (CTraceSegmentBoxes::Meeting).
    std::vector<std::size_t> PositionsAbout(const AcGePoint2d& a, const AcGePoint2d& b,
                                            double margin = 0.0) const;

    // An erase that took the segment of the id out of the collection takes its box out too.
    // The id is the one it had: an erase may leave the segment none.
    void RemoveBoxIfGone(const Pointer& segment, const AcDbObjectId& id);

    // Taken in when first asked for, by the look-ups too.
    mutable CTraceSegmentBoxes m_boxes;
    // The segments updated while a command's updates are taken in, to be cut where they cross.
    std::optional<std::vector<AcDbObjectId>> m_updated;
    // The objects that follow the segments, by place for the same updates.
    std::unique_ptr<CTraceFollowing> m_following;
};

}  // namespace wl::plan
