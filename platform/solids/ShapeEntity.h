#pragma once
// The part solids and surfaces share: the body the modeler made in the drawing, kept in the
// modeler's own form, faceted for the drawing file, moved with the entity and copied with it.

#include <memory>

#include "platform/db/entities/ModelerEntity.h"

namespace platform::solids {

struct Shape;

class ShapeEntity : public platform::db::ModelerEntity {
public:
    ~ShapeEntity() override;

    // Holds no body: never made, or emptied by a boolean operation.
    bool isNull() const;
    // The body made in the drawing; null for one read from a file or none.
    const Shape* shape() const { return keepsReadData() ? nullptr : m_shape.get(); }
    // Puts the body in place of what the entity held.
    Acad::ErrorStatus setShape(const Shape& shape);
    // The sum of the areas of the body's faces: of its facets for a faceted body read from a
    // file; eNotApplicable for other data read.
    Acad::ErrorStatus getArea(double& area) const;

protected:
    // A solid encloses its inside; a surface does not.
    explicit ShapeEntity(bool encloses);

    platform::db::FacetedBody madeFacets() const override;
    Acad::ErrorStatus transformMadeBody(const AcGeMatrix3d& matrix) override;
    void writeMadeBody(AcDbDwgFiler* filer) const override;
    void readMadeBody(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    std::unique_ptr<Shape> m_shape;
    bool m_encloses;
};

}  // namespace platform::solids
