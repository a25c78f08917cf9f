#pragma once
// System variables that belong to the editor session rather than to a drawing.

#include "platform/ge/Point3d.h"

namespace platform::ed {

struct SessionVariables {
    short cmdecho = 1;
    // Only the view layer moves it; callers can read it but not set it.
    AcGePoint3d viewCenter;
};

SessionVariables& sessionVariables();

}  // namespace platform::ed
