/*
 * Builds the typed rows and the groups of a property grid, and finds a group again by its place,
 * object type and number of rows.
 */
#include "converters/zulu/GridProperties.h"

#include "converters/zulu/TextNumbers.h"

namespace zuluRunner {

// The bound text is passed twice, as the value to show first and as the place that takes the
// edits.
CStringProperty::CStringProperty(const CString& name, const CString& description, CString* bound)
    : kest::controls::CStringProperty(name, description, bound != nullptr ? *bound : CString(),
                                      bound) {}

CIntegerProperty::CIntegerProperty(const CString& name, int value)
    : kest::controls::CIntegerProperty(name, name, value) {}

CRealProperty::CRealProperty(const CString& name, double value)
    : CMFCPropertyGridProperty(name, COleVariant(value)) {}

BOOL CRealProperty::TextToVar(const CString& text) {
    const std::optional<double> value = TypedReal(text.str());
    // Tests whether a number was read, not its value, so a typed 0 is accepted.
    if (!value) return FALSE;
    SetValue(COleVariant(*value));
    return TRUE;
}

std::unique_ptr<CMFCPropertyGridProperty> MakeKindGroup(const wchar_t* caption, long id,
                                                        long objType) {
    CString text;
    // The caption must hold exactly one int placeholder such as %d, which is why the long is cast.
    text.Format(caption, static_cast<int>(id));
    return std::make_unique<CMFCPropertyGridProperty>(text, static_cast<DWORD_PTR>(objType), FALSE);
}

CMFCPropertyGridProperty* FindKindGroup(CMFCPropertyGridCtrl* grid, int index, long objType,
                                        std::size_t rows) {
    if (grid == nullptr || index < 0 || index >= grid->GetPropertyCount()) return nullptr;
    CMFCPropertyGridProperty* group = grid->GetProperty(index);
    // The type is cast just as in MakeKindGroup, so negative types match too. Asking for 5 rows
    // rejects a group of 4 and accepts one of 6.
    if (group == nullptr || group->GetData() != static_cast<DWORD_PTR>(objType) ||
        static_cast<std::size_t>(group->GetSubItemsCount()) < rows)
        return nullptr;
    return group;
}

}  // namespace zuluRunner
