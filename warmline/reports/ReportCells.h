#pragma once
// The texts of report cells: running numbers, reals with four decimals and a point, and the
// ground marks a plan model gives ("" where it has none).

#include <optional>
#include <string>

#include "platform/ge/Point2d.h"

namespace wl {

class CPlanModel;

namespace cells {

inline constexpr int kExistingSurface = 0;
inline constexpr int kDesignSurface = 1;

std::wstring Real(double value);
std::wstring Number(int value);
std::optional<double> SurfaceMark(const CPlanModel& marks, const AcGePoint2d& point, int surface);
std::wstring MarkText(const std::optional<double>& mark);

}  // namespace cells
}  // namespace wl
