// Placing a raster image and clipping it, as the CAD program's interface does.

#include <algorithm>
#include <cmath>

#include "platform/db/entities/raster/RasterImage.h"
#include "platform/ge/Finite.h"

// Divides whole-image vectors down to one pixel, the inverse of what `width` and `height` do. With
// 200 columns and `u` (10,0,0), `uPixel` becomes (0.05,0,0), and `getOrientation` gives (10,0,0)
// back.
Adesk::Boolean AcDbRasterImage::setOrientation(const AcGePoint3d& origin, const AcGeVector3d& u,
                                               const AcGeVector3d& v) {
    using platform::ge::IsFinite;
    // The write check stands last, so it runs only for vectors that are accepted.
    if (!IsFinite(origin) || !IsFinite(u) || !IsFinite(v) || u.crossProduct(v).isZeroLength() ||
        assertWriteEnabled() != Acad::eOk)
        return false;
    // An image whose size is not set counts as one pixel each way. The size is stored as well as
    // used, since `width` and `height` multiply by it and would return zero vectors for a size of
    // 0.
    const double columns = m_fields.sizeInPixels.x > 0.0 ? m_fields.sizeInPixels.x : 1.0;
    const double rows = m_fields.sizeInPixels.y > 0.0 ? m_fields.sizeInPixels.y : 1.0;
    m_fields.sizeInPixels.set(columns, rows);
    m_fields.origin = origin;
    m_fields.uPixel = u / columns;
    m_fields.vPixel = v / rows;
    return true;
}

void AcDbRasterImage::getOrientation(AcGePoint3d& origin, AcGeVector3d& u, AcGeVector3d& v) const {
    origin = m_fields.origin;
    u = width();
    v = height();
}

Acad::ErrorStatus AcDbRasterImage::setClipBoundary(ClipBoundaryType type,
                                                   const AcGePoint2dArray& points) {
    if (type != kRect && type != kPoly) return Acad::eInvalidInput;
    // Tested before the corners are compared: a NaN compares false with everything, so std::min
    // and std::max would keep or drop it depending on its position.
    for (const AcGePoint2d& point : points)
        if (!platform::ge::IsFinite(point)) return Acad::eInvalidInput;
    std::vector<AcGePoint2d> boundary(points.begin(), points.end());
    if (type == kRect) {
        if (boundary.size() < 2) return Acad::eInvalidInput;
        // Any two or more points do, in any order: (5,8) and (1,2) are kept as (1,2) and (5,8).
        // `clipBoundaryInWorld` relies on this pair being low, then high.
        AcGePoint2d low = boundary.front();
        AcGePoint2d high = boundary.front();
        for (const AcGePoint2d& point : boundary) {
            low.set(std::min(low.x, point.x), std::min(low.y, point.y));
            high.set(std::max(high.x, point.x), std::max(high.y, point.y));
        }
        boundary = {low, high};
    } else {
        // The closing point is taken off before counting, so a triangle passes with three points
        // or with four, while two points and a repeat of the first do not. Either triangle is
        // stored as four points.
        if (boundary.size() > 1 && boundary.front() == boundary.back()) boundary.pop_back();
        if (boundary.size() < 3) return Acad::eInvalidInput;
        boundary.push_back(boundary.front());
    }
    // Asked only once the new boundary is complete; a refusal up to here changes nothing.
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_fields.clipBoundaryType = static_cast<Adesk::Int16>(type);
    m_fields.clipBoundary = std::move(boundary);
    m_fields.clipping = 1;
    // The clipped state is held twice, in `clipping`, which `isClipped` reads, and in bit 4 of
    // `display`. The other bits stay: 3 becomes 7.
    m_fields.display = static_cast<Adesk::Int16>(m_fields.display | 4);
    return Acad::eOk;
}

std::vector<AcGePoint3d> AcDbRasterImage::clipBoundaryInWorld() const {
    std::vector<AcGePoint2d> corners = m_fields.clipBoundary;
    if (m_fields.clipBoundaryType == kRect && corners.size() == 2) {
        const AcGePoint2d low = corners[0];
        const AcGePoint2d high = corners[1];
        // Two stored corners become four in order around the rectangle. A polygon goes through as
        // stored, its closing point included.
        corners = {low, {high.x, low.y}, high, {low.x, high.y}};
    }
    const AcGeVector3d& u = m_fields.uPixel;
    const AcGeVector3d& v = m_fields.vPixel;
    // Half a pixel right and down from the origin, which puts whole pixel numbers on pixel centres
    // once the rows are flipped below. In an image 50 rows high, pixel (0,0) lands at origin +
    // 0.5u + 49.5v, and (-0.5,-0.5) at origin + 50v, the top left corner.
    const AcGePoint3d corner = m_fields.origin + u * 0.5 - v * 0.5;
    std::vector<AcGePoint3d> world;
    world.reserve(corners.size());
    for (const AcGePoint2d& pixel : corners)
        world.push_back(corner + u * pixel.x + v * (m_fields.sizeInPixels.y - pixel.y));
    return world;
}
