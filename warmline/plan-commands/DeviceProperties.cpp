#include "warmline/plan-commands/DeviceProperties.h"

namespace wl {

// The device dialog is not built yet: every block falls back to block editing.
bool EditDevice(const AcDbObjectId&) { return false; }

}  // namespace wl
