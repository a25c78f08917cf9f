/*
 * Computes a pipe's sizes when its parameters are set, and builds its key, marking and label type
 * from the parameters and the host's configuration. SetInfoMap takes the map, evaluates five
 * quantities, writes them back as display entries and stores them as numbers. Marking and label
 * type look up the configuration record by name and GOST at each call, so without one the marking
 * fails and the type is no label.
 */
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
    // Given "57" and a value of 57.0, the difference is 0 and the text stays "57". A missing,
    // non-numeric or differing entry falls through and is written.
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
    // One empty result covers three cases: no sink, no configuration, and no record for this kind
    // and GOST.
    if (config == nullptr || !config->GetDeviceOption(kind, gost, record)) return std::nullopt;
    return record;
}

}  // namespace

const CString PipeInfo::s_DevName = L"Труба";

bool PipeInfo::SetInfoMap(const ParamMap& info) {
    if (info.empty()) return false;
    SetParams(info);
    Sizes sizes;
    {
        // The block ends the reader's reference to the map before entries are edited. Expressions
        // may use those same columns, so all five sizes are read first.
        const Quantities quantities(*this);
        sizes.dn = quantities.Double(K::s_DN);
        sizes.externalDiam = quantities.Double(K::s_D);
        sizes.thickness = quantities.Double(K::s_Thikness);
        sizes.length = quantities.Double(K::s_L);
        sizes.mass = quantities.Double(K::s_M);
    }
    sizes.internalDiam = sizes.externalDiam - 2.0 * sizes.thickness;
    ParamMap& params = EditParams();
    WriteDisplay(params, L"DN, мм", sizes.dn);
    WriteDisplay(params, L"D, мм", sizes.externalDiam);
    WriteDisplay(params, L"s, мм", sizes.thickness);
    WriteDisplay(params, L"L, мм", sizes.length);
    WriteDisplay(params, L"m, кг", sizes.mass);
    m_sizes = SharedValue<Sizes>(sizes);
    return true;
}

bool PipeInfo::GetOldKey(CString& key) const {
    // The bracketed sizes keep the text the instructions give, corrected, while the length is
    // formatted by Display.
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
    // Format works on a local text, so a failure leaves the caller's marking untouched.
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
    // Length, mass and DN are not compared: two 57x3 pipes of different lengths are equal when
    // their GOST matches. A difference of exactly the tolerance already counts as unequal.
    return GetGOST() == other.GetGOST() &&
           std::abs(GetExternalDiam() - other.GetExternalDiam()) < kSizeTolerance &&
           std::abs(GetThickness() - other.GetThickness()) < kSizeTolerance;
}

}  // namespace tracing
