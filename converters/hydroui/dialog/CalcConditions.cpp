/*
 * Translates the numbers of the task conditions into what the panel shows and back: heat-loss
 * modes to list texts, calculation kinds to radio buttons and to the controls they leave unused.
 * Input that matches nothing gets a fallback value, not an error.
 */
#include "converters/hydroui/dialog/CalcConditions.h"

#include <algorithm>
#include <map>

#include "converters/hydroui/resource.h"

namespace wl::zulu {

namespace {

// These values are what the conditions' task field holds, and OnCalculate compares that field with
// a literal 4, so the two must change together.
constexpr int kAdjustment = 1;
constexpr int kVerification = 2;
constexpr int kDesign = 4;

}  // namespace

const std::vector<CString>& HeatLossModeTexts() {
    // The position in the list is the mode number, so the order must stay.
    static const std::vector<CString> texts = {L"без учета", L"нормативные тепловые потери",
                                               L"по параметрам изоляции"};
    return texts;
}

int HeatLossModeOf(const CString& text) {
    const auto& texts = HeatLossModeTexts();
    const auto found = std::find(texts.begin(), texts.end(), text);
    // The third text gives 2; an unknown text gives 0, the same as the first.
    return found != texts.end() ? static_cast<int>(found - texts.begin()) : 0;
}

int KindRadio(int kind) {
    switch (kind) {
        case kAdjustment:
            return IDC_KIND_ADJUSTMENT;
        case kDesign:
            return IDC_KIND_DESIGN;
        default:
            return IDC_KIND_VERIFICATION;
    }
}

int KindOfRadio(int radio) {
    switch (radio) {
        case IDC_KIND_DESIGN:
            return kDesign;
        case IDC_KIND_VERIFICATION:
            return kVerification;
        case IDC_KIND_ADJUSTMENT:
            return kAdjustment;
        default:
            return 0;
    }
}

const std::vector<int>& ControlsForeignToKind(int kind) {
    // Each list also names the other two kinds' radio buttons, so a locked kind cannot be
    // switched.
    static const std::map<int, std::vector<int>> foreign = {
        {kAdjustment,
         {IDC_START_ID, IDC_POV_TERMO_LOSS, IDC_POV_CALC_RO, IDC_POV_USE_FROM_NAL,
          IDC_POV_USE_LEAKS, IDC_KIND_DESIGN, IDC_KIND_VERIFICATION}},
        {kVerification,
         {IDC_START_ID, IDC_NAL_TERMO_LOSS, IDC_MAX_GOT, IDC_NAL_USE_GVS, IDC_NAL_USE_LEAKS,
          IDC_KIND_DESIGN, IDC_KIND_ADJUSTMENT}},
        {kDesign,
         {IDC_POV_TERMO_LOSS, IDC_POV_CALC_RO, IDC_POV_USE_FROM_NAL, IDC_POV_USE_LEAKS,
          IDC_NAL_TERMO_LOSS, IDC_MAX_GOT, IDC_NAL_USE_GVS, IDC_NAL_USE_LEAKS,
          IDC_KIND_VERIFICATION, IDC_KIND_ADJUSTMENT}},
    };
    // Static because a reference to it is returned; an unknown kind disables nothing.
    static const std::vector<int> none;
    const auto found = foreign.find(kind);
    return found != foreign.end() ? found->second : none;
}

}  // namespace wl::zulu
