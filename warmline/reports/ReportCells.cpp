/*
 * Turns numbers into report cell text and looks up ground marks, keeping a missing mark apart from
 * a mark of zero.
 */
#include "warmline/reports/ReportCells.h"

#include "common/text/NumberText.h"
#include "warmline/plan-model/PlanModel.h"

namespace wl::cells {

std::wstring Real(double value) {
    return cmnCommonFuncs::double2string(value, 4, 0.0, false, false).GetString();
}

std::wstring Number(int value) { return std::to_wstring(value); }

std::optional<double> SurfaceMark(const CPlanModel& marks, const AcGePoint2d& point, int surface) {
    double mark = 0.0;
    if (!marks.GetSurfaceMark(point, mark, surface)) return std::nullopt;
    return mark;
}

// Tests the optional, not its value, so a mark of 0.0 is still printed.
std::wstring MarkText(const std::optional<double>& mark) { return mark ? Real(*mark) : L""; }

}  // namespace wl::cells
