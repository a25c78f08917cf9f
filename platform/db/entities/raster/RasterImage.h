#pragma once
// A raster image placed in the drawing, and the definition of the image file it shows: the
// placement gives the world position of the image's corner and the world vectors of one
// pixel along its width and height; the clip boundary stays in pixels.

#include <string>
#include <vector>

#include "platform/db/entities/Entity.h"
#include "platform/db/entities/imp/Tabled.h"

namespace platform::db {

struct RasterImageFields {
    Adesk::Int32 classVersion = 0;
    AcGePoint3d origin;
    AcGeVector3d uPixel = AcGeVector3d::kXAxis;
    AcGeVector3d vPixel = AcGeVector3d::kYAxis;
    AcGePoint2d sizeInPixels;
    AcDbObjectId definition;
    // 1 show, 2 show unaligned, 4 clipped, 8 transparent.
    Adesk::Int16 display = 3;
    Adesk::Int16 clipping = 0;
    Adesk::Int16 brightness = 50;
    Adesk::Int16 contrast = 50;
    Adesk::Int16 fade = 0;
    AcDbObjectId reactor;
    // 1 a rectangle, 2 a polygon.
    Adesk::Int16 clipBoundaryType = 1;
    std::vector<AcGePoint2d> clipBoundary;
};

// The groups of the placement and clip boundary, which a wipeout shares.
std::span<const DxfField<RasterImageFields>> RasterImageDxfFields();

struct RasterImageDefFields {
    Adesk::Int32 classVersion = 0;
    std::wstring fileName;
    AcGePoint2d sizeInPixels;
    AcGeVector2d pixelSize{1.0, 1.0};
};

}  // namespace platform::db

class AcDbRasterImage : public platform::db::Tabled<AcDbEntity, platform::db::RasterImageFields> {
    ACRX_DECLARE_MEMBERS(AcDbRasterImage);

public:
    AcDbRasterImage() = default;

    AcDbObjectId imageDefId() const { return m_fields.definition; }
    AcGePoint3d origin() const { return m_fields.origin; }
    // The world vectors of the image's whole width and height.
    AcGeVector3d width() const { return m_fields.uPixel * m_fields.sizeInPixels.x; }
    AcGeVector3d height() const { return m_fields.vPixel * m_fields.sizeInPixels.y; }

    // The image's corner and the world vectors of its whole width and height; false, the
    // placement kept, for vectors that are zero, parallel or not finite.
    Adesk::Boolean setOrientation(const AcGePoint3d& origin, const AcGeVector3d& u,
                                  const AcGeVector3d& v);
    void getOrientation(AcGePoint3d& origin, AcGeVector3d& u, AcGeVector3d& v) const;

    enum ClipBoundaryType { kInvalid = 0, kRect = 1, kPoly = 2 };
    ClipBoundaryType clipBoundaryType() const {
        return static_cast<ClipBoundaryType>(m_fields.clipBoundaryType);
    }
    // The boundary in pixels and clipping on. A rectangle keeps the corners of its points'
    // extents, a polygon (three corners at least) is closed when its last point is not its
    // first. eInvalidInput for another type, too few points or a value that is not finite.
    Acad::ErrorStatus setClipBoundary(ClipBoundaryType type, const AcGePoint2dArray& points);
    const std::vector<AcGePoint2d>& clipBoundary() const { return m_fields.clipBoundary; }
    bool isClipped() const { return m_fields.clipping != 0; }
    // The boundary's corners in the world. Pixel (0, 0) is the centre of the image's upper
    // left pixel, rows counting downwards, as the drawing format keeps them.
    std::vector<AcGePoint3d> clipBoundaryInWorld() const;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    // A clipped image covers its boundary, another its frame.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    std::span<const platform::db::DxfSubclass<platform::db::RasterImageFields>> dxfSubclasses()
        const override;
};

class AcDbRasterImageDef
    : public platform::db::Tabled<AcDbObject, platform::db::RasterImageDefFields> {
    ACRX_DECLARE_MEMBERS(AcDbRasterImageDef);

public:
    AcDbRasterImageDef() = default;

    const ACHAR* sourceFileName() const { return m_fields.fileName.c_str(); }
    AcGeVector2d size() const { return m_fields.sizeInPixels.asVector(); }

protected:
    std::span<const platform::db::DxfSubclass<platform::db::RasterImageDefFields>> dxfSubclasses()
        const override;
};
