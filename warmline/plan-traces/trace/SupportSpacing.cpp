/*
 * Walks the supports file in its own order, either to pick a spacing for one diameter or to list
 * the diameters.
 */
#include "warmline/plan-traces/trace/SupportSpacing.h"

#include <cwchar>

#include "platform/xml/CMarkup.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/holders/HolderFiles.h"

namespace wl::plan {

bool GetSupportSpacing(double diameter, double& spacing) {
    CMarkup document;
    if (!document.Load(SlidingSupportsFilePath())) return false;
    if (!document.FindElem(L"supports")) return true;
    document.IntoElem();
    double running = 1.0;
    // Stops at the first larger diameter, so the file must list them in ascending order: with 50
    // at 3 and 100 at 4, a diameter of 80 gives 3.
    while (document.FindElem(L"support")) {
        if (diameter < holders::PointNumber(document.GetAttrib(L"diameter"))) break;
        running = holders::PointNumber(document.GetAttrib(L"distance"));
    }
    spacing = running;
    return true;
}

std::vector<std::pair<CString, int>> GetSupportDiameters() {
    std::vector<std::pair<CString, int>> diameters;
    CMarkup document;
    if (!document.Load(SlidingSupportsFilePath()) || !document.FindElem(L"supports"))
        return diameters;
    document.IntoElem();
    while (document.FindElem(L"support")) {
        const CString diameter = document.GetAttrib(L"diameter");
        // Only the leading digits count: "57.5" gives 57, and text without a number gives 0.
        diameters.emplace_back(diameter, static_cast<int>(std::wcstol(diameter, nullptr, 10)));
    }
    return diameters;
}

}  // namespace wl::plan
