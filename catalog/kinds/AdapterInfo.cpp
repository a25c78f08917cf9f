/*
 * Describes one device kind as a table of rows, each tying an identifier, a property name and a
 * caption to a data member. The generic device kind code works from such a table, so this class
 * needs no handling of its own for single properties. The instantiation at the end produces that
 * code for this class.
 */
#include "catalog/kinds/AdapterInfo.h"

#include "catalog/kinds/DeviceKindImpl.h"

namespace kest::devices {

const CString CAdapterInfo::sName = L"Переходы";

// The table is built on the first call and then shared for the rest of the run. It holds pointers
// to members, not to an object, so one table serves every instance.
const detail::KindSpec<CAdapterInfo>& CAdapterInfo::Spec() {
    using K = CAdapterInfo;
    using R = detail::Rows<K>;
    // Outer diameters and thicknesses are Length rows, while both inner diameters are Real rows.
    // The three properties ending in 1 reuse the caption of their counterpart, and the suffix
    // tells them apart: sExterDiam and sExterDiam1 both take sExternalDiameterCaption, the second
    // with 1 added. A new row needs an identifier of its own and the row function that fits its
    // member.
    static const detail::KindSpec<K> spec{
        .rows = {
            R::Doc(L"89707654-6C45-4DB2-B81C-6A15AAE63972"),
            R::Length(L"3616B2DD-8E7A-427F-BF26-CC2698B4E041", sExterDiam, sExternalDiameterCaption,
                      &K::m_ExterDiam),
            R::Real(L"A7BBB40F-0CC7-40D2-B682-EA0657FAAB95", sInterDiam, sInternalDiameterCaption,
                    &K::m_InterDiam),
            R::Length(L"DE47BC1D-3DAA-4EE0-9927-85B977CCFF12", sThickness, sWallThicknessCaption,
                      &K::m_Thickness),
            R::Length(L"83E59F93-2FC2-4D88-9EEC-FE087401189F", sExterDiam1,
                      sExternalDiameterCaption, &K::m_ExterDiam1)
                .Suffixed(L"1"),
            R::Real(L"DE574AF6-0F4C-4422-ABBC-A54C6281FBD5", sInterDiam1, sInternalDiameterCaption,
                    &K::m_InterDiam1)
                .Suffixed(L"1"),
            R::Length(L"E2F27AE6-E992-4BEE-8ED1-3E383B116FED", sThickness1, sWallThicknessCaption,
                      &K::m_Thickness1)
                .Suffixed(L"1"),
            R::Length(L"B63B3448-E82C-4F7C-835A-53434B3FE707", sEccentricity,
                      sAxisDisplacementCaption, &K::m_Eccentricity),
            R::Length(L"460A765F-8832-47B5-A19E-6E129966F2DD", sAdaptLength, sLengthCaption,
                      &K::m_AdaptLength),
            R::Mass(L"073500EE-7432-4C86-80AA-6DAEA5C6B360", sAdaptMass, sMassCaption,
                    &K::m_AdaptMass),
            R::Text(L"7A8DED86-5F56-4F15-8DA1-0053975B7E25", sMaterial, sMaterialCaption,
                    &K::m_Material),
            R::Text(L"DDD47551-D393-4D38-9EEF-208BB85F9CA3", sStrengthClass, sStrengthClassCaption,
                    &K::m_StrengthClass),
            R::Measure(pdPressure, L"B4088495-FE46-4D8E-A767-CC13133DD96A", sWorkingPressure,
                       sWorkingPressureCaption, &K::m_WorkingPressure),
            R::Text(L"1DB25D60-844D-4DF2-931A-CE762A0E64C1", sAdaptClimaticPerformance,
                    sClimaticPerformanceCaption, &K::m_AdaptClimaticPerformance),
            R::Length(L"EC006FDE-DBB3-42D6-B0DD-45B6ECF1D9C8", sOutSideCover,
                      sOutsideCoatingCaption, &K::m_OutSideCover),
            R::Length(L"CDA3D23A-231B-4518-8A50-19425B838148", sInternalCover,
                      sInsideCoatingCaption, &K::m_InternalCover),
            R::Text(L"E2F4C567-2523-41A4-9D5C-B3443BB04FEF", sWayConnection, sConnectionCaption,
                    &K::m_WayConnection),
        }};
    return spec;
}

}  // namespace kest::devices

namespace kest::devices::detail {
// Generates the template's members in this source, which includes the implementation header;
// sources that see only the declarations can then link to them. It stands in the detail namespace
// because an explicit instantiation has to be placed in a namespace enclosing the template.
template class TDeviceKind<CAdapterInfo>;
}  // namespace kest::devices::detail
