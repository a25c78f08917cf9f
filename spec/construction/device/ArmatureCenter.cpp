#include <optional>

#include "spec/construction/device/Armature.h"
#include "spec/tracing/KeyWords.h"
#include "spec/tracing/devices/AbstructDevice.h"

namespace {

constexpr int kFewestForAxes = 6;
constexpr int kPairOfPairs = 4;

// Where the unbounded lines meet; none for parallel or skew lines.
std::optional<AcGePoint3d> Meeting(const AcGePoint3d& first, const AcGeVector3d& along1,
                                   const AcGePoint3d& second, const AcGeVector3d& along2,
                                   const AcGeTol& tolerance) {
    const AcGeVector3d between = first - second;
    const double a = along1.dotProduct(along1);
    const double b = along1.dotProduct(along2);
    const double c = along2.dotProduct(along2);
    const double d = along1.dotProduct(between);
    const double e = along2.dotProduct(between);
    const double denominator = a * c - b * b;
    if (denominator == 0.0) return std::nullopt;
    const AcGePoint3d onFirst = first + along1 * ((b * e - c * d) / denominator);
    const AcGePoint3d onSecond = second + along2 * ((a * e - b * d) / denominator);
    if (onFirst.distanceTo(onSecond) > tolerance.equalPoint()) return std::nullopt;
    return onFirst;
}

}  // namespace

AcGePoint3d CArmature::GetCenterPoint(const AcGeTol& tolerance) const {
    const int count = m_anchors.length();
    if (count < kFewestForAxes && count != kPairOfPairs) return AcGePoint3d::kOrigin;
    const AcGeVector3d along1 = m_anchors[1] - m_anchors[0];
    const AcGeVector3d along2 = m_anchors[3] - m_anchors[2];
    const bool parallel = along1.isParallelTo(along2, tolerance);
    AcGePoint3d center;
    if (count == kPairOfPairs && parallel) {
        // Two ends of a straight device: half its length back from the first end.
        tracing::CAbstructDevice straight;
        straight.SetName(GetName());
        ParamMap params;
        CollectParams(params);
        straight.SetInfoMap(params);
        const double length = straight.GetParamDouble(tracing::DevicesKeyWords::s_L);
        center = m_anchors[0] - along1 * (length / 2);
    } else if (parallel) {
        center = m_anchors[1] + (m_anchors[2] - m_anchors[1]) / 2;
    } else {
        center = Meeting(m_anchors[0], along1, m_anchors[2], along2, tolerance)
                     .value_or(AcGePoint3d::kOrigin);
    }
    return center.transformBy(m_transform);
}
