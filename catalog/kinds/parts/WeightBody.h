/*
 * Stores the values common to weights and anchors and describes them as parameter rows.
 * CWeightBody, CMaterialPart and CMaterialGradePart are mixed into a device kind as base classes,
 * so their members become part of the kind. AddRows and MaterialRow build ParamRow entries, most
 * of which pair an identifier, a short name and a caption with a pointer to the member. BodyFields
 * exposes the body's members a second way, as a tuple of references, so a new member normally has
 * to be entered in both.
 */
#pragma once
// The members that the weights and the anchors begin with: their own
// normative-document text, the mark, the carrier diameter, the sizes, mass,
// volume and count in a set; with the material and its grade for those that
// have them.

#include <tuple>
#include <vector>

#include "catalog/kinds/ParamRow.h"
#include "catalog/kinds/parts/SharedGuids.h"
#include "common/units/Units.h"

namespace kest::devices {

class CWeightBody {
public:
    static constexpr const wchar_t* const RegDocPropName = L"doc";
    static constexpr const wchar_t* const DeviceMarkPropName = L"mark";
    static constexpr const wchar_t* const CarrierDiamPropName = L"carrier-d";
    static constexpr const wchar_t* const LengthPropName = L"l";
    static constexpr const wchar_t* const WidthPropName = L"w";
    static constexpr const wchar_t* const HeigthPropName = L"h";
    static constexpr const wchar_t* const DeviceMassPropName = L"m";
    static constexpr const wchar_t* const VolumePropName = L"vol";
    static constexpr const wchar_t* const CountInComplPropName = L"count";

    // A text of its own, set only by its setter; not the "doc" value.
    const CString& GetRegDocPropName() const { return m_RegDocPropName; }
    void SetRegDocPropName(const CString& text) { m_RegDocPropName = text; }
    const CString& GetDeviceMark() const { return m_DeviceMark; }
    void SetDeviceMark(const CString& mark) { m_DeviceMark = mark; }
    const CLength& GetCarrierDiam() const { return m_CarrierDiam; }
    void SetCarrierDiam(const CLength& value) { m_CarrierDiam = value; }
    const CLength& GetLength() const { return m_Length; }
    void SetLength(const CLength& value) { m_Length = value; }
    const CLength& GetWidth() const { return m_Width; }
    void SetWidth(const CLength& value) { m_Width = value; }
    const CLength& GetHeigth() const { return m_Heigth; }
    void SetHeigth(const CLength& value) { m_Heigth = value; }
    const CMass& GetMass() const { return m_Mass; }
    void SetMass(const CMass& value) { m_Mass = value; }
    const CVolume& GetVolume() const { return m_Volume; }
    void SetVolume(const CVolume& value) { m_Volume = value; }
    int GetCountInComplect() const { return m_CountInComplect; }
    void SetCountInComplect(int count) { m_CountInComplect = count; }

    // Appends nine rows to whatever the vector already holds, so a second call would repeat them.
    // K is the kind the rows are for; the pointers are to CWeightBody members and suit a K derived
    // from it. Those members are protected, and forming the pointers inside the class is what
    // makes them reachable.
    template <class K>
    static void AddRows(std::vector<detail::ParamRow<K>>& rows) {
        using R = detail::Rows<K>;
        using B = CWeightBody;
        // The one row built from an identifier alone, with no short name, caption or member
        // pointer; m_RegDocPropName is not connected to it here.
        rows.push_back(R::Doc(detail::kDocGuid));
        rows.push_back(
            R::Text(detail::kMarkGuid, DeviceMarkPropName, sDeviceMarkCaption, &B::m_DeviceMark));
        rows.push_back(R::Length(detail::kCarrierDiamGuid, CarrierDiamPropName, sCarrierDiamCaption,
                                 &B::m_CarrierDiam));
        rows.push_back(
            R::Length(detail::kLengthGuid, LengthPropName, sLengthCaption, &B::m_Length));
        rows.push_back(R::Length(detail::kWidthGuid, WidthPropName, sWidthCaption, &B::m_Width));
        rows.push_back(
            R::Length(detail::kHeightGuid, HeigthPropName, sHeigthCaption, &B::m_Heigth));
        rows.push_back(R::Mass(detail::kMassGuid, DeviceMassPropName, sMassCaption, &B::m_Mass));
        // Volume goes through the general Measure builder and has to pass pdVolume itself, while
        // the lengths and the mass have builders of their own.
        rows.push_back(R::Measure(pdVolume, detail::kVolumeGuid, VolumePropName, sVolumeCaption,
                                  &B::m_Volume));
        rows.push_back(R::Integer(detail::kCountGuid, CountInComplPropName, sCountInComplCaption,
                                  &B::m_CountInComplect));
    }

protected:
    // The method is const, so the references are to const members of this object. The kinds put
    // this tuple first in their Fields(), hence an entry added here shifts the index of the
    // entries that each kind ties after it.
    auto BodyFields() const {
        return std::tie(m_RegDocPropName, m_DeviceMark, m_CarrierDiam, m_Length, m_Width, m_Heigth,
                        m_Mass, m_Volume, m_CountInComplect);
    }

    CString m_RegDocPropName;
    CString m_DeviceMark;
    CMilliMetr m_CarrierDiam;
    CMilliMetr m_Length;
    CMilliMetr m_Width;
    CMilliMetr m_Heigth;
    CKiloGramm m_Mass;
    CMetrCubic m_Volume;
    int m_CountInComplect = 0;
};

// Separate from the grade part, so that a kind can have a material without mark and density, as
// CAnchorInfo does.
class CMaterialPart {
public:
    static constexpr const wchar_t* const MaterialPropName = L"mat";

    const CString& GetMaterial() const { return m_Material; }
    void SetMaterial(const CString& material) { m_Material = material; }

    // Returns the row instead of appending it, unlike the AddRows methods, so the caller decides
    // where in its list the material stands.
    template <class K>
    static detail::ParamRow<K> MaterialRow() {
        return detail::Rows<K>::Text(detail::kMaterialGuid, MaterialPropName, sMaterialCaption,
                                     &CMaterialPart::m_Material);
    }

protected:
    CString m_Material;
};

// The material's grade and density.
class CMaterialGradePart {
public:
    static constexpr const wchar_t* const MaterialMarkPropName = L"mat-mark";
    static constexpr const wchar_t* const MaterialDensityPropName = L"mat-des";

    const CString& GetMaterialMark() const { return m_MaterialMark; }
    void SetMaterialMark(const CString& mark) { m_MaterialMark = mark; }
    const CDensity& GetMaterialDensity() const { return m_MaterialDensity; }
    void SetMaterialDensity(const CDensity& value) { m_MaterialDensity = value; }

    // Appends the mark and then the density, but not the material itself; that row comes from
    // CMaterialPart::MaterialRow and has to be added separately.
    template <class K>
    static void AddRows(std::vector<detail::ParamRow<K>>& rows) {
        using R = detail::Rows<K>;
        using G = CMaterialGradePart;
        rows.push_back(R::Text(detail::kMaterialMarkGuid, MaterialMarkPropName,
                               sMaterialMarkCaption, &G::m_MaterialMark));
        rows.push_back(R::Measure(pdDensity, detail::kMaterialDensityGuid, MaterialDensityPropName,
                                  sMaterialDensityCaption, &G::m_MaterialDensity));
    }

protected:
    CString m_MaterialMark;
    CKiloGrammPerMetrCubic m_MaterialDensity;
};

}  // namespace kest::devices
