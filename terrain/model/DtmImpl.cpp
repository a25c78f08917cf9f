#include "terrain/model/DtmImpl.h"

#include <algorithm>

#include "platform/db/database/HostServices.h"
#include "platform/ed/StatusBarProgress.h"
#include "terrain/path/PathMarks.h"
#include "terrain/surface/FaceReading.h"

namespace dtm {

bool CDtmImpl::Load(const std::vector<CString>& designLayers,
                    const std::vector<CString>& existingLayers) {
    m_design = EmptySurface(designLayers);
    m_existing = EmptySurface(existingLayers);
    const std::optional<FacesByLayer> faces =
        ReadFaces(acdbHostApplicationServices()->workingDatabase(), AcGeMatrix3d::kIdentity);
    if (!faces) return false;
    HandFacesToSurfaces(*faces, m_design, m_existing);
    return true;
}

bool CDtmImpl::MarksAlongPath(const geometry::polyline2d& path, std::vector<MarkPoint>& marks,
                              bool hideProgress) const {
    dtm::MarksAlongPath(m_design, m_task, path, marks, true, hideProgress);
    dtm::MarksAlongPath(m_existing, m_task, path, marks, false, hideProgress);
    for (MarkPoint& mark : marks) mark.station = StationOnPath(path, mark.point);
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    if (m_hideProgressBar) acedRestoreStatusBar();
    return true;
}

}  // namespace dtm
