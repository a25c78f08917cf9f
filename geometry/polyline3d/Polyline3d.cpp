/*
 * Holds a 3D line as a private clone of a plan line plus a list of marks, and covers building,
 * copying, reading and replacing the two. The state sits in one record behind m_imp, which each
 * polyline owns alone. The setters that take a tolerance pass every mark through IsMarksOnLine
 * before they change anything, while the Append calls here add marks untested. Replacing the plan
 * line or changing the marks also clears vertexCache, which is derived from both and would
 * otherwise go stale.
 */
#include "geometry/polyline3d/Polyline3d.h"

#include <cmath>

#include "geometry/polyline2d/LineServices.h"
#include "geometry/polyline3d/SegmentLine3d.h"
#include "geometry/polyline3d/imp/ImpPolyline3d.h"

namespace kest::geometry {

// The copy gets its own clone of the plan line, since two records cannot own one object, and does
// not take over the vertex cache, which can be rebuilt.
CImpPolyline3d::CImpPolyline3d(const CImpPolyline3d& other)
    : planLine(other.planLine ? other.planLine->Clone() : nullptr), marks(other.marks) {}

CImpPolyline3d& CImpPolyline3d::operator=(const CImpPolyline3d& other) {
    if (this == &other) return *this;
    setPlanLine(other.planLine.get());
    marks = other.marks;
    return *this;
}

void CImpPolyline3d::setPlanLine(const ILineServices* line) {
    // The clone is taken first: the given line may be this record's own.
    std::unique_ptr<ILineServices> copy(line ? line->Clone() : nullptr);
    planLine = std::move(copy);
    vertexCache.clear();
}

bool IsMarksOnLine(const ILineServices& line, const std::vector<DistMark>& marks, const CTol& tol) {
    const double length = line.GetLength();
    const double e = tol.equalPoint();
    const double low = std::fmin(0.0, length);
    const double high = std::fmax(0.0, length);
    for (const DistMark& mark : marks) {
        const bool between = low < mark.dist && mark.dist < high;
        // The negated comparisons make a NaN distance fail. With length 10 and an equal-point
        // value of 0.001, marks at -0.0005 and 10.0005 pass and one at 10.002 is refused.
        if (!between && !(std::fabs(mark.dist) < e) && !(std::fabs(length - mark.dist) < e)) {
            return false;
        }
    }
    return true;
}

CPolyline3d::CPolyline3d() : m_imp(std::make_unique<CImpPolyline3d>()) {}

CPolyline3d::CPolyline3d(const ILineServices& line) : CPolyline3d() { m_imp->setPlanLine(&line); }

CPolyline3d::CPolyline3d(const ILineServices& line, const CSegmentLine3d& points)
    : CPolyline3d(line) {
    const std::vector<CPoint3d>& vertices = points.GetPoints();
    m_imp->marks.reserve(vertices.size());
    for (const CPoint3d& p : vertices) {
        double dist = 0.0;
        // Marks take the order of the points, not of their distances, so they may run backwards
        // along the line.
        if (m_imp->planLine->GetDistAtPoint(p.convert2dXY(), dist, CContext::gTol)) {
            m_imp->marks.emplace_back(dist, p.z);
        }
    }
}

CPolyline3d::CPolyline3d(const CPolyline3d& other)
    : m_imp(std::make_unique<CImpPolyline3d>(*other.m_imp)) {}

CPolyline3d& CPolyline3d::operator=(const CPolyline3d& other) {
    *m_imp = *other.m_imp;
    // m_imp is never null on either side, because the class has no move operations that could
    // empty it; self-assignment is caught in the record's own operator.
    return *this;
}

// Defined here because deleting the record needs its complete type, which the header only
// forward-declares.
CPolyline3d::~CPolyline3d() = default;

const ILineServices* CPolyline3d::GetPoly() const { return m_imp->planLine.get(); }

const std::vector<DistMark>& CPolyline3d::GetDistMarkVec() const { return m_imp->marks; }

bool CPolyline3d::IsEmpty() const { return !m_imp->planLine || m_imp->marks.empty(); }

std::uint32_t CPolyline3d::GetPointsCount() const {
    return static_cast<std::uint32_t>(m_imp->marks.size());
}

bool CPolyline3d::GetPointAt(std::size_t index, DistMark& mark) const {
    // Marks can be appended before there is a plan line; GetPointsCount counts them, but they are
    // not handed out here.
    if (IsEmpty() || index >= m_imp->marks.size()) return false;
    mark = m_imp->marks[index];
    return true;
}

bool CPolyline3d::SetPoly(const ILineServices& line, const CTol& tol) {
    if (!IsMarksOnLine(line, m_imp->marks, tol)) return false;
    m_imp->setPlanLine(&line);
    return true;
}

bool CPolyline3d::Set(const ILineServices& line, const std::vector<DistMark>& marks,
                      const CTol& tol) {
    if (!IsMarksOnLine(line, marks, tol)) return false;
    // Copied before the plan line changes: the marks may be this polyline's own.
    std::vector<DistMark> copy = marks;
    m_imp->setPlanLine(&line);
    m_imp->marks = std::move(copy);
    return true;
}

bool CPolyline3d::SetPoints(const std::vector<DistMark>& marks, const CTol& tol) {
    if (!m_imp->planLine || !IsMarksOnLine(*m_imp->planLine, marks, tol)) return false;
    m_imp->marks = marks;
    m_imp->vertexCache.clear();
    return true;
}

void CPolyline3d::Clear() {
    m_imp->planLine.reset();
    ClearPoints();
}

void CPolyline3d::ClearPoints() {
    m_imp->marks.clear();
    m_imp->vertexCache.clear();
}

void CPolyline3d::Append(const DistMark& mark) {
    m_imp->marks.push_back(mark);
    m_imp->vertexCache.clear();
}

void CPolyline3d::Append(const std::vector<DistMark>& marks) {
    // Copied first: the marks may be this polyline's own.
    const std::vector<DistMark> copy = marks;
    m_imp->marks.insert(m_imp->marks.end(), copy.begin(), copy.end());
    m_imp->vertexCache.clear();
}

}  // namespace kest::geometry
