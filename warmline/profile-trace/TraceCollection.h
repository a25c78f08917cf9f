#pragma once
// The profile traces of one drawing: the kind's reactor collection with the queries the
// profile commands, the depth notes and the later profile kinds read the pipe line through,
// and the operations that lay, erase and align the traces of one profile.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geometry/core/Point2d.h"
#include "model/network/HeatMainSegment.h"
#include "warmline/profile-objects/pattern/ProfCollection.h"
#include "warmline/profile-trace/ProfTrace.h"
#include "warmline/profile-trace/StationCarry.h"
#include "warmline/profile-trace/TraceStations.h"

class CProfInfo;

namespace wl::profile {

// A selected trace and its start station, as the alignment walks them.
using AlignEntry = std::pair<AcDbObjectId, double>;

class CProfTraceCollection : public CProfCollection<CProfTrace> {
public:
    explicit CProfTraceCollection(const IObjectCache& cache);

    // The traces of the profile in station order, appended as segment copies and/or objects
    // (the vertical ones only when asked); false for a null profile, no output or none found.
    bool GetProfileTraces(CKestObject* profile, std::vector<CHeatMainSegment>* segments,
                          std::vector<std::shared_ptr<CKestObject>>* objects, bool verticalOnly);
    TraceList GetProfileTraceList(CKestObject* profile, bool verticalOnly = false);
    // The profile's trace list filed by station, made at the first ask and kept until a trace
    // of the drawing is made, written, read again or erased through the collection: the many
    // objects of one plot or relay read the same traces.
    std::shared_ptr<const CTraceStationIndex> GetStationIndex(CKestObject* profile);
    // The trace whose polyline or channel line the id is, made current; false for another id.
    // A channel's bottom line lies on its pipe, so a pick at the pipe finds the line.
    bool FindWithChannelLines(const AcDbObjectId& id);
    // The pipe mark at the point's station on the profile; false when no trace covers it.
    bool GetTraceMark(CKestObject* profile, kest::geometry::CPoint2d& point, bool withoutChannel);
    // Erases the traces of the profile, from the last; a trace without profile stays, as it
    // belongs to none. True.
    bool EraseProfileObjects(CKestObject* profile);
    // The profile's traces lying within [from, to] (1e-6 either side), in station order.
    TraceList GetProfileTracesWithin(CKestObject* profile, double from, double to);
    // Erases the profile's traces lying within [from, to]; stops with false at the first that
    // fails. False for from > to.
    bool EraseProfileTraces(CKestObject* profile, double from, double to);
    // The ordinates and depth texts of the profile's vertical traces drawn again.
    bool UpdateVerticalTraces(CKestObject* profile);
    // A new depth note at the drawing point, linked to the trace under it; false, the note
    // kept, when no trace lies under it.
    bool InsertDepthNote(CKestObject* profile, const AcGePoint2d& point);
    // The profile's traces take the new segments in station order, keeping the marks laid on
    // the old ones, each read where `toOld` carries its station back onto the old profile, or
    // at the same relative position along the profile where `toOld` moves nothing; segments
    // beyond them become new traces, surplus traces are erased. A profile without traces gets
    // them all new.
    bool ReplaceProfileTraces(CKestObject* profile, const std::vector<CHeatMainSegment>& segments,
                              const CStationCarry& toOld);
    // Each selected trace keeps its incline and passes through the anchor (station, mark), those
    // before it chained toward the profile start, those after toward its end.
    void AlignTraces(const CProfInfo& info, const AcDbObjectIdArray& ids,
                     const kest::geometry::CPoint2d& anchor);
    // Every selected trace takes the marks of the line through the point (station, mark) with
    // the slope at its own two stations.
    void SetIncline(const CProfInfo& info, const AcDbObjectIdArray& ids,
                    const kest::geometry::CPoint2d& point, double slope);
    // Each trace in turn through the anchor with its own incline; the anchor moves to its new
    // start (toward the start) or end.
    void SetInclineChain(const CProfInfo& info, const std::vector<AlignEntry>& entries,
                         bool towardStart, kest::geometry::CPoint2d anchor);

    // The trace read again from its entity and bound to the frame under it, then drawn with
    // the profile's vertical traces; false, nothing drawn, when it left every frame.
    bool UpdateData(const AcDbObjectId& id) override;
    // Only read again and bound: an undo or a redo brought back what the trace had drawn.
    bool TakeBackData(const AcDbObjectId& id) override;
    bool AddData(const AcDbObjectId& id) override;
    bool EraseData(const AcDbObjectId& id) override;
    bool CreateObject(const Pointer& object) override;
    bool UpdateObject(CProfTrace* object) override;
    bool UpdateObjectDirect(CProfTrace* object) override;
    bool EraseObject(CProfTrace* object) override;
    bool Load() override;
    // The title and the depths of the ends below the ground; false without profile.
    bool GetObjectHint(const AcDbObjectId& id, CString& hint) override;

    // No trace dialog yet: the double-click goes on to the next kind.
    bool EditObject(const AcDbObjectId&) { return false; }
    // The drawing check: traces too short, traces lying over each other and ends joined
    // without object snap, each a record of the project's error palette.
    void CheckTraces() const;

private:
    // The held trace of the entity read again and bound to the frame under it; null when none
    // is held or it does not read.
    CProfTrace* ReadBack(const AcDbObjectId& id);
    // The indices are dropped before the change, for what its drawing reads, and after it.
    template <class Change>
    bool Changing(Change change);

    std::unordered_map<const CKestObject*, std::shared_ptr<const CTraceStationIndex>>
        m_stationIndices;
};

// The segment under the station on the profile, from the current session's traces.
bool FindProfileSegment(CKestObject* profile, CHeatMainSegment& segment, double station);

// Mark the profile's sliding supports and compensators as moved, so that their own
// collections fit them to the new pipe at the next apply. False for a null profile or
// without a session.
bool TouchProfileSupports(CKestObject* profile);
bool TouchProfileCompensators(CKestObject* profile);

}  // namespace wl::profile
