/*
 * Turns the lightweight polylines of a block into one run of world points. GetLinePoints collects
 * the pieces, lets ChainPolylines order them in the list and emit their vertices, and takes the
 * longest piece when nothing joins. Ends are compared in block coordinates with the global
 * tolerance; the transform to world comes last. Between steps only ids, ends and lengths are kept,
 * so a polyline is opened again when its vertices are needed.
 */
#include "import/credo/LineGeometry.h"

#include <iterator>
#include <memory>
#include <utility>

#include "import/credo/CadStatus.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ge/Tol.h"

namespace credo {
namespace {

using PolylinePointer = AcDbObjectPointer<AcDbPolyline>;

bool Same(const AcGePoint3d& a, const AcGePoint3d& b) { return a.isEqualTo(b, AcGeContext::gTol); }

AcGePoint3d Vertex(const AcDbPolyline* polyline, unsigned int index) {
    AcGePoint3d point;
    CheckStatus(polyline->getPointAt(index, point));
    return point;
}

// Needs at least one vertex, since the unsigned index would wrap at zero; CollectPieces admits
// only polylines with two or more.
AcGePoint3d LastVertex(const AcDbPolyline* polyline) {
    return Vertex(polyline, polyline->numVerts() - 1);
}

void OpenPiece(PolylinePointer& polyline, const PolylinePiece& piece) {
    CheckStatus(polyline.open(piece.id, AcDb::kForRead));
}

bool Touches(const PolylinePiece& piece, const AcGePoint3d& point) {
    return Same(piece.start, point) || Same(piece.end, point);
}

// The point must be one of the ends. A closed piece, whose ends coincide, gives that same place
// again, so it does not move the end of the chain.
const AcGePoint3d& OtherEnd(const PolylinePiece& piece, const AcGePoint3d& point) {
    return Same(piece.start, point) ? piece.end : piece.start;
}

PolylinePieces::iterator FindTouching(PolylinePieces::iterator from, PolylinePieces::iterator to,
                                      const AcGePoint3d& point) {
    for (; from != to; ++from)
        if (Touches(*from, point)) return from;
    return to;
}

// The pieces from the front up to the cursor, in list order.
void AppendChain(PolylinePieces::const_iterator first, PolylinePieces::const_iterator cursor,
                 TopoPoints& points) {
    if (first == cursor) return;
    // Held on the heap so that the current pointer can be moved into the previous one: each
    // polyline of the chain is opened once and at most two are open together.
    auto previous = std::make_unique<PolylinePointer>();
    OpenPiece(*previous, *first);
    // A range of one piece adds nothing here, which is how ChainPolylines learns that no piece
    // joined the first.
    for (auto piece = std::next(first); piece != cursor; ++piece) {
        auto current = std::make_unique<PolylinePointer>();
        OpenPiece(*current, *piece);
        AppendChainPair(previous->object(), current->object(), points);
        previous = std::move(current);
    }
}

// The list must not be empty; of equal lengths the earlier piece wins.
const PolylinePiece& Longest(const PolylinePieces& pieces) {
    const PolylinePiece* longest = &pieces.front();
    for (const PolylinePiece& piece : pieces)
        if (piece.length > longest->length) longest = &piece;
    return *longest;
}

}  // namespace

PolylinePieces CollectPieces(const AcDbBlockTableRecord* block) {
    AcDbBlockTableRecordIterator* made = nullptr;
    CheckStatus(block->newIterator(made));
    // Owned from here on, so that a failing check inside the loop still frees the iterator.
    const std::unique_ptr<AcDbBlockTableRecordIterator> iterator(made);
    PolylinePieces pieces;
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId id;
        CheckStatus(iterator->getEntityId(id));
        const AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        CheckStatus(entity.openStatus());
        const auto* polyline = AcDbPolyline::cast(entity.object());
        if (polyline == nullptr || polyline->numVerts() < 2) continue;
        PolylinePiece piece{id, Vertex(polyline, 0), LastVertex(polyline)};
        // The parameter of a vertex is its index: with 4 vertices the length is taken at 3.0. The
        // closing segment of a closed polyline is therefore not counted.
        CheckStatus(polyline->getDistAtParam(polyline->numVerts() - 1.0, piece.length));
        pieces.push_back(piece);
    }
    return pieces;
}

void CopyPolylinePoints(const AcDbPolyline* polyline, TopoPoints& points) {
    points.clear();
    AppendPolylinePoints(polyline, true, true, points);
}

void AppendPolylinePoints(const AcDbPolyline* polyline, bool forward, bool includeFirst,
                          TopoPoints& points) {
    const unsigned int count = polyline->numVerts();
    // Backwards without the first, 4 vertices give i = 1, 2, 3 and so the indices 2, 1, 0.
    for (unsigned int i = includeFirst ? 0 : 1; i < count; ++i)
        points.push_back(Vertex(polyline, forward ? i : count - 1 - i));
}

void AppendChainPair(const AcDbPolyline* previous, const AcDbPolyline* current,
                     TopoPoints& points) {
    const AcGePoint3d currentFirst = Vertex(current, 0);
    // Only an empty list takes the previous polyline, so a new chain must start with one. It runs
    // forward if its last vertex meets either end of the current one, else backwards: (0,0)-(5,0)
    // before (0,0)-(0,5) is emitted from (5,0) to (0,0).
    if (points.empty()) {
        const AcGePoint3d previousLast = LastVertex(previous);
        const bool forward =
            Same(previousLast, currentFirst) || Same(previousLast, LastVertex(current));
        AppendPolylinePoints(previous, forward, true, points);
    }
    const AcGePoint3d joint = points.back();
    // The current polyline's vertex at the joint is left out, as the previous one has already put
    // it there.
    AppendPolylinePoints(current, Same(joint, currentFirst), false, points);
}

bool ChainPolylines(PolylinePieces& pieces, TopoPoints& points) {
    if (pieces.size() < 2) return false;
    AcGePoint3d chainStart = pieces.front().start;
    AcGePoint3d chainEnd = pieces.front().end;
    auto cursor = std::next(pieces.begin());
    // Pieces before the cursor form the chain in order. With 0-1, 2-3, 1-2 the end 1 finds the
    // third piece, which changes places with the second; the end is then 2 and finds 2-3.
    while (cursor != pieces.end()) {
        const auto found = FindTouching(cursor, pieces.end(), chainEnd);
        if (found == pieces.end()) break;
        // Must come before the swap, after which `found` holds a different piece.
        chainEnd = OtherEnd(*found, chainEnd);
        std::swap(*found, *cursor);
        ++cursor;
    }
    while (cursor != pieces.end()) {
        const auto found = FindTouching(cursor, pieces.end(), chainStart);
        if (found == pieces.end()) break;
        chainStart = OtherEnd(*found, chainStart);
        // Splicing moves the node the cursor stands on, so the cursor steps past it first;
        // otherwise it would travel to the front and the chain before it would look empty. For a
        // piece further on, the cursor stays at the first unused one.
        if (found == cursor) ++cursor;
        pieces.splice(pieces.begin(), pieces, found);
    }
    const std::size_t before = points.size();
    // Pieces from the cursor on touch neither end and do not enter the line.
    AppendChain(pieces.begin(), cursor, points);
    return points.size() > before;
}

bool GetLinePoints(const CCredoBlockInfo& block, TopoPoints& points) {
    if (!block.ToWorld()) return false;
    PolylinePieces pieces = CollectPieces(block.Block());
    if (pieces.empty()) return false;
    TopoPoints line;
    if (pieces.size() == 1 || !ChainPolylines(pieces, line)) {
        PolylinePointer polyline;
        OpenPiece(polyline, pieces.size() == 1 ? pieces.front() : Longest(pieces));
        CopyPolylinePoints(polyline.object(), line);
    }
    if (line.empty()) return false;
    for (AcGePoint3d& point : line) point.transformBy(*block.ToWorld());
    // Assigned only once everything has succeeded, which keeps the caller's points intact on a
    // false return or an error.
    points = std::move(line);
    return true;
}

}  // namespace credo
