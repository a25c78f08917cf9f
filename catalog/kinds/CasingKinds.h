#pragma once
// The devices that sit between a carrier pipe and its casing: the support
// and protection devices, and the protectors of the space between the pipes.

#include <tuple>

#include "catalog/kinds/DeviceKind.h"
#include "catalog/kinds/parts/SharedGuids.h"
#include "common/units/Units.h"

namespace kest::devices {

// What both casing kinds begin with.
class CCasingBody {
public:
    static constexpr const wchar_t* const RegDocPropName = L"doc";
    static constexpr const wchar_t* const DeviceMarkPropName = L"mark";
    static constexpr const wchar_t* const MaterialPropName = L"mat";
    static constexpr const wchar_t* const CarrierDiamPropName = L"carrier-d";
    static constexpr const wchar_t* const CaseDiamPropName = L"case-d";
    static constexpr const wchar_t* const LengthPropName = L"l";
    static constexpr const wchar_t* const DeviceMassPropName = L"m";
    // Spelled with a Cyrillic first letter, as callers know it.
    static constexpr const wchar_t* const АdditionalPipeCompabPropName = L"add-pipe-compab";

    const CString& GetDeviceMark() const { return m_DeviceMark; }
    void SetDeviceMark(const CString& mark) { m_DeviceMark = mark; }
    const CString& GetMaterial() const { return m_Material; }
    void SetMaterial(const CString& material) { m_Material = material; }
    const CLength& GetCarrierDiam() const { return m_CarrierDiam; }
    void SetCarrierDiam(const CLength& value) { m_CarrierDiam = value; }
    const CLength& GetCaseDiam() const { return m_CaseDiam; }
    void SetCaseDiam(const CLength& value) { m_CaseDiam = value; }
    const CLength& GetLength() const { return m_Length; }
    void SetLength(const CLength& value) { m_Length = value; }
    const CMass& GetDeviceMass() const { return m_DeviceMass; }
    void SetDeviceMass(const CMass& value) { m_DeviceMass = value; }
    bool GetАdditionalPipeCompab() const { return m_AdditionalPipeCompab; }
    void SetAdditionalPipeCompab(bool compatible) { m_AdditionalPipeCompab = compatible; }

    // The first eight rows, and the reading that takes "doc", then "mat"
    // before "mark", then the rest in row order.
    template <class K>
    static detail::KindSpec<K> Spec(std::initializer_list<detail::ParamRow<K>> own);

protected:
    auto BodyFields() const {
        return std::tie(m_DeviceMark, m_Material, m_CarrierDiam, m_CaseDiam, m_Length, m_DeviceMass,
                        m_AdditionalPipeCompab);
    }

    CString m_DeviceMark;
    CString m_Material;
    CMilliMetr m_CarrierDiam;
    CMilliMetr m_CaseDiam;
    CMilliMetr m_Length;
    CKiloGramm m_DeviceMass;
    bool m_AdditionalPipeCompab = false;
};

class CCaseInsulatorInfo : public detail::TDeviceKind<CCaseInsulatorInfo>, public CCasingBody {
public:
    static const CString sName;
    static constexpr int sId = 3;
    static constexpr const wchar_t* const RecomendedStepPropName = L"step";
    static constexpr const wchar_t* const IntertrumpetWidthPropName = L"intertrumpet-width";
    static constexpr const wchar_t* const ReinforcementPropName = L"reinforcement";
    static constexpr const wchar_t* const SegmentNumbPropName = L"seg-num";
    static constexpr const wchar_t* const ConnectionMethodPropName = L"connect-meth";
    static constexpr const wchar_t* const SliderSupportNumbPropName = L"sl-supp-num";
    static constexpr const wchar_t* const SliderSupportMaterialPropName = L"sl-supp-mat";
    static constexpr const wchar_t* const SliderSupportLengthPropName = L"sl-supp-len";
    static constexpr const wchar_t* const SliderSupportWidthPropName = L"sl-supp-wid";
    static constexpr const wchar_t* const RollerSupportNumPropName = L"rol-supp-num";
    static constexpr const wchar_t* const RollerDiamPropName = L"rol-diam";
    static constexpr const wchar_t* const RollerMaterialPropName = L"rol-mat";

    const CLength& GetRecomendedStep() const { return m_RecomendedStep; }
    void SetRecomendedStep(const CLength& value) { m_RecomendedStep = value; }
    const CLength& GetIntertrumpetWidth() const { return m_IntertrumpetWidth; }
    void SetIntertrumpetWidth(const CLength& value) { m_IntertrumpetWidth = value; }
    bool GetReinforcement() const { return m_Reinforcement; }
    void SetReinforcement(bool reinforced) { m_Reinforcement = reinforced; }
    int GetSegmentNumb() const { return m_SegmentNumb; }
    void SetSegmentNumb(int count) { m_SegmentNumb = count; }
    const CString& GetConnectionMethod() const { return m_ConnectionMethod; }
    void SetConnectionMethod(const CString& method) { m_ConnectionMethod = method; }
    int GetSliderSupportNumb() const { return m_SliderSupportNumb; }
    void SetSliderSupportNumb(int count) { m_SliderSupportNumb = count; }
    const CString& GetSliderSupportMaterial() const { return m_SliderSupportMaterial; }
    void SetSliderSupportMaterial(const CString& material) { m_SliderSupportMaterial = material; }
    const CLength& GetSliderSupportLength() const { return m_SliderSupportLength; }
    void SetSliderSupportLength(const CLength& value) { m_SliderSupportLength = value; }
    const CLength& GetSliderSupportWidth() const { return m_SliderSupportWidth; }
    void SetSliderSupportWidth(const CLength& value) { m_SliderSupportWidth = value; }
    int GetRollerSupportNum() const { return m_RollerSupportNum; }
    void SetRollerSupportNum(int count) { m_RollerSupportNum = count; }
    const CLength& GetRollerDiam() const { return m_RollerDiam; }
    void SetRollerDiam(const CLength& value) { m_RollerDiam = value; }
    const CString& GetRollerMaterial() const { return m_RollerMaterial; }
    void SetRollerMaterial(const CString& material) { m_RollerMaterial = material; }

private:
    friend detail::TDeviceKind<CCaseInsulatorInfo>;
    static const detail::KindSpec<CCaseInsulatorInfo>& Spec();
    auto Fields() const {
        return std::tuple_cat(
            BodyFields(),
            std::tie(m_RecomendedStep, m_IntertrumpetWidth, m_Reinforcement, m_SegmentNumb,
                     m_ConnectionMethod, m_SliderSupportNumb, m_SliderSupportMaterial,
                     m_SliderSupportLength, m_SliderSupportWidth, m_RollerSupportNum, m_RollerDiam,
                     m_RollerMaterial));
    }

    CMilliMetr m_RecomendedStep;
    CMilliMetr m_IntertrumpetWidth;
    bool m_Reinforcement = false;
    int m_SegmentNumb = 0;
    CString m_ConnectionMethod;
    int m_SliderSupportNumb = 0;
    CString m_SliderSupportMaterial;
    CMilliMetr m_SliderSupportLength;
    CMilliMetr m_SliderSupportWidth;
    int m_RollerSupportNum = 0;
    CMilliMetr m_RollerDiam;
    CString m_RollerMaterial;
};

class CCaseIntertrumpeProtectorInfo : public detail::TDeviceKind<CCaseIntertrumpeProtectorInfo>,
                                      public CCasingBody {
public:
    static const CString sName;
    static constexpr int sId = 4;
    static constexpr const wchar_t* const DevTypePropName = L"dev-type";
    static constexpr const wchar_t* const ThicknessPropName = L"thickness";
    static constexpr const wchar_t* const PlagFlagPropName = L"plag";
    static constexpr const wchar_t* const MountMethodPropName = L"m-meth";
    static constexpr const wchar_t* const SealPropName = L"seal";

    const CString& GetDevType() const { return m_DevType; }
    void SetDevType(const CString& type) { m_DevType = type; }
    const CLength& GetThickness() const { return m_Thickness; }
    void SetThickness(const CLength& value) { m_Thickness = value; }
    bool GetPlagFlag() const { return m_PlagFlag; }
    void SetPlagFlag(bool detachable) { m_PlagFlag = detachable; }
    const CString& GetMountMethod() const { return m_MountMethod; }
    void SetMountMethod(const CString& method) { m_MountMethod = method; }
    const CString& GetSeal() const { return m_Seal; }
    void SetSeal(const CString& seal) { m_Seal = seal; }

private:
    friend detail::TDeviceKind<CCaseIntertrumpeProtectorInfo>;
    static const detail::KindSpec<CCaseIntertrumpeProtectorInfo>& Spec();
    auto Fields() const {
        return std::tuple_cat(BodyFields(),
                              std::tie(m_DevType, m_Thickness, m_PlagFlag, m_MountMethod, m_Seal));
    }

    CString m_DevType;
    CMilliMetr m_Thickness;
    bool m_PlagFlag = false;
    CString m_MountMethod;
    CString m_Seal;
};

}  // namespace kest::devices

namespace kest::devices::detail {
extern template class TDeviceKind<CCaseInsulatorInfo>;
extern template class TDeviceKind<CCaseIntertrumpeProtectorInfo>;
}  // namespace kest::devices::detail
