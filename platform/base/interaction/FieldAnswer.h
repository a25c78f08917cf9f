#pragma once
// The answers of a dialog whose one control is a named field, given once or more (a file
// dialog's path=, the colour dialogs' color=), closed with OK or Cancel: the same grammar
// as every dialog, read in one place.

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"

namespace platform {

struct FieldAnswer {
    bool ok = false;                   // OK was pressed, else Cancel
    std::vector<std::wstring> values;  // the field's values, in order
    std::wstring refusal;              // why the dialog cannot run the answer; empty when it can
};

// The field is named in any case, as the buttons are.
FieldAnswer ReadFieldAnswer(const DialogAnswer& answer, const std::wstring& field);

}  // namespace platform
