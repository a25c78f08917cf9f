#pragma once
// The six display options of a masked note that the commands and the context menu switch:
// how each is read and set, the commands that set and erase it and its menu item.

#include <array>

#include "notes/KestNotes/KestMaskTNote.h"
#include "platform/base/system/Types.h"

namespace kest::notesmenu {

struct NoteOption {
    const wchar_t* setCommand;
    const wchar_t* setLocalName;
    const wchar_t* eraseCommand;
    const wchar_t* eraseLocalName;
    UINT menuItem;
    const wchar_t* caption;
    bool (*isOn)(const KestMaskTNote& note);
    void (*apply)(KestMaskTNote& note, bool on);
};

enum OptionIndex { kBorder, kArrow, kMask, kAutoShelf, kSimple, kAddPoint, kOptionCount };

// In the order of the menu's items.
const std::array<NoteOption, kOptionCount>& NoteOptions();

}  // namespace kest::notesmenu
