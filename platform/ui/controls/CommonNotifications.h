#pragma once
// Notification codes that several common controls send their parent.

#include "platform/base/system/Types.h"

// A double click in the control (a list's row under the mouse in its iItem).
inline constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
