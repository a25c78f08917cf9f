#pragma once
// A leader: a line or spline through its vertices, with an arrowhead at the first, pointing
// at an annotation. The vertices and directions are in world coordinates.

#include <string>
#include <vector>

#include "platform/db/entities/Curve.h"
#include "platform/db/entities/imp/Tabled.h"

namespace platform::db {

struct LeaderFields {
    std::wstring dimensionStyle;
    Adesk::Int16 hasArrowHead = 1;
    // 0 straight segments, 1 a spline.
    Adesk::Int16 pathType = 0;
    // 0 text, 1 tolerance, 2 a block reference, 3 none.
    Adesk::Int16 annotationType = 3;
    Adesk::Int16 hookDirection = 0;
    Adesk::Int16 hasHookLine = 0;
    double textHeight = 0.0;
    double textWidth = 0.0;
    std::vector<AcGePoint3d> vertices;
    Adesk::Int16 colorIndex = 0;
    AcDbObjectId annotation;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    AcGeVector3d horizontalDirection = AcGeVector3d::kXAxis;
    AcGeVector3d blockOffset;
    AcGeVector3d annotationOffset;
};

}  // namespace platform::db

class AcDbLeader : public platform::db::Tabled<AcDbCurve, platform::db::LeaderFields> {
    ACRX_DECLARE_MEMBERS(AcDbLeader);

public:
    AcDbLeader() = default;

    int numVertices() const { return static_cast<int>(m_fields.vertices.size()); }
    AcGePoint3d vertexAt(int index) const;
    AcGeVector3d normal() const { return m_fields.normal; }
    AcDbObjectId annotationObjId() const { return m_fields.annotation; }

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    std::span<const platform::db::DxfSubclass<platform::db::LeaderFields>> dxfSubclasses()
        const override;
};
