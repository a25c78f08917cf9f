#pragma once
// The configuration files whose readers come with their own subsystems: the climate
// conditions and the trace cross-sections. Until then nothing is read, so
// the start-up never reports one of them loaded.

#include <vector>

#include "platform/base/strings/CString.h"

namespace wl {

// One normative document of the climate file with its regions.
struct CClimatDocument {
    CString name;
};

// The project templates of trace cross-sections.
class CTraceCutProjectHolder {
public:
    bool Load(const CString& /*path*/) { return false; }
};

// The cross-section projects of the data folder.
struct CTraceCutProjects {};

inline bool LoadClimatFile(std::vector<CClimatDocument>& /*documents*/, const CString& /*path*/) {
    return false;
}
inline bool LoadTraceCutProjects(CTraceCutProjects& /*projects*/, const CString& /*path*/) {
    return false;
}

}  // namespace wl
