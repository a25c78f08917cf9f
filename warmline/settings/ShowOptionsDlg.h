#pragma once
// The settings dialog of the options, shown modally under the plug-in's resources.

#include "platform/base/system/Types.h"

namespace wl {

// The dialog's result: IDOK when the pages wrote the options.
INT_PTR ShowOptionsDlg();

}  // namespace wl
