#include "converters/zulu/termo/imp/FieldForms.h"

#include "converters/zulu/NetworkFields.h"
#include "converters/zulu/RecordNumbers.h"

namespace zuluRunner::termo::detail {

CString RecordText(int value) { return int2String(value); }
CString RecordText(double value) { return RealText(value); }
CString RecordText(const CString& value) { return value; }

bool FromRecordText(const CString& text, int& value) {
    const auto number = RecordInteger(text);
    if (number) value = *number;
    return number.has_value();
}

bool FromRecordText(const CString& text, double& value) {
    const auto number = RecordReal(text);
    if (number) value = *number;
    return number.has_value();
}

bool FromRecordText(const CString& text, CString& value) {
    value = text;
    return true;
}

CMFCPropertyGridProperty* MakeRow(const wchar_t* label, int value,
                                  std::span<const Choice> choices) {
    if (choices.empty()) return new CIntegerProperty(label, value);
    auto* row = new CMFCPropertyGridEnumProperty(label, CString(), value);
    for (const Choice& choice : choices) row->AddEnumOption(choice.text, choice.value);
    return row;
}

CMFCPropertyGridProperty* MakeRow(const wchar_t* label, double value, std::span<const Choice>) {
    return new CMFCPropertyGridProperty(label, COleVariant(value), nullptr, 0);
}

CMFCPropertyGridProperty* MakeRow(const wchar_t* label, const CString& value,
                                  std::span<const Choice>) {
    return new CMFCPropertyGridProperty(label, COleVariant(value), nullptr, 0);
}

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
    value = CString(text, static_cast<int>(SysStringLen(text)));
}

CMFCPropertyGridProperty* KindGroup(CMFCPropertyGridCtrl* grid, int index, int objectType,
                                    std::size_t rows) {
    if (grid == nullptr || index < 0 || index >= grid->GetPropertyCount()) return nullptr;
    CMFCPropertyGridProperty* group = grid->GetProperty(index);
    if (group == nullptr || group->GetData() != static_cast<DWORD_PTR>(objectType) ||
        static_cast<std::size_t>(group->GetSubItemsCount()) < rows)
        return nullptr;
    return group;
}

void WriteNetField(ZuluNetwork& network, long id, const wchar_t* name, int value, VARTYPE type) {
    if (type == VT_I4)
        SetNetEndId(network, id, name, value);
    else
        SetNetInteger(network, id, name, value);
}

void WriteNetField(ZuluNetwork& network, long id, const wchar_t* name, double value, VARTYPE) {
    SetNetReal(network, id, name, value);
}

void WriteNetField(ZuluNetwork& network, long id, const wchar_t* name, const CString& value,
                   VARTYPE) {
    SetNetText(network, id, name, value);
}

}  // namespace zuluRunner::termo::detail
