/*
 * Gives int, double and CString fields the same four operations, so that generic code can visit a
 * field and let overload resolution pick the right form. A row made by MakeRow is checked with
 * RowHolds and then read with ReadRow, which trusts that check and converts without testing again.
 */
#include "converters/zulu/termo/imp/FieldForms.h"

#include "converters/zulu/NetworkFields.h"

namespace zuluRunner::termo::detail {

CMFCPropertyGridProperty* MakeRow(const wchar_t* label, int value,
                                  std::span<const Choice> choices) {
    // An int has two kinds of row, and the choices alone decide which; RowHolds and ReadRow must
    // get the same choices to expect the same kind.
    if (choices.empty()) return new CIntegerProperty(label, value);
    return MakeChoiceRow(label, CString(), value, choices).release();
}

CMFCPropertyGridProperty* MakeRow(const wchar_t* label, double value, std::span<const Choice>) {
    return new CRealProperty(label, value);
}

CMFCPropertyGridProperty* MakeRow(const wchar_t* label, const CString& value,
                                  std::span<const Choice>) {
    return new CMFCPropertyGridProperty(label, COleVariant(value), nullptr, 0);
}

// The unnamed int only selects the overload; its value is not looked at.
bool RowHolds(const CMFCPropertyGridProperty& row, int, std::span<const Choice> choices) {
    if (choices.empty()) return dynamic_cast<const CIntegerProperty*>(&row) != nullptr;
    return dynamic_cast<const CMFCPropertyGridEnumProperty*>(&row) != nullptr;
}

bool RowHolds(const CMFCPropertyGridProperty& row, double, std::span<const Choice>) {
    return row.GetValue().vt == VT_R8;
}

bool RowHolds(const CMFCPropertyGridProperty& row, const CString&, std::span<const Choice>) {
    return row.GetValue().vt == VT_BSTR;
}

// A choice row keeps its number as unsigned item data. Going back through long restores the sign,
// so a choice of -1 reads as -1.
void ReadRow(const CMFCPropertyGridProperty& row, int& value, std::span<const Choice> choices) {
    if (choices.empty())
        value = static_cast<const CIntegerProperty&>(row).GetInteger();
    else
        value = static_cast<int>(static_cast<long>(row.GetData()));
}

void ReadRow(const CMFCPropertyGridProperty& row, double& value, std::span<const Choice>) {
    value = row.GetValue().dblVal;
}

void ReadRow(const CMFCPropertyGridProperty& row, CString& value, std::span<const Choice>) {
    const BSTR text = row.GetValue().bstrVal;
    // Taking the length from the BSTR keeps text after an embedded null character, and a null BSTR
    // counts as length 0.
    value = CString(text, static_cast<int>(SysStringLen(text)));
}

void WriteNetField(ZuluNetwork& network, long id, const wchar_t* name, int value, VARTYPE type) {
    SetNetIntegerAs(network, id, name, value, type);
}

// The type matters to integers only; it is accepted here so that one call fits every field.
void WriteNetField(ZuluNetwork& network, long id, const wchar_t* name, double value, VARTYPE) {
    SetNetReal(network, id, name, value);
}

void WriteNetField(ZuluNetwork& network, long id, const wchar_t* name, const CString& value,
                   VARTYPE) {
    SetNetText(network, id, name, value);
}

}  // namespace zuluRunner::termo::detail
