#pragma once
// The partial menu file: an XML document naming a menu group, its pop-up menus and its
// toolbars.
//
//   <PartialMenu Group="NAME">
//     <PopupMenu Name="...">
//       <MenuItem Name="..." Macro="..."/>
//     </PopupMenu>
//     <Toolbar Name="..." DockStatus="0..4" Left="x" Top="y" Visible="0|1"/>
//   </PartialMenu>

#include <string>

#include "platform/acad/MenuModel.h"

namespace platform::acad {

// S_OK with the group filled; HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) for a missing
// file, HRESULT_FROM_WIN32(ERROR_INVALID_DATA) for one that is no such menu.
HRESULT ReadPartialMenu(const std::wstring& path, MenuGroup& group);

}  // namespace platform::acad
