#pragma once
// A line of a cell, drawn as a lightweight polyline through its vertices.

#include "dezudi/layout/objects/CellObject.h"

class CCellLine : public CCellObject {
public:
    explicit CCellLine(const AcDbObjectId& id);
    explicit CCellLine(const AcGePoint2dArray& points);

    void TransformBy(const AcGeMatrix3d& matrix) override;
    // Every vertex inside.
    bool IsInBoundary(const AcGePoint2dArray& boundary) const override;

    AcGePoint2dArray& GetPoints() { return m_points; }
    const AcGePoint2dArray& GetPoints() const { return m_points; }
    void SetPoints(const AcGePoint2dArray& points) { m_points = points; }

private:
    AcGePoint2dArray m_points;
};
