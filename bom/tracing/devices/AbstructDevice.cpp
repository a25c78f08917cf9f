#include "bom/tracing/devices/AbstructDevice.h"

#include "bom/construction/DeviceDataKey.h"
#include "bom/construction/Expression.h"
#include "bom/construction/FormatApply.h"
#include "bom/construction/NewDeviceNotify.h"
#include "bom/tracing/CalcParamHolder.h"
#include "bom/tracing/KeyWords.h"
#include "bom/tracing/TracingBinding.h"
#include "common/text/NumberText.h"

namespace tracing {

const CString CAbstructDevice::s_EptyVal;
const CString CAbstructDevice::s_NameParam = L"Name";

void CAbstructDevice::GetInfoMap(ParamMap& info) const { info = m_params; }

bool CAbstructDevice::SetInfoMap(const ParamMap& info) {
    if (info.empty()) return false;
    m_params = info;
    m_params[s_NameParam] = GetName();
    return true;
}

bool CAbstructDevice::GetKey(CString& key) const {
    INewDeviceNotify* const sink = GetNewDeviceNotify();
    if (sink == nullptr) return false;
    // The sink reads the device through the interface it takes; it changes nothing.
    key = sink->GetDeviceKey(GetName(), GetGOST(), const_cast<CAbstructDevice*>(this));
    return !key.IsEmpty();
}

void CAbstructDevice::SetName(const CString& name) {
    m_name = name;
    m_params[s_NameParam] = name;
}

const CString& CAbstructDevice::GetParam(const CString& key) const {
    const auto found = m_params.find(key);
    return found == m_params.end() ? s_EptyVal : found->second;
}

CString CAbstructDevice::GetGOST() const { return GetParam(DevicesKeyWords::s_Gost); }

CString CAbstructDevice::GetParamStr(const CString& quantity) const {
    const CCalcParamHolder* const instructions = GetCalcParamHolder();
    CString expression;
    if (instructions == nullptr ||
        !instructions->GetInstruction(GetName(), GetGOST(), quantity, expression) ||
        !ParseExpression(m_params, expression)) {
        return CString();
    }
    return expression;
}

int CAbstructDevice::GetParamInt(const CString& quantity) const {
    return LeadingInteger(cmnCommonFuncs::CorrectDataStr(GetParamStr(quantity)));
}

double CAbstructDevice::GetParamDouble(const CString& quantity) const {
    return cmnCommonFuncs::string2double(GetParamStr(quantity));
}

bool CAbstructDevice::CreateNonStandard(QuantityValues values) {
    const CCalcParamHolder* const instructions = GetCalcParamHolder();
    if (instructions == nullptr) return false;
    const CString& gost = TracingKeyWords::s_NonStandard;
    m_params.clear();
    m_params[DevicesKeyWords::s_Gost] = gost;
    for (const auto& [quantity, value] : values) {
        m_params[instructions->GetFieldName(GetName(), gost, *quantity)] =
            cmnCommonFuncs::double2string(value, 2, 0.0, true, false);
    }
    m_params[GetFieldName()] = CString();
    return true;
}

void CAbstructDevice::GetNamedInfoMap(ParamMap& info) const {
    info = m_params;
    info[s_NameParam] = GetName();
}

}  // namespace tracing
