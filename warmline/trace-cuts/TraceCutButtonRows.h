#pragma once
// The button rows of the cross-section editor: the net grid's rows of net devices (by
// purpose, or the net's own properties) and the building-device page's rows (by catalogue
// name). Each knows what it shows by its kind.

#include "warmline/trace-cuts/ButtonPropertyGridProperty.h"

namespace wl {

// The editor as the net grid's rows see it.
class INetGridOwner;
// The building-device page as its rows see it.
class IDevicePageOwner;

inline constexpr const wchar_t* kNetPropertiesKind = L"Свойста сети";
// The parameter of a catalogue device that holds its GOST.
inline constexpr const wchar_t* kGostKey = L"ГОСТ";
inline constexpr const wchar_t* kPickCaption = L"Указать";
inline constexpr const wchar_t* kClearCaption = L"Х";
inline constexpr int kPickButton = 1;
inline constexpr int kPickWidth = 50;
inline constexpr int kClearButton = 2;
inline constexpr int kClearWidth = 15;

template <class TOwner>
class CKindButtonRow : public kest::controls::CButtonPropertyGridProperty<TOwner> {
    using Base = kest::controls::CButtonPropertyGridProperty<TOwner>;

public:
    CKindButtonRow(const CString& kind, const CString& caption, TOwner* owner)
        : Base(caption, owner), m_kind(kind) {}
    CKindButtonRow(const CString& name, const COleVariant& value, TOwner* owner,
                   LPCWSTR description = nullptr, DWORD_PTR data = 0, LPCWSTR editMask = nullptr,
                   LPCWSTR editTemplate = nullptr, LPCWSTR validChars = nullptr)
        : Base(name, value, owner, description, data, editMask, editTemplate, validChars),
          m_kind(name) {}

    const CString& GetKind() const { return m_kind; }

private:
    CString m_kind;
};

class CTraceCutEditorDlgPropGirdItem : public CKindButtonRow<INetGridOwner> {
public:
    using CKindButtonRow::CKindButtonRow;
};

class CProjectDevicesDlgItem : public CKindButtonRow<IDevicePageOwner> {
public:
    using CKindButtonRow::CKindButtonRow;
};

}  // namespace wl
