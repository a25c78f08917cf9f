#pragma once
// A stretch of a plan line given by its start and end points.

#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"

namespace kest::geometry {

class ILineServices;

class LineRange2d {
public:
    LineRange2d() = default;
    LineRange2d(const CPoint2d& start, const CPoint2d& end) : m_start(start), m_end(end) {}

    const CPoint2d& GetStartPoint() const { return m_start; }
    const CPoint2d& GetEndPoint() const { return m_end; }
    void SetStartPoint(const CPoint2d& point) { m_start = point; }
    void SetEndPoint(const CPoint2d& point) { m_end = point; }

    // The distance of the end along the line minus that of the start (negative for a range
    // that runs against the line); 0 when either point is not on the line.
    double GetLength(const ILineServices& line) const;
    // start distance <= distance <= end distance, as found on the line; a range that runs
    // against the line holds no distance.
    bool IsOn(const ILineServices& line, double distance) const;
    bool IsOn(const ILineServices& line, const CPoint2d& point) const;
    // Both ends equal within the global tolerance.
    bool operator==(const LineRange2d& other) const;

private:
    CPoint2d m_start;
    CPoint2d m_end;
};

class LineRange3d {
public:
    LineRange3d() = default;
    LineRange3d(const CPoint3d& start, const CPoint3d& end) : m_start(start), m_end(end) {}

    const CPoint3d& GetStartPoint() const { return m_start; }
    const CPoint3d& GetEndPoint() const { return m_end; }
    void SetStartPoint(const CPoint3d& point) { m_start = point; }
    void SetEndPoint(const CPoint3d& point) { m_end = point; }
    // Both ends equal within the global tolerance.
    bool operator==(const LineRange3d& other) const;

private:
    CPoint3d m_start;
    CPoint3d m_end;
};

}  // namespace kest::geometry
