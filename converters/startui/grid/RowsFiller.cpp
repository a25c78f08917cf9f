#include "converters/startui/grid/RowsFiller.h"

#include "controls/ChoiceProperties.h"
#include "controls/ValueProperties.h"
#include "converters/startui/grid/WholeNumberRow.h"

namespace start {

bool AnyRowModified(const CMFCPropertyGridProperty& row) {
    if (!row.IsGroup() && row.IsModified()) return true;
    for (int i = 0; i < row.GetSubItemsCount(); ++i)
        if (AnyRowModified(*row.GetSubItem(i))) return true;
    return false;
}

bool CRowsFiller::Apply(CBaseData* object) {
    if (object == nullptr) return false;
    for (const Binding& binding : m_bindings)
        if (binding.row->IsModified() && !binding.store(*object)) return false;
    return true;
}

CMFCPropertyGridProperty* CRowsFiller::AddText(
    CMFCPropertyGridProperty* group, const wchar_t* caption, const wchar_t* description,
    const CString& value, const std::function<bool(CBaseData&, const CString&)>& store,
    const RowChoice& choice) {
    CString& bound = m_texts.emplace_back(value);
    auto* row = new kest::controls::CStringProperty(caption, description, bound, &bound);
    for (const CString& option : choice.options) row->AddOption(option);
    if (!choice.allowEdit) row->AllowEdit(FALSE);
    group->AddSubItem(row);
    m_bindings.push_back(
        {row, [store, &bound](CBaseData& object) { return store(object, bound); }});
    return row;
}

CMFCPropertyGridProperty* CRowsFiller::AddInteger(
    CMFCPropertyGridProperty* group, const wchar_t* caption, const wchar_t* description, int value,
    const std::function<bool(CBaseData&, int)>& store) {
    int& bound = m_integers.emplace_back(value);
    auto* row = new CWholeNumberRow(caption, description, bound);
    group->AddSubItem(row);
    m_bindings.push_back(
        {row, [store, &bound](CBaseData& object) { return store(object, bound); }});
    return row;
}

CMFCPropertyGridProperty* CRowsFiller::AddReal(
    CMFCPropertyGridProperty* group, const wchar_t* caption, const wchar_t* description,
    double value, const std::function<bool(CBaseData&, double)>& store) {
    double& bound = m_reals.emplace_back(value);
    auto* row = new kest::controls::CDoubleProperty(caption, description, bound, &bound);
    group->AddSubItem(row);
    m_bindings.push_back(
        {row, [store, &bound](CBaseData& object) { return store(object, bound); }});
    return row;
}

void CRowsFiller::SetRange(CMFCPropertyGridProperty* realRow, double min, double max) {
    static_cast<kest::controls::CDoubleProperty*>(realRow)->SetRange(min, max);
}

CMFCPropertyGridProperty* CRowsFiller::AddEnumeration(
    CMFCPropertyGridProperty* group, const wchar_t* caption, const wchar_t* description, int value,
    const std::map<int, CString>& options, const std::function<bool(CBaseData&, int)>& store) {
    auto* row = new kest::controls::CMFCPropertyGridEnumProperty(caption, description, value);
    for (const auto& [code, text] : options) row->AddEnumOption(text, code);
    row->AllowEdit(FALSE);
    group->AddSubItem(row);
    m_bindings.push_back({row, [store, row](CBaseData& object) {
                              return store(object, static_cast<int>(row->GetData()));
                          }});
    return row;
}

}  // namespace start
