#pragma once
// The climate file, whose reader comes with its own subsystem. Until then nothing is read,
// so the start-up never reports it loaded.

#include <vector>

#include "platform/base/strings/CString.h"

namespace wl {

// One normative document of the climate file with its regions.
struct CClimatDocument {
    CString name;
};

inline bool LoadClimatFile(std::vector<CClimatDocument>& /*documents*/, const CString& /*path*/) {
    return false;
}

}  // namespace wl
