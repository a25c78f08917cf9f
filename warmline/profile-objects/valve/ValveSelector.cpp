#include "warmline/profile-objects/valve/ValveSelector.h"

#include <cmath>

#include "bom/tracing/devices/DeviceKinds.h"
#include "common/text/ReadReal.h"
#include "warmline/options/OptionVariables.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kOptions = L"prof-valve";
// Catalogue sizes within one millimetre fit.
constexpr double kTolerance = 1.0;

double BranchSize(const tracing::PipeInfo& main) {
    const bool fat = main.GetExternalDiam() > OptionValue<double>(kOptions, L"threshold-diam");
    return OptionValue<double>(kOptions, fat ? L"fat-pipe-diam" : L"thin-pipe-diam");
}

}  // namespace

bool CValveSelector::GetDeviceKey(const ParamMap& row, CString& key) const {
    if (*GetDocument() == tracing::ValveInfo::s_DevName) {
        tracing::ValveInfo valve;
        return MakeKey(valve, row, key);
    }
    tracing::PipeInfo pipe;
    return MakeKey(pipe, row, key);
}

bool CValveSelector::IsSuitable(const SelectorPipes::value_type& pipe, const ParamMap& row) const {
    const auto size = row.find(L"DN, мм");
    return size != row.end() &&
           std::fabs(cmnCommonFuncs::ReadLeadingReal(size->second.GetString()) -
                     BranchSize(pipe.second)) <= kTolerance;
}

}  // namespace wl::profile
