// The ground lines of a drawing along a plan path, from the terrain model or from the
// elevation mark objects on the traces.

#include <algorithm>

#include "terrain/marks/GroundMark.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/session/GroundLineBuilder.h"
#include "warmline/session/WLDraftImpl.h"

namespace wl {

namespace {

constexpr double kLineTolerance = 1e-6;

}  // namespace

CGroundLineBuilder::CGroundLineBuilder(GroundLines& lines, int scale, RunEnd runEnd)
    : m_lines(lines), m_scale(scale), m_runEnd(runEnd) {}

void CGroundLineBuilder::Add(const CString& surface, double distance, double mark) {
    if (surface != m_surface) {
        const bool keep = m_runEnd == RunEnd::kAnyVertex ? m_line.GetVertexCount() > 0
                                                         : m_line.GetLength() > kLineTolerance;
        if (keep) Insert();
        // A run too short to keep is dropped with its surface: its vertices never start
        // the next surface's line.
        m_line.Clear();
        m_surface = surface;
    }
    m_line.AddVertex(AcGePoint2d(m_scale * distance / 1000.0, mark), 0.0);
}

void CGroundLineBuilder::Finish() {
    if (m_line.GetLength() > kLineTolerance) Insert();
}

void CGroundLineBuilder::Insert() { m_lines.emplace(m_surface, m_line); }

bool CGroundMarkAlongPathLess::operator()(const dtm::CGroundMark* a,
                                          const dtm::CGroundMark* b) const {
    if (a == nullptr || b == nullptr) return false;
    if (a->GetSurface() != b->GetSurface()) return a->GetSurface() < b->GetSurface();
    double atA = 0.0;
    double atB = 0.0;
    if (!m_path.GetDistAtPoint(a->GetPos(), atA) || !m_path.GetDistAtPoint(b->GetPos(), atB))
        return false;
    return atA < atB;
}

bool CWLDraft::GetGroundLines(const AcGePoint2dArray& path, GroundLines& lines, bool design) {
    lines.clear();
    const geometry::polyline2d line(path);
    const int scale = m_impl->coordSystem.GetScale();
    double distance = 0.0;
    if (OptionValue<bool>(L"mark-opt", L"use-dynamic-DTM")) {
        std::vector<dtm::MarkPoint> marks;
        if (!m_impl->Terrain().GetMark(line, marks, false)) return false;
        CGroundLineBuilder builder(lines, scale, CGroundLineBuilder::RunEnd::kLongerThanTolerance);
        for (const dtm::MarkPoint& mark : marks) {
            if (mark.isProject != design) continue;
            if (!line.GetDistAtPoint(AcGePoint2d(mark.point.x, mark.point.y), distance))
                return false;
            builder.Add(mark.surface, distance, mark.point.z);
        }
        builder.Finish();
        return true;
    }
    std::vector<const dtm::CGroundMark*> marks;
    DraftRegistry().MarksAlong(*this, path, marks, design);
    // A stable sort: the order leaves marks incomparable when a distance cannot be had,
    // which an unstable sort may not be given.
    std::stable_sort(marks.begin(), marks.end(), CGroundMarkAlongPathLess(line));
    CGroundLineBuilder builder(lines, scale, CGroundLineBuilder::RunEnd::kAnyVertex);
    for (const dtm::CGroundMark* mark : marks) {
        if (mark == nullptr) continue;
        if (!line.GetDistAtPoint(mark->GetPos(), distance)) return false;
        builder.Add(mark->GetSurface(), distance, mark->GetMark());
    }
    builder.Finish();
    return true;
}

}  // namespace wl
