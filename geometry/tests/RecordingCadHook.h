/*
 * Each override adds its own name to one shared list and then answers from public fields, so a
 * test sets the fields, runs library code and inspects the list afterwards. Arc and intersection
 * queries go through common private helpers, while operations without a configurable result answer
 * false. Whether outputs are written on a false answer differs between operations, which matters
 * when a test checks that values stay untouched. A small guard passes the hook to the library for
 * one scope.
 */
#pragma once
// A CAD hook for tests: answers the service operations from fields the test sets and
// records what it was asked.

#include <string>
#include <vector>

#include "geometry/core/CadInterface.h"

namespace kest::geometry::test {

// A fresh hook answers true to intersections, with a count of 0 and no points, and false to
// everything else, until the test changes the result fields.
class RecordingCadHook : public ICadInterface {
public:
    // Names are appended in call order and the hook does not clear them, so a test can check both
    // the sequence and the number of calls.
    std::vector<std::string> calls;
    // What AlignCoordSys writes, and the points it was given (origins, then axes as points).
    CMatrix3d alignment;
    // Holds the latest call only: index 0 is the source origin, 1 to 3 its axes, 4 the target
    // origin and 5 to 7 its axes.
    std::vector<CPoint3d> alignArguments;
    // What the intersections answer.
    bool intersectionResult = true;
    // Independent of the size of intersectionPoints; a test that wants the two to agree must set
    // both.
    int intersectionCount = 0;
    std::vector<CPoint3d> intersectionPoints;
    // TransformArc2d moves the arc's centre here and notes the radius it was given.
    CPoint2d arc2dCentre;
    double arc2dRadius = 0.0;
    // What ArcBy3Points and TransformArc3d answer, and the arc fields they write when true.
    bool arcResult = false;
    // These six fields are shared by ArcBy3Points and TransformArc3d, so one test cannot give the
    // two operations different arcs without changing the fields between calls.
    CPoint3d arcCentre;
    CVector3d arcNormal;
    CVector3d arcRefVec;
    double arcRadius = 0.0;
    double arcStartAngle = 0.0;
    double arcEndAngle = 0.0;
    // What the plan-projection queries of 3D arcs answer and write.
    bool projectionResult = false;
    CPoint2d projectionPoint;
    double projectionLength = 0.0;
    // What IntersectPlanes answers, and the line it writes when true.
    bool planesResult = false;
    CPoint3d planesPoint;
    CVector3d planesDirection;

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
        // The axes are stored as points so that origins and axes fit in one vector; assigning
        // replaces the arguments of an earlier call.
        alignArguments = {fromOrigin, fromX.asPoint(), fromY.asPoint(), fromZ.asPoint(),
                          toOrigin,   toX.asPoint(),   toY.asPoint(),   toZ.asPoint()};
        // The matrix is written although the answer is false, so a caller that uses it gets the
        // test's alignment whatever it does with the result.
        matrix = alignment;
        return false;
    }
    bool TransformArc3d(CPoint3d* centre, CVector3d* normal, CVector3d* refVec, double* radius,
                        double* startAngle, double* endAngle, const CMatrix3d&) override {
        calls.push_back("TransformArc3d");
        return answerArc(centre, normal, refVec, radius, startAngle, endAngle);
    }
    bool ArcBy3Points(const CPoint3d&, const CPoint3d&, const CPoint3d&, CPoint3d* centre,
                      CVector3d* normal, CVector3d* refVec, double* radius, double* startAngle,
                      double* endAngle) override {
        calls.push_back("ArcBy3Points");
        return answerArc(centre, normal, refVec, radius, startAngle, endAngle);
    }
    bool IsPointOnArcProjectionXY(const CPoint3d&, const CVector3d&, const CVector3d&,
                                  const double&, const double&, const double&,
                                  const CPoint2d&) override {
        calls.push_back("IsPointOnArcProjectionXY");
        return projectionResult;
    }
    bool GetPointOnArcProjectionXY(const CPoint3d&, const CVector3d&, const CVector3d&,
                                   const double&, const double&, const double&, const CPoint2d&,
                                   CPoint2d& onProjection) override {
        calls.push_back("GetPointOnArcProjectionXY");
        // The output is written on success only, so on false the caller's point keeps its value.
        if (projectionResult) onProjection = projectionPoint;
        return projectionResult;
    }
    bool GetArcProjectionLength(const CPoint3d&, const CVector3d&, const CVector3d&, const double&,
                                const double&, const double&, double& length) override {
        calls.push_back("GetArcProjectionLength");
        // Unlike the point query above, the length is written even when the answer is false.
        length = projectionLength;
        return projectionResult;
    }
    bool IntersectPlanes(const CPoint3d&, const CVector3d&, const CPoint3d&, const CVector3d&,
                         CPoint3d& linePoint, CVector3d& lineDirection) override {
        calls.push_back("IntersectPlanes");
        // On false, both outputs keep what the caller passed in.
        if (planesResult) {
            linePoint = planesPoint;
            lineDirection = planesDirection;
        }
        return planesResult;
    }
    bool TransformArc2d(CPoint2d* centre, double* radius, double*, double*, CVector2d*, bool*,
                        const CMatrix2d&) override {
        // The radius is read through the pointer and left unchanged; the angles, the reference
        // vector and the flag are not touched. Centre and radius must not be null.
        arc2dRadius = *radius;
        *centre = arc2dCentre;
        // The answer is false even though the centre has just been moved.
        return record("TransformArc2d");
    }
    bool IntersectPlaneWithArc3P(const CPoint3d&, const CVector3d&, const CPoint3d&,
                                 const CPoint3d&, const CPoint3d&,
                                 std::vector<CPoint3d>&) override {
        // The output vector is left as it was, as in the two smoothing operations below.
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
    bool answerArc(CPoint3d* centre, CVector3d* normal, CVector3d* refVec, double* radius,
                   double* startAngle, double* endAngle) const {
        // All six pointers are dereferenced when arcResult is true, so they must not be null then.
        // When it is false none is touched.
        if (arcResult) {
            *centre = arcCentre;
            *normal = arcNormal;
            *refVec = arcRefVec;
            *radius = arcRadius;
            *startAngle = arcStartAngle;
            *endAngle = arcEndAngle;
        }
        return arcResult;
    }
    // Gives the fixed answer of operations that have no result field; a test learns from them only
    // that they were called.
    bool record(const char* name) {
        calls.push_back(name);
        return false;
    }
    bool answerIntersection(const char* name, int& count, std::vector<CPoint3d>& points) {
        calls.push_back(name);
        // Count and points are overwritten whatever the result is, so a test can pair a false
        // answer with points, or a count with no points.
        count = intersectionCount;
        points = intersectionPoints;
        return intersectionResult;
    }
};

// Installs a hook for the lifetime of the guard and withdraws it afterwards.
class InstalledCadHook {
public:
    // The guard passes on the address and takes no ownership. Declare the hook before the guard,
    // so that the guard is destroyed first and the hook is still alive when it is withdrawn.
    explicit InstalledCadHook(ICadInterface& hook) { SetCADInterface(&hook); }
    // Sets no hook at all instead of an earlier one: when guards are nested, the end of the inner
    // one also leaves the outer scope without a hook.
    ~InstalledCadHook() { SetCADInterface(nullptr); }
    // A copy would withdraw the hook at its own end while the first guard is still in scope.
    InstalledCadHook(const InstalledCadHook&) = delete;
    InstalledCadHook& operator=(const InstalledCadHook&) = delete;
};

}  // namespace kest::geometry::test
