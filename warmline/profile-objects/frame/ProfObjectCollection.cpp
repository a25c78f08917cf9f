#include "warmline/profile-objects/frame/ProfObjectCollection.h"

#include <algorithm>

#include "plinth/common/PointTransforms.h"
#include "plinth/database/DocLocker.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/profile-objects/frame/ProfObjDriver.h"

namespace wl::profile {

namespace {

const CProfInfo& InfoOf(const CProfObject& frame) { return frame.GetProfView()->GetProfInfo(); }

// The frame's outline, closed; false when the distance to it cannot be told.
bool OutlineDistance(const CProfObject& frame, const AcGePoint2d& point, double& distance) {
    AcGePoint2dArray corners;
    InfoOf(frame).GetProfPolygon(corners);
    if (corners.isEmpty()) return false;
    corners.append(corners[0]);
    return geometry::polyline2d(corners).distanceTo(point, distance);
}

}  // namespace

CProfObjectCollection::CProfObjectCollection(const CObjectCache& cache)
    : CProfCollection(cache, new CProfObjDriver(cache)) {}

CProfObject* CProfObjectCollection::FindByPoint(const AcGePoint2d& point) const {
    for (const Pointer& frame : m_objects)
        if (InfoOf(*frame).IsPointInProf(point)) return frame.get();
    return nullptr;
}

CProfObject* CProfObjectCollection::FindByPoint(const AcGePoint2d& point,
                                                const CKestObject* current) const {
    for (const Pointer& frame : m_objects)
        if (frame.get() == current && InfoOf(*frame).IsPointInProf(point)) return frame.get();
    return FindByPoint(point);
}

CProfObject* CProfObjectCollection::FindByUcsPoint(const AcGePoint2d& point) const {
    return FindByPoint(cmnCommonFuncs::ucsToWcs(point));
}

CProfObject* CProfObjectCollection::FindNearest(const AcGePoint2d& point,
                                                double maxDistance) const {
    if (CProfObject* holding = FindByPoint(point)) return holding;
    CProfObject* nearest = nullptr;
    double best = maxDistance;
    for (const Pointer& frame : m_objects) {
        double distance = 0.0;
        if (!OutlineDistance(*frame, point, distance) || distance >= best) continue;
        best = distance;
        nearest = frame.get();
    }
    return nearest;
}

CProfObject* CProfObjectCollection::FindById(const AcDbObjectId& id) const {
    for (const Pointer& frame : m_objects)
        if (frame->GetProfView()->getObjectId() == id) return frame.get();
    return nullptr;
}

CProfObject* CProfObjectCollection::FindByName(const CString& name) const {
    for (const Pointer& frame : m_objects)
        if (InfoOf(*frame).GetName() == name) return frame.get();
    return nullptr;
}

CProfObject* CProfObjectCollection::FindByHandle(const AcDbHandle& handle) const {
    for (const Pointer& frame : m_objects)
        if (frame->getHandle() == handle) return frame.get();
    return nullptr;
}

bool CProfObjectCollection::GetProfileNames(std::vector<CString>& names) const {
    names.clear();
    for (const Pointer& frame : m_objects) names.push_back(InfoOf(*frame).GetName());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return !names.empty();
}

void CProfObjectCollection::BeginUpdates() { m_linksRun.emplace(); }

void CProfObjectCollection::EndUpdates() {
    if (m_marksFiled) FrameDriver().EndLoads();
    m_marksFiled = false;
    m_linksRun.reset();
}

bool CProfObjectCollection::UpdateData(const AcDbObjectId& id) {
    if (m_linksRun && !m_marksFiled) {
        FrameDriver().BeginCellarMarks();
        m_marksFiled = true;
    }
    const cmnAcadDB::CDocLocker lock;
    return TakeBackData(id) && UpdateObject(GetCurrent());
}

bool CProfObjectCollection::TakeBackData(const AcDbObjectId& id) {
    if (!Find(id)) return false;
    const cmnAcadDB::CDocLocker lock;
    GetDriver()->SetObject(GetCurrent());
    return GetDriver()->Load();
}

}  // namespace wl::profile
