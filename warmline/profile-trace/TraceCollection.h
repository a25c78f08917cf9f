#pragma once
// The profile traces of one drawing: the kind's reactor collection with the queries the
// profile commands, the depth notes and the later profile kinds read the pipe line through.

#include <memory>
#include <vector>

#include "geometry/core/Point2d.h"
#include "model/network/HeatMainSegment.h"
#include "warmline/profile-objects/pattern/ProfCollection.h"
#include "warmline/profile-trace/ProfTrace.h"

namespace wl::profile {

class CProfTraceCollection : public CProfCollection<CProfTrace> {
public:
    explicit CProfTraceCollection(const IObjectCache& cache);

    // The traces of the profile in station order, appended as segment copies and/or objects
    // (the vertical ones only when asked); false for a null profile, no output or none found.
    bool GetProfileTraces(CKestObject* profile, std::vector<CHeatMainSegment>* segments,
                          std::vector<std::shared_ptr<CKestObject>>* objects, bool verticalOnly);
    // The pipe mark at the point's station on the profile; false when no trace covers it.
    bool GetTraceMark(CKestObject* profile, kest::geometry::CPoint2d& point, bool withoutChannel);
    // Erases the traces of the profile, from the last; a trace without profile stays, as it
    // belongs to none. True.
    bool EraseProfileObjects(CKestObject* profile);

    // The trace read again from its entity, its profile kept, then stored; a failed store is
    // logged.
    bool UpdateData(const AcDbObjectId& id) override;
    // The title and the depths of the ends below the ground; false without profile.
    bool GetObjectHint(const AcDbObjectId& id, CString& hint) override;

    // No trace dialog yet: the double-click goes on to the next kind.
    bool EditObject(const AcDbObjectId&) { return false; }
    // The checks of the profile traces come with their own commands.
    void Check() {}
};

}  // namespace wl::profile
