#pragma once
// R12 has no lightweight polylines: one is written as the POLYLINE, VERTEX and SEQEND
// records of a 2D polyline, the records after the first under handles the writer takes
// before the header, so that the header's handle seed stays above them.

#include <vector>

#include "platform/db/entities/Polyline.h"
#include "platform/db/filing/DxfPairFiler.h"

namespace platform::db {

// How many handles the records after the POLYLINE take: one a vertex, one the SEQEND.
inline unsigned FlatPolylineHandles(const AcDbPolyline& polyline) {
    return polyline.numVerts() + 1;
}
// The POLYLINE record's groups after its type.
void WriteFlatPolylineHead(DxfPairFiler& filer, const AcDbPolyline& polyline);
// The VERTEX records and the SEQEND, under `handles` (FlatPolylineHandles of them).
void WriteFlatPolylineVertices(DxfPairFiler& filer, const AcDbPolyline& polyline,
                               const std::vector<AcDbHandle>& handles);

}  // namespace platform::db
