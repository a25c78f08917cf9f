#pragma once
// What a terrain model holds, behind its exported face.

#include <vector>

#include "plinth/geometry2d/Polyline2d.h"
#include "terrain/marks/MarkPoint.h"
#include "terrain/surface/Surface.h"
#include "terrain/task/DtmTask.h"

namespace dtm {

class CDtmImpl {
public:
    bool Load(const std::vector<CString>& designLayers, const std::vector<CString>& existingLayers);
    const Surface& SurfaceOf(bool design) const { return design ? m_design : m_existing; }
    // Both surfaces, then the stations, the order and the thinning; always true.
    bool MarksAlongPath(const geometry::polyline2d& path, std::vector<MarkPoint>& marks,
                        bool hideProgress) const;

    // Loads both surfaces from the lists and collects along the task's contour; false only
    // when the load fails.
    bool MarksAlongContour(const std::vector<CString>& designLayers,
                           const std::vector<CString>& existingLayers,
                           std::vector<MarkPoint>& marks, bool hideProgress);

    bool m_useXRef = false;
    bool m_hideProgressBar = true;
    CDTMTask m_task;

private:
    Surface m_design;
    Surface m_existing;
};

}  // namespace dtm
