#pragma once
// The CAD program's main frame window: the owner of the plug-ins' top-level windows and the
// frame their docking windows dock in.

#include "platform/ui/windows/ControlBar.h"

// Made on first use, over the screen's work area, and kept for the session.
CMDIFrameWnd* acedGetAcadFrame();
