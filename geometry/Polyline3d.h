#pragma once
// The 3D line as a route in plan and its profile: a plan line (a segment line or a polyline
// with bulges, a private copy) and an ordered list of distance marks, each a distance along
// the plan line and the height there. Between two marks the line follows the plan line and
// its height is linear in plan distance. Marks keep the order in which they were given.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/DistMark.h"
#include "geometry/Tol.h"

namespace kest::geometry {

class CSegmentLine3d;
class ILineServices;
struct CImpPolyline3d;

class CPolyline3d {
public:
    // No plan line and no marks.
    CPolyline3d();
    explicit CPolyline3d(const ILineServices& line);
    // A mark for each point whose plan position lies on the line; the others are skipped.
    CPolyline3d(const ILineServices& line, const CSegmentLine3d& points);
    CPolyline3d(const CPolyline3d& other);
    CPolyline3d& operator=(const CPolyline3d& other);
    ~CPolyline3d();

    // Null when there is none; the polyline keeps ownership.
    const ILineServices* GetPoly() const;
    const std::vector<DistMark>& GetDistMarkVec() const;
    // No plan line or no mark.
    bool IsEmpty() const;
    std::uint32_t GetPointsCount() const;
    bool GetPointAt(std::size_t index, DistMark& mark) const;

    // A copy of the line in place of the plan line; false, with nothing changed, when a mark
    // does not lie on the new line.
    bool SetPoly(const ILineServices& line, const CTol& tol);
    // Plan line and marks together; false, with nothing changed, when a mark does not lie on
    // the line.
    bool Set(const ILineServices& line, const std::vector<DistMark>& marks, const CTol& tol);
    // False, with nothing changed, without a plan line or when a mark does not lie on it.
    bool SetPoints(const std::vector<DistMark>& marks, const CTol& tol);
    // Removes the plan line and the marks.
    void Clear();
    // Removes the marks and keeps the plan line.
    void ClearPoints();
    // Not tested against the plan line.
    void Append(const DistMark& mark);
    void Append(const std::vector<DistMark>& marks);

private:
    std::unique_ptr<CImpPolyline3d> m_imp;
};

// Every mark's distance between 0 and the line's length, each end within the equal-point
// value; heights are not tested. An empty list passes.
bool IsMarksOnLine(const ILineServices& line, const std::vector<DistMark>& marks, const CTol& tol);

}  // namespace kest::geometry
