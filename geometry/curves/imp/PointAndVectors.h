#pragma once
// The transforms of kinds whose point list holds one point followed by direction vectors
// (lines, rays, planes): the point moves as a point; each vector is first normalised and then
// turned as a vector, or multiplied by the factor of a scaling. A translation moves only the
// point.

#include "geometry/core/Matrix3d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/Plane.h"

namespace kest::geometry {

template <class Base>
class CPointAndVectors : public Base {
public:
    using Base::Base;

    void transformBy(const CMatrix3d& m) override {
        point().transformBy(m);
        forEachVector([&](CVector3d& v) { v.transformBy(m); });
    }
    void translateBy(const CVector3d& v) override { point() += v; }
    void rotateBy(double angle, const CVector3d& axis, const CPoint3d& centre) override {
        point().rotateBy(angle, axis, centre);
        forEachVector([&](CVector3d& v) { v.rotateBy(angle, axis); });
    }
    void mirror(const CPlane& plane) override {
        point().mirror(plane);
        const CVector3d normal = plane.normal();
        forEachVector([&](CVector3d& v) { v.mirror(normal); });
    }
    void scaleBy(double factor, const CPoint3d& centre) override {
        point().scaleBy(factor, centre);
        forEachVector([&](CVector3d& v) { v *= factor; });
    }

private:
    CPoint3d& point() { return this->mutablePoints()[0]; }

    template <class Turn>
    void forEachVector(Turn turn) {
        auto& entries = this->mutablePoints();
        for (std::size_t i = 1; i < entries.size(); ++i) {
            CVector3d& v = entries[i].asVector();
            v.normalize(CContext::gTol);
            turn(v);
        }
    }
};

}  // namespace kest::geometry
