/*
 * Describes to the filing code how an image and its definition are stored, and supplies the
 * image's transform and extents. The two field tables pair group codes with members. The
 * `dxfSubclasses` overrides hand them to `Tabled`, whose binary and DXF readers and writers all
 * work from them, so an edit to a table changes both formats at once. The geometry methods work on
 * the same `m_fields` that the tables file.
 */
#include "platform/db/entities/raster/RasterImage.h"

ACDB_DEFINE_CLASS(AcDbRasterImage, AcDbEntity, L"IMAGE")
ACDB_DEFINE_CLASS(AcDbRasterImageDef, AcDbObject, L"IMAGEDEF")

namespace {

using platform::db::DxfForm;
using platform::db::DxfOmit;
using platform::db::RasterImageDefFields;
using platform::db::RasterImageFields;

// The count for group 91 is taken from the boundary itself, so there is no second number to keep
// in step when the boundary changes. A rectangle set by `setClipBoundary` counts 2, a triangle 4
// with its closing point.
Adesk::Int32 ClipVertexCount(const RasterImageFields& fields) {
    return static_cast<Adesk::Int32>(fields.clipBoundary.size());
}

constexpr platform::db::DxfField<RasterImageFields> kImageFields[] = {
    {90, &RasterImageFields::classVersion},
    {10, &RasterImageFields::origin},
    {11, &RasterImageFields::uPixel},
    {12, &RasterImageFields::vPixel},
    {13, &RasterImageFields::sizeInPixels},
    {340, &RasterImageFields::definition},
    {70, &RasterImageFields::display},
    {280, &RasterImageFields::clipping},
    {281, &RasterImageFields::brightness},
    {282, &RasterImageFields::contrast},
    {283, &RasterImageFields::fade},
    {360, &RasterImageFields::reactor, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {71, &RasterImageFields::clipBoundaryType},
    {91, &ClipVertexCount},
    {14, &RasterImageFields::clipBoundary},
};

constexpr platform::db::DxfSubclass<RasterImageFields> kImageSubclasses[] = {
    {L"AcDbRasterImage", kImageFields}};

constexpr platform::db::DxfField<RasterImageDefFields> kDefinitionFields[] = {
    {90, &RasterImageDefFields::classVersion},
    {1, &RasterImageDefFields::fileName},
    {10, &RasterImageDefFields::sizeInPixels},
    {11, &RasterImageDefFields::pixelSize},
};

constexpr platform::db::DxfSubclass<RasterImageDefFields> kDefinitionSubclasses[] = {
    {L"AcDbRasterImageDef", kDefinitionFields}};

}  // namespace

// Wipeouts file these same fields under their own subclass name, so a group added to or moved in
// `kImageFields` changes their form too.
std::span<const platform::db::DxfField<RasterImageFields>> platform::db::RasterImageDxfFields() {
    return kImageFields;
}

// The pixel vectors follow the transform, so the image may be sheared by it as well.
Acad::ErrorStatus AcDbRasterImage::subTransformBy(const AcGeMatrix3d& matrix) {
    // Worked on as copies, so that a refused transform leaves the placement as it was.
    AcGeVector3d u = m_fields.uPixel;
    AcGeVector3d v = m_fields.vPixel;
    u.transformBy(matrix);
    v.transformBy(matrix);
    // A matrix that flattens the image is refused: with pixel vectors (1,0,0) and (0,1,0), a scale
    // of 0 along Y leaves no second direction and the cross product is zero.
    if (u.crossProduct(v).isZeroLength()) return Acad::eCannotScaleNonUniformly;
    m_fields.origin.transformBy(matrix);
    m_fields.uPixel = u;
    m_fields.vPixel = v;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImage::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    // Clipping may be on with no boundary yet, as in a new wipeout; the frame then gives the
    // extents, which would otherwise stay empty.
    if (isClipped() && !m_fields.clipBoundary.empty()) {
        for (const AcGePoint3d& point : clipBoundaryInWorld()) extents.addPoint(point);
        return Acad::eOk;
    }
    extents.addPoint(m_fields.origin);
    extents.addPoint(m_fields.origin + width());
    extents.addPoint(m_fields.origin + height());
    // All four corners count, because a rotated or sheared image can reach furthest at any of
    // them.
    extents.addPoint(m_fields.origin + width() + height());
    return Acad::eOk;
}

std::span<const platform::db::DxfSubclass<RasterImageFields>> AcDbRasterImage::dxfSubclasses()
    const {
    return kImageSubclasses;
}

std::span<const platform::db::DxfSubclass<RasterImageDefFields>> AcDbRasterImageDef::dxfSubclasses()
    const {
    return kDefinitionSubclasses;
}
