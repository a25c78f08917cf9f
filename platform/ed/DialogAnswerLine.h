#pragma once
// Script lines that answer dialogs. The command line never starts with "[", so a line
// that does answers the next dialog shown:
//   [Yes]                              a message box button
//   [OK] path=C:/data/net.dxf          a file or folder dialog (a path= per file)
//   [Cancel]                           any dialog
//   [OK] 1001=12.5 name="two words"    other dialogs: controls by id or name, then OK
//   [1005]                             a button pressed by its control id
// A value with spaces is written in double quotes, a quote in it doubled. A line that
// starts with "[[" is typed as it is, less its first "[".

#include <string>

#include "platform/base/interaction/Interaction.h"

namespace platform::ed {

struct ScriptLine {
    enum class Kind { kTyped, kDialogAnswer, kBad };
    Kind kind = Kind::kTyped;
    std::wstring typed;
    DialogAnswer answer;
    std::wstring error;
};

ScriptLine ParseScriptLine(const std::wstring& line);

}  // namespace platform::ed
