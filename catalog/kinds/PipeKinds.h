/*
 * Holds the data of a pipe or a bend. Each kind inherits twice: from CPipeBody for the members
 * both have, and from TDeviceKind, which takes the kind as its own argument and reaches back into
 * it through two private functions. Spec gives the rows by which texts are stored into members,
 * and Fields gives the members as one tuple. A parameter therefore lives in three places, the
 * member, its row and its tuple entry, and they have to be changed together.
 */
#pragma once
// Pipes and bends, which share their size, mass, material and service members.

#include <tuple>

#include "catalog/kinds/DeviceKind.h"
#include "common/units/Units.h"

namespace kest::devices {

// Has no virtual destructor, so a kind must not be deleted through a CPipeBody pointer. The
// members are protected so that the Spec and Fields of each kind can name them.
class CPipeBody {
public:
    const CLength& GetExterDiam() const { return m_ExterDiam; }
    // Makes no range test and changes no other member: the mass, say, is not worked out again from
    // a new size.
    void SetExterDiam(const CLength& value) { m_ExterDiam = value; }
    const CLength& GetThickness() const { return m_Thickness; }
    void SetThickness(const CLength& value) { m_Thickness = value; }
    const CLength& GetLength() const { return m_Length; }
    void SetLength(const CLength& value) { m_Length = value; }
    const CMass& GetMass() const { return m_Mass; }
    void SetMass(const CMass& value) { m_Mass = value; }
    // Refers to the member itself: it shows later changes and ends with the object, so copy it to
    // keep it.
    const CString& GetMaterial() const { return m_Material; }
    void SetMaterial(const CString& material) { m_Material = material; }
    const CString& GetStrengthClass() const { return m_StrengthClass; }
    void SetStrengthClass(const CString& grade) { m_StrengthClass = grade; }
    const CPressure& GetWorkingPressure() const { return m_WorkingPressure; }
    void SetWorkingPressure(const CPressure& value) { m_WorkingPressure = value; }
    const CString& GetClimaticPerformance() const { return m_ClimaticPerformance; }
    void SetClimaticPerformance(const CString& text) { m_ClimaticPerformance = text; }
    const CString& GetWayConnection() const { return m_WayConnection; }
    void SetWayConnection(const CString& text) { m_WayConnection = text; }

protected:
    CMilliMetr m_ExterDiam;
    CMilliMetr m_Thickness;
    CMilliMetr m_Length;
    CKiloGramm m_Mass;
    CString m_Material;
    CString m_StrengthClass;
    CMegaPascals m_WorkingPressure;
    CString m_ClimaticPerformance;
    CString m_WayConnection;
};

// Compared by their members alone: key, document and maker take no part.
class CPipeInfo : public detail::TDeviceKind<CPipeInfo>, public CPipeBody {
public:
    static const CString sName;
    // Zero is a real kind here, not a missing one; bends have 1 and supports 5.
    static constexpr int sId = 0;
    // Rows::Doc writes its own "doc" literal, so changing this constant does not change the key of
    // the document row.
    static constexpr const wchar_t* const RegDocPropName = L"doc";
    // Keys repeat between kinds: "d", "s", "l" and "m" serve bends as well, so a key names a
    // parameter only together with its kind.
    static constexpr const wchar_t* const ExternDiamPropName = L"d";
    static constexpr const wchar_t* const NominalDiamPropName = L"dn";
    static constexpr const wchar_t* const ThicknessPropName = L"s";
    static constexpr const wchar_t* const LengthPropName = L"l";
    static constexpr const wchar_t* const MassPropName = L"m";
    static constexpr const wchar_t* const MaterialPropName = L"mat";
    static constexpr const wchar_t* const StrengthClassPropName = L"class";
    static constexpr const wchar_t* const WorkingPressurePropName = L"pw";
    static constexpr const wchar_t* const ClimaticPerformancePropName = L"clim";
    static constexpr const wchar_t* const OutsideCoverPropName = L"outcoat";
    static constexpr const wchar_t* const InternalCoverPropName = L"incoat";
    static constexpr const wchar_t* const ConnectionMethodPropName = L"con";

    // The nominal diameter.
    const CLength& GetInterDiam() const { return m_InterDiam; }
    void SetInterDiam(const CLength& value) { m_InterDiam = value; }
    const CLength& GetOutSideCover() const { return m_OutSideCover; }
    void SetOutSideCover(const CLength& value) { m_OutSideCover = value; }
    const CLength& GetInternalCover() const { return m_InternalCover; }
    void SetInternalCover(const CLength& value) { m_InternalCover = value; }

private:
    // Spec and Fields are private; this lets the base template call them.
    friend detail::TDeviceKind<CPipeInfo>;
    static const detail::KindSpec<CPipeInfo>& Spec();
    // Ties references, not copies, so the tuple must not outlive the object. It holds the nine
    // members of CPipeBody and the three below; leave a new one out and two pipes that differ only
    // in it yield equal tuples.
    auto Fields() const {
        return std::tie(m_ExterDiam, m_InterDiam, m_Thickness, m_Length, m_Mass, m_Material,
                        m_StrengthClass, m_WorkingPressure, m_ClimaticPerformance, m_OutSideCover,
                        m_InternalCover, m_WayConnection);
    }

    CMilliMetr m_InterDiam;
    CMilliMetr m_OutSideCover;
    CMilliMetr m_InternalCover;
};

// Bends. The key constants are named after the members they fill.
class CTapsInfo : public detail::TDeviceKind<CTapsInfo>, public CPipeBody {
public:
    static const CString sName;
    static constexpr int sId = 1;
    static constexpr const wchar_t* const RegDocPropName = L"doc";
    static constexpr const wchar_t* const ExterDiam = L"d";
    static constexpr const wchar_t* const Thickness = L"s";
    static constexpr const wchar_t* const BendAngle = L"deg";
    static constexpr const wchar_t* const BendRadius = L"r";
    // An upper-case L: "L1" and "L2" are the tangents, while a lower-case "l" is the length.
    static constexpr const wchar_t* const Tan1 = L"L1";
    static constexpr const wchar_t* const Tan2 = L"L2";
    static constexpr const wchar_t* const TapLength = L"l";
    static constexpr const wchar_t* const TapMass = L"m";
    static constexpr const wchar_t* const Material = L"mat";
    static constexpr const wchar_t* const StrengthClass = L"class";
    static constexpr const wchar_t* const WorkingConditionsCoefficient = L"wcc";
    static constexpr const wchar_t* const WorkingPressure = L"pw";
    static constexpr const wchar_t* const ClimaticPerformance = L"clim";
    static constexpr const wchar_t* const WayConnection = L"con";

    const CPlaneAngle& GetBendAngle() const { return m_BendAngle; }
    void SetBendAngle(const CPlaneAngle& value) { m_BendAngle = value; }
    const CLength& GetBendRadius() const { return m_BendRadius; }
    void SetBendRadius(const CLength& value) { m_BendRadius = value; }
    const CLength& GetTan1() const { return m_Tan1; }
    void SetTan1(const CLength& value) { m_Tan1 = value; }
    const CLength& GetTan2() const { return m_Tan2; }
    void SetTan2(const CLength& value) { m_Tan2 = value; }
    // A text, not a number.
    const CString& GetWorkingConditionsCoefficient() const {
        return m_WorkingConditionsCoefficient;
    }
    // Its row is a Text row too, so the text is kept as given, even if it is empty or no number.
    void SetWorkingConditionsCoefficient(const CString& text) {
        m_WorkingConditionsCoefficient = text;
    }

private:
    friend detail::TDeviceKind<CTapsInfo>;
    static const detail::KindSpec<CTapsInfo>& Spec();
    // Fourteen entries, the nine of CPipeBody and the five below, in the order of the rows in
    // Spec.
    auto Fields() const {
        return std::tie(m_ExterDiam, m_Thickness, m_BendAngle, m_BendRadius, m_Tan1, m_Tan2,
                        m_Length, m_Mass, m_Material, m_StrengthClass,
                        m_WorkingConditionsCoefficient, m_WorkingPressure, m_ClimaticPerformance,
                        m_WayConnection);
    }

    CAngleDegree m_BendAngle;
    CMilliMetr m_BendRadius;
    CMilliMetr m_Tan1;
    CMilliMetr m_Tan2;
    CString m_WorkingConditionsCoefficient;
};

}  // namespace kest::devices

namespace kest::devices::detail {
// Keeps including files from instantiating the template's non-inline members; a new kind needs a
// line here and its partner in PipeKinds.cpp.
extern template class TDeviceKind<CPipeInfo>;
extern template class TDeviceKind<CTapsInfo>;
}  // namespace kest::devices::detail
