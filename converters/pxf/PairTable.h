#pragma once
// A kind's record as data: the pairs it writes, each a PXF code and the field whose value
// follows it. The field's type gives the value's form: a text as it is, a double in number
// form, an int as an integer, a point in point form.

#include <span>
#include <variant>

#include "converters/pxf/BaseObject.h"
#include "converters/pxf/FieldText.h"
#include "converters/pxf/ValueForms.h"

namespace pxf {

template <class Kind>
struct Pair {
    const wchar_t* code;
    std::variant<std::wstring Kind::*, FieldText Kind::*, double Kind::*, int Kind::*,
                 PointXYZ Kind::*>
        field;
};

inline const std::wstring& ValueText(const std::wstring& text) { return text; }
inline const std::wstring& ValueText(const FieldText& text) { return text.Get(); }
inline std::wstring ValueText(double number) { return NumberForm(number); }
inline std::wstring ValueText(int node) { return IntegerForm(node); }
inline std::wstring ValueText(const PointXYZ& point) { return PointForm(point); }

template <class Kind>
void FillPairs(const Kind& object, std::span<const Pair<Kind>> pairs, Record& record) {
    record.clear();
    for (const Pair<Kind>& pair : pairs) {
        std::visit([&](auto field) { record.emplace_back(pair.code, ValueText(object.*field)); },
                   pair.field);
    }
}

}  // namespace pxf
