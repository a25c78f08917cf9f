#pragma once
// One parameter of a device kind as data: what GetBaseProps writes into its
// definition and how SetInfoMap stores its text.

#include <functional>
#include <vector>

#include "catalog/kinds/FieldReading.h"
#include "catalog/language/Captions.h"
#include "catalog/tree/DeviceParameter.h"
#include "platform/base/strings/CString.h"

namespace kest::devices::detail {

// The unit text the kinds pair with a dimension.
const wchar_t* UnitText(ParameterDimensions dimension);

template <class K>
struct ParamRow {
    using Reader = std::function<void(K&, const CString&)>;

    const wchar_t* guid;
    const wchar_t* key;
    const CString* caption;  // read when the kind builds its list
    ParameterTypes type;
    ParameterDimensions dimension = pdNone;
    const wchar_t* unit = L"";
    Reader read;
    const wchar_t* captionSuffix = L"";
    bool obligation = true;
    std::vector<const CString*> options = {};

    ParamRow Optional() const {
        ParamRow row = *this;
        row.obligation = false;
        return row;
    }
    ParamRow Suffixed(const wchar_t* suffix) const {
        ParamRow row = *this;
        row.captionSuffix = suffix;
        return row;
    }
};

// The rows of one kind, each made from a GUID, the key text, the caption and
// the member that takes the value.
template <class K>
struct Rows {
    using Row = ParamRow<K>;

    template <class Member>
    static typename Row::Reader Into(Member member) {
        return [member](K& kind, const CString& text) { ReadField(kind.*member, text); };
    }

    // The normative document goes to the base's NDoc.
    static Row Doc(const wchar_t* guid) {
        return {guid, L"doc", &sGostCaption, ptText, pdNone, L"", [](K& kind, const CString& text) {
                    kind.SetNDoc(text);
                }};
    }
    template <class Member>
    static Row Text(const wchar_t* guid, const wchar_t* key, const CString& caption, Member m) {
        return {guid, key, &caption, ptText, pdNone, L"", Into(m)};
    }
    template <class Member>
    static Row Integer(const wchar_t* guid, const wchar_t* key, const CString& caption, Member m) {
        return {guid, key, &caption, ptInteger, pdNone, L"", Into(m)};
    }
    template <class Member>
    static Row Flag(const wchar_t* guid, const wchar_t* key, const CString& caption, Member m) {
        return {guid, key, &caption, ptBoolean, pdNone, L"", Into(m)};
    }
    // A real without dimension or unit.
    template <class Member>
    static Row Real(const wchar_t* guid, const wchar_t* key, const CString& caption, Member m) {
        return {guid, key, &caption, ptReal, pdNone, L"", Into(m)};
    }
    template <class Member>
    static Row Choice(const wchar_t* guid, const wchar_t* key, const CString& caption,
                      std::vector<const CString*> options, Member m) {
        Row row{guid, key, &caption, ptChoice, pdNone, L"", Into(m)};
        row.options = std::move(options);
        return row;
    }
    template <class Member>
    static Row Measure(ParameterDimensions dimension, const wchar_t* guid, const wchar_t* key,
                       const CString& caption, Member m) {
        return {guid, key, &caption, ptReal, dimension, UnitText(dimension), Into(m)};
    }
    template <class Member>
    static Row Length(const wchar_t* guid, const wchar_t* key, const CString& caption, Member m) {
        return Measure(pdLength, guid, key, caption, m);
    }
    template <class Member>
    static Row Mass(const wchar_t* guid, const wchar_t* key, const CString& caption, Member m) {
        return Measure(pdMass, guid, key, caption, m);
    }
};

}  // namespace kest::devices::detail
