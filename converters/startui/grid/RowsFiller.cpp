/*
 * Creates grid rows, each tied to a value held by the filler, and writes the modified ones back to
 * the object. Every Add method makes a row, puts it under the group and appends a binding whose
 * closure calls the setter later. Apply walks these bindings in the order the rows were added.
 * Bindings are never removed, so a filler is meant to be filled once, and its rows must still
 * exist when Apply runs.
 */
#include "converters/startui/grid/RowsFiller.h"

#include <cerrno>
#include <climits>
#include <cwchar>
#include <cwctype>

#include "controls/ChoiceProperties.h"
#include "controls/ValueProperties.h"

namespace start {

namespace {

// The whole text, blanks around it aside, is one int.
bool IsWholeNumber(const CString& text) {
    const wchar_t* start = text.GetString();
    while (std::iswspace(*start)) ++start;
    wchar_t* end = nullptr;
    // wcstoll reports overflow only by setting errno and never clears it, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const long long value = std::wcstoll(start, &end, 10);
    // `end == start` means no digits were read, as for an empty text. The explicit limits matter
    // because long long is wider than int: 2147483648 parses without ERANGE but is above INT_MAX.
    if (end == start || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
    while (std::iswspace(*end)) ++end;
    // Anything left after the number refuses the text: " 42 " passes, while "4.5" stops at the
    // point and fails.
    return *end == 0;
}

// A text that is not a whole number is refused, as a list-only row refuses free text: the
// row keeps its value.
class CWholeNumberRow : public kest::controls::CIntegerProperty {
public:
    // `bound` is passed twice, as the starting value and as the address of the variable the row is
    // bound to.
    CWholeNumberRow(const CString& name, const CString& description, int& bound)
        : CIntegerProperty(name, description, bound, &bound) {}

    BOOL OnUpdateValue() override {
        CString text;
        if (m_pWndInPlace != nullptr) m_pWndInPlace->GetWindowText(text);
        // TRUE without the base call ends the edit and leaves the value untouched. With no edit
        // window the text stays empty and takes the same path.
        return IsWholeNumber(text) ? CIntegerProperty::OnUpdateValue() : TRUE;
    }
};

}  // namespace

bool AnyRowModified(const CMFCPropertyGridProperty& row) {
    // A group's own modified state is ignored; only its rows count.
    if (!row.IsGroup() && row.IsModified()) return true;
    for (int i = 0; i < row.GetSubItemsCount(); ++i)
        if (AnyRowModified(*row.GetSubItem(i))) return true;
    return false;
}

bool CRowsFiller::Apply(CBaseData* object) {
    // A null object fails without a message box.
    if (object == nullptr) return false;
    // The first refusal ends the loop, and values stored by earlier rows remain in the object.
    for (const Binding& binding : m_bindings)
        if (binding.row->IsModified() && !binding.store(*object)) return false;
    return true;
}

CMFCPropertyGridProperty* CRowsFiller::AddText(
    CMFCPropertyGridProperty* group, const wchar_t* caption, const wchar_t* description,
    const CString& value, const std::function<bool(CBaseData&, const CString&)>& store,
    const RowChoice& choice) {
    // The row and the closure both keep this reference. A deque leaves references to its elements
    // valid when it grows at the end, which a vector would not.
    CString& bound = m_texts.emplace_back(value);
    auto* row = new kest::controls::CStringProperty(caption, description, bound, &bound);
    for (const CString& option : choice.options) row->AddOption(option);
    if (!choice.allowEdit) row->AllowEdit(FALSE);
    group->AddSubItem(row);
    // `store` is copied, as the caller's function may be a temporary, but `bound` is captured by
    // reference so that Apply sees the edited value and not the initial one.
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

// `realRow` must come from AddReal, since the cast is unchecked.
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
    // This row has no bound member: the closure asks the row itself for the code of the picked
    // text when Apply runs.
    m_bindings.push_back({row, [store, row](CBaseData& object) {
                              return store(object, static_cast<int>(row->GetData()));
                          }});
    return row;
}

}  // namespace start
