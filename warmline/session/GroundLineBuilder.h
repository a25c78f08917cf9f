#pragma once
// Ground lines built from marks taken in order along a path: one line per run of marks of
// one surface, each vertex (distance in metres, mark).

#include "platform/base/strings/CString.h"
#include "warmline/session/WLDraft.h"

namespace wl {

class CGroundLineBuilder {
public:
    // When a run ends, the terrain model's marks keep its line only when it is longer than
    // 1e-6; the elevation mark objects keep any line with a vertex.
    enum class RunEnd { kLongerThanTolerance, kAnyVertex };

    // `scale` is N of 1:N; the lines go into `lines`, the first line of a surface name
    // staying.
    CGroundLineBuilder(GroundLines& lines, int scale, RunEnd runEnd);

    // A mark at `distance` drawing units along the path.
    void Add(const CString& surface, double distance, double mark);
    // Keeps the last run when it is longer than 1e-6.
    void Finish();

private:
    void Insert();

    GroundLines& m_lines;
    int m_scale;
    RunEnd m_runEnd;
    CString m_surface;
    geometry::polyline2d m_line;
};

}  // namespace wl
