#pragma once
// The graphic elements of a template section and union, as data: each element's name, the
// field it holds and its form. The file's reader and writer both walk these tables.

#include <span>
#include <variant>

#include "dezudi/layout/styles/PartStyleInfo.h"
#include "dezudi/layout/styles/UnionStyle.h"

class CMarkup;

namespace dezudi::tmplfile {

// Reals carry their number of decimals; option records their text form.
struct RealField {
    double* value;
    int decimals;
};
using FieldRef = std::variant<RealField, int*, bool*, CEntOptItem*>;

template <class Record>
struct StyleField {
    const wchar_t* name;
    FieldRef (*at)(Record&);
    // An absent optional element leaves this integer instead.
    bool required = true;
    int fallback = 0;
};

std::span<const StyleField<PartStyleInfo>> PartGraphicFields();
std::span<const StyleField<UnionStyleInfo>> UnionGraphicFields();

// The element's text read into the field.
void ReadField(const FieldRef& field, const CString& text);
// An element holding the field.
void WriteField(CMarkup& doc, const wchar_t* name, const FieldRef& field);

// Reads the elements of the table in order; the first required one missing gives its name.
template <class Record>
const wchar_t* ReadFields(CMarkup& doc, std::span<const StyleField<Record>> fields, Record& record);
template <class Record>
void WriteFields(CMarkup& doc, std::span<const StyleField<Record>> fields, Record record);

}  // namespace dezudi::tmplfile
