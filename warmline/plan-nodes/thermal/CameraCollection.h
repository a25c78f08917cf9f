#pragma once
// The thermal units of one drawing.

#include "warmline/plan-nodes/thermal/Camera.h"
#include "warmline/plan-traces/pattern/PointCollection.h"

namespace wl::plan {

class CCameraCollection : public CPointCollection<CCamera> {
public:
    // The cache must outlive the collection.
    explicit CCameraCollection(const IObjectCache& cache);

    CString GetClassName() const override { return L"CThermalUnitCollection"; }

    // "\nНе удалось создать тепловой узел!" on the command line when the unit cannot be made.
    bool CreateCamera(const CameraInfo& info) { return CreatePoint(info); }

    // The properties dialog on the record; true on OK, the record then changed.
    bool EditInfo(CameraInfo& info);
    // The double-click edit: false when the id is not a unit's, so that the next kind is
    // tried; a unit confirmed in the dialog turns along its trace.
    bool EditObject(const AcDbObjectId& id);
};

}  // namespace wl::plan
