#pragma once
// Adapters between two pipe ends of different size. Unlike the other kinds
// they hold plain values and read numbers as _wtof does; requests take no
// filter on them.

#include <tuple>

#include "catalog/kinds/DeviceKind.h"
#include "common/text/PhysicalValues.h"

namespace kest::devices {

class CAdapterInfo : public detail::TDeviceKind<CAdapterInfo> {
public:
    static const CString sName;
    static constexpr int sId = 2;
    static constexpr const wchar_t* const sRegDocPropName = L"doc";
    static constexpr const wchar_t* const sExterDiam = L"d";
    static constexpr const wchar_t* const sInterDiam = L"dn";
    static constexpr const wchar_t* const sThickness = L"s";
    static constexpr const wchar_t* const sExterDiam1 = L"d1";
    static constexpr const wchar_t* const sInterDiam1 = L"dn1";
    static constexpr const wchar_t* const sThickness1 = L"s1";
    static constexpr const wchar_t* const sEccentricity = L"ecc";
    static constexpr const wchar_t* const sAdaptLength = L"l";
    static constexpr const wchar_t* const sAdaptMass = L"m";
    static constexpr const wchar_t* const sMaterial = L"mat";
    static constexpr const wchar_t* const sStrengthClass = L"class";
    static constexpr const wchar_t* const sWorkingPressure = L"pw";
    static constexpr const wchar_t* const sAdaptClimaticPerformance = L"clim";
    static constexpr const wchar_t* const sOutSideCover = L"outcoat";
    static constexpr const wchar_t* const sInternalCover = L"incoat";
    static constexpr const wchar_t* const sWayConnection = L"con";

    static bool GetParamTypeByName(const CString&, ParameterTypes&) = delete;

    // "d", "dn", "s" are the first end, "d1", "dn1", "s1" the second.
    const kest::Length& GetExterDiam() const { return m_ExterDiam; }
    void SetExterDiam(const kest::Length& value) { m_ExterDiam = value; }
    const kest::Length& GetInterDiam() const { return m_InterDiam; }
    void SetInterDiam(const kest::Length& value) { m_InterDiam = value; }
    const kest::Length& GetThickness() const { return m_Thickness; }
    void SetThickness(const kest::Length& value) { m_Thickness = value; }
    const kest::Length& GetExterDiam1() const { return m_ExterDiam1; }
    void SetExterDiam1(const kest::Length& value) { m_ExterDiam1 = value; }
    const kest::Length& GetInterDiam1() const { return m_InterDiam1; }
    void SetInterDiam1(const kest::Length& value) { m_InterDiam1 = value; }
    const kest::Length& GetThickness1() const { return m_Thickness1; }
    void SetThickness1(const kest::Length& value) { m_Thickness1 = value; }
    const kest::Length& GetEccentricity() const { return m_Eccentricity; }
    void SetEccentricity(const kest::Length& value) { m_Eccentricity = value; }
    const kest::Length& GetAdaptLength() const { return m_AdaptLength; }
    void SetAdaptLength(const kest::Length& value) { m_AdaptLength = value; }
    const kest::Mass& GetAdaptMass() const { return m_AdaptMass; }
    void SetAdaptMass(const kest::Mass& value) { m_AdaptMass = value; }
    const CString& GetMaterial() const { return m_Material; }
    void SetMaterial(const CString& material) { m_Material = material; }
    const CString& GetStrengthClass() const { return m_StrengthClass; }
    void SetStrengthClass(const CString& grade) { m_StrengthClass = grade; }
    const kest::Pressure& GetWorkingPressure() const { return m_WorkingPressure; }
    void SetWorkingPressure(const kest::Pressure& value) { m_WorkingPressure = value; }
    const CString& GetAdaptClimaticPerformance() const { return m_AdaptClimaticPerformance; }
    void SetAdaptClimaticPerformance(const CString& text) { m_AdaptClimaticPerformance = text; }
    const kest::Length& GetOutSideCover() const { return m_OutSideCover; }
    void SetOutSideCover(const kest::Length& value) { m_OutSideCover = value; }
    const kest::Length& GetInternalCover() const { return m_InternalCover; }
    void SetInternalCover(const kest::Length& value) { m_InternalCover = value; }
    const CString& GetWayConnection() const { return m_WayConnection; }
    void SetWayConnection(const CString& text) { m_WayConnection = text; }

private:
    friend detail::TDeviceKind<CAdapterInfo>;
    static const detail::KindSpec<CAdapterInfo>& Spec();
    auto Fields() const {
        return std::tie(m_ExterDiam, m_InterDiam, m_Thickness, m_ExterDiam1, m_InterDiam1,
                        m_Thickness1, m_Eccentricity, m_AdaptLength, m_AdaptMass, m_Material,
                        m_StrengthClass, m_WorkingPressure, m_AdaptClimaticPerformance,
                        m_OutSideCover, m_InternalCover, m_WayConnection);
    }

    kest::Length m_ExterDiam;
    kest::Length m_InterDiam;
    kest::Length m_Thickness;
    kest::Length m_ExterDiam1;
    kest::Length m_InterDiam1;
    kest::Length m_Thickness1;
    kest::Length m_Eccentricity;
    kest::Length m_AdaptLength;
    kest::Mass m_AdaptMass;
    CString m_Material;
    CString m_StrengthClass;
    kest::Pressure m_WorkingPressure;
    CString m_AdaptClimaticPerformance;
    kest::Length m_OutSideCover;
    kest::Length m_InternalCover;
    CString m_WayConnection;
};

}  // namespace kest::devices

namespace kest::devices::detail {
extern template class TDeviceKind<CAdapterInfo>;
}  // namespace kest::devices::detail
