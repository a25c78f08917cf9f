#pragma once
// Applying the text of the construction file editor to its working copy of the devices.

#include "bom/construction/ConstructRecords.h"

namespace spec::dialogs {

enum class EditLevel { None = 0, Device = 1, Variant = 2, View = 3 };

// The item whose text was put into the editor.
struct EditedItem {
    EditLevel level = EditLevel::None;
    CString device;
    CString gost = L"emptyProduct";
    CString view = L"emptyVeiwe";
};

// Replaces the edited item by what the text describes; applying a view or a variant takes
// its new name into `item`. False, with `devices` and `item` unchanged, when the text cannot
// be read, the item's parents are gone, or a new name is already taken beside it.
// Pictures read get `iconFolder` in front, as on reading the file.
bool ApplyEditedText(const CString& text, const CString& iconFolder, EditedItem& item,
                     DeviceInstructMap& devices);

}  // namespace spec::dialogs
