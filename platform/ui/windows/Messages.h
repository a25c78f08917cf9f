/*
 * Gives the message numbers, flag bits and records that senders and handlers of window messages
 * share. A message carries two integers, and its number decides how they are read: as packed
 * words, as flag bits, or as a pointer to one of the structs below. The constants are inline, so
 * including this in many source files still yields one definition of each. Values are compared and
 * combined as numbers, so they must stay as they are.
 */
#pragma once
// Window messages, notification records and key codes with their Win32 values.

#include "platform/ui/windows/WinTypes.h"

inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
// To a window made active or inactive: LOWORD(wParam) the state, HIWORD(wParam) whether it
// is minimized, lParam the window on the other side of the change.
inline constexpr UINT WM_ACTIVATE = 0x0006;
// The three activation states come in the low word of wParam. Only inactive is zero, so a nonzero
// test means the window is being activated.
inline constexpr UINT WA_INACTIVE = 0;
inline constexpr UINT WA_ACTIVE = 1;
inline constexpr UINT WA_CLICKACTIVE = 2;
inline constexpr UINT WM_NCHITTEST = 0x0084;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT WM_SETREDRAW = 0x000B;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
// The length is in characters without the terminating null, so a buffer for WM_GETTEXT needs one
// more.
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_ACTIVATEAPP = 0x001C;
// Asked of a window with a sizing frame before its size changes.
inline constexpr UINT WM_GETMINMAXINFO = 0x0024;
inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_GETFONT = 0x0031;
// Sent to the owner of an owner-drawn control, with lParam pointing to a DRAWITEMSTRUCT.
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_MEASUREITEM = 0x002C;
inline constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_NCCREATE = 0x0081;
// The last message a window gets, after WM_DESTROY; per-window data may be released here.
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_GETDLGCODE = 0x0087;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
// Key messages sent while Alt is held have numbers of their own, so a WM_KEYDOWN handler does not
// see them.
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_SYSKEYUP = 0x0105;
inline constexpr UINT WM_SYSCHAR = 0x0106;
// Bounds of the keyboard range for filters, not messages in themselves: the first equals
// WM_KEYDOWN, so the two cannot both be cases of one switch.
inline constexpr UINT WM_KEYFIRST = 0x0100;
inline constexpr UINT WM_KEYLAST = 0x0109;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_SETICON = 0x0080;
inline constexpr UINT WM_QUERYDRAGICON = 0x0037;
inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115;
inline constexpr UINT WM_CONTEXTMENU = 0x007B;
// F1: lParam points to a HELPINFO; a child passes it on to its parent by default.
inline constexpr UINT WM_HELP = 0x0053;
inline constexpr UINT WM_QUERYUISTATE = 0x0129;
// A bit in the answer to WM_QUERYUISTATE: when set, the underlines of access keys are hidden.
inline constexpr UINT UISF_HIDEACCEL = 0x2;
inline constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_MBUTTONUP = 0x0208;
inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
inline constexpr UINT WM_CUT = 0x0300;
inline constexpr UINT WM_COPY = 0x0301;
inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT WM_CLEAR = 0x0303;
inline constexpr UINT WM_DROPFILES = 0x0233;
// Numbers from here up to 0x7FFF are free for a window class's own messages, which are written as
// WM_USER + n.
inline constexpr UINT WM_USER = 0x0400;
// MFC sends a child's own notifications back to it at this offset.
inline constexpr UINT WM_REFLECT_BASE = 0xBC00;

// Bits combined in the wParam of mouse messages: a left press with Shift and Control held is 1 | 4
// | 8 = 13.
inline constexpr UINT MK_LBUTTON = 0x0001;
inline constexpr UINT MK_RBUTTON = 0x0002;
inline constexpr UINT MK_SHIFT = 0x0004;
inline constexpr UINT MK_CONTROL = 0x0008;

// Scroll bars.
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;

// PeekMessage options. Zero leaves the message queued, so a loop that peeks this way without
// removing it sees the same message again.
inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

// Bits of the answer to WM_GETDLGCODE, by which a control claims keys that the dialog would
// otherwise use for navigation.
inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
// Same value as DLGC_WANTALLKEYS, so a test for one is also true for the other.
inline constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
inline constexpr LRESULT DLGC_HASSETSEL = 0x0008;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;
inline constexpr LRESULT DLGC_BUTTON = 0x2000;

// Non-client hit codes.
inline constexpr int HTCLIENT = 1;
// A border without sizing; ClickNonClient reports it as the part of the frame that was hit.
inline constexpr int HTBORDER = 18;

// Virtual keys.
inline constexpr UINT VK_BACK = 0x08;
// Letters and digits have no names here: their virtual keys are the ASCII codes of 'A' to 'Z' and
// '0' to '9'.
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_MENU = 0x12;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_PRIOR = 0x21;
inline constexpr UINT VK_NEXT = 0x22;
inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_F2 = 0x71;
inline constexpr UINT VK_F3 = 0x72;
inline constexpr UINT VK_F5 = 0x74;
// Names the key, not the character: without Shift this key types '='.
inline constexpr UINT VK_OEM_PLUS = 0xBB;
inline constexpr UINT VK_OEM_COMMA = 0xBC;
inline constexpr UINT VK_OEM_MINUS = 0xBD;
inline constexpr UINT VK_OEM_PERIOD = 0xBE;

// The header of every WM_NOTIFY record.
struct NMHDR {
    // A notification with more data puts this header first, so lParam can be read as NMHDR* and
    // cast to the fuller record once code is known.
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    // Unsigned, while common control codes are negative numbers; compare after a cast to UINT.
    UINT code = 0;
};
using LPNMHDR = NMHDR*;

// The sizes a window may take; the track sizes bound every resizing.
struct MINMAXINFO {
    POINT ptReserved{0, 0};
    // Size and position when maximized; these do not limit dragging, which the two track sizes do.
    POINT ptMaxSize{0, 0};
    POINT ptMaxPosition{0, 0};
    POINT ptMinTrackSize{0, 0};
    POINT ptMaxTrackSize{0, 0};
};

inline constexpr int HELPINFO_WINDOW = 0x0001;

// What WM_HELP asks about: the window (hItemHandle) with the focus when F1 was pressed.
struct HELPINFO {
    // Filled in by default, since Win32 records of this kind identify their layout by size.
    UINT cbSize = sizeof(HELPINFO);
    int iContextType = HELPINFO_WINDOW;
    int iCtrlId = 0;
    HWND hItemHandle = nullptr;
    DWORD_PTR dwContextId = 0;
    POINT MousePos{0, 0};
};
using LPHELPINFO = HELPINFO*;

inline constexpr UINT ODT_COMBOBOX = 3;
inline constexpr UINT ODT_BUTTON = 4;
// Says why drawing is asked for, whereas the ODS_ bits describe the state to draw; test both with
// a mask, because bits can be combined.
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr UINT ODA_SELECT = 0x0002;
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_FOCUS = 0x0010;
// Set when the item is drawn in the combo box's selection field, not in its list.
inline constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

// hDC is the drawing context itself (a CDC).
struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    // Index of the item in a list or combo box. An empty one is reported as 0xFFFFFFFF, so check
    // it before using it as an index.
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    void* hDC = nullptr;
    RECT rcItem;
    ULONG_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// Sent before drawing: the handler reads the ids and writes itemWidth and itemHeight as its
// answer.
struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    ULONG_PTR itemData = 0;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

struct WINDOWPOS {
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    // SWP_ bits; they tell which of the position, size and order fields count, so read them before
    // relying on x or cx.
    UINT flags = 0;
};

// The record behind WM_CREATE. Height comes before width and y before x, so a positional
// initializer must follow that order.
struct CREATESTRUCTW {
    // The creator's own pointer, handed through unchanged so that the window can pick up its
    // initial data.
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    void* hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCWSTR lpszName = nullptr;
    LPCWSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using CREATESTRUCT = CREATESTRUCTW;
using LPCREATESTRUCT = CREATESTRUCTW*;
