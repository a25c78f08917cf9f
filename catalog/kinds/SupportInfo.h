/*
 * Holds one pipe support: its applicability, type, mark, outer diameter, height and mass. The
 * private Spec tells how texts fill these members and Fields lists them as a tuple; TDeviceKind
 * reaches both as a friend. Applicability is the one member whose setter parses a text, while the
 * others take a ready value.
 */
#pragma once
// Pipe supports, with their applicability read as a number.

#include <tuple>

#include "catalog/kinds/DeviceKind.h"
#include "common/units/Units.h"

namespace kest::devices {

// Compared by their members alone: key, document and maker take no part.
class CSupportInfo : public detail::TDeviceKind<CSupportInfo> {
public:
    // These values are both the numbers read from the parameter text and the positions in the
    // table of names, so do not renumber them.
    enum SupportApply { saSliding = 0, saFixed = 1, saSlidingAndFixed = 2 };

    static const CString sName;
    static constexpr int sId = 5;
    // The document row takes its "doc" from Rows::Doc, not from this constant.
    static constexpr const wchar_t* const RegDocPropName = L"doc";
    static constexpr const wchar_t* const DeviceMarkPropName = L"mark";
    static constexpr const wchar_t* const TypePropName = L"type";
    static constexpr const wchar_t* const ApplyPropName = L"apply";
    static constexpr const wchar_t* const ExternalDiamPropName = L"d";
    static constexpr const wchar_t* const HeightPropName = L"h";
    static constexpr const wchar_t* const MassPropName = L"m";

    // The text of an applicability; empty outside 0 to 2.
    static const CString GetSupportApplyStr(SupportApply apply);

    const SupportApply& GetSupportApply() const { return m_SupportApply; }
    // The text read as an integer, without a range test.
    void SetSupportApply(const CString& text);
    const CString& GetSupportType() const { return m_SupportType; }
    void SetSupportType(const CString& type) { m_SupportType = type; }
    const CLength& GetExterDiam() const { return m_ExterDiam; }
    void SetExterDiam(const CLength& value) { m_ExterDiam = value; }
    const CLength& GetHeight() const { return m_Height; }
    void SetHeight(const CLength& value) { m_Height = value; }
    const CMass& GetMass() const { return m_Mass; }
    void SetMass(const CMass& value) { m_Mass = value; }
    const CString& GetDeviceMark() const { return m_DeviceMark; }
    void SetDeviceMark(const CString& mark) { m_DeviceMark = mark; }

private:
    friend detail::TDeviceKind<CSupportInfo>;
    static const detail::KindSpec<CSupportInfo>& Spec();
    // References to the six members, good only while the object lives; add a new member here, or
    // supports that differ only in it give equal tuples.
    auto Fields() const {
        return std::tie(m_SupportApply, m_SupportType, m_ExterDiam, m_Height, m_Mass, m_DeviceMark);
    }

    // Also the state before a text is read, so saSliding does not prove that one was given.
    SupportApply m_SupportApply = saSliding;
    CString m_SupportType;
    CMilliMetr m_ExterDiam;
    CMilliMetr m_Height;
    CKiloGramm m_Mass;
    CString m_DeviceMark;
};

}  // namespace kest::devices

namespace kest::devices::detail {
extern template class TDeviceKind<CSupportInfo>;
}  // namespace kest::devices::detail
