/*
 * Builds the parameter tables of five weight and anchor kinds. Every Spec hands its own rows to
 * WeightSpec, which puts the rows common to weights before them and, where the kind has the
 * matching base class, those for material and grade. The finished table is a static local, so the
 * work is done once and later calls return the same object. The readers write through pointers to
 * members of the kind, so a table serves one kind only.
 */
#include "catalog/kinds/WeightKinds.h"

#include <type_traits>

#include "catalog/kinds/DeviceKindImpl.h"

namespace kest::devices {

const CString CRingWeightInfo::sName = L"Утяжелители кольцевого типа";
const CString CSaddleWeightInfo::sName = L"Утяжелители седловидные";
const CString CCoveregeWeightInfo::sName = L"Утяжелители охватывающего типа";
const CString CFilledWeightInfo::sName = L"Утяжелители контейнерного типа";
const CString CAnchorInfo::sName = L"Анкерные устройства";

namespace {

// The weights' first rows, the material and its grade where the kind has
// them, then the kind's own rows.
template <class K>
detail::KindSpec<K> WeightSpec(std::initializer_list<detail::ParamRow<K>> own) {
    // Only rows are filled here; the other settings stay at KindSpec's defaults.
    detail::KindSpec<K> spec;
    CWeightBody::AddRows(spec.rows);
    // Drops the call for a kind without the base, where a plain if would still instantiate
    // MaterialRow. The two tests are independent, so a kind with both bases gets the material row
    // before the grade rows.
    if constexpr (std::is_base_of_v<CMaterialPart, K>)
        spec.rows.push_back(CMaterialPart::MaterialRow<K>());
    if constexpr (std::is_base_of_v<CMaterialGradePart, K>) CMaterialGradePart::AddRows(spec.rows);
    // Elements of an initializer list are const, so the rows are copied; the table needs its own
    // copies, as the list does not outlive the call.
    spec.rows.insert(spec.rows.end(), own);
    return spec;
}

}  // namespace

const detail::KindSpec<CRingWeightInfo>& CRingWeightInfo::Spec() {
    using K = CRingWeightInfo;
    using R = detail::Rows<K>;
    // Without static the returned reference would point to a dead local. Pin, nut and spacer each
    // give a mark and a count. Text and Integer set only the declared type; the member's own type
    // picks the ReadField overload.
    static const detail::KindSpec<K> spec = WeightSpec<K>({
        R::Length(L"714F5049-D32E-47B0-9678-CB75D2C06D61", InnerRadPropName, sInnerRadiusCaption,
                  &K::m_InnerRad),
        R::Length(L"9F32682B-8909-4465-8897-1EF26D3B5D02", OuterRadPropName, sOuterRadiusCaption,
                  &K::m_OuterRad),
        R::Text(L"D718CCAF-7394-4040-84FE-52EFFB0EFF04", PinMarkPropName, sPinMarkCaption,
                &K::m_PinMark),
        R::Integer(L"E441195A-737A-4361-9D86-3D3BF8505367", PinCountPropName, sPinCountCaption,
                   &K::m_PinCount),
        R::Text(L"EF6B7B6C-C10B-491A-92D1-74F560C4D761", NutMarkPropName, sNutMarkCaption,
                &K::m_NutMark),
        R::Integer(L"A5C7FFCF-94C2-4A17-8B2B-82CFBF536A45", NutCountPropName, sNutCountCaption,
                   &K::m_NutCount),
        R::Text(L"DEC66558-290A-4511-A975-33A220723B76", SpacerMarkPropName, sSpacerMarkCaption,
                &K::m_SpacerMark),
        R::Integer(L"651D0DC4-CF8F-4985-A70F-761E4C68FEAF", SpacerCountPropName,
                   sSpacerCountCaption, &K::m_SpacerCount),
        R::Length(L"85167D38-2B3A-446A-81E8-C7C5FED0F844", FasteningDistAlongPropName,
                  sFasteningDistAlongCaption, &K::m_FasteningDistAlong),
        R::Length(L"9E3925D8-6E34-47D3-8693-3EC370ADC575", FasteningDistAcrossPropName,
                  sFasteningDistAcrossCaption, &K::m_FasteningDistAcross),
    });
    return spec;
}

const detail::KindSpec<CSaddleWeightInfo>& CSaddleWeightInfo::Spec() {
    using K = CSaddleWeightInfo;
    using R = detail::Rows<K>;
    // Three lengths; each goes through Measure with pdLength, so its unit text is "мм".
    static const detail::KindSpec<K> spec = WeightSpec<K>({
        R::Length(L"7519E687-3816-4846-BFF7-566267D52C0B", BasesWidthPropName, sBasesWidthCaption,
                  &K::m_BasesWidth),
        R::Length(L"4D983161-01C5-413B-954E-73444E934776", PipeOffsetPropName, sAxisToTopCaption,
                  &K::m_PipeOffset),
        R::Length(L"4A5B033D-3B1D-4E43-8DD0-9EE6D36A9E5A", ConcThickPropName, sThickOverPipeCaption,
                  &K::m_ConcThick),
    });
    return spec;
}

const detail::KindSpec<CCoveregeWeightInfo>& CCoveregeWeightInfo::Spec() {
    using K = CCoveregeWeightInfo;
    using R = detail::Rows<K>;
    // These two rows land behind the shared ones, so a row added to CWeightBody moves both down by
    // one.
    static const detail::KindSpec<K> spec = WeightSpec<K>({
        R::Text(L"B30A1C9D-69A5-4A11-83FB-F0E72BFA9FAE", ConnectorsMarkPropName,
                sConnectorsMarkCaption, &K::m_ConnectorsMark),
        R::Integer(L"CC866129-7E4D-4BD3-ACED-CB32D816ABAF", ConnectorsCountPropName,
                   sConnectorsCountCaption, &K::m_ConnectorsCount),
    });
    return spec;
}

const detail::KindSpec<CFilledWeightInfo>& CFilledWeightInfo::Spec() {
    using K = CFilledWeightInfo;
    using R = detail::Rows<K>;
    // Cloth and framing each give a mass and a density. UnitText supplies "кг" for the one and
    // "кг/м3" for the other, so the unit follows the dimension and is not written here.
    static const detail::KindSpec<K> spec = WeightSpec<K>({
        R::Text(L"BE108D4A-3FF2-44B6-89E9-CCE26A828714", ClothMarkPropName, sClothMarkCaption,
                &K::m_ClothMark),
        R::Mass(L"425C9561-EC3D-463F-8285-F9781C3F98F0", ClothMassPropName, sClothMassCaption,
                &K::m_ClothMass),
        R::Measure(pdDensity, L"4031E926-6E3E-4F7D-807B-35C5FFC4A43A", ClothDensityPropName,
                   sClothDensityCaption, &K::m_ClothDensity),
        R::Mass(L"DFBFA9F2-7434-425A-9C83-A5E03D1DFBC3", FramingMassPropName, sFramingMassCaption,
                &K::m_FramingMass),
        R::Measure(pdDensity, L"720824E2-1186-47A1-A06B-AE12DEDFF7A7", FramingDensityPropName,
                   sFramingDensityCaption, &K::m_FramingDensity),
    });
    return spec;
}

const detail::KindSpec<CAnchorInfo>& CAnchorInfo::Spec() {
    using K = CAnchorInfo;
    using R = detail::Rows<K>;
    // Anchors take the same leading rows as the weights. The capacity is declared a force, which
    // UnitText labels "Н"; both blade sizes are lengths.
    static const detail::KindSpec<K> spec = WeightSpec<K>({
        R::Measure(pdForce, L"71B230FD-D032-4E76-8DD4-75656ADBB55C", ExpBearCapacityPropName,
                   sExpBearCapacityCaption, &K::m_ExpBearCapacity),
        R::Length(L"16511110-C31C-4CF5-8B69-12F55A6CCC0E", BladeDiamPropName, sBladeDiamCaption,
                  &K::m_BladeDiam),
        R::Length(L"A7A5466C-753A-4E20-96E2-0DDCE940C3DD", BladeDepthPropName, sBladeDepthCaption,
                  &K::m_BladeDepth),
    });
    return spec;
}

}  // namespace kest::devices

namespace kest::devices::detail {
// Uses the bodies from DeviceKindImpl.h, included above; each kind with a Spec in this file has
// its line here.
template class TDeviceKind<CRingWeightInfo>;
template class TDeviceKind<CSaddleWeightInfo>;
template class TDeviceKind<CCoveregeWeightInfo>;
template class TDeviceKind<CFilledWeightInfo>;
template class TDeviceKind<CAnchorInfo>;
}  // namespace kest::devices::detail
