#include "controls/ChoiceProperties.h"

namespace kest::controls {

namespace {

CString InPlaceText(CWnd* edit) {
    CString text;
    if (edit != nullptr) edit->GetWindowText(text);
    return text;
}

// The key of the last entry (in ascending key order) whose text is `text`.
template <class Key>
bool LastKeyOfText(const std::map<Key, CString>& entries, const CString& text, Key& key) {
    bool found = false;
    for (const auto& [entryKey, entryText] : entries)
        if (entryText == text) {
            key = entryKey;
            found = true;
        }
    return found;
}

}  // namespace

CMFCPropertyGridEnumProperty::CMFCPropertyGridEnumProperty(const CString& name,
                                                           const CString& description, long value)
    : CMFCPropertyGridProperty(name, COleVariant(L""), description, static_cast<DWORD_PTR>(value)) {
}

void CMFCPropertyGridEnumProperty::AddEnumOption(const CString& text, long value) {
    AddOption(text, TRUE);
    m_options.try_emplace(value, text);
}

CString CMFCPropertyGridEnumProperty::FormatProperty() {
    // A value without a text shows nothing and adds no entry that would block its option.
    const auto found = m_options.find(static_cast<long>(GetData()));
    return found != m_options.end() ? found->second : CString();
}

BOOL CMFCPropertyGridEnumProperty::OnUpdateValue() {
    long value = 0;
    if (LastKeyOfText(m_options, InPlaceText(m_pWndInPlace), value))
        SetData(static_cast<DWORD_PTR>(value));
    m_pWndList->OnPropertyChanged(this);
    return CMFCPropertyGridProperty::OnUpdateValue();
}

CMFCGridCombobox::CMFCGridCombobox(const CString& name, const CString& description,
                                   std::uint64_t data)
    : CVaries(nullptr),
      CMFCPropertyGridProperty(name, COleVariant(L""), description),
      m_currItemData(data) {
    m_pProp = this;
}

void CMFCGridCombobox::AddEnumOption(const CString& text, std::uint64_t data) {
    AddOption(text, TRUE);
    m_items.try_emplace(data, text);
}

bool CMFCGridCombobox::SelectByData(std::uint64_t data) {
    const auto found = m_items.find(data);
    if (found == m_items.end()) return false;
    SetValue(COleVariant(found->second));
    return true;
}

BOOL CMFCGridCombobox::OnUpdateValue() {
    LastKeyOfText(m_items, InPlaceText(m_pWndInPlace), m_currItemData);
    return CMFCPropertyGridProperty::OnUpdateValue();
}

CParentGridProperty::CParentGridProperty(CString name) : CMFCPropertyGridProperty(name, 0, FALSE) {}

CParentGridProperty::~CParentGridProperty() = default;

CMFCPropertyGridCtrl* CParentGridProperty::GetParentGrid() { return m_pWndList; }

CMFCPropertyGridProperty* FindMFCGridProp(const CMFCPropertyGridProperty* parent,
                                          const CString& name) {
    if (parent == nullptr) return nullptr;
    for (int i = 0; i < parent->GetSubItemsCount(); ++i) {
        CMFCPropertyGridProperty* row = parent->GetSubItem(i);
        if (name == row->GetName()) return row;
    }
    return nullptr;
}

}  // namespace kest::controls
