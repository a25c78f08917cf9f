/*
 * Loads the design and existing surfaces from the drawing's faces and collects marks from both
 * along a path or the task's contour. Loading empties the surfaces, hands them the faces by layer,
 * adds those of referenced drawings if wanted, and indexes last. Each collection appends the marks
 * of both surfaces, gives the marks stations on the same curve, then sorts and thins them.
 */
#include "terrain/model/DtmImpl.h"

#include <algorithm>

#include "platform/db/database/HostServices.h"
#include "platform/ed/StatusBarProgress.h"
#include "terrain/contour/ContourMarks.h"
#include "terrain/path/PathMarks.h"
#include "terrain/surface/FaceReading.h"
#include "terrain/surface/ReferencedFaces.h"

namespace dtm {

bool CDtmImpl::Load(const std::vector<CString>& designLayers,
                    const std::vector<CString>& existingLayers) {
    // The old surfaces are dropped before anything is read, so a failed load does not bring them
    // back.
    m_design = EmptySurface(designLayers);
    m_existing = EmptySurface(existingLayers);
    AcDbDatabase* const database = acdbHostApplicationServices()->workingDatabase();
    // No layer names no face: the drawing need not be walked.
    if (designLayers.empty() && existingLayers.empty()) return database != nullptr;
    const std::optional<FacesByLayer> faces = ReadFaces(database, AcGeMatrix3d::kIdentity);
    if (!faces) return false;
    HandFacesToSurfaces(*faces, m_design, m_existing);
    // With references switched off the read is skipped and counts as success. A failed read does
    // not stop the indexing below, but it makes the load return false.
    const bool referencesRead = !m_useXRef || ReadReferencedFaces(m_design, m_existing);
    // Indexing waits until the faces of the drawing and its references have all been handed over.
    IndexSurface(m_design);
    IndexSurface(m_existing);
    return referencesRead;
}

namespace {

void SortAndThin(std::vector<MarkPoint>& marks) {
    std::sort(marks.begin(), marks.end());
    // std::unique compares neighbours only, so it needs the sort before it; of a run of equal
    // marks the first stays.
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
}

}  // namespace

bool CDtmImpl::MarksAlongPath(const geometry::polyline2d& path, std::vector<MarkPoint>& marks,
                              bool hideProgress) const {
    dtm::MarksAlongPath(m_design, m_task, path, marks, true, hideProgress);
    dtm::MarksAlongPath(m_existing, m_task, path, marks, false, hideProgress);
    const geometry::PolylineIndex index(path);
    // Marks the caller passed in get new stations too, since stations from another path could not
    // be sorted together with these.
    for (MarkPoint& mark : marks) mark.station = StationOnPath(index, mark.point);
    SortAndThin(marks);
    if (m_hideProgressBar) acedRestoreStatusBar();
    return true;
}

bool CDtmImpl::MarksAlongContour(const std::vector<CString>& designLayers,
                                 const std::vector<CString>& existingLayers,
                                 std::vector<MarkPoint>& marks, bool hideProgress) {
    if (!Load(designLayers, existingLayers)) return false;
    dtm::MarksAlongContour(m_design, m_task, marks, true, hideProgress);
    dtm::MarksAlongContour(m_existing, m_task, marks, false, hideProgress);
    const AcGeCompositeCurve2d& contour = m_task.GetGeometry();
    for (MarkPoint& mark : marks)
        contour.isOn(AcGePoint2d(mark.point.x, mark.point.y), mark.station);
    SortAndThin(marks);
    return true;
}

}  // namespace dtm
