#pragma once
// What the specification's file steps share: whether an entry is there, and the system's text
// of the last error shown in a box.

#include <string>

namespace spec {

bool EntryExists(const std::wstring& path);
// Always false, for the failing step to return.
bool ShowLastSystemError();

}  // namespace spec
