#include "converters/zulu/GridProperties.h"

namespace zuluRunner {

CStringProperty::CStringProperty(const CString& name, const CString& description, CString* bound)
    : CMFCPropertyGridProperty(name, COleVariant(bound != nullptr ? *bound : CString()),
                               description, reinterpret_cast<DWORD_PTR>(bound)) {}

CStringProperty::~CStringProperty() = default;

BOOL CStringProperty::OnUpdateValue() {
    if (!CMFCPropertyGridProperty::OnUpdateValue()) return FALSE;
    auto* bound = reinterpret_cast<CString*>(GetData());
    if (m_autoUpdate && bound != nullptr) *bound = FormatProperty();
    return TRUE;
}

CIntegerProperty::CIntegerProperty(const CString& name, int value)
    : CMFCPropertyGridProperty(name, COleVariant(static_cast<long>(value), VT_I4), name) {}

CIntegerProperty::~CIntegerProperty() = default;

CMFCPropertyGridEnumProperty::CMFCPropertyGridEnumProperty(const CString& name,
                                                           const CString& description, long value)
    : CMFCPropertyGridProperty(name, COleVariant(L""), description, static_cast<DWORD_PTR>(value)) {
}

CMFCPropertyGridEnumProperty::~CMFCPropertyGridEnumProperty() = default;

void CMFCPropertyGridEnumProperty::AddEnumOption(const CString& text, long value) {
    AddOption(text, TRUE);
    m_options.try_emplace(value, text);
}

CString CMFCPropertyGridEnumProperty::FormatProperty() {
    // Looked up only: an entry made here would block a later option for the value.
    const auto option = m_options.find(static_cast<long>(GetData()));
    return option != m_options.end() ? option->second : CString();
}

BOOL CMFCPropertyGridEnumProperty::OnUpdateValue() {
    CString text;
    if (m_pWndInPlace != nullptr) m_pWndInPlace->GetWindowText(text);
    if (!CMFCPropertyGridProperty::OnUpdateValue()) return FALSE;
    for (auto option = m_options.rbegin(); option != m_options.rend(); ++option) {
        if (option->second != text) continue;
        SetData(static_cast<DWORD_PTR>(option->first));
        break;
    }
    return TRUE;
}

}  // namespace zuluRunner
