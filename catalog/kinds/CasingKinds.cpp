#include "catalog/kinds/CasingKinds.h"

#include "catalog/kinds/DeviceKindImpl.h"

namespace kest::devices {

const CString CCaseInsulatorInfo::sName = L"Опорно-защитные устройства";
const CString CCaseIntertrumpeProtectorInfo::sName =
    L"Устройства для защиты межтрубного пространства";

template <class K>
detail::KindSpec<K> CCasingBody::Spec(std::initializer_list<detail::ParamRow<K>> own) {
    using R = detail::Rows<K>;
    using B = CCasingBody;
    detail::KindSpec<K> spec;
    spec.rows = {
        R::Doc(detail::kDocGuid),
        R::Text(detail::kMarkGuid, DeviceMarkPropName, sDeviceMarkCaption, &B::m_DeviceMark),
        R::Text(detail::kMaterialGuid, MaterialPropName, sMaterialCaption, &B::m_Material),
        R::Length(detail::kCarrierDiamGuid, CarrierDiamPropName, sCarrierDiamCaption,
                  &B::m_CarrierDiam),
        R::Length(detail::kCaseDiamGuid, CaseDiamPropName, sCaseDiamCaption, &B::m_CaseDiam),
        R::Length(detail::kLengthGuid, LengthPropName, sLengthCaption, &B::m_Length),
        R::Mass(detail::kMassGuid, DeviceMassPropName, sMassCaption, &B::m_DeviceMass),
        R::Flag(detail::kAddPipeCompabGuid, АdditionalPipeCompabPropName, sAdditionalPipesCaption,
                &B::m_AdditionalPipeCompab),
    };
    spec.rows.insert(spec.rows.end(), own);
    spec.readOrder = {0, 2, 1};
    for (int row = 3; row < static_cast<int>(spec.rows.size()); ++row)
        spec.readOrder.push_back(row);
    return spec;
}

const detail::KindSpec<CCaseInsulatorInfo>& CCaseInsulatorInfo::Spec() {
    using K = CCaseInsulatorInfo;
    using R = detail::Rows<K>;
    static const detail::KindSpec<K> spec = CCasingBody::Spec<K>({
        R::Length(L"27095444-61F3-4D28-A30D-4CDC791FF1D7", RecomendedStepPropName,
                  sRecommendedStepCaption, &K::m_RecomendedStep),
        R::Length(L"94448060-15A8-4B5E-B3BF-89E03F14BB76", IntertrumpetWidthPropName,
                  sIntertrumpetWidthCaption, &K::m_IntertrumpetWidth),
        R::Flag(L"BDA59473-B284-4645-9F7C-0210F39FD037", ReinforcementPropName,
                sReinforcementCaption, &K::m_Reinforcement),
        R::Integer(L"5FBF0A44-6B81-47C5-8884-6F6CDBB64F2A", SegmentNumbPropName,
                   sSegmentNumberCaption, &K::m_SegmentNumb),
        R::Text(L"9A4F7405-95D4-489D-A3C5-31D8D047403E", ConnectionMethodPropName,
                sConnectionMethodCaption, &K::m_ConnectionMethod),
        R::Integer(L"317454EE-B49D-47B6-9885-C5B6F9A58E95", SliderSupportNumbPropName,
                   sSliderSupportNumberCaption, &K::m_SliderSupportNumb)
            .Optional(),
        R::Text(L"5289E325-61AB-4974-A102-C0D38C734152", SliderSupportMaterialPropName,
                sSliderSupportMaterialCaption, &K::m_SliderSupportMaterial)
            .Optional(),
        R::Length(L"2CE2431B-FBAB-439D-AC5A-DCAA4AB24FFC", SliderSupportLengthPropName,
                  sSliderSupportLengthCaption, &K::m_SliderSupportLength)
            .Optional(),
        R::Length(L"C9BE62B2-807E-4383-985A-8C5C49EDD1BB", SliderSupportWidthPropName,
                  sSliderSupportWidthCaption, &K::m_SliderSupportWidth)
            .Optional(),
        R::Integer(L"9397A000-6029-4770-98E3-578EB767369B", RollerSupportNumPropName,
                   sRollerSupportNumberCaption, &K::m_RollerSupportNum)
            .Optional(),
        R::Length(L"92B79A0D-3FE5-4DE9-BD51-DBA919F71D81", RollerDiamPropName, sRollerDiamCaption,
                  &K::m_RollerDiam)
            .Optional(),
        R::Text(L"074A628A-098F-46C3-BF76-E040C962E1D9", RollerMaterialPropName,
                sRollerMaterialCaption, &K::m_RollerMaterial)
            .Optional(),
    });
    return spec;
}

const detail::KindSpec<CCaseIntertrumpeProtectorInfo>& CCaseIntertrumpeProtectorInfo::Spec() {
    using K = CCaseIntertrumpeProtectorInfo;
    using R = detail::Rows<K>;
    static const detail::KindSpec<K> spec = CCasingBody::Spec<K>({
        R::Choice(L"4AE9A31C-E11B-4279-A659-7D0F3E083F29", DevTypePropName, sDeviceTypeCaption,
                  {&sEndSealCaption, &sEndSealProtectorCaption, &sOtherDeviceCaption},
                  &K::m_DevType),
        R::Length(L"C6C47AA8-6C40-4C98-BF3D-BC320C76CF74", ThicknessPropName, sThicknessCaption,
                  &K::m_Thickness),
        R::Flag(L"42CDF403-3CC1-474D-A44D-6CEDBD922B82", PlagFlagPropName, sDetachableCaption,
                &K::m_PlagFlag),
        R::Text(L"F2334E91-2CFF-4F4E-9688-5C09A7BD46F1", MountMethodPropName, sMountMethodCaption,
                &K::m_MountMethod),
        R::Text(L"211E9FAA-4CAA-4E5A-86FB-216837FAAF7B", SealPropName, sSealCaption, &K::m_Seal),
    });
    return spec;
}

}  // namespace kest::devices

namespace kest::devices::detail {
template class TDeviceKind<CCaseInsulatorInfo>;
template class TDeviceKind<CCaseIntertrumpeProtectorInfo>;
}  // namespace kest::devices::detail
