/*
 * Forwards the model's public operations to the implementation object, which holds the surfaces,
 * the task and the switches. Point queries look up one surface directly, while path and contour
 * collections gather marks from both. Surfaces must be loaded before point or path queries can
 * find marks; a contour collection loads them itself.
 */
#include "terrain/model/Dtm.h"

#include "terrain/model/DtmImpl.h"

namespace dtm {

CDtm::CDtm(bool /*flag*/) : m_impl(std::make_unique<CDtmImpl>()) {}

// Defined here, where CDtmImpl is complete, as unique_ptr requires for deletion.
CDtm::~CDtm() = default;

void CDtm::SetUseXRef(bool use) { m_impl->m_useXRef = use; }

bool CDtm::GetUseXRef() const { return m_impl->m_useXRef; }

void CDtm::SetHideProgressBar(bool hide) { m_impl->m_hideProgressBar = hide; }

bool CDtm::GetHideProgressBar() const { return m_impl->m_hideProgressBar; }

bool CDtm::Load(const std::vector<CString>& designLayers,
                const std::vector<CString>& existingLayers) {
    return m_impl->Load(designLayers, existingLayers);
}

void CDtm::SetTask(const CDTMTask& task) { m_impl->m_task = task; }

bool CDtm::GetMark(AcGePoint3d& point, bool design) const {
    double mark = 0.0;
    if (!GetMark(AcGePoint2d(point.x, point.y), mark, design)) return false;
    point.z = mark;
    return true;
}

bool CDtm::GetMark(const AcGePoint2d& point, double& mark, bool design) const {
    // The lookup also reports a layer, which this query drops.
    CString layer;
    return MarkAtPoint(m_impl->SurfaceOf(design), point, mark, layer);
}

bool CDtm::GetMark(const geometry::polyline2d& path, std::vector<MarkPoint>& marks,
                   bool hideProgress) const {
    return m_impl->MarksAlongPath(path, marks, hideProgress);
}

bool CDtm::GetMark(const geometry::polyline2d& path, AcArray<AcGePoint3d>& points, bool design,
                   bool hideProgress) const {
    // Marks of both surfaces are collected into a local list and then filtered by kind, so the
    // output keeps their order along the path.
    std::vector<MarkPoint> marks;
    m_impl->MarksAlongPath(path, marks, hideProgress);
    points.setLogicalLength(0);
    for (const MarkPoint& mark : marks)
        if (mark.isProject == design) points.append(mark.point);
    // True even when no mark was found; callers must look at the array's length.
    return true;
}

// Const only on the surface: the call goes through the pointer to a non-const method that replaces
// both loaded surfaces, so later point queries see the new ones.
bool CDtm::Collect(const std::vector<CString>& designLayers,
                   const std::vector<CString>& existingLayers, std::vector<MarkPoint>& marks,
                   bool hideProgress) const {
    return m_impl->MarksAlongContour(designLayers, existingLayers, marks, hideProgress);
}

}  // namespace dtm
