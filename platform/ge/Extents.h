#pragma once
// An axis-aligned box. A new box is empty: its minimum lies above its maximum, so that the
// first point added becomes both.

#include "platform/ge/ErrorStatus.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point3d.h"

class AcDbExtents {
public:
    AcDbExtents();
    AcDbExtents(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint);

    AcGePoint3d minPoint() const { return m_min; }
    AcGePoint3d maxPoint() const { return m_max; }
    // eInvalidExtents, and no change, when a coordinate of min exceeds that of max.
    Acad::ErrorStatus set(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint);
    void addPoint(const AcGePoint3d& point);
    void addPoints(const AcGePoint3dArray& points);
    void addExt(const AcDbExtents& other);
    void expandBy(const AcGeVector3d& vector);
    // The box of the transformed corners.
    void transformBy(const AcGeMatrix3d& matrix);
    bool isEmpty() const;

    bool operator==(const AcDbExtents& other) const;

private:
    AcGePoint3d m_min;
    AcGePoint3d m_max;
};
