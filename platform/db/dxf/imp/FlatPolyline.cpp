/*
 * Writes a lightweight polyline as an old-style 2D one, in two steps: the head first, then a
 * VERTEX for each point and the closing SEQEND. Coordinates stay in the polyline's own plane, with
 * the elevation as Z, and the head carries the normal that orients them.
 */
#include "platform/db/dxf/imp/FlatPolyline.h"

#include "platform/db/filing/FilerHelpers.h"

namespace platform::db {

namespace {

constexpr Adesk::Int16 kClosed = 1;
constexpr Adesk::Int16 kPlinegen = 128;
constexpr auto kStartWidth = static_cast<AcDb::DxfCode>(40);
constexpr auto kEndWidth = static_cast<AcDb::DxfCode>(41);
constexpr auto kBulge = static_cast<AcDb::DxfCode>(42);

// The type, handle and layer that open each record after the POLYLINE.
void Open(DxfPairFiler& filer, const char* type, const AcDbHandle& handle,
          const AcDbPolyline& polyline) {
    filer.writePair(AcDb::kDxfStart, type);
    filer.writePair(AcDb::kDxfHandle, DxfHandleText(handle));
    filer.writeString(AcDb::kDxfLayerName, RecordName(polyline.layerId()).c_str());
}

}  // namespace

void WriteFlatPolylineHead(DxfPairFiler& filer, const AcDbPolyline& polyline) {
    polyline.AcDbEntity::dxfOutFields(&filer);
    // Tells a reader that VERTEX records follow, up to a SEQEND.
    filer.writeInt16(AcDb::kDxfHasSubentities, 1);
    // Only Z has meaning in this point; it holds the elevation.
    filer.writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(0, 0, polyline.elevation()), kDfltPrec);
    // The flags are bits that add up: closed with plinegen gives 129.
    const Adesk::Int16 flags = static_cast<Adesk::Int16>((polyline.isClosed() ? kClosed : 0) |
                                                         (polyline.hasPlinegen() ? kPlinegen : 0));
    filer.writeInt16(AcDb::kDxfInt16, flags);
    if (polyline.normal() != AcGeVector3d::kZAxis)
        filer.writeVector3d(AcDb::kDxfNormalX, polyline.normal(), kDfltPrec);
}

void WriteFlatPolylineVertices(DxfPairFiler& filer, const AcDbPolyline& polyline,
                               const std::vector<AcDbHandle>& handles) {
    // Needs a handle for each vertex plus one more: four vertices use handles[0] to handles[3],
    // and the SEQEND takes handles[4] as the last.
    for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
        polyline.getPointAt(i, point);
        polyline.getBulgeAt(i, bulge);
        polyline.getWidthsAt(i, startWidth, endWidth);
        Open(filer, "VERTEX", handles[i], polyline);
        filer.writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(point.x, point.y, polyline.elevation()),
                           kDfltPrec);
        // Zero widths and bulges are left out, as zero is what their absence means.
        if (startWidth != 0.0) filer.writeDouble(kStartWidth, startWidth, kDfltPrec);
        if (endWidth != 0.0) filer.writeDouble(kEndWidth, endWidth, kDfltPrec);
        if (bulge != 0.0) filer.writeDouble(kBulge, bulge, kDfltPrec);
        filer.writeInt16(AcDb::kDxfInt16, 0);
    }
    Open(filer, "SEQEND", handles.back(), polyline);
}

}  // namespace platform::db
