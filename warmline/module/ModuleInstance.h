#pragma once
// The plug-in's own instance handle, kept from process attach on: its file decides bundle
// mode and is the name the plug-in registers itself under.

#include "platform/base/system/Types.h"

namespace wl {
HINSTANCE WarmlineInstance();
}
