#pragma once
// The terrain model of one drawing: a design (red) and an existing (black) surface read from
// the 3D faces of chosen layers, and the settings of a mark collection. Every operation with
// a design flag works on the design surface when it is true, else on the existing one.

#include <memory>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point3d.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "terrain/marks/MarkPoint.h"
#include "terrain/task/DtmTask.h"

namespace dtm {

class CDtmImpl;

class CDtm {
public:
    // The flag has no effect.
    explicit CDtm(bool flag = false);
    ~CDtm();
    CDtm(const CDtm&) = delete;
    CDtm& operator=(const CDtm&) = delete;

    // Whether `Load` reads the faces of the referenced drawings too.
    void SetUseXRef(bool use);
    bool GetUseXRef() const;
    // When set, a collection along a path restores the status bar at its end.
    void SetHideProgressBar(bool hide);
    bool GetHideProgressBar() const;

    // Rebuilds both surfaces from the working drawing; false when it cannot be read.
    bool Load(const std::vector<CString>& designLayers, const std::vector<CString>& existingLayers);
    void SetTask(const CDTMTask& task);

    // The mark at the plan position into z; false, the point as it was, without one.
    bool GetMark(AcGePoint3d& point, bool design) const;
    bool GetMark(const AcGePoint2d& point, double& mark, bool design) const;
    // The marks of both surfaces along the path, added to `marks`, sorted and thinned with
    // what it held.
    bool GetMark(const geometry::polyline2d& path, std::vector<MarkPoint>& marks,
                 bool hideProgress) const;
    // The points of one surface's marks along the path, in place of what `points` held.
    bool GetMark(const geometry::polyline2d& path, AcArray<AcGePoint3d>& points, bool design,
                 bool hideProgress) const;

    // Loads both surfaces from the lists, then the marks of both along the task's contour,
    // added to `marks`; false only when the load fails.
    bool Collect(const std::vector<CString>& designLayers,
                 const std::vector<CString>& existingLayers, std::vector<MarkPoint>& marks,
                 bool hideProgress) const;

private:
    std::unique_ptr<CDtmImpl> m_impl;
};

}  // namespace dtm
