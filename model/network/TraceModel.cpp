/*
 * Converts lengths by the drawing scale and passes mark queries to the calculator, if one is set.
 */
#include "model/network/TraceModel.h"

namespace wl {

using kest::geometry::CPoint2d;

double CTraceModel::AcadKestToMeter(double length) const {
    // At scale 1:500 a drawing length of 20 is 20 * 500 / 1000 = 10 metres.
    return HasScale() ? length * scale / 1000.0 : kNoLength;
}

double CTraceModel::MeterToAcadUnit(double length) const {
    return HasScale() ? length * 1000.0 / scale : kNoLength;
}

bool CTraceModel::GetMark(const CPoint2d& point, double& mark, bool design) const {
    return markCalculator != nullptr && markCalculator->GetMark(point, mark, design);
}

bool CTraceModel::GetAnyMark(const CPoint2d& point, double& mark) const {
    if (GetMark(point, mark, true) || GetMark(point, mark, false)) return true;
    // Overwrites whatever the two failed lookups may have left in the out value.
    mark = kNoMark;
    return false;
}

bool CTraceModel::GetCoord(const CPoint2d&, CPoint2d&) const { return false; }

bool CTraceModel::GetAcadPoint(const CPoint2d&, CPoint2d&) const { return false; }

void CTraceModel::RegisterProblem(const std::wstring&) const {}

}  // namespace wl
