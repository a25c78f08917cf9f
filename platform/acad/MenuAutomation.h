#pragma once
// The application's automation object over the session's menus.

#include "platform/acad/AcadInterfaces.h"

namespace platform::acad {

// A new application object (one reference for the caller).
IAcadApplication* NewApplicationObject();

}  // namespace platform::acad
