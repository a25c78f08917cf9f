#pragma once
// WM_GETMINMAXINFO: the sizes a window may take when the user sizes it. The layer sizes
// nothing itself; a handler answers whoever asks.

#include "platform/base/system/Point.h"
#include "platform/ui/windows/MessageMap.h"

inline constexpr UINT WM_GETMINMAXINFO = 0x0024;

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

#define ON_WM_GETMINMAXINFO()                                                    \
    KEST_MSG_ENTRY(WM_GETMINMAXINFO, 0, 0, 0,                                    \
                   self->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); \
                   return TRUE)
