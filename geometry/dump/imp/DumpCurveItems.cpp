/*
 * Turns 3D curve pieces into flat item lists and back. Each PieceItems overload fixes an order of
 * values that its ReadPieceItems partner takes again, item by item. A composite curve nests these
 * lists, each prefixed with kind and length, so its reader can cut out one piece's items and hand
 * them to the same piece readers. The readers collect into locals and change the target only once
 * the whole list has been accepted.
 */
#include "geometry/dump/imp/DumpCurveItems.h"

#include <cstdint>
#include <memory>

#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/composite/FourOrderCurve.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/dump/imp/DumpItems.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {

namespace {

using Items = std::vector<CGeometryItem>;

// Each value becomes an item whose code follows from its C++ type, in argument order, so both the
// types and the order of the arguments are part of the file format.
template <class... Values>
Items itemsOf(const Values&... values) {
    Items items;
    items.reserve(sizeof...(values));
    (items.emplace_back(values), ...);
    return items;
}

template <class... Values>
bool readExactly(const Items& items, Values&... values) {
    DumpItemReader reader(items);
    return (reader.take(values) && ...) && reader.atEnd();
}

// A piece of none of the three classes gives an empty list. CompositeItems still writes its type
// with a length of 0, and pieceOf lets an entry of another kind without items pass, giving no
// piece.
Items itemsOfPiece(const CCurve3d& piece) {
    if (const auto* line = dynamic_cast<const CLineSegment3d*>(&piece)) return PieceItems(*line);
    if (const auto* arc = dynamic_cast<const CCircArc3d*>(&piece)) return PieceItems(*arc);
    if (const auto* curve = dynamic_cast<const CFourOrderCurve*>(&piece)) return PieceItems(*curve);
    return {};
}

template <class Piece>
std::unique_ptr<CCurve3d> readPiece(const Items& items) {
    auto piece = std::make_unique<Piece>();
    if (!ReadPieceItems(items, *piece)) return nullptr;
    return piece;
}

// Null for items that do not fit the kind; a kind without items of its own gives no piece and
// no failure.
bool pieceOf(std::int32_t kind, const Items& items, std::unique_ptr<CCurve3d>& piece) {
    switch (kind) {
        case KeGe::kLineSeg3d:
            piece = readPiece<CLineSegment3d>(items);
            break;
        case KeGe::kCircArc3d:
            piece = readPiece<CCircArc3d>(items);
            break;
        case KeGe::kFourOrderCurve:
            piece = readPiece<CFourOrderCurve>(items);
            break;
        default:
            return items.empty();
    }
    return piece != nullptr;
}

}  // namespace

Items PieceItems(const CLineSegment3d& segment) {
    return itemsOf(segment.startPointRef(), segment.endPointRef());
}

Items PieceItems(const CCircArc3d& arc) {
    return itemsOf(arc.center(), arc.radius(), arc.startAngle(), arc.endAngle(), arc.normal(),
                   arc.refVec());
}

Items PieceItems(const CFourOrderCurve& curve) {
    Items items =
        itemsOf(curve.start(), curve.finish(), curve.radius(), curve.angle(), curve.isConcave());
    // Computed vertices follow from the values; given ones (a cut piece) are kept.
    if (curve.hasGivenVertices()) {
        const std::vector<CPoint3d>& vertices = curve.vertices().GetPoints();
        // The cast picks the integer constructor; a size_t would convert to bool, integer and real
        // equally well and not compile.
        items.emplace_back(static_cast<std::int32_t>(vertices.size()));
        for (const CPoint3d& p : vertices) items.emplace_back(p);
    }
    return items;
}

// A curve of one line segment gives five items: 1, the segment's type, 2, start point, end point.
Items CompositeItems(const CCompositCurve3d& curve) {
    Items items;
    items.emplace_back(static_cast<std::int32_t>(curve.GetCount()));
    for (const auto& piece : curve.GetElements()) {
        const Items pieceItems = itemsOfPiece(*piece);
        items.emplace_back(static_cast<std::int32_t>(piece->type()));
        items.emplace_back(static_cast<std::int32_t>(pieceItems.size()));
        items.insert(items.end(), pieceItems.begin(), pieceItems.end());
    }
    return items;
}

bool ReadPieceItems(const Items& items, CLineSegment3d& segment) {
    CPoint3d start;
    CPoint3d end;
    if (!readExactly(items, start, end)) return false;
    segment.set(start, end);
    return true;
}

bool ReadPieceItems(const Items& items, CCircArc3d& arc) {
    CPoint3d centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    CVector3d normal;
    CVector3d refVec;
    if (!readExactly(items, centre, radius, startAngle, endAngle, normal, refVec)) return false;
    // The record keeps radius and angles ahead of the vectors, while set takes them after, so the
    // arguments change places here.
    arc.set(centre, normal, refVec, radius, startAngle, endAngle);
    return true;
}

bool ReadPieceItems(const Items& items, CFourOrderCurve& curve) {
    DumpItemReader reader(items);
    CPoint3d start;
    CPoint3d finish;
    double radius = 0.0;
    double angle = 0.0;
    bool concave = false;
    if (!reader.take(start) || !reader.take(finish) || !reader.take(radius) ||
        !reader.take(angle) || !reader.take(concave)) {
        return false;
    }
    // Five items mean that the vertices are computed from the values. Otherwise a count and the
    // points follow: a curve with three given vertices has 5 + 1 + 3 = 9 items.
    if (reader.atEnd()) {
        curve.set(start, finish, radius, angle, concave);
        return true;
    }
    std::size_t count = 0;
    if (!reader.takeCount(1, count)) return false;
    std::vector<CPoint3d> vertices(count);
    for (CPoint3d& p : vertices) {
        if (!reader.take(p)) return false;
    }
    if (!reader.atEnd()) return false;
    // The curve is built from the given vertices; the start and finish read above are not used in
    // this form.
    curve = CFourOrderCurve(CSegmentLine3d(vertices), radius, angle, concave);
    return true;
}

bool ReadCompositeItems(const Items& items, CCompositCurve3d& curve) {
    DumpItemReader reader(items);
    // Every piece takes at least its kind and its item count.
    std::size_t count = 0;
    if (!reader.takeCount(2, count)) return false;
    std::vector<std::unique_ptr<CCurve3d>> pieces;
    for (std::size_t i = 0; i < count; ++i) {
        std::int32_t kind = 0;
        std::size_t itemCount = 0;
        Items pieceItems;
        // takeItems copies exactly the piece's own items, so a piece with too few or too many
        // fails in its reader instead of running into the next piece.
        if (!reader.take(kind) || !reader.takeCount(1, itemCount) ||
            !reader.takeItems(itemCount, pieceItems)) {
            return false;
        }
        std::unique_ptr<CCurve3d> piece;
        if (!pieceOf(kind, pieceItems, piece)) return false;
        if (piece) pieces.push_back(std::move(piece));
    }
    if (!reader.atEnd()) return false;
    // All checks are done, so ownership of the pieces passes to the curve here, in the order of
    // the record.
    for (auto& piece : pieces) curve.Append(std::move(piece));
    return true;
}

}  // namespace kest::geometry
