#pragma once
// The ids of the library's own dialog templates (wait box and progress dialog, PlinthUi.rc)
// and the scope in which its resources are current, so that dialogs find them.

#include "platform/base/system/Types.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "plinth/resource.h"

namespace cmnAcadDB {

inline constexpr UINT kWaitDialog = IDD_WAIT;
inline constexpr UINT kProgressDialog = IDD_PROGRESS;
inline constexpr UINT kWaitText = IDC_WAIT_TEXT;
inline constexpr UINT kProgressBar = IDC_PROGRESS_BAR;

// Pushes the library's resources on the CAD program's resource stack and pops them again.
class LibraryResources : public CAcModuleResourceOverride {
public:
    LibraryResources();
};

}  // namespace cmnAcadDB
