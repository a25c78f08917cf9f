#pragma once
// Notification codes that several common controls send their parent.

#include "platform/base/system/Types.h"
#include "platform/ui/windows/Messages.h"

// A click in the control (a list's row under the mouse in its iItem).
inline constexpr UINT NM_CLICK = static_cast<UINT>(-2);
// A double click in the control (a list's row under the mouse in its iItem).
inline constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
// The control got the keyboard focus.
inline constexpr UINT NM_SETFOCUS = static_cast<UINT>(-7);

// Custom draw: the parent is asked before the control paints, and before (and after) each
// item when its first answer asks for that.
inline constexpr UINT NM_CUSTOMDRAW = static_cast<UINT>(-12);
inline constexpr DWORD CDDS_PREPAINT = 0x00000001;
inline constexpr DWORD CDDS_ITEM = 0x00010000;
inline constexpr DWORD CDDS_POSTPAINT = 0x00000002;
inline constexpr DWORD CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
inline constexpr DWORD CDDS_ITEMPOSTPAINT = CDDS_ITEM | CDDS_POSTPAINT;
inline constexpr DWORD CDDS_SUBITEM = 0x00020000;
inline constexpr LRESULT CDRF_DODEFAULT = 0x00;
inline constexpr LRESULT CDRF_NEWFONT = 0x02;
inline constexpr LRESULT CDRF_NOTIFYPOSTPAINT = 0x10;
inline constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x20;
inline constexpr UINT CDIS_SELECTED = 0x0001;
inline constexpr UINT CDIS_DEFAULT = 0x0020;
inline constexpr LRESULT CDRF_NOTIFYSUBITEMDRAW = 0x20;

struct NMCUSTOMDRAW {
    NMHDR hdr;
    DWORD dwDrawStage = 0;
    void* hdc = nullptr;
    RECT rc;
    DWORD_PTR dwItemSpec = 0;
    UINT uItemState = 0;
    LPARAM lItemlParam = 0;
};
