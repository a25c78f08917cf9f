/*
 * Holds what the editor's property grids share: clearing, looks, finding rows and showing a
 * device's parameters. Rows are made with new and belong to the grid or to their parent row once
 * added, so removing a row also deletes it, and pointers to rows do not outlive Init.
 */
#include "warmline/trace-cuts/ProjectGrid.h"

#include <vector>

#include "bom/catalogue/Catalogue.h"

namespace wl {

CProjectGrid::~CProjectGrid() { RemoveEveryRow(); }

void CProjectGrid::Init() {
    RemoveEveryRow();
    CMFCPropertyGridCtrl::Init();
}

void CProjectGrid::RemoveEveryRow() {
    // The selection is dropped first so that the grid does not hold on to a row about to be
    // deleted.
    SetCurSel(nullptr);
    while (GetPropertyCount() > 0) {
        CMFCPropertyGridProperty* row = GetProperty(0);
        row->RemoveAllOptions();
        // Redraw and layout are switched off for each deletion and done once by AdjustLayout after
        // the loop.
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

// Compares names exactly, case included, and returns the first match; sub-rows are not searched.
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

void CProjectGrid::AddDeviceColumns(const CCatalogue& catalogue, CMFCPropertyGridProperty* row,
                                    const TraceCutDevice& device) {
    std::vector<CString> columns;
    catalogue.GetColunsToShow(device.name, device.gost, columns);
    // When the catalogue names no columns, every parameter of the device is shown.
    if (columns.empty())
        for (const auto& [key, value] : device.parameters) columns.push_back(key);
    for (const CString& column : columns) {
        const auto found = device.parameters.find(column);
        // A catalogue column the device has no value for is skipped, so a row may end up with
        // fewer sub-rows than the catalogue lists.
        if (found == device.parameters.end()) continue;
        auto* sub = new CMFCPropertyGridProperty(column, COleVariant(found->second));
        sub->AllowEdit(device.readOnly == 0 ? TRUE : FALSE);
        row->AddSubItem(sub);
    }
}

void CProjectGrid::DeleteSubRows(CMFCPropertyGridProperty* row) {
    while (row->GetSubItemsCount() > 0) {
        // RemoveSubItem takes the pointer by reference and deletes the sub-row, hence the named
        // variable. Index 0 is taken each time because the rest move up.
        CMFCPropertyGridProperty* sub = row->GetSubItem(0);
        row->RemoveSubItem(sub);
    }
}

}  // namespace wl
