#pragma once
// A CAD hook for tests: answers the service operations from fields the test sets and
// records what it was asked.

#include <string>
#include <vector>

#include "geometry/CadInterface.h"

namespace kest::geometry::test {

class RecordingCadHook : public ICadInterface {
public:
    std::vector<std::string> calls;
    // What AlignCoordSys writes, and the points it was given (origins, then axes as points).
    CMatrix3d alignment;
    std::vector<CPoint3d> alignArguments;
    // What the intersections answer.
    bool intersectionResult = true;
    int intersectionCount = 0;
    std::vector<CPoint3d> intersectionPoints;
    // TransformArc2d moves the arc's centre here and notes the radius it was given.
    CPoint2d arc2dCentre;
    double arc2dRadius = 0.0;

    bool IntersectArc3PWithLine(const CPoint3d&, const CPoint3d&, const CPoint3d&,
                                const CLineSegment3d&, int& count,
                                std::vector<CPoint3d>& points) override {
        return answerIntersection("IntersectArc3PWithLine", count, points);
    }
    bool IntersectArcWithSegment(const CCircArc3d&, const CLineSegment3d&, int& count,
                                 std::vector<CPoint3d>& points) override {
        return answerIntersection("IntersectArcWithSegment", count, points);
    }
    bool IntersectArcWithArc(const CCircArc3d&, const CCircArc3d&, int& count,
                             std::vector<CPoint3d>& points) override {
        return answerIntersection("IntersectArcWithArc", count, points);
    }
    bool AlignCoordSys(CMatrix3d& matrix, const CPoint3d& fromOrigin, const CVector3d& fromX,
                       const CVector3d& fromY, const CVector3d& fromZ, const CPoint3d& toOrigin,
                       const CVector3d& toX, const CVector3d& toY, const CVector3d& toZ) override {
        calls.push_back("AlignCoordSys");
        alignArguments = {fromOrigin, fromX.asPoint(), fromY.asPoint(), fromZ.asPoint(),
                          toOrigin,   toX.asPoint(),   toY.asPoint(),   toZ.asPoint()};
        matrix = alignment;
        return false;
    }
    bool TransformArc3d(CPoint3d*, CVector3d*, CVector3d*, double*, double*, double*,
                        const CMatrix3d&) override {
        return record("TransformArc3d");
    }
    bool ArcBy3Points(const CPoint3d&, const CPoint3d&, const CPoint3d&, CPoint3d*, CVector3d*,
                      CVector3d*, double*, double*, double*) override {
        return record("ArcBy3Points");
    }
    bool IsPointOnArcProjectionXY(const CPoint3d&, const CVector3d&, const CVector3d&,
                                  const double&, const double&, const double&,
                                  const CPoint2d&) override {
        return record("IsPointOnArcProjectionXY");
    }
    bool GetPointOnArcProjectionXY(const CPoint3d&, const CVector3d&, const CVector3d&,
                                   const double&, const double&, const double&, const CPoint2d&,
                                   CPoint2d&) override {
        return record("GetPointOnArcProjectionXY");
    }
    bool GetArcProjectionLength(const CPoint3d&, const CVector3d&, const CVector3d&, const double&,
                                const double&, const double&, double&) override {
        return record("GetArcProjectionLength");
    }
    bool IntersectPlanes(const CPoint3d&, const CVector3d&, const CPoint3d&, const CVector3d&,
                         CPoint3d&, CVector3d&) override {
        return record("IntersectPlanes");
    }
    bool TransformArc2d(CPoint2d* centre, double* radius, double*, double*, CVector2d*, bool*,
                        const CMatrix2d&) override {
        arc2dRadius = *radius;
        *centre = arc2dCentre;
        return record("TransformArc2d");
    }
    bool IntersectPlaneWithArc3P(const CPoint3d&, const CVector3d&, const CPoint3d&,
                                 const CPoint3d&, const CPoint3d&,
                                 std::vector<CPoint3d>&) override {
        return record("IntersectPlaneWithArc3P");
    }
    bool SmoothLineMethod0(const std::vector<CPoint2d>&, double, double, double,
                           std::vector<CPoint2d>&) override {
        return record("SmoothLineMethod0");
    }
    bool SmoothLineMethod1(const std::vector<CPoint2d>&, double, double,
                           std::vector<CPoint2d>&) override {
        return record("SmoothLineMethod1");
    }

private:
    bool record(const char* name) {
        calls.push_back(name);
        return false;
    }
    bool answerIntersection(const char* name, int& count, std::vector<CPoint3d>& points) {
        calls.push_back(name);
        count = intersectionCount;
        points = intersectionPoints;
        return intersectionResult;
    }
};

// Installs a hook for the lifetime of the guard and withdraws it afterwards.
class InstalledCadHook {
public:
    explicit InstalledCadHook(ICadInterface& hook) { SetCADInterface(&hook); }
    ~InstalledCadHook() { SetCADInterface(nullptr); }
    InstalledCadHook(const InstalledCadHook&) = delete;
    InstalledCadHook& operator=(const InstalledCadHook&) = delete;
};

}  // namespace kest::geometry::test
