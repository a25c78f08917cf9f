#pragma once
// The route model of one drawing: its scale and the source of ground marks.

#include <cstdint>
#include <string>

#include "geometry/core/Point2d.h"

namespace wl {

// A missing ground mark, wherever a mark is returned or written.
inline constexpr double kNoMark = -20000.0;
// A length that cannot be converted: no route model, or no valid scale.
inline constexpr double kNoLength = -1.0;

inline bool IsNoMark(double mark) { return mark == kNoMark; }

// Implemented by the plug-in; it answers from the terrain model or from the route.
class IMarkCalculatorInterface {
public:
    // The mark of the design surface (design set) or of the existing surface at the point;
    // false when that surface has no mark there.
    virtual bool GetMark(const kest::geometry::CPoint2d& point, double& mark, bool design) = 0;

protected:
    ~IMarkCalculatorInterface() = default;
};

class CTraceModel {
public:
    CTraceModel() = default;

    // The denominator M of the drawing scale 1:M; conversions need a positive one.
    void SetScale(int scale) { this->scale = scale; }
    bool HasScale() const { return scale > 0; }
    // Not owned; it must outlive the route model's use. Null removes it.
    void SetMarkCalculator(IMarkCalculatorInterface* calculator) { markCalculator = calculator; }

    // kNoLength while no positive scale is set.
    double AcadKestToMeter(double length) const;
    double MeterToAcadUnit(double length) const;

    bool GetMark(const kest::geometry::CPoint2d& point, double& mark, bool design) const;
    // The design mark if there is one, else the existing one; kNoMark and false otherwise.
    bool GetAnyMark(const kest::geometry::CPoint2d& point, double& mark) const;

    // No survey grid is known to the library: always false, the out point untouched.
    bool GetCoord(const kest::geometry::CPoint2d& point, kest::geometry::CPoint2d& coord) const;
    bool GetAcadPoint(const kest::geometry::CPoint2d& coord, kest::geometry::CPoint2d& point) const;

    // A hook for model problems; nothing reports them yet.
    void RegisterProblem(const std::wstring& problem) const;

private:
    std::int32_t scale = -1;
    IMarkCalculatorInterface* markCalculator = nullptr;
};

}  // namespace wl
