/*
 * Enables or disables the palette's buttons to suit the kind of tree item selected. Each kind has
 * a row of rules, one per button, and ChangePaletteState settles each rule from the view mode and,
 * for files, from the file's own type. Rows and button list are joined by position alone, so a
 * button inserted in the list needs a column at the same place in each row.
 */
#include <array>

#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"
#include "project/ui/resource.h"

namespace kest::project {

namespace {

enum class When { Off, On, Logical, LogicalAcad };

// A new button at the end still compiles without new columns: the rows' missing last entries
// become zero, which is When::Off.
constexpr UINT kStateButtons[] = {
    IDC_NOTEBOOK_NEW,
    IDC_NOTEBOOK_OPEN,
    IDC_NOTEBOOK_UPDATE,
    IDC_NOTEBOOK_DELETE,
    IDC_NOTEBOOK_EXPLORER,
    IDC_NOTEBOOK_DRAWING_LIST,
    IDC_NOTEBOOK_STAMP_PROPERTIES,
    IDC_NOTEBOOK_STAMP,
};
using StateRow = std::array<When, std::size(kStateButtons)>;

constexpr When O = When::Off, I = When::On, L = When::Logical, A = When::LogicalAcad;
// By the selected item's kind; the view button is always enabled.
constexpr StateRow kSolutionRow = {I, I, I, O, O, O, O, O};
constexpr StateRow kProjectRow = {L, L, I, L, I, I, I, O};
constexpr StateRow kFolderRow = {O, O, I, O, O, O, O, O};
constexpr StateRow kFilterRow = {I, I, I, I, O, O, O, O};
// With a file selected, delete needs the logical view, while the two stamp buttons need a file
// that IsAcadFile accepts as well.
constexpr StateRow kFileRow = {O, O, I, L, I, O, A, A};

const StateRow& RowOf(ProjectItem::Type kind) {
    switch (kind) {
        case ProjectItem::Project:
            return kProjectRow;
        case ProjectItem::Folder:
            return kFolderRow;
        case ProjectItem::Filter:
            return kFilterRow;
        case ProjectItem::File:
            return kFileRow;
        default:
            return kSolutionRow;
    }
}

}  // namespace

void CExplorerPalette::ChangePaletteState(ProjectItem::Type kind) {
    const bool logical = !m_data->settings.physicalView;
    // The tests run left to right, so IsAcadFile is asked only about the text of a file item in
    // the logical view.
    const bool acadFile = logical && kind == ProjectItem::File &&
                          CProjectHolder::IsAcadFile(m_data->tree.GetSelectedText());
    const StateRow& row = RowOf(kind);
    for (std::size_t index = 0; index < row.size(); ++index) {
        CWnd* button = GetDlgItem(static_cast<int>(kStateButtons[index]));
        if (button == nullptr) continue;
        const When when = row[index];
        const bool enabled = when == When::On || (when == When::Logical && logical) ||
                             (when == When::LogicalAcad && acadFile);
        button->EnableWindow(enabled ? TRUE : FALSE);
    }
}

}  // namespace kest::project
