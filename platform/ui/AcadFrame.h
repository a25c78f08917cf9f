#pragma once
// The CAD program's main frame window: the owner of the plug-ins' top-level windows.

class CWnd;

// Made on first use, over the screen's work area, and kept for the session.
CWnd* acedGetAcadFrame();
