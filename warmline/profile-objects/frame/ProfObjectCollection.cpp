/*
 * Finds a drawing's frames by point, id, name or handle, and reads or redraws a frame whose entity
 * has changed. Point lookups go through FirstHolding, which narrows the candidates with a box
 * index while the filing made by LoadedInDrawing still matches the collection, and otherwise scans
 * the frames in order. Updates come in runs: BeginUpdates opens one, its first UpdateData files
 * the cellar marks, and EndUpdates closes both.
 */
#include "warmline/profile-objects/frame/ProfObjectCollection.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "plinth/common/PointTransforms.h"
#include "plinth/database/DocLocker.h"
#include "plinth/geometry2d/PlanRTree.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/profile-objects/frame/ProfObjDriver.h"

namespace wl::profile {

namespace {

namespace bgi = ::geometry::rtree::bgi;
using ::geometry::rtree::Box;
using ::geometry::rtree::Corner;

const CProfInfo& InfoOf(const CProfObject& frame) { return frame.GetProfView()->GetProfInfo(); }

// The frame's outline, closed; false when the distance to it cannot be told.
bool OutlineDistance(const CProfObject& frame, const AcGePoint2d& point, double& distance) {
    // Appending the first corner makes the last side count in the distance: corners a, b, c are
    // measured as a, b, c, a. The empty check must come first, because corners[0] is read next.
    AcGePoint2dArray corners;
    InfoOf(frame).GetProfPolygon(corners);
    if (corners.isEmpty()) return false;
    corners.append(corners[0]);
    return geometry::polyline2d(corners).distanceTo(point, distance);
}

}  // namespace

CProfObjectCollection::CProfObjectCollection(const CObjectCache& cache)
    : CProfCollection(cache, new CProfObjDriver(cache)) {}

// The index stores positions in m_objects, not pointers, so an entry means something only while
// the collection is as it was when filed; count keeps the size of that moment for the comparison
// at lookup.
struct CProfObjectCollection::FiledFrames {
    bgi::rtree<std::pair<Box, std::size_t>, bgi::quadratic<16>> boxes;
    std::size_t count = 0;
};

void CProfObjectCollection::LoadedInDrawing() {
    auto filed = std::make_shared<FiledFrames>();
    std::vector<std::pair<Box, std::size_t>> boxes;
    boxes.reserve(m_objects.size());
    for (std::size_t at = 0; at < m_objects.size(); ++at) {
        // Wide enough for every point the frame's own test takes.
        const CProfInfo::Box box =
            CProfInfo::BoxOf(InfoOf(*m_objects[at]).GetOutline(), CProfInfo::kOutlineReach);
        boxes.emplace_back(Box(Corner(box.low.x, box.low.y), Corner(box.high.x, box.high.y)), at);
    }
    // Building the tree from the whole range packs it in one go, rather than growing it box by
    // box.
    filed->boxes = decltype(filed->boxes)(boxes.begin(), boxes.end());
    filed->count = m_objects.size();
    m_filed = std::move(filed);
}

template <class Take>
CProfObject* CProfObjectCollection::FirstHolding(const AcGePoint2d& point, Take take) const {
    // The exact test of one frame, shared by both search paths; the boxes only preselect, so a
    // point inside a box but outside the profile is still rejected here.
    const auto holds = [&](std::size_t at) {
        return InfoOf(*m_objects[at]).IsPointInProf(point) && take(m_objects[at].get());
    };
    if (m_filed == nullptr || m_filed->count != m_objects.size()) {
        for (std::size_t at = 0; at < m_objects.size(); ++at)
            if (holds(at)) return m_objects[at].get();
        return nullptr;
    }
    std::vector<std::size_t> about;
    for (auto at = m_filed->boxes.qbegin(bgi::intersects(Corner(point.x, point.y)));
         at != m_filed->boxes.qend(); ++at)
        about.push_back(at->second);
    // The tree gives its hits in no promised order. Sorting the positions restores collection
    // order: hits 7, 2, 5 are tested as 2, 5, 7, so among overlapping frames the first one wins,
    // as in the full scan.
    std::sort(about.begin(), about.end());
    for (const std::size_t at : about)
        if (holds(at)) return m_objects[at].get();
    return nullptr;
}

CProfObject* CProfObjectCollection::FindByPoint(const AcGePoint2d& point) const {
    return FirstHolding(point, [](const CProfObject*) { return true; });
}

// The current frame is compared by address only, so null simply matches nothing and the plain
// search decides.
CProfObject* CProfObjectCollection::FindByPoint(const AcGePoint2d& point,
                                                const CKestObject* current) const {
    if (CProfObject* held =
            FirstHolding(point, [&](const CProfObject* frame) { return frame == current; }))
        return held;
    return FindByPoint(point);
}

CProfObject* CProfObjectCollection::FindByUcsPoint(const AcGePoint2d& point) const {
    return FindByPoint(cmnCommonFuncs::ucsToWcs(point));
}

CProfObject* CProfObjectCollection::FindNearest(const AcGePoint2d& point,
                                                double maxDistance) const {
    if (CProfObject* holding = FindByPoint(point)) return holding;
    CProfObject* nearest = nullptr;
    // The limit and the best distance so far share one strict comparison. With a limit of 10 and
    // distances 12, 8, 8 the first 8 wins; a frame at exactly 10 is not taken.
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
    // unique drops only neighbouring equals, so the sort has to come before it.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return !names.empty();
}

void CProfObjectCollection::BeginUpdates() { m_linksRun.emplace(); }

// The driver's filing is ended only if an update of this run began it; clearing the flag lets the
// next run file afresh.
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
    // TakeBackData leaves the frame found as the current one, which is what UpdateObject receives;
    // a failed read skips the redraw.
    return TakeBackData(id) && UpdateObject(GetCurrent());
}

bool CProfObjectCollection::TakeBackData(const AcDbObjectId& id) {
    if (!Find(id)) return false;
    const cmnAcadDB::CDocLocker lock;
    // The driver loads into the object set on it, so the frame must be handed over before Load.
    GetDriver()->SetObject(GetCurrent());
    return GetDriver()->Load();
}

}  // namespace wl::profile
