/*
 * Finds a sliding support's height from its product parameters, with one formula for each known
 * GOST drawing and an option value for the rest. The project-wide function turns each net's
 * support device into a SupportInfo, asks for its height and keeps the largest.
 */
#include "warmline/trace-cuts/SupportHeight.h"

#include <algorithm>
#include <functional>

#include "warmline/options/OptionVariables.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

namespace {

using Support = tracing::SupportInfo;

double Real(const Support& support, const wchar_t* key) { return ReadReal(support.GetParam(key)); }

// Standing on a ring: its upper radius less half the pipe's casing.
double OnRing(const Support& support) {
    // With R1p 200 and Дх 219 this gives 200 - 109.5 = 90.5.
    return Real(support, L"R1p, мм") - Real(support, L"Дх, мм") / 2;
}

struct Drawing {
    const wchar_t* gost;
    std::function<double(const Support&)> height;
};

// The GOST text must equal an entry exactly to select it. The keys include the unit suffix and
// have to match the parameter names letter for letter.
const Drawing kDrawings[] = {
    {L"Серия 313.ТС-006.000",
     [](const Support& s) {
         return s.GetParam(L"Тип") == L"в канале" ? Real(s, L"Hs, мм") : OnRing(s);
     }},
    {L"Серия 313.ТС-008.00",
     [](const Support& s) {
         const CString& kind = s.GetParam(L"Вид");
         if (kind != L"1" && kind != L"2") return OnRing(s);
         // For kinds 1 and 2, Дх 219 and Ду 159 give (219 - 159) / 2 + 100 = 130.
         return (Real(s, L"Дх, мм") - Real(s, L"Ду, мм")) / 2 + 100;
     }},
    {L"ТС-623.000 СБ", [](const Support& s) { return Real(s, L"Hs, мм"); }},
    {L"ТС-624.000 СБ", [](const Support& s) { return Real(s, L"H, мм"); }},
    {L"ТС-625.000 СБ", [](const Support& s) { return Real(s, L"Hs, мм"); }},
    {L"ТС-626.000 СБ", [](const Support& s) { return Real(s, L"Hk, мм"); }},
};

}  // namespace

bool GetSupportHeight(const tracing::SupportInfo& support, double& height) {
    // Set first, so that it stands when no drawing matches.
    height = OptionValue<double>(L"slsupport-opt", L"def-support-height");
    const CString gost = support.GetGOST();
    const auto found =
        std::find_if(std::begin(kDrawings), std::end(kDrawings),
                     [&gost](const Drawing& drawing) { return gost == drawing.gost; });
    if (found != std::end(kDrawings)) height = found->height(support);
    return true;
}

bool GetProjectSupportHeight(const CTraceCutProject& project, double& height) {
    for (const TraceCutNetProp& net : project.GetNets()) {
        const TraceCutDevice* device = net.FindDevice(kSupportPurpose, kSupportPurpose);
        if (device == nullptr) continue;
        tracing::SupportInfo support;
        support.SetName(kSupportPurpose);
        support.SetInfoMap(device->parameters);
        double own = 0.0;
        GetSupportHeight(support, own);
        // The caller's value acts as a floor: 100 passed in with supports of 80 and 130 gives 130,
        // with 80 alone it stays 100. A support of an unlisted drawing takes part with the
        // option's default.
        height = std::max(height, own);
    }
    return true;
}

}  // namespace wl
