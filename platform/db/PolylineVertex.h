/*
 * Declares a vertex base class that adds DXF reading and writing to the entity, and a 3D polyline
 * vertex that adds a position with its own storage, transformation and extents.
 */
#pragma once
// The vertices of the heavy polylines: entities of their own that the polyline owns.

#include "platform/db/Entity.h"

class AcDbVertex : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbVertex);

public:
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // Protected, so outside code cannot create a bare vertex; derived classes construct this part.
    AcDbVertex() = default;
};

class AcDb3dPolylineVertex : public AcDbVertex {
    ACRX_DECLARE_MEMBERS(AcDb3dPolylineVertex);

public:
    AcDb3dPolylineVertex() = default;
    // Explicit, so a point is not silently converted to a vertex.
    explicit AcDb3dPolylineVertex(const AcGePoint3d& position) : m_position(position) {}

    // In world coordinates.
    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    // The type is fixed and not stored, so nothing read from a file can change it.
    AcDb::Vertex3dType vertexType() const { return AcDb::k3dSimpleVertex; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    AcGePoint3d m_position;
};
