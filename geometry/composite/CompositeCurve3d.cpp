// The composite curve's pieces: holding, reaching, building, copying and comparing them.
#include "geometry/composite/CompositeCurve3d.h"

#include "geometry/composite/FourOrderCurve.h"
#include "geometry/composite/imp/CompositeArcs.h"
#include "geometry/core/Matrix3d.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Plane.h"

namespace kest::geometry {

namespace {

// The turning axis of an arc from `start` towards `second` round `centre`. Three points on one
// line give no plane: the arc then turns about the Z axis, or about the X axis when it starts
// straight above or below its centre.
CVector3d arcNormal(const CPoint3d& start, const CPoint3d& second, const CPoint3d& centre) {
    // A normal of zero length is the sign that the three points span no plane.
    const CVector3d normal = CPlane(start, centre, second).normal();
    if (normal.length() > 0.0) return normal;
    const CVector3d radial = start - centre;
    // A radius along Z cannot turn about Z, since the start would stay where it is. Start (0,0,5)
    // with centre (0,0,2) gives the radial (0,0,3) and so the X axis. A start equal to the centre
    // also ends up here.
    const bool alongZ = radial.x == 0.0 && radial.y == 0.0;
    return alongZ ? CVector3d(1, 0, 0) : CVector3d(0, 0, 1);
}

}  // namespace

CCompositCurve3d::CCompositCurve3d() : m_pieces(std::make_unique<Pieces>()) {}

CCompositCurve3d::CCompositCurve3d(const CCompositCurve3d& other)
    : m_pieces(std::make_unique<Pieces>()) {
    // `CopyCurves` only appends, so the list has to exist before this call. The new curve gets
    // pieces of its own and shares none with the other.
    CopyCurves(*m_pieces, *other.m_pieces);
}

CCompositCurve3d& CCompositCurve3d::operator=(const CCompositCurve3d& other) {
    // Without this test, assigning a curve to itself would clear the pieces before they could be
    // copied.
    if (this != &other) {
        Clear();
        CopyCurves(*m_pieces, *other.m_pieces);
    }
    return *this;
}

CCompositCurve3d::~CCompositCurve3d() = default;

// Clones each piece through its virtual `copy` and adds the clones behind what `target` holds.
// Null pieces are skipped, so the target can end up with fewer pieces than the source.
void CCompositCurve3d::CopyCurves(Pieces& target, const Pieces& source) {
    for (const auto& piece : source) {
        if (!piece) continue;
        std::unique_ptr<CEntity3d> copy(piece->copy());
        // The clone comes back as a general entity. Only after the cast succeeds does ownership
        // pass to the target; a clone that is no curve stays with `copy` and is deleted.
        if (auto* curve = dynamic_cast<CCurve3d*>(copy.get())) {
            copy.release();
            target.emplace_back(curve);
        }
    }
}

// Destroys the pieces, so pointers obtained earlier from `GetAt` or `GetAt4M` must not be used
// afterwards.
void CCompositCurve3d::Clear() { m_pieces->clear(); }

bool CCompositCurve3d::IsEmpty() const { return m_pieces->empty(); }

std::uint32_t CCompositCurve3d::GetCount() const {
    return static_cast<std::uint32_t>(m_pieces->size());
}

const CCompositCurve3d::Pieces& CCompositCurve3d::GetElements() const { return *m_pieces; }

const CCurve3d* CCompositCurve3d::GetAt(std::uint32_t index) const {
    return index < m_pieces->size() ? (*m_pieces)[index].get() : nullptr;
}

CCurve3d* CCompositCurve3d::GetAt4M(std::uint32_t index) {
    return index < m_pieces->size() ? (*m_pieces)[index].get() : nullptr;
}

const CLineSegment3d* CCompositCurve3d::GetAt_AsLine(std::uint32_t index) const {
    // `GetAt` gives null past the end and a cast of null stays null, so the index needs no test of
    // its own here or in the other typed getters.
    return dynamic_cast<const CLineSegment3d*>(GetAt(index));
}

const CCircArc3d* CCompositCurve3d::GetAt_AsArc(std::uint32_t index) const {
    return dynamic_cast<const CCircArc3d*>(GetAt(index));
}

const CFourOrderCurve* CCompositCurve3d::GetAt_AsFourOrderCurve(std::uint32_t index) const {
    return dynamic_cast<const CFourOrderCurve*>(GetAt(index));
}

CLineSegment3d* CCompositCurve3d::GetAt4M_AsLine(std::uint32_t index) {
    return dynamic_cast<CLineSegment3d*>(GetAt4M(index));
}

CCircArc3d* CCompositCurve3d::GetAt4M_AsArc(std::uint32_t index) {
    return dynamic_cast<CCircArc3d*>(GetAt4M(index));
}

CFourOrderCurve* CCompositCurve3d::GetAt4M_AsFourOrderCurve(std::uint32_t index) {
    return dynamic_cast<CFourOrderCurve*>(GetAt4M(index));
}

KeGe::EntityId CCompositCurve3d::GetTypeAt(std::uint32_t index) const {
    const CCurve3d* piece = GetAt(index);
    return piece != nullptr ? piece->type() : KeGe::kEntity3d;
}

// Null for an empty curve, which the three `...ToEnd` methods turn into false.
const CCurve3d* CCompositCurve3d::lastPiece() const {
    return m_pieces->empty() ? nullptr : m_pieces->back().get();
}

void CCompositCurve3d::Append(std::unique_ptr<CCurve3d> piece) {
    // Dropping null here matters because `transformBy` and `IsEqualTo` dereference the pieces
    // without testing them.
    if (piece) m_pieces->push_back(std::move(piece));
}

void CCompositCurve3d::AppendLine(const CPoint3d& start, const CPoint3d& end) {
    Append(std::make_unique<CLineSegment3d>(start, end));
}

void CCompositCurve3d::AppendArc(const CPoint3d& start, const CPoint3d& second,
                                 const CPoint3d& centre, double radius, double sweep) {
    // `second` goes no further than the normal; how far the arc turns comes from `sweep` alone.
    Append(ArcFromStart(start, centre, arcNormal(start, second, centre), radius, sweep));
}

void CCompositCurve3d::AppendCurveFourOrder(const CPoint3d& start, const CPoint3d& end,
                                            double radius, double angle, bool concave) {
    Append(std::make_unique<CFourOrderCurve>(start, end, radius, angle, concave));
}

bool CCompositCurve3d::AppendLineToEnd(const CPoint3d& end) {
    const CCurve3d* last = lastPiece();
    CPoint3d from;
    // A last piece that reports no end point also gives false, and the curve is left unchanged.
    // The end is copied into `from` before anything is appended.
    if (last == nullptr || !last->hasEndPoint(from)) return false;
    AppendLine(from, end);
    return true;
}

bool CCompositCurve3d::AppendArcToEnd(const CPoint3d& second, const CPoint3d& centre, double radius,
                                      double sweep) {
    const CCurve3d* last = lastPiece();
    CPoint3d from;
    if (last == nullptr || !last->hasEndPoint(from)) return false;
    // The joint serves both as the arc's start and as one of the three points that fix its axis.
    AppendArc(from, second, centre, radius, sweep);
    return true;
}

bool CCompositCurve3d::AppendCurveFourOrderToEnd(const CPoint3d& end, double radius, double angle,
                                                 bool concave) {
    const CCurve3d* last = lastPiece();
    CPoint3d from;
    if (last == nullptr || !last->hasEndPoint(from)) return false;
    AppendCurveFourOrder(from, end, radius, angle, concave);
    return true;
}

bool CCompositCurve3d::Append(const CCompositCurve3d& other) {
    // Copied first, so that appending a curve to itself copies each piece once.
    Pieces copies;
    CopyCurves(copies, *other.m_pieces);
    // Ownership moves piece by piece, leaving `copies` with nulls that are discarded on return.
    for (auto& piece : copies) m_pieces->push_back(std::move(piece));
    return true;
}

void CCompositCurve3d::transformBy(const CMatrix3d& m) {
    // The pieces are changed in place, so pointers to them stay valid and see the transformed
    // geometry.
    for (const auto& piece : *m_pieces) piece->transformBy(m);
}

bool CCompositCurve3d::IsEqualTo(const CCompositCurve3d& other, const CTol& tol) const {
    if (m_pieces->size() != other.m_pieces->size()) return false;
    for (std::size_t i = 0; i < m_pieces->size(); ++i) {
        if (!(*m_pieces)[i]->isEqualTo(*(*other.m_pieces)[i], tol)) return false;
    }
    return true;
}

}  // namespace kest::geometry
