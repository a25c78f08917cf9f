#pragma once
// Help files attached to commands and functions by name; the session keeps them so that
// what a program attached can be read back.

#include <optional>
#include <string>

#include "platform/db/data/ResBuf.h"

// RTNORM; a later call for the same name (compared without regard to case) replaces it.
// RTERROR without a name or a file.
int acedSetFunHelp(const ACHAR* functionName, const ACHAR* helpFile, const ACHAR* helpTopic,
                   int command);

namespace platform::ed {

struct FunctionHelp {
    std::wstring file;
    std::wstring topic;
    int command = 0;
};

std::optional<FunctionHelp> functionHelp(const std::wstring& name);
void clearFunctionHelp();

}  // namespace platform::ed
