#pragma once
// Pictures of the boxes and file dialogs the interaction service shows: they have no
// template, so the picture lays them out as the system does and draws them as windows.

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/pictures/Picture.h"

namespace platform::ui {

// The caption, the text (wrapped to a width the system would give it) and the buttons of
// the box's type, the default one marked.
Picture PictureOfMessageBox(const ShownMessage& box);
// The title, the files listed, the name given at first, the first type of the filter and the
// buttons.
Picture PictureOfPathDialog(const PathDialogRequest& request);
// What the dialog lists: the folder of the initial name, else the current one; its folders
// first, then the files the filter's first type takes (none in a folder dialog), each in name
// order.
std::vector<std::wstring> PathDialogEntries(const PathDialogRequest& request);

}  // namespace platform::ui
