#include "options/editors/FieldRows.h"

#include <cwchar>

#include "common/text/NumberText.h"
#include "options/editors/OptLanguage.h"

namespace options {

CString RowText(const CMFCPropertyGridProperty& row) {
    const COleVariant& value = row.GetValue();
    return value.vt == VT_BSTR && value.bstrVal != nullptr ? CString(value.bstrVal) : CString();
}

FieldRowsBuilder::FieldRowsBuilder(CMFCPropertyGridCtrl& grid, CMFCPropertyGridProperty* parent,
                                   const CLayerOptMap& layers)
    : m_grid(grid), m_parent(parent), m_layers(layers) {}

CMFCPropertyGridProperty* FieldRowsBuilder::Add(const wchar_t* name, const CString& value) {
    auto* row = new CMFCPropertyGridProperty(FieldCaption(name), COleVariant(value), name);
    if (m_parent != nullptr)
        m_parent->AddSubItem(row);
    else
        m_grid.AddProperty(row);
    m_rows.push_back(row);
    return row;
}

void FieldRowsBuilder::Text(const wchar_t* name, CString& value) {
    CMFCPropertyGridProperty* row = Add(name, value);
    if (std::wcscmp(name, L"ent-layer") == 0)
        for (const auto& [layer, config] : m_layers) row->AddOption(layer);
}
void FieldRowsBuilder::Flag(const wchar_t* name, bool& value) {
    CMFCPropertyGridProperty* row = Add(name, OptText(value ? L"Да" : L"Нет"));
    row->AddOption(OptText(L"Да"));
    row->AddOption(OptText(L"Нет"));
}
void FieldRowsBuilder::Integer(const wchar_t* name, int& value) {
    CString text;
    text.Format(L"%d", value);
    Add(name, text);
}
void FieldRowsBuilder::Color(const wchar_t* name, Adesk::UInt16& value) {
    int index = value;
    Integer(name, index);
}
void FieldRowsBuilder::Real(const wchar_t* name, double& value, RealForm form) {
    Add(name, RealText(value, form));
}

bool FieldRowsReader::Next(CString& text) {
    if (m_next >= m_rows.size()) return false;
    text = RowText(*m_rows[m_next++]);
    return true;
}

void FieldRowsReader::Text(const wchar_t*, CString& value) { Next(value); }
void FieldRowsReader::Flag(const wchar_t*, bool& value) {
    CString text;
    if (Next(text)) value = text == OptText(L"Да");
}
void FieldRowsReader::Integer(const wchar_t*, int& value) {
    CString text;
    if (Next(text)) value = static_cast<int>(std::wcstol(text, nullptr, 10));
}
void FieldRowsReader::Color(const wchar_t* name, Adesk::UInt16& value) {
    int index = value;
    Integer(name, index);
    value = static_cast<Adesk::UInt16>(index);
}
void FieldRowsReader::Real(const wchar_t*, double& value, RealForm) {
    CString text;
    if (Next(text)) value = cmnCommonFuncs::string2double(text);
}

}  // namespace options
