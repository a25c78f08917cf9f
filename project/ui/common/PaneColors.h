#pragma once
// The colours a palette's tree and property grid take from the program's theme.

class CAdUiTheme;
class CTreeCtrl;

namespace kest::project {

class CItemPropGrid;

void ApplyThemeColors(const CAdUiTheme& theme, CTreeCtrl& tree, CItemPropGrid& grid);

}  // namespace kest::project
