#pragma once
// Dialog resources as the resource compiler writes them: DLGTEMPLATEEX (DIALOGEX) and the
// older DLGTEMPLATE (DIALOG), each followed by its DWORD-aligned items, read into a template
// in dialog units. Controls named by an ordinal class get the class's name.

#include <string_view>

#include "platform/base/modules/ResourceFile.h"
#include "platform/ui/dialogs/Dialog.h"

namespace platform::ui {

// Throws ResourceFormatError on a cut-off or malformed template.
DialogTemplate ReadDialogTemplate(std::string_view data);

}  // namespace platform::ui
