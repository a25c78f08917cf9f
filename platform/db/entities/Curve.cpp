/*
 * Gives curves their default queries. The basic questions (the parameter range, a point or
 * distance at a parameter and the ways back, area, closest point) answer eNotImplementedYet until
 * a subclass overrides them. The start and end points, the point-to-distance queries and the
 * derivative at a point are built from those virtual calls by way of the parameter, so a subclass
 * that supplies the basics gets them without more code.
 */
#include "platform/db/entities/Curve.h"

ACDB_DEFINE_ABSTRACT_CLASS(AcDbCurve, AcDbEntity)

Acad::ErrorStatus AcDbCurve::getStartParam(double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getEndParam(double&) const { return Acad::eNotImplementedYet; }

Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const {
    double param = 0.0;
    if (const Acad::ErrorStatus es = getStartParam(param); es != Acad::eOk) return es;
    return getPointAtParam(param, point);
}

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const {
    double param = 0.0;
    if (const Acad::ErrorStatus es = getEndParam(param); es != Acad::eOk) return es;
    return getPointAtParam(param, point);
}

Acad::ErrorStatus AcDbCurve::getPointAtParam(double, AcGePoint3d&) const {
    return Acad::eNotImplementedYet;
}
Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d&, double&) const {
    return Acad::eNotImplementedYet;
}
Acad::ErrorStatus AcDbCurve::getDistAtParam(double, double&) const {
    return Acad::eNotImplementedYet;
}
Acad::ErrorStatus AcDbCurve::getParamAtDist(double, double&) const {
    return Acad::eNotImplementedYet;
}

// For a circle of radius 2, the point at 90 degrees gives the parameter pi/2, and from that the
// distance pi. An error from the first step is returned as it is, with dist untouched.
Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
    double param = 0.0;
    if (const Acad::ErrorStatus es = getParamAtPoint(point, param); es != Acad::eOk) return es;
    return getDistAtParam(param, dist);
}

Acad::ErrorStatus AcDbCurve::getPointAtDist(double dist, AcGePoint3d& point) const {
    double param = 0.0;
    if (const Acad::ErrorStatus es = getParamAtDist(dist, param); es != Acad::eOk) return es;
    return getPointAtParam(param, point);
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d&, AcGePoint3d&, bool) const {
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbCurve::getArea(double&) const { return Acad::eNotImplementedYet; }

Acad::ErrorStatus AcDbCurve::getFirstDeriv(double, AcGeVector3d&) const {
    return Acad::eNotImplementedYet;
}

// Not virtual. A subclass that overrides only the overload by parameter hides this one by name,
// unless it brings it in with a using declaration.
Acad::ErrorStatus AcDbCurve::getFirstDeriv(const AcGePoint3d& point,
                                           AcGeVector3d& firstDeriv) const {
    double param = 0.0;
    if (const Acad::ErrorStatus es = getParamAtPoint(point, param); es != Acad::eOk) return es;
    return getFirstDeriv(param, firstDeriv);
}
