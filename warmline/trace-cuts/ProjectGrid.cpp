#include "warmline/trace-cuts/ProjectGrid.h"

namespace wl {

CProjectGrid::~CProjectGrid() { RemoveEveryRow(); }

void CProjectGrid::Init() {
    RemoveEveryRow();
    CMFCPropertyGridCtrl::Init();
}

void CProjectGrid::RemoveEveryRow() {
    SetCurSel(nullptr);
    while (GetPropertyCount() > 0) {
        CMFCPropertyGridProperty* row = GetProperty(0);
        row->RemoveAllOptions();
        DeleteProperty(row, FALSE, FALSE);
    }
    AdjustLayout();
}

void CProjectGrid::SetEditorLook(bool descriptionArea) {
    EnableHeaderCtrl(FALSE, L"Property", L"Value");
    EnableDescriptionArea(descriptionArea ? TRUE : FALSE);
    SetVSDotNetLook(TRUE);
    MarkModifiedProperties(TRUE);
    SetAlphabeticMode(FALSE);
}

CMFCPropertyGridProperty* CProjectGrid::FindRow(const CString& name) const {
    for (int index = 0; index < GetPropertyCount(); ++index)
        if (name == GetProperty(index)->GetName()) return GetProperty(index);
    return nullptr;
}

CMFCPropertyGridProperty* CProjectGrid::FindSubRow(const CString& name,
                                                   const CMFCPropertyGridProperty* group) {
    if (group == nullptr) return nullptr;
    for (int index = 0; index < group->GetSubItemsCount(); ++index)
        if (name == group->GetSubItem(index)->GetName()) return group->GetSubItem(index);
    return nullptr;
}

}  // namespace wl
