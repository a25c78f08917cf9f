/*
 * Looks up theme colours by element number and hands them to both panes. Elements 42 and 47 are
 * used for the grid as well as for the tree's background and text, so the panes match.
 */
#include "project/ui/common/PaneColors.h"

#include "platform/ui/acad/AdUiTheme.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "project/ui/properties/ItemPropGrid.h"

namespace kest::project {

void ApplyThemeColors(const CAdUiTheme& theme, CTreeCtrl& tree, CItemPropGrid& grid) {
    const auto color = [&theme](AdUiThemeElement element) { return theme.GetColor(element); };
    grid.SetCustomColors(color(42), color(47), color(40), color(45), color(14), color(13),
                         color(44));
    grid.SetReadOnlyTextColor(color(50));
    tree.SetBkColor(color(42));
    tree.SetTextColor(color(47));
    tree.SetLineColor(color(65));
}

}  // namespace kest::project
