#pragma once
// The line of a CREDO block: its lightweight polylines joined end to end into one chain, or
// the longest of them when no chain forms, in world coordinates through the block's single
// reference and those of the blocks that hold it. Bulges are not followed: a vertex is a
// point of the line.

#include <list>

#include "import/contract/TopoObject.h"
#include "import/credo/BlockInfo.h"
#include "platform/db/entities/Polyline.h"

namespace credo {

struct PolylinePiece {
    AcDbObjectId id;
    AcGePoint3d start;
    AcGePoint3d end;
    double length = 0.0;  // along the polyline to its last vertex
};

using PolylinePieces = std::list<PolylinePiece>;

// False, with `points` unchanged, when the block yields no point or has no single place in
// the world.
bool GetLinePoints(const CCredoBlockInfo& block, TopoPoints& points);

// The polylines of more than one vertex in the block, in its order.
PolylinePieces CollectPieces(const AcDbBlockTableRecord* block);
// Joins the pieces that touch the first one, reordering the list; false when none does.
bool ChainPolylines(PolylinePieces& pieces, TopoPoints& points);
void CopyPolylinePoints(const AcDbPolyline* polyline, TopoPoints& points);
void AppendPolylinePoints(const AcDbPolyline* polyline, bool forward, bool includeFirst,
                          TopoPoints& points);
// Starts the chain with the previous polyline when nothing is in it yet, then adds the
// current one from the joint on.
void AppendChainPair(const AcDbPolyline* previous, const AcDbPolyline* current, TopoPoints& points);

}  // namespace credo
