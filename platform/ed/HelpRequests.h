#pragma once
// Help shown on request: nothing opens a help viewer here, so every request is kept in the
// order it came and can be read back.

#include <string>
#include <vector>

#include "platform/db/data/ResBuf.h"

// RTNORM; RTERROR without a file.
int acedHelp(const ACHAR* helpFile, const ACHAR* helpTopic, int command);

namespace platform::ed {

struct HelpRequest {
    std::wstring file;
    std::wstring topic;
    int command = 0;
};

std::vector<HelpRequest> helpRequests();
void clearHelpRequests();

}  // namespace platform::ed
