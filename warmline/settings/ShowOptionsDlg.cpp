#include "warmline/settings/ShowOptionsDlg.h"

#include "platform/base/system/ButtonIds.h"

namespace wl {

INT_PTR ShowOptionsDlg() { return IDCANCEL; }

}  // namespace wl
