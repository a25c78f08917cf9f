/*
 * Implements the bounded 3D segment as a thin handle over a CImpLineSeg3d, which holds the two
 * ends. Construction from a point and a vector, and the matching set, reduce to the two-point
 * form. Accessors and setters reach the ends through segment(), so this class keeps no geometry of
 * its own. Static initialisation also registers a copier for this entity kind.
 */
#include "geometry/curves/LineSegment3d.h"

#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/imp/EntityFactory.h"
#include "geometry/curves/imp/ImpLineSeg3d.h"

namespace kest::geometry {

namespace {

// Nothing here reads the constant, hence maybe_unused: its initialiser runs for the side effect of
// registering the copier.
[[maybe_unused]] const bool registered =
    registerEntity3dCopier(KeGe::kLineSeg3d, copyEntity3d<CLineSegment3d>);

}  // namespace

CLineSegment3d::CLineSegment3d() : CLineSegment3d(CPoint3d::kOrigin, CPoint3d(1.0, 0.0, 0.0)) {}

CLineSegment3d::CLineSegment3d(const CPoint3d& start, const CPoint3d& end)
    : CLinearEnt3d(new CImpLineSeg3d(start, end)) {}

CLineSegment3d::CLineSegment3d(const CPoint3d& point, const CVector3d& vector)
    : CLineSegment3d(point, point + vector) {}

CLineSegment3d::CLineSegment3d(const CLineSegment3d& other) = default;

CLineSegment3d& CLineSegment3d::operator=(const CLineSegment3d& other) {
    CLinearEnt3d::operator=(other);
    return *this;
}

// The downcast is unchecked and relies on the constructors having installed a CImpLineSeg3d.
CImpLineSeg3d& CLineSegment3d::segment() { return static_cast<CImpLineSeg3d&>(imp()); }

const CImpLineSeg3d& CLineSegment3d::segment() const {
    return static_cast<const CImpLineSeg3d&>(imp());
}

CLineSegment3d& CLineSegment3d::set(const CPoint3d& start, const CPoint3d& end) {
    segment().set(start, end);
    return *this;
}

CLineSegment3d& CLineSegment3d::set(const CPoint3d& point, const CVector3d& vector) {
    return set(point, point + vector);
}

CPoint3d CLineSegment3d::startPoint() const { return segment().start(); }

CPoint3d CLineSegment3d::endPoint() const { return segment().end(); }

const CPoint3d& CLineSegment3d::startPointRef() const { return segment().start(); }

const CPoint3d& CLineSegment3d::endPointRef() const { return segment().end(); }

CPoint3d CLineSegment3d::midPoint() const {
    const CPoint3d& a = segment().start();
    const CPoint3d& b = segment().end();
    // Averages each coordinate: ends (0, 0, 0) and (4, 2, 0) give (2, 1, 0).
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

void CLineSegment3d::getBisector(CPlane&) const { throwNotImplemented3d(); }

CPoint3d CLineSegment3d::baryComb(double) const { throwNotImplemented3d(); }

}  // namespace kest::geometry
