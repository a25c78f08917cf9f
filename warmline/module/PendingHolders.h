#pragma once
// The configuration files whose readers come with their own subsystems: the climate
// conditions and the laying rules. Until then nothing is read, so
// the start-up never reports one of them loaded.

#include <vector>

#include "platform/base/strings/CString.h"

namespace wl {

// One normative document of the climate file with its regions.
struct CClimatDocument {
    CString name;
};

// The rules of laying pipes on the profile.
struct CLayingRules {};

inline bool LoadClimatFile(std::vector<CClimatDocument>& /*documents*/, const CString& /*path*/) {
    return false;
}
inline bool LoadLayingRules(CLayingRules& /*rules*/, const CString& /*path*/) { return false; }

}  // namespace wl
