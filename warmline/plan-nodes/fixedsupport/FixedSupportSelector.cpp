/*
 * Names the workbook for a laying, tests its rows against a network's pipe and turns a row into a
 * device key. The laying serves GetTableName and the height serves IsSuitable, both fixed at
 * construction.
 */
#include "warmline/plan-nodes/fixedsupport/FixedSupportSelector.h"

#include <cmath>
#include <iterator>

#include "bom/tracing/devices/DeviceKinds.h"
#include "common/text/ReadReal.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportHeight.h"

namespace wl {

namespace {

// The workbook options of the layings, in laying order.
const wchar_t* const kWorkbookOptions[] = {
    L"no-canal-catalog",  L"canal-pass-catalog", L"canal-no-pass-catalog", L"low-sups-catalog",
    L"high-sups-catalog", L"wall-sups-catalog",  L"trestle-catalog",
};

// Catalogue sizes within one millimetre fit.
constexpr double kTolerance = 1.0;

}  // namespace

CFixedSupportSelector::CFixedSupportSelector(const SelectorPipes* pipes, int laying, double height)
    : CBaseSelector(pipes, &tracing::FixedSupportInfo::s_DevName),
      m_laying(laying),
      m_height(height) {}

bool CFixedSupportSelector::GetDeviceKey(const ParamMap& row, CString& key) const {
    tracing::FixedSupportInfo device;
    return MakeKey(device, row, key);
}

bool CFixedSupportSelector::IsSuitable(const SelectorPipes::value_type& pipe,
                                       const ParamMap& row) const {
    const auto dn = row.find(L"DN, мм");
    if (dn == row.end()) return false;
    const double diameter = cmnCommonFuncs::ReadLeadingReal(dn->second.GetString());
    if (std::fabs(diameter - pipe.second.GetExternalDiam()) > kTolerance) return false;
    const wchar_t* column = plan::HeightColumnOfGost(row);
    const auto height = column != nullptr ? plan::ReadHeightCell(row, column) : std::nullopt;
    return !height || std::fabs(*height - m_height) <= kTolerance;
}

const CString& CFixedSupportSelector::GetTableName() const {
    // Guards the array index: laying 6 reads the last option, while 7 or -1 falls back to the
    // first.
    const bool known = m_laying >= 0 && m_laying < static_cast<int>(std::size(kWorkbookOptions));
    return OptionValue<CString>(L"fixed-support-opt", kWorkbookOptions[known ? m_laying : 0]);
}

}  // namespace wl
