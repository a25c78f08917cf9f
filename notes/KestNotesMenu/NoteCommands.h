#pragma once
// The fourteen commands of the note menu, in the order they are registered under the
// group "KEST": placing a note, switching one option of a selected note on or off, and
// recomputing the shelves of every note of model space.

#include <cstdint>
#include <vector>

#include "platform/db/ids/ObjectId.h"
#include "platform/ed/CommandStack.h"

namespace kest::notesmenu {

struct NoteCommand {
    const wchar_t* globalName;
    const wchar_t* localName;
    std::int32_t flags;
    AcRxFunctionPtr function;
};

const std::vector<NoteCommand>& NoteCommands();

// One masked note the user selects ("Укажите выноску"); null when none was selected.
AcDbObjectId SelectTNote();

}  // namespace kest::notesmenu
