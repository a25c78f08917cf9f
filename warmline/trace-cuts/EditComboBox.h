#pragma once
// The editor's project combo: Enter renames the project to the typed name instead of closing
// the dialog, and Escape does not close it either.

#include "platform/ui/acad/AdUiComboBox.h"

namespace wl {

class CEditComboBox : public CAcUiComboBox {
public:
    BOOL PreTranslateMessage(MSG* message) override;
};

}  // namespace wl
