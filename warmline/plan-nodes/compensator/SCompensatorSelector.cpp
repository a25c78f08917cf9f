#include "warmline/plan-nodes/compensator/SCompensatorSelector.h"

#include <cmath>

#include "bom/tracing/devices/DeviceKinds.h"
#include "common/text/ReadReal.h"
#include "model/base/BaseModel.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/session/SessionHost.h"

namespace wl {

namespace {

// The catalogue's bore is the pipe's when it is less than a millimetre off.
constexpr double kBoreTolerance = 1.0;

// The number of the row's cell; false without the column.
bool Cell(const ParamMap& row, const wchar_t* column, double& value) {
    const auto cell = row.find(column);
    if (cell == row.end()) return false;
    value = cmnCommonFuncs::ReadLeadingReal(cell->second.GetString());
    return true;
}

}  // namespace

CSCompensatorSelector::CSCompensatorSelector(const SelectorPipes* pipes)
    : CBaseSelector(pipes, &tracing::SCompensatorInfo::s_DevName) {}

bool CSCompensatorSelector::GetDeviceKey(const ParamMap& row, CString& key) const {
    tracing::SCompensatorInfo device;
    return MakeKey(device, row, key);
}

bool CSCompensatorSelector::IsSuitable(const SelectorPipes::value_type& pipe,
                                       const ParamMap& row) const {
    ISessionHost* host = GetSessionHost();
    const BaseModel::CBaseModel* model = host != nullptr ? host->GetBaseModel() : nullptr;
    if (model == nullptr) return false;
    const BaseModel::CNet* net = model->GetNetById(model->GetNetId(pipe.first.GetString()));
    double bore = 0.0;
    double pressure = 0.0;
    // "Dу" with a Latin D, "Py" with Latin letters, as the workbooks spell them.
    if (net == nullptr || !Cell(row, L"Dу, мм", bore) || !Cell(row, L"Py, МПа", pressure))
        return false;
    return std::fabs(bore - pipe.second.GetDN()) < kBoreTolerance &&
           net->GetProjectionPressure() <= pressure;
}

const CString& CSCompensatorSelector::GetTableName() const {
    return OptionValue<CString>(L"p-compensator-opt", L"s-comp-catalog");
}

}  // namespace wl
