/*
 * Stores a record's catalogue texts in a map shared between copies and computes quantities from it
 * on demand. A typed read builds Quantities, which finds the instructions for the record's name
 * and GOST through the bound holder, evaluates the quantity's expression over the map and converts
 * the resulting text. Without a holder, text quantities read as empty and doubles as 0, while
 * plain parameters can still be read.
 */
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

const ParamMap& CAbstructDevice::Params() const {
    // Static because a reference is returned: a record without a map needs an empty one that
    // outlives the call.
    static const ParamMap empty;
    return m_params ? *m_params.Get() : empty;
}

ParamMap& CAbstructDevice::EditParams() { return m_params.Edit(); }

void CAbstructDevice::SetParams(ParamMap params) {
    m_params = SharedValue<ParamMap>(std::move(params));
}

void CAbstructDevice::GetInfoMap(ParamMap& info) const { info = Params(); }

bool CAbstructDevice::SetInfoMap(const ParamMap& info) {
    if (info.empty()) return false;
    SetParams(info);
    // Overwrites any "Name" in the given map; GetName() is virtual, so a device kind puts its own
    // name here.
    EditParams()[s_NameParam] = GetName();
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
    if (m_name != name) m_name = name;
    PutNameParam();
}

void CAbstructDevice::ShareName(const SharedText& name) {
    if (!m_name.SharesWith(name)) m_name = name;
    PutNameParam();
}

void CAbstructDevice::PutNameParam() {
    // A shared map that already holds the name stays shared.
    const auto given = Params().find(s_NameParam);
    if (given == Params().end() || given->second != m_name.Get())
        EditParams()[s_NameParam] = m_name.Get();
}

const CString& CAbstructDevice::GetParam(const CString& key) const {
    const auto found = Params().find(key);
    // The reference points into the map or at the static empty text, so a write to the parameters
    // may invalidate it.
    return found == Params().end() ? s_EptyVal : found->second;
}

CString CAbstructDevice::GetGOST() const { return GetParam(DevicesKeyWords::s_Gost); }

CString CAbstructDevice::GetParamStr(const CString& quantity) const {
    return Quantities(*this).Str(quantity);
}

int CAbstructDevice::GetParamInt(const CString& quantity) const {
    return Quantities(*this).Int(quantity);
}

double CAbstructDevice::GetParamDouble(const CString& quantity) const {
    return Quantities(*this).Double(quantity);
}

// Only a reference to the map is kept, so replacing the record's parameters while this lives could
// leave it dangling.
CAbstructDevice::Quantities::Quantities(const CAbstructDevice& device) : m_params(device.Params()) {
    if (const CCalcParamHolder* const instructions = GetCalcParamHolder())
        m_instructions =
            instructions->Find(device.GetNameText(), device.GetParam(DevicesKeyWords::s_Gost));
}

CString CAbstructDevice::Quantities::Str(const CString& quantity) const {
    const CString* const instruction = m_instructions.Find(quantity);
    return instruction == nullptr ? CString() : Evaluate(*instruction);
}

CString CAbstructDevice::Quantities::Evaluate(const CString& instruction) const {
    // A copy, because ParseExpression replaces the text it is given with the result, and the
    // instruction must serve later reads.
    CString expression = instruction;
    return ParseExpression(m_params, expression) ? expression : CString();
}

int CAbstructDevice::Quantities::Int(const CString& quantity) const {
    return LeadingInteger(cmnCommonFuncs::CorrectDataStr(Str(quantity)));
}

double CAbstructDevice::Quantities::Double(const CString& quantity) const {
    // A quantity without an instruction reads as no text, which is 0.
    const CString* const instruction = m_instructions.Find(quantity);
    return instruction == nullptr ? 0.0 : cmnCommonFuncs::string2double(Evaluate(*instruction));
}

bool CAbstructDevice::CreateNonStandard(QuantityValues values) {
    const CCalcParamHolder* const instructions = GetCalcParamHolder();
    // Checked before anything is built, so a failure leaves the present parameters as they were.
    if (instructions == nullptr) return false;
    const CString& gost = TracingKeyWords::s_NonStandard;
    ParamMap params;
    params[DevicesKeyWords::s_Gost] = gost;
    for (const auto& [quantity, value] : values) {
        // Quantities that the instructions place in one column share one entry, and the later
        // value in the list wins.
        params[instructions->GetFieldName(GetName(), gost, *quantity)] =
            cmnCommonFuncs::double2string(value, 2, 0.0, true, false);
    }
    params[GetFieldName()] = CString();
    SetParams(std::move(params));
    return true;
}

void CAbstructDevice::GetNamedInfoMap(ParamMap& info) const {
    info = Params();
    // The name goes into the caller's copy only, so the record's own map stays shared.
    info[s_NameParam] = GetName();
}

}  // namespace tracing
