#include "bom/tracing/devices/PipeInfo.h"

#include <cmath>
#include <optional>

#include "bom/construction/FormatApply.h"
#include "bom/construction/NewDeviceNotify.h"
#include "bom/specification/SpecConfig.h"
#include "bom/tracing/KeyWords.h"
#include "common/text/NumberText.h"

namespace tracing {

namespace {

using K = DevicesKeyWords;

constexpr double kSizeTolerance = 1e-6;

CString Display(double value) { return cmnCommonFuncs::double2string(value, 1, 0.0, true, false); }

// A size the map already gives as that number keeps its own writing: keys are made of these
// entries, and the drawing's register keeps the pipe under the key its own text gave.
void WriteDisplay(ParamMap& params, const CString& entry, double value) {
    const auto given = params.find(entry);
    if (given != params.end() &&
        cmnCommonFuncs::isRealNumber(cmnCommonFuncs::CorrectDataStr(given->second)) &&
        std::abs(cmnCommonFuncs::string2double(given->second) - value) < kSizeTolerance)
        return;
    params[entry] = Display(value);
}

// The configuration record of the kind and GOST, when the host gives one.
std::optional<CDeviceConfRecord> ConfigRecord(const CString& kind, const CString& gost) {
    INewDeviceNotify* const sink = GetNewDeviceNotify();
    const CSpecConfigHolder* const config = sink != nullptr ? sink->GetSpecConfigHolder() : nullptr;
    CDeviceConfRecord record;
    if (config == nullptr || !config->GetDeviceOption(kind, gost, record)) return std::nullopt;
    return record;
}

}  // namespace

const CString PipeInfo::s_DevName = L"Труба";

bool PipeInfo::SetInfoMap(const ParamMap& info) {
    if (info.empty()) return false;
    SetParams(info);
    {
        const Quantities quantities(*this);
        m_dn = quantities.Double(K::s_DN);
        m_externalDiam = quantities.Double(K::s_D);
        m_thickness = quantities.Double(K::s_Thikness);
        m_length = quantities.Double(K::s_L);
        m_mass = quantities.Double(K::s_M);
    }
    m_internalDiam = m_externalDiam - 2.0 * m_thickness;
    ParamMap& params = EditParams();
    WriteDisplay(params, L"DN, мм", m_dn);
    WriteDisplay(params, L"D, мм", m_externalDiam);
    WriteDisplay(params, L"s, мм", m_thickness);
    WriteDisplay(params, L"L, мм", m_length);
    WriteDisplay(params, L"m, кг", m_mass);
    return true;
}

bool PipeInfo::GetOldKey(CString& key) const {
    key = GetName() + L";" + GetGOST() + L";[" +
          cmnCommonFuncs::CorrectDataStr(GetParamStr(K::s_D)) + L"x" +
          cmnCommonFuncs::CorrectDataStr(GetParamStr(K::s_Thikness)) + L"]-" +
          Display(GetParamDouble(K::s_L));
    return true;
}

bool PipeInfo::GetMarkingString(CString& marking) const {
    const auto record = ConfigRecord(GetName(), GetGOST());
    if (!record) return false;
    ParamMap values;
    GetInfoMap(values);
    CString text = record->GetSymbol();
    if (!CFormatApply(values).Format(text)) return false;
    marking = text;
    return true;
}

bool PipeInfo::GetFormatString(CString& marking) const { return GetMarkingString(marking); }

PipeInfo::LabelType PipeInfo::GetInfoNoteType() const {
    const auto record = ConfigRecord(GetName(), GetGOST());
    if (!record) return kNoLabel;
    const ParamMap& additional = record->GetAdditionalMap();
    const auto label = additional.find(L"label");
    if (label == additional.end()) return kNoLabel;
    switch (LeadingInteger(label->second)) {
        case kLabel0:
            return kLabel0;
        case kLabel1:
            return kLabel1;
        default:
            return kNoLabel;
    }
}

bool PipeInfo::operator==(const PipeInfo& other) const {
    return GetGOST() == other.GetGOST() &&
           std::abs(m_externalDiam - other.m_externalDiam) < kSizeTolerance &&
           std::abs(m_thickness - other.m_thickness) < kSizeTolerance;
}

}  // namespace tracing
