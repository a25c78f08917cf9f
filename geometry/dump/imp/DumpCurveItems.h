#pragma once
// The dump items of the 3D curve pieces (line segments, arcs and fourth-order curves), which
// are recorded on their own and as the pieces of a composite curve. A composite curve's items
// are a piece count, then per piece its kind, the count of its items and those items.

#include <vector>

#include "geometry/dump/GeometryRecord.h"

namespace kest::geometry {

class CCircArc3d;
class CCompositCurve3d;
class CFourOrderCurve;
class CLineSegment3d;

std::vector<CGeometryItem> PieceItems(const CLineSegment3d& segment);
std::vector<CGeometryItem> PieceItems(const CCircArc3d& arc);
std::vector<CGeometryItem> PieceItems(const CFourOrderCurve& curve);
std::vector<CGeometryItem> CompositeItems(const CCompositCurve3d& curve);

// False, the entity unchanged, when the items do not have the layout of its kind.
bool ReadPieceItems(const std::vector<CGeometryItem>& items, CLineSegment3d& segment);
bool ReadPieceItems(const std::vector<CGeometryItem>& items, CCircArc3d& arc);
bool ReadPieceItems(const std::vector<CGeometryItem>& items, CFourOrderCurve& curve);
// The pieces are appended after those the curve holds.
bool ReadCompositeItems(const std::vector<CGeometryItem>& items, CCompositCurve3d& curve);

}  // namespace kest::geometry
