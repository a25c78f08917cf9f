/*
 * Declares the interface shared by the 2D curve implementations, adding ranges, distances, closest
 * points, lengths, splitting, bounds, evaluation and sampling to the entity operations of
 * CImpEntity2d. A curve kind derives from CImpCurve2d, passes its kind to the constructor and
 * overrides what it supports, as CImpCircArc2d does. Callers can hold any such curve through the
 * base and must be ready for an exception from an operation its kind leaves out.
 */
#pragma once
// Implementation base of the 2D curves. Every operation a curve kind does not override
// refuses with the 2D "not implemented" error, before changing anything.

#include <vector>

#include "geometry/core/Interval.h"
#include "geometry/core/KeGe.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/imp/ImpEntity2d.h"

namespace kest::geometry {

// Forward declarations are enough because these types appear here only by reference or pointer;
// code that uses their members needs their full definitions.
class CBoundBlock2d;
class CCurve2d;
class CEntity2d;
class CLine2d;
class CPointOnCurve2d;

// Once a derived class declares one overload of a name, C++ hides the others. CImpCircArc2d has no
// using declarations, so isOn(double) cannot be called on it directly, but through a CImpCurve2d
// reference it can, and it reaches the throwing default.
class CImpCurve2d : public CImpEntity2d {
public:
    // The kind is handed to the base without a check that it fits the class; explicit keeps a bare
    // EntityId from converting into a curve.
    explicit CImpCurve2d(KeGe::EntityId kind = KeGe::kCurve2d) : CImpEntity2d(kind) {}

    // True for the curve kind and the 2D base kind.
    bool isKindOf(KeGe::EntityId kind) const override;
    bool isEqualTo(const CImpEntity2d* other, const CTol& tol) const override;
    void transformBy(const CMatrix2d& m) override;
    void translateBy(const CVector2d& v) override;
    void rotateBy(double angle, const CPoint2d& centre) override;
    void mirror(const CLine2d& line) override;
    void scaleBy(double factor, const CPoint2d& centre) override;
    bool isOn(const CPoint2d& point, const CTol& tol) const override;

    virtual bool isOn(double param, const CTol& tol) const;
    virtual bool isOn(const CPoint2d& point, double& param, const CTol& tol) const;
    // The base answers with an unbounded interval and leaves the points untouched.
    virtual void getInterval(CInterval& interval, CPoint2d& start, CPoint2d& end) const;
    // Override both forms together: with only one done, the other would go on reporting an
    // unbounded range.
    virtual void getInterval(CInterval& interval) const;
    virtual void reverseParam();
    virtual bool setInterval(const CInterval& interval);
    virtual void setInterval();
    virtual double distanceTo(const CCurve2d& curve, const CTol& tol) const;
    virtual double distanceTo(const CPoint2d& point, const CTol& tol) const;
    virtual CPoint2d closestPointTo(const CCurve2d& curve, CPoint2d& pointOnOther,
                                    const CTol& tol) const;
    virtual CPoint2d closestPointTo(const CPoint2d& point, const CTol& tol) const;
    virtual void getClosestPointTo(const CCurve2d& curve, CPointOnCurve2d& pointOnThis,
                                   CPointOnCurve2d& pointOnOther, const CTol& tol) const;
    virtual void getClosestPointTo(const CPoint2d& point, CPointOnCurve2d& pointOnCurve,
                                   const CTol& tol) const;
    virtual bool getNormalPoint(const CPoint2d& point, CPointOnCurve2d& pointOnCurve,
                                const CTol& tol) const;
    virtual double paramOf(const CPoint2d& point, const CTol& tol) const;
    // The void pointers carry no type, so an override and its callers must agree on what is stored
    // and who deletes it; the same goes for explode.
    virtual void getTrimmedOffset(double distance, std::vector<void*>& offsetCurves,
                                  KeGe::OffsetCrvExtType extensionType, const CTol& tol) const;
    virtual bool isClosed(const CTol& tol) const;
    virtual bool isPeriodic(double& period) const;
    virtual bool isLinear(CLine2d& line, const CTol& tol) const;
    // The tolerance is a plain number here and in paramAtLength, not a CTol as in the neighbouring
    // queries.
    virtual double length(double fromParam, double toParam, double tol) const;
    virtual double paramAtLength(double datumParam, double length, bool forward, double tol) const;
    virtual bool area(double startParam, double endParam, double& value, const CTol& tol) const;
    // The two overloads are told apart by the first argument alone, an entity pointer or a kind.
    virtual bool isDegenerate(CEntity2d*& entity, const CTol& tol) const;
    virtual bool isDegenerate(KeGe::EntityId& kind, const CTol& tol) const;
    // The references to pointers let an override hand back two curves; the signature does not
    // settle ownership, so the override has to.
    virtual void getSplitCurves(double param, CCurve2d*& first, CCurve2d*& second) const;
    virtual bool explode(std::vector<void*>& entities, std::vector<int>& newExplodedCurve,
                         const CInterval* interval) const;
    // The intervals come as pointers and can be null, so an override has to test them before
    // reading.
    virtual void getLocalClosestPoints(const CCurve2d& curve, CPointOnCurve2d& pointOnThis,
                                       CPointOnCurve2d& pointOnOther, const CInterval* thisInterval,
                                       const CInterval* otherInterval, const CTol& tol) const;
    virtual void getLocalClosestPoints(const CPoint2d& point, CPointOnCurve2d& pointOnCurve,
                                       const CInterval* interval, const CTol& tol) const;
    virtual void boundBlock(const CInterval& range, CBoundBlock2d& block) const;
    virtual void boundBlock(CBoundBlock2d& block) const;
    virtual void orthoBoundBlock(const CInterval& range, CBoundBlock2d& block) const;
    virtual void orthoBoundBlock(CBoundBlock2d& block) const;
    virtual bool hasStartPoint(CPoint2d& start) const;
    virtual bool hasEndPoint(CPoint2d& end) const;
    // This form needs a list even for a count of 0; a caller that wants just the point has the
    // one-argument form.
    virtual CPoint2d evalPoint(double param, int derivativeCount,
                               std::vector<CVector2d>& derivatives) const;
    virtual CPoint2d evalPoint(double param) const;
    virtual void getSamplePoints(int count, std::vector<CPoint2d>& points) const;
    virtual void getSamplePoints(double fromParam, double toParam, double approximation,
                                 std::vector<CPoint2d>& points, std::vector<double>& params) const;
};

}  // namespace kest::geometry
