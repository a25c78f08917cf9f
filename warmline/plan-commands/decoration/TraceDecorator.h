#pragma once
// One decoration run over the traces of a drawing: aligned dimensions along every segment
// between its ends and the objects standing on it, and angle notes where segments meet at an
// angle neither straight nor right. Each dimension carries the run's mark from the moment it
// is added, so that the next run erases everything an earlier one drew, even one that failed.

#include <cstddef>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "warmline/plan-commands/decoration/DecorationGeometry.h"

namespace wl::plan {

class CTraceCollection;
class CTraceSegmentObject;
class CCompensatorCollection;
class CFixedSupportCollection;
class CSLSupportCollection;
class COverfallCollection;

class CTraceDecorator {
public:
    CTraceDecorator(CTraceCollection& traces, CCompensatorCollection& compensators,
                    CFixedSupportCollection& fixedSupports, CSLSupportCollection& slidingSupports,
                    COverfallCollection& drops, double scale);

    void SetFlags(int flags) { m_flags = flags; }
    // The earlier decoration erased, then this one drawn; false, with the message of the
    // stage, when a dimension could not be added.
    bool Decorate();

    void EraseOld();
    bool DrawLinearLeaders(const std::vector<LeaderPair>& pairs);
    bool CollectVertices(AcGePoint2dArray& vertices) const;
    bool CollectAngleNotes(const AcGePoint2dArray& vertices, std::vector<AngleNote>& notes) const;
    bool DrawAngleNotes(const std::vector<AngleNote>& notes);

    const AcDbObjectIdArray& GetCreated() const { return m_created; }

private:
    struct Standing;

    // The segment (at that place in the collection) between its ends and what stands on it.
    bool CollectLinearLeaders(const CTraceSegmentObject* segment, const Standing& standing,
                              std::size_t at, std::vector<LeaderPair>& pairs);
    // Added to model space and marked at once; false, the entity deleted, when either fails.
    bool AddMarked(AcDbEntity* entity);

    CTraceCollection& m_traces;
    CCompensatorCollection& m_compensators;
    CFixedSupportCollection& m_fixedSupports;
    CSLSupportCollection& m_slidingSupports;
    COverfallCollection& m_drops;
    double m_scale;
    AcDbObjectIdArray m_created;
    CString m_application = L"WL_TRACE_DECORATION";
    int m_flags = 1;
};

}  // namespace wl::plan
