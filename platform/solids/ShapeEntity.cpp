/*
 * Keeps one modeler shape per entity and answers for its area, extents, transformation and filing.
 * Area and extents have two sources: data kept from a file is measured by its facets, a body made
 * in the drawing by the modeler. Setting a shape drops the read data, so the new body is the one
 * that answers from then on. Where modeler exceptions are caught, they become a status code or an
 * empty body.
 */
#include "platform/solids/ShapeEntity.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <sstream>
#include <string>

#include "platform/db/filing/FilerHelpers.h"
#include "platform/solids/imp/GeometryBridge.h"
#include "platform/solids/imp/Shape.h"
#include "platform/solids/imp/ShapeFacets.h"

namespace platform::solids {

namespace {

// The sum of the polygons' areas; eNotApplicable for data that is no faceted body.
Acad::ErrorStatus ReadArea(const std::optional<platform::db::FacetedBody>& facets, double& area) {
    if (!facets) return Acad::eNotApplicable;
    for (const std::vector<int>& polygon : facets->polygons) {
        // Cross products of a triangle fan from the first point add up to twice the area as a
        // vector, so in a concave polygon the parts outside it cancel. For the square (0,0),
        // (1,0), (1,1), (0,1) each of the two triangles adds 1 along z, the length is 2 and the
        // area 1.
        AcGeVector3d twice(0, 0, 0);
        const AcGePoint3d& first = facets->points[polygon[0]];
        for (size_t i = 1; i + 1 < polygon.size(); ++i)
            twice += (facets->points[polygon[i]] - first)
                         .crossProduct(facets->points[polygon[i + 1]] - first);
        area += twice.length() / 2.0;
    }
    return Acad::eOk;
}

}  // namespace

ShapeEntity::ShapeEntity(bool encloses)
    : m_shape(std::make_unique<Shape>()), m_encloses(encloses) {}
ShapeEntity::~ShapeEntity() = default;

bool ShapeEntity::isNull() const { return !keepsReadData() && m_shape->body.IsNull(); }

Acad::ErrorStatus ShapeEntity::setShape(const Shape& shape) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // While read data is kept, the queries here ignore m_shape, so the new body would stay hidden
    // without this.
    forgetReadData();
    m_shape->body = shape.body;
    return Acad::eOk;
}

Acad::ErrorStatus ShapeEntity::getArea(double& area) const {
    area = 0.0;
    if (keepsReadData()) return ReadArea(facetsOfReadBody(), area);
    if (m_shape->body.IsNull()) return Acad::eOk;
    try {
        GProp_GProps properties;
        BRepGProp::SurfaceProperties(m_shape->body, properties);
        // Over surface properties the mass is the area.
        area = properties.Mass();
    } catch (const Standard_Failure&) {
        return Acad::eInvalidInput;
    }
    return Acad::eOk;
}

platform::db::FacetedBody ShapeEntity::madeFacets() const {
    return FacetsOf(m_shape->body, !m_encloses);
}

Acad::ErrorStatus ShapeEntity::transformMadeBody(const AcGeMatrix3d& matrix) {
    // gp_Trsf holds no uneven scaling; the matrix is tested before the body, so an empty entity
    // refuses one as well.
    const std::optional<gp_Trsf> trsf = ToTrsf(matrix);
    if (!trsf) return Acad::eCannotScaleNonUniformly;
    if (m_shape->body.IsNull()) return Acad::eOk;
    try {
        // The true copies the geometry, so other shapes that share it do not move along.
        m_shape->body = BRepBuilderAPI_Transform(m_shape->body, *trsf, true).Shape();
    } catch (const Standard_Failure&) {
        return Acad::eInvalidInput;
    }
    return Acad::eOk;
}

// The modeler's own text of the body, its length first.
void ShapeEntity::writeMadeBody(AcDbDwgFiler* filer) const {
    std::ostringstream text;
    if (!m_shape->body.IsNull()) BRepTools::Write(m_shape->body, text);
    platform::db::WriteSizedBytes(filer, text.str());
}

void ShapeEntity::readMadeBody(AcDbDwgFiler* filer) {
    std::string bytes;
    platform::db::ReadSizedBytes(filer, bytes);
    // Cleared first, so an empty text, as written for a null body, replaces an older body with
    // none.
    m_shape->body.Nullify();
    if (bytes.empty()) return;
    std::istringstream text(bytes);
    BRep_Builder builder;
    try {
        BRepTools::Read(m_shape->body, text, builder);
    } catch (const Standard_Failure&) {
        m_shape->body.Nullify();
    }
}

Acad::ErrorStatus ShapeEntity::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    if (keepsReadData()) {
        const std::optional<platform::db::FacetedBody> facets = facetsOfReadBody();
        if (!facets || facets->points.empty()) return Acad::eInvalidExtents;
        for (const AcGePoint3d& point : facets->points) extents.addPoint(point);
        return Acad::eOk;
    }
    if (m_shape->body.IsNull()) return Acad::eInvalidExtents;
    Bnd_Box box;
    try {
        // The two false arguments leave out stored triangulations and tolerances, so the box fits
        // the geometry itself.
        BRepBndLib::AddOptimal(m_shape->body, box, false, false);
    } catch (const Standard_Failure&) {
        return Acad::eInvalidExtents;
    }
    // Bnd_Box::Get throws for a void box, and it runs outside the try.
    if (box.IsVoid()) return Acad::eInvalidExtents;
    double xMin = 0, yMin = 0, zMin = 0, xMax = 0, yMax = 0, zMax = 0;
    box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    extents.addPoint(AcGePoint3d(xMin, yMin, zMin));
    extents.addPoint(AcGePoint3d(xMax, yMax, zMax));
    return Acad::eOk;
}

}  // namespace platform::solids
