#pragma once
// The read-only viewer of the drawing's device catalogue, offered by the host from a
// developer command.

#include "platform/base/system/Types.h"

class CWnd;

// Runs the viewer modally over the module's own resources; the dialog's result.
INT_PTR ShowDeviceNodeDlg(CWnd* parent);
