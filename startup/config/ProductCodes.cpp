// The values of the CAD program's /product switch by release year and product id.

#include "startup/config/LoaderConfig.h"

namespace {

constexpr struct {
    int year;
    const wchar_t* productId;
    const wchar_t* switchValue;
    const wchar_t* description;
} kProductCodes[] = {
    {2016, L"F001", L"ACAD", L"AutoCAD"},
    {2015, L"E000", L"C3D", L"Autodesk Civil 3D"},
    {2015, L"E001", L"ACAD", L"AutoCAD (ACAD)"},
    {2015, L"E00A", L"ACAD", L"AutoCAD OEM"},
    {2015, L"E002", L"MAP", L"AutoCAD Map 3D"},
    {2015, L"E004", L"ACA", L"AutoCAD Architecture"},
    {2015, L"E005", L"ACADM", L"AutoCAD Mechanical (ACADM)"},
    {2015, L"E006", L"MEP", L"Building Systems (AutoCAD MEP)"},
    {2015, L"E007", L"ACADE", L"AutoCAD Electrical (ACADE)"},
    {2015, L"E009", L"ACLT", L"AutoCAD LT (ACLT)"},
    {2015, L"E013", L"AIP", L"Inventor Professional (AIP)"},
    {2015, L"E016", L"PNID", L"AutoCAD P & ID - 2D"},
    {2015, L"E017", L"PLNT3D", L"AutoCAD Plant 3D"},
    {2015, L"E022", L"", L"Autodesk Utility Design"},
    {2015, L"E028", L"", L"DWG TrueView"},
    {2015, L"E029", L"", L"AutoCAD ecscad"},
    {2015, L"E030", L"", L"AutoCAD Structural Detailing"},
};

}  // namespace

void CLoaderConfig::FillProductCodes() {
    for (const auto& row : kProductCodes)
        productCodes[row.year].push_back(
            CProductCode{row.year, row.productId, row.switchValue, row.description});
}

bool CLoaderConfig::FindProductSwitch(int year, const CString& productId, CString& value) const {
    const auto rows = productCodes.find(year);
    if (rows == productCodes.end()) return false;
    for (const CProductCode& row : rows->second)
        if (row.productId == productId) return value = row.switchValue, true;
    return false;
}
