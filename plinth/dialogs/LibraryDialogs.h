#pragma once
// The library's own dialog templates (wait box and progress dialog) and the scope in which
// its resources are current, so that dialogs find them.

#include "platform/base/system/Types.h"

namespace cmnAcadDB {

inline constexpr UINT kWaitDialog = 102;
inline constexpr UINT kProgressDialog = 103;
inline constexpr UINT kWaitText = 100;
inline constexpr UINT kProgressBar = 101;

// Pushes the library's resources on the CAD program's resource stack and pops them again.
class LibraryResources {
public:
    LibraryResources();
    ~LibraryResources();
    LibraryResources(const LibraryResources&) = delete;
    LibraryResources& operator=(const LibraryResources&) = delete;
};

}  // namespace cmnAcadDB
