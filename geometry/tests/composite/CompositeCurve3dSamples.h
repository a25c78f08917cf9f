#pragma once
// Arcs of every size for the composite-curve tests, their closed forms, and a CAD hook that
// answers the plan questions of arcs lying in horizontal planes.

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/core/CadInterface.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/tests/RecordingCadHook.h"

namespace kest::geometry::test {

constexpr double kPi = std::numbers::pi;

// A horizontal arc about `centre` starting on +X of it; a positive sweep turns
// counter-clockwise seen from above, a negative one clockwise.
struct ArcCase {
    std::string name;
    double radius;
    double sweep;

    CPoint3d centre() const { return {3, -2, 1.5}; }
    double length() const { return radius * std::fabs(sweep); }
    // The point at the length `along` from the start.
    CPoint3d pointAt(double along) const {
        const double turned = std::copysign(along / radius, sweep);
        return centre() + CVector3d(std::cos(turned), std::sin(turned), 0) * radius;
    }
    CPoint3d start() const { return pointAt(0); }
    CPoint3d end() const { return pointAt(length()); }
    friend void PrintTo(const ArcCase& c, std::ostream* out) {
        *out << c.name << " (radius " << c.radius << ", sweep " << c.sweep << ")";
    }
    // The piece with its normal along the sense of turning.
    CCircArc3d piece() const {
        return CCircArc3d(centre(), CVector3d(0, 0, sweep < 0 ? -1 : 1), CVector3d(1, 0, 0), radius,
                          0, std::fabs(sweep));
    }
};

inline std::vector<ArcCase> arcCases() {
    std::vector<ArcCase> cases;
    const std::vector<std::pair<std::string, double>> sizes = {
        {"Small", 0.3},           {"UnderHalf", kPi - 0.01},    {"Half", kPi},
        {"OverHalf", kPi + 0.01}, {"ThreeQuarters", 1.5 * kPi}, {"NearFull", 2 * kPi - 0.01}};
    for (const auto& [name, sweep] : sizes) {
        cases.push_back({name + "Left", 2.5, sweep});
        cases.push_back({name + "Right", 2.5, -sweep});
    }
    return cases;
}

inline std::string arcCaseName(const ::testing::TestParamInfo<ArcCase>& info) {
    return info.param.name;
}

// Exact for arcs in horizontal planes, which project onto circles of their own radius.
class PlanArcHook : public RecordingCadHook {
public:
    bool GetArcProjectionLength(const CPoint3d&, const CVector3d&, const CVector3d&,
                                const double& radius, const double& startAngle,
                                const double& endAngle, double& length) override {
        length = radius * std::fabs(endAngle - startAngle);
        return true;
    }
    bool IsPointOnArcProjectionXY(const CPoint3d& centre, const CVector3d& normal,
                                  const CVector3d& refVec, const double& radius,
                                  const double& startAngle, const double& endAngle,
                                  const CPoint2d& point) override {
        const CCircArc3d arc(centre, normal, refVec, radius, startAngle, endAngle);
        return arc.isOn(CPoint3d(point.x, point.y, centre.z), CContext::gTol);
    }
};

// Installs the hook for the life of the object.
class HookScope {
public:
    explicit HookScope(ICadInterface& hook) { SetCADInterface(&hook); }
    ~HookScope() { SetCADInterface(nullptr); }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;
};

}  // namespace kest::geometry::test
