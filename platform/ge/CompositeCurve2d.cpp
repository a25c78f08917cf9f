/*
 * Joins plane curves into one curve on which piece i covers the parameters from i to i + 1.
 * Fraction and LocalParam convert between that unit span and a piece's own interval. Evaluation
 * picks its piece by parameter through pieceAt, point queries pick theirs by distance through
 * nearestPiece, and length adds up the parts of the pieces in range.
 */
#include "platform/ge/CompositeCurve2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Inverse of LocalParam: on an interval from 2 to 6, parameter 3 gives 0.25. An interval without
// extent gives 0 rather than a division by zero.
double Fraction(const AcGeCurve2d& piece, double param) {
    double start = 0.0;
    double end = 0.0;
    piece.getInterval(start, end);
    return end > start ? (param - start) / (end - start) : 0.0;
}

double LocalParam(const AcGeCurve2d& piece, double fraction) {
    double start = 0.0;
    double end = 0.0;
    piece.getInterval(start, end);
    return start + fraction * (end - start);
}

}  // namespace

AcGeCompositeCurve2d::AcGeCompositeCurve2d(const AcGeVoidPointerArray& curveList) {
    setCurveList(curveList);
}

// Copies every piece through its virtual copy(), so the two composites share no curves.
AcGeCompositeCurve2d::AcGeCompositeCurve2d(const AcGeCompositeCurve2d& other) : AcGeCurve2d(other) {
    for (const auto& piece : other.m_pieces)
        m_pieces.emplace_back(static_cast<AcGeCurve2d*>(piece->copy()));
}

AcGeCompositeCurve2d& AcGeCompositeCurve2d::operator=(const AcGeCompositeCurve2d& other) {
    if (this != &other) {
        // Copying into a temporary first means that an exception while copying leaves the present
        // pieces in place.
        AcGeCompositeCurve2d copied(other);
        m_pieces = std::move(copied.m_pieces);
    }
    return *this;
}

// The pointers stay valid until the pieces are replaced by setCurveList or an assignment, or the
// composite is destroyed.
void AcGeCompositeCurve2d::getCurveList(AcGeVoidPointerArray& curveList) const {
    curveList.removeAll();
    for (const auto& piece : m_pieces) curveList.append(piece.get());
}

AcGeCompositeCurve2d& AcGeCompositeCurve2d::setCurveList(const AcGeVoidPointerArray& curveList) {
    // The old pieces live until all copies are made, so the list may hold pointers obtained from
    // this composite's own getCurveList.
    std::vector<std::unique_ptr<AcGeCurve2d>> pieces;
    // The cast from void* is unchecked: each entry must have been stored as an AcGeCurve2d
    // pointer.
    for (int i = 0; i < curveList.length(); ++i)
        if (const auto* curve = static_cast<const AcGeCurve2d*>(curveList[i]))
            pieces.emplace_back(static_cast<AcGeCurve2d*>(curve->copy()));
    m_pieces = std::move(pieces);
    return *this;
}

void AcGeCompositeCurve2d::getInterval(double& start, double& end) const {
    start = 0.0;
    end = static_cast<double>(m_pieces.size());
}

const AcGeCurve2d* AcGeCompositeCurve2d::pieceAt(double param, double& local) const {
    if (m_pieces.empty()) return nullptr;
    const double last = static_cast<double>(m_pieces.size() - 1);
    // The clamp gives the end parameter to the last piece: with three pieces, 3.0 becomes piece 2
    // at fraction 1. Parameters outside the interval extrapolate the first or last piece.
    const double index = std::clamp(std::floor(param), 0.0, last);
    const AcGeCurve2d& piece = *m_pieces[static_cast<size_t>(index)];
    local = LocalParam(piece, param - index);
    return &piece;
}

AcGePoint2d AcGeCompositeCurve2d::evalPoint(double param) const {
    double local = 0.0;
    const AcGeCurve2d* piece = pieceAt(param, local);
    return piece != nullptr ? piece->evalPoint(local) : AcGePoint2d::kOrigin;
}

// Ties go to the earlier piece. An empty chain also yields 0, so callers check for that before
// indexing.
size_t AcGeCompositeCurve2d::nearestPiece(const AcGePoint2d& point, const AcGeTol& tol) const {
    size_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const double distance = m_pieces[i]->distanceTo(point, tol);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

double AcGeCompositeCurve2d::paramOf(const AcGePoint2d& point, const AcGeTol& tol) const {
    if (m_pieces.empty()) return 0.0;
    const size_t index = nearestPiece(point, tol);
    const AcGeCurve2d& piece = *m_pieces[index];
    return static_cast<double>(index) + Fraction(piece, piece.paramOf(point, tol));
}

AcGePoint2d AcGeCompositeCurve2d::closestPointTo(const AcGePoint2d& point,
                                                 const AcGeTol& tol) const {
    if (m_pieces.empty()) return AcGePoint2d::kOrigin;
    return m_pieces[nearestPiece(point, tol)]->closestPointTo(point, tol);
}

double AcGeCompositeCurve2d::length(double fromParam, double toParam) const {
    // Swapping the ends keeps the result non-negative.
    if (fromParam > toParam) std::swap(fromParam, toParam);
    double total = 0.0;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        // Clips the range to this piece's span. From 0.5 to 2.25, piece 0 counts from fraction
        // 0.5, piece 1 whole and piece 2 up to 0.25; anything outside the chain adds nothing.
        const double from = std::max(fromParam, static_cast<double>(i));
        const double to = std::min(toParam, static_cast<double>(i + 1));
        if (to <= from) continue;
        const AcGeCurve2d& piece = *m_pieces[i];
        total += piece.length(LocalParam(piece, from - i), LocalParam(piece, to - i));
    }
    return total;
}
