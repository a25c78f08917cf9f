/*
 * Describes pipes and bends as tables of rows, one table per kind. A row joins a GUID, a short
 * key, a caption and a declared type to a reader that writes the text into the object, so a new
 * parameter needs a member and a row rather than new parsing code. Rows keep the address of the
 * caption, not its text, so a caption must outlive the table. The class templates behind the two
 * kinds are instantiated at the end.
 */
#include "catalog/kinds/PipeKinds.h"

#include "catalog/kinds/DeviceKindImpl.h"
#include "catalog/kinds/parts/SharedGuids.h"

namespace kest::devices {

// Built at start-up in no fixed order against the statics of other files, so their initializers
// must not read it.
const CString CPipeInfo::sName = L"Трубы";
const CString CTapsInfo::sName = L"Отводы";

const detail::KindSpec<CPipeInfo>& CPipeInfo::Spec() {
    using K = CPipeInfo;
    using R = detail::Rows<K>;
    // Built on the first call and kept, since callers get a reference to it. The shared members
    // are protected in CPipeBody, and a derived class may take their address only through its own
    // name, hence &K:: and not &CPipeBody::. The "dn" row is a real without dimension or unit,
    // although its member is a CMilliMetr.
    static const detail::KindSpec<K> spec{
        .rows =
            {
                R::Doc(L"C1C2A0D5-FC5C-4640-957A-E115315A650F"),
                R::Length(L"866CE5A2-1DE4-4D1C-8A87-51E4EACBC0D0", ExternDiamPropName,
                          sExternalDiameterCaption, &K::m_ExterDiam),
                R::Real(L"B25A18FF-9146-4C7A-80FB-16264325107F", NominalDiamPropName,
                        sInternalDiameterCaption, &K::m_InterDiam),
                R::Length(L"D45FF684-212D-48AC-ADE8-338E4D3429F0", ThicknessPropName,
                          sWallThicknessCaption, &K::m_Thickness),
                R::Length(L"B20EE752-35DD-4106-9B82-0545BD1C4ED1", LengthPropName, sLengthCaption,
                          &K::m_Length),
                R::Mass(L"991BF3FC-910F-47E6-B9B4-3D1ECF36FF13", MassPropName, sMassCaption,
                        &K::m_Mass),
                R::Text(L"7A172911-C3BF-4D6C-BD6E-E205B73557A2", MaterialPropName, sMaterialCaption,
                        &K::m_Material),
                R::Text(L"D82501FA-C31E-4E40-B913-C4F48F103E73", StrengthClassPropName,
                        sStrengthClassCaption, &K::m_StrengthClass),
                R::Measure(pdPressure, L"7FCD5221-7DA3-4FA5-B91C-B25AECE64E6B",
                           WorkingPressurePropName, sWorkingPressureCaption, &K::m_WorkingPressure),
                R::Text(L"6F170106-231A-4373-BAE5-87CF9A81FCC0", ClimaticPerformancePropName,
                        sClimaticPerformanceCaption, &K::m_ClimaticPerformance),
                R::Length(L"AC3176DE-5FE9-4300-9153-BF5B7749866D", OutsideCoverPropName,
                          sOutsideCoatingCaption, &K::m_OutSideCover),
                R::Length(L"BD701861-E533-4FAC-AFF0-0E6B680B4795", InternalCoverPropName,
                          sInsideCoatingCaption, &K::m_InternalCover),
                R::Text(L"5FD6F536-C864-4565-96F7-CCEE97D512FD", ConnectionMethodPropName,
                        sConnectionCaption, &K::m_WayConnection),
            },
        .storesMapFirst = true,
        .comparesBase = false,
    };
    return spec;
}

const detail::KindSpec<CTapsInfo>& CTapsInfo::Spec() {
    using K = CTapsInfo;
    using R = detail::Rows<K>;
    // The two tangent rows share one caption; Suffixed returns a copy of the row with "1" or "2"
    // to tell them apart. For the angle, pdAngle makes Measure ask UnitText, which gives
    // "градусы". Document, length, mass and material take shared GUID constants, so editing those
    // changes this table too.
    static const detail::KindSpec<K> spec{
        .rows = {
            R::Doc(detail::kDocGuid),
            R::Length(L"569D7735-B4E6-4B22-8A0B-62D8F2C1386D", ExterDiam, sExternalDiameterCaption,
                      &K::m_ExterDiam),
            R::Length(L"320F15AE-F78B-4839-8C8B-4F6268389DC0", Thickness, sWallThicknessCaption,
                      &K::m_Thickness),
            R::Measure(pdAngle, L"4D8E53F1-3510-4132-AEB9-AE4DDD9A2E71", BendAngle, sAngleCaption,
                       &K::m_BendAngle),
            R::Length(L"F8C8E076-6B8C-491E-933C-37BBA7B53452", BendRadius, sRadiusCaption,
                      &K::m_BendRadius),
            R::Length(L"92C39857-073C-4085-B070-F322A47599C2", Tan1, sTangentCaption, &K::m_Tan1)
                .Suffixed(L"1"),
            R::Length(L"1C75CC4B-BF4A-4E37-99C7-E0535B4799EE", Tan2, sTangentCaption, &K::m_Tan2)
                .Suffixed(L"2"),
            R::Length(detail::kLengthGuid, TapLength, sLengthCaption, &K::m_Length),
            R::Mass(detail::kMassGuid, TapMass, sMassCaption, &K::m_Mass),
            R::Text(detail::kMaterialGuid, Material, sMaterialCaption, &K::m_Material),
            R::Text(L"0A845F7E-31BE-4315-94B2-EB0D6DA2FECA", StrengthClass, sStrengthClassCaption,
                    &K::m_StrengthClass),
            R::Text(L"812E4D64-14F5-4AFB-A0FA-C0C4C71F74F5", WorkingConditionsCoefficient,
                    sWorkingConditionsCoefCaption, &K::m_WorkingConditionsCoefficient),
            R::Measure(pdPressure, L"F78E90BD-1828-47C3-BC7D-38D8B2A6812F", WorkingPressure,
                       sWorkingPressureCaption, &K::m_WorkingPressure),
            R::Text(L"21FE185D-63E1-4CCF-B742-EFF831CB03A1", ClimaticPerformance,
                    sClimaticPerformanceCaption, &K::m_ClimaticPerformance),
            R::Text(L"1CF2DD8B-09E3-42B6-9472-39712DAB48A3", WayConnection, sConnectionCaption,
                    &K::m_WayConnection),
        }};
    return spec;
}

}  // namespace kest::devices

namespace kest::devices::detail {
// Pairs with the extern declaration in the header, which keeps other files from instantiating
// these members; without this line they may fail to link.
template class TDeviceKind<CPipeInfo>;
template class TDeviceKind<CTapsInfo>;
}  // namespace kest::devices::detail
