#pragma once
// What a test working module writes to the file named by $KEST_WORKING_LOG, one line per
// event: "attach", "detach", or the message code and whether its packet was the one the
// initialisation message brought.

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/rx/ProcessAttach.h"

namespace loader::testing {

inline void LogWorking(const std::string& line) {
    if (const char* file = std::getenv("KEST_WORKING_LOG"))
        std::ofstream(file, std::ios::app) << line << '\n';
}

// The DllMain of a test working module.
inline BOOL LogAttachment(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) LogWorking("attach");
    if (reason == DLL_PROCESS_DETACH) LogWorking("detach");
    return TRUE;
}

}  // namespace loader::testing
