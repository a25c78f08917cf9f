#pragma once
// What acedInitGet sets up for the next prompt only: the refusal rules and the keywords
// the user may answer with.

#include <optional>
#include <string>
#include <vector>

#include "platform/ge/Adesk.h"

constexpr int RSG_NONULL = 0x01;
constexpr int RSG_NOZERO = 0x02;
constexpr int RSG_NONEG = 0x04;
constexpr int RSG_NOLIM = 0x08;
constexpr int RSG_GETZ = 0x10;
constexpr int RSG_DASH = 0x20;
constexpr int RSG_2D = 0x40;
constexpr int RSG_OTHER = 0x80;

// Keywords are separated by spaces; after a lone "_" come the global names, in the same
// order, that a match returns instead of the local ones. Returns RTNORM.
int acedInitGet(int flags, const ACHAR* keywordList);

namespace platform::ed {

struct InputControl {
    int flags = 0;
    std::vector<std::wstring> local;
    std::vector<std::wstring> global;

    bool has(int flag) const { return (flags & flag) != 0; }
    // The keyword an answer names: the whole keyword or its capital letters, in any
    // case, or "_" and a global name. The global name when there is one.
    std::optional<std::wstring> match(const std::wstring& answer) const;
};

// The set-up acedInitGet makes of its arguments, without making it.
InputControl MakeInputControl(int flags, const ACHAR* keywordList);
// The set-up for the prompt about to be shown; the next prompt starts without one.
InputControl takeInputControl();

}  // namespace platform::ed
