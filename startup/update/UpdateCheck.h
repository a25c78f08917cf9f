#pragma once
// The update worker: fetches the versions file and finds the program's entry in it.

#include <string>

#include "startup/update/UpdateInfo.h"

class CMarkup;

namespace startup {

// The versions text of `address` as UTF-16LE bytes decoded, or empty when it cannot be had
// (no http or https address, an internet error, a status other than 200, a body over the
// limit). Gives up soon after `info.abort` is set.
std::wstring FetchVersionsText(const CUpdateInfo& info);
// Appends UTF-16LE bytes to `text`, keeping an odd last byte in `carry` for the next block.
void AppendUtf16Block(std::string& carry, const char* bytes, size_t count, std::wstring& text);

}  // namespace startup

void ParseVersions(CMarkup& xml, CUpdateInfo& info);
// Runs in its own thread; clears `running` as its very last step.
void UpdateThreadProc(CUpdateInfo* info);
