#pragma once
// WM_GETMINMAXINFO: the sizes a window may take when the user sizes it. The layer sizes
// nothing itself; a handler answers whoever asks. The message, its record and its map entry
// live with the other messages.

#include "platform/ui/windows/MessageMap.h"
#include "platform/ui/windows/Messages.h"
