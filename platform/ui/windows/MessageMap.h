/*
 * Builds static tables that tie window messages to member functions, through macros written in the
 * class and in its source file. DECLARE_MESSAGE_MAP declares two accessors; BEGIN_MESSAGE_MAP
 * opens their definitions and an entry array, the ON_ macros add rows, and END_MESSAGE_MAP closes
 * the array and links it to the base class's map. Nearly all rows go through KEST_MSG_ENTRY, which
 * wraps a handler call in a small function that unpacks wParam and lParam. That function's BOOL
 * says whether the message was handled, while the value for the sender travels separately through
 * result.
 */
#pragma once
// MFC message maps: a class lists the messages, commands and notifications it handles;
// a message not found in a class's map is looked up in its base class's map.

#include "platform/ui/windows/Messages.h"

// A forward declaration is enough here, since the macros use CWnd's members only where they are
// expanded; that place needs the full definitions of CWnd and of the class that owns the map.
class CWnd;

// One row of a map. A row with a null pfn ends the array, so a real entry must always have a
// function.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // the message; WM_COMMAND and WM_NOTIFY entries also match code and id
    // Notification code for WM_COMMAND and WM_NOTIFY rows, 0 in plain message rows. Codes written
    // as negative ints are stored as their UINT value, so -2 becomes 0xFFFFFFFE.
    UINT nCode;
    // First id of the range the row covers; plain message rows and reflected ones leave both ends
    // at 0.
    UINT nID;
    // Last id, itself included: a row for a single id sets both ends to that id.
    UINT nLastID;
    // Runs the handler; FALSE when it leaves the message unhandled.
    BOOL (*pfn)(CWnd* window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result);
};

// Links one class's rows to those of its base class, forming the chain that lookup climbs.
struct AFX_MSGMAP {
    // A function instead of a pointer to the map, because the base map is a local static that
    // comes into being when its accessor is called. Taking the address needs no order of
    // initialization between source files.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    // Carries no length; a reader walks it until the row whose pfn is null.
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The static accessor lets a derived class name its base's map without an object, while the
// virtual one gives the map of the object's real class, where lookup has to start. The macro
// leaves the access level at protected, so members declared after it are protected until another
// specifier appears.
#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

// Leaves a function body and an array initializer open, so it must be followed by rows and
// END_MESSAGE_MAP, at namespace scope. The two aliases give later macros fixed names for the
// classes. Because the rows sit inside a member function, their lambdas may call private and
// protected handlers of theClass.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
        using ThisClass = theClass;                                                   \
        using TheBaseClass = baseClass;                                               \
        static const AFX_MSGMAP_ENTRY entries[] = {
// The null row both ends the walk and keeps the array from being empty when a class lists no
// handlers. The array and the map are static, so the returned pointer stays valid for the rest of
// the program.
#define END_MESSAGE_MAP()                                                      \
    { 0, 0, 0, 0, nullptr }                                                    \
    }                                                                          \
    ;                                                                          \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                               \
    }

// The lambda captures nothing, which is what lets it convert to the plain function pointer in pfn;
// it can use its parameters and ThisClass alone. The cast to ThisClass is unchecked, so a row may
// be run only for a window of that class. The body must return on its own, and a comma in it must
// be inside parentheses or the preprocessor splits the argument. Each row ends with its own comma,
// so rows are listed without separators.
#define KEST_MSG_ENTRY(message, code, first, last, body)                                  \
    {message, static_cast<UINT>(code), static_cast<UINT>(first), static_cast<UINT>(last), \
     [](CWnd* window, [[maybe_unused]] UINT id, [[maybe_unused]] WPARAM wParam,           \
        [[maybe_unused]] LPARAM lParam, [[maybe_unused]] LRESULT* result) -> BOOL {       \
         [[maybe_unused]] auto* self = static_cast<ThisClass*>(window);                   \
         body;                                                                            \
     }},

// Expands to three arguments: key or character, repeat count and flags. For Alt+A from PressKey,
// lParam 0x201E0001 splits into count 1 and flags 0x201E, the scan code with the Alt bit.
#define KEST_KEY_ARGS static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)
// Expands to two arguments. The coordinates are read as signed 16-bit values, so 0xFFFD becomes
// -3; this matters during capture, when the pointer may be left of or above the window.
#define KEST_MOUSE_ARGS \
    static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))

// Like the other rows that end in return TRUE, this counts the message as handled whatever the
// handler did, so lookup has no reason to go on to the base map. To get default behaviour the
// handler must call its base version itself.
#define ON_WM_CHAR() KEST_MSG_ENTRY(WM_CHAR, 0, 0, 0, self->OnChar(KEST_KEY_ARGS); return TRUE)
#define ON_WM_KEYDOWN() \
    KEST_MSG_ENTRY(WM_KEYDOWN, 0, 0, 0, self->OnKeyDown(KEST_KEY_ARGS); return TRUE)
#define ON_WM_SYSKEYDOWN() \
    KEST_MSG_ENTRY(WM_SYSKEYDOWN, 0, 0, 0, self->OnSysKeyDown(KEST_KEY_ARGS); return TRUE)
// wParam is the window that loses the focus.
#define ON_WM_SETFOCUS()                                                               \
    KEST_MSG_ENTRY(WM_SETFOCUS, 0, 0, 0,                                               \
                   self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); \
                   return TRUE)
// Here wParam is the window that receives the focus.
#define ON_WM_KILLFOCUS()                                                               \
    KEST_MSG_ENTRY(WM_KILLFOCUS, 0, 0, 0,                                               \
                   self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); \
                   return TRUE)
#define ON_WM_LBUTTONDOWN() \
    KEST_MSG_ENTRY(WM_LBUTTONDOWN, 0, 0, 0, self->OnLButtonDown(KEST_MOUSE_ARGS); return TRUE)
#define ON_WM_LBUTTONUP() \
    KEST_MSG_ENTRY(WM_LBUTTONUP, 0, 0, 0, self->OnLButtonUp(KEST_MOUSE_ARGS); return TRUE)
#define ON_WM_MOUSEMOVE() \
    KEST_MSG_ENTRY(WM_MOUSEMOVE, 0, 0, 0, self->OnMouseMove(KEST_MOUSE_ARGS); return TRUE)
#define ON_WM_MBUTTONDOWN() \
    KEST_MSG_ENTRY(WM_MBUTTONDOWN, 0, 0, 0, self->OnMButtonDown(KEST_MOUSE_ARGS); return TRUE)
#define ON_WM_MBUTTONUP() \
    KEST_MSG_ENTRY(WM_MBUTTONUP, 0, 0, 0, self->OnMButtonUp(KEST_MOUSE_ARGS); return TRUE)
// Width and height are taken as unsigned words, since a client size is never negative.
#define ON_WM_SIZE()                                                                        \
    KEST_MSG_ENTRY(WM_SIZE, 0, 0, 0,                                                        \
                   self->OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); \
                   return TRUE)
// The handler's order differs from the packing: state, then the other window from lParam, then the
// minimized flag from the high word of wParam.
#define ON_WM_ACTIVATE()                                                                   \
    KEST_MSG_ENTRY(                                                                        \
        WM_ACTIVATE, 0, 0, 0,                                                              \
        self->OnActivate(LOWORD(wParam), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), \
                         HIWORD(wParam) != 0);                                             \
        return TRUE)
// The point is in screen coordinates, unlike that of client mouse messages, and the answer is a
// hit code such as HTCLIENT, so it has to reach the sender through result.
#define ON_WM_NCHITTEST()                                                                \
    KEST_MSG_ENTRY(                                                                      \
        WM_NCHITTEST, 0, 0, 0,                                                           \
        *result = self->OnNcHitTest(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); \
        return TRUE)
#define ON_WM_LBUTTONDBLCLK() \
    KEST_MSG_ENTRY(WM_LBUTTONDBLCLK, 0, 0, 0, self->OnLButtonDblClk(KEST_MOUSE_ARGS); return TRUE)
// Scroll code, thumb position, and the scroll bar control. The position comes from one word, so it
// cannot exceed 65535; longer ranges need another way to get it.
#define KEST_SCROLL_ARGS \
    LOWORD(wParam), HIWORD(wParam), CWnd::FromHandle(reinterpret_cast<HWND>(lParam))
#define ON_WM_HSCROLL() \
    KEST_MSG_ENTRY(WM_HSCROLL, 0, 0, 0, self->OnHScroll(KEST_SCROLL_ARGS); return TRUE)
#define ON_WM_VSCROLL() \
    KEST_MSG_ENTRY(WM_VSCROLL, 0, 0, 0, self->OnVScroll(KEST_SCROLL_ARGS); return TRUE)
// HIWORD is unsigned, so the cast to short restores the direction: 0xFF88 becomes -120, one notch
// towards the user.
#define ON_WM_MOUSEWHEEL()                                                                \
    KEST_MSG_ENTRY(                                                                       \
        WM_MOUSEWHEEL, 0, 0, 0,                                                           \
        *result = self->OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)),  \
                                     CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); \
        return TRUE)
// The point is in screen coordinates. By Win32 convention a menu asked for from the keyboard has
// lParam -1, which reads here as the point (-1, -1).
#define ON_WM_CONTEXTMENU()                                                                 \
    KEST_MSG_ENTRY(WM_CONTEXTMENU, 0, 0, 0,                                                 \
                   self->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)),    \
                                       CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); \
                   return TRUE)
// The handler answers by changing the record in place, so nothing is written to result.
#define ON_WM_GETMINMAXINFO()                                                    \
    KEST_MSG_ENTRY(WM_GETMINMAXINFO, 0, 0, 0,                                    \
                   self->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); \
                   return TRUE)
#define ON_WM_HELPINFO()                                                            \
    KEST_MSG_ENTRY(WM_HELP, 0, 0, 0,                                                \
                   *result = self->OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam)); \
                   return TRUE)
// One row serves all of a window's timers; the handler must tell them apart by the id.
#define ON_WM_TIMER() \
    KEST_MSG_ENTRY(WM_TIMER, 0, 0, 0, self->OnTimer(static_cast<UINT_PTR>(wParam)); return TRUE)
#define ON_WM_SYSCOMMAND()                                                                        \
    KEST_MSG_ENTRY(WM_SYSCOMMAND, 0, 0, 0, self->OnSysCommand(static_cast<UINT>(wParam), lParam); \
                   return TRUE)
#define ON_WM_QUERYDRAGICON()                                                    \
    KEST_MSG_ENTRY(WM_QUERYDRAGICON, 0, 0, 0,                                    \
                   *result = reinterpret_cast<LRESULT>(self->OnQueryDragIcon()); \
                   return TRUE)
#define ON_WM_RBUTTONDOWN() \
    KEST_MSG_ENTRY(WM_RBUTTONDOWN, 0, 0, 0, self->OnRButtonDown(KEST_MOUSE_ARGS); return TRUE)
// Shares the client mouse arguments, but the first one is a hit code instead of button flags and
// the point is in screen coordinates.
#define ON_WM_NCLBUTTONDOWN() \
    KEST_MSG_ENTRY(WM_NCLBUTTONDOWN, 0, 0, 0, self->OnNcLButtonDown(KEST_MOUSE_ARGS); return TRUE)
#define ON_WM_SHOWWINDOW()                                                                   \
    KEST_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0,                                                   \
                   self->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); \
                   return TRUE)
// The handler's int goes back to the sender; by Win32 convention -1 refuses the window and 0 lets
// creation go on.
#define ON_WM_CREATE()                                                                 \
    KEST_MSG_ENTRY(WM_CREATE, 0, 0, 0,                                                 \
                   *result = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); \
                   return TRUE)
#define ON_WM_DESTROY() KEST_MSG_ENTRY(WM_DESTROY, 0, 0, 0, self->OnDestroy(); return TRUE)
#define ON_WM_GETDLGCODE() \
    KEST_MSG_ENTRY(WM_GETDLGCODE, 0, 0, 0, *result = self->OnGetDlgCode(); return TRUE)
// The device context of WM_ERASEBKGND is the CDC itself.
#define ON_WM_ERASEBKGND()                                                       \
    KEST_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0,                                       \
                   *result = self->OnEraseBkgnd(reinterpret_cast<CDC*>(wParam)); \
                   return TRUE)
#define ON_WM_WINDOWPOSCHANGED()                                                   \
    KEST_MSG_ENTRY(WM_WINDOWPOSCHANGED, 0, 0, 0,                                   \
                   self->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); \
                   return TRUE)
#define ON_WM_PAINT() KEST_MSG_ENTRY(WM_PAINT, 0, 0, 0, self->OnPaint(); return TRUE)
#define ON_WM_ENABLE() \
    KEST_MSG_ENTRY(WM_ENABLE, 0, 0, 0, self->OnEnable(static_cast<BOOL>(wParam)); return TRUE)
#define ON_WM_DROPFILES()                                                                         \
    KEST_MSG_ENTRY(WM_DROPFILES, 0, 0, 0, self->OnDropFiles(reinterpret_cast<KestDrop*>(wParam)); \
                   return TRUE)
// For messages without a macro of their own: the handler gets both parameters raw and its return
// value becomes the result.
#define ON_MESSAGE(message, handler) \
    KEST_MSG_ENTRY(message, 0, 0, 0, *result = self->handler(wParam, lParam); return TRUE)

// Code 0 is also the value of BN_CLICKED, so this row and ON_BN_CLICKED with the same id match the
// same command.
#define ON_COMMAND(id, handler) KEST_MSG_ENTRY(WM_COMMAND, 0, id, id, self->handler(); return TRUE)
#define ON_CONTROL(code, id, handler) \
    KEST_MSG_ENTRY(WM_COMMAND, code, id, id, self->handler(); return TRUE)
// The handler receives the id, as it is shared by the whole range.
#define ON_CONTROL_RANGE(code, first, last, handler) \
    KEST_MSG_ENTRY(WM_COMMAND, code, first, last, self->handler(id); return TRUE)
// Belongs in the control's own map, so no id is needed. The message number is 0xBC00 + 0x0111 =
// 0xBD11, which keeps it apart from commands that reach the control from its children.
#define ON_CONTROL_REFLECT(code, handler) \
    KEST_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, self->handler(); return TRUE)
// With the handler's answer: true keeps the notice from the parent.
#define ON_CONTROL_REFLECT_EX(code, handler) \
    KEST_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, return self->handler())
// The handler gets the record and writes its answer through result itself; the row reports the
// notice as handled in either case.
#define ON_NOTIFY(code, id, handler)                                        \
    KEST_MSG_ENTRY(WM_NOTIFY, code, id, id,                                 \
                   self->handler(reinterpret_cast<NMHDR*>(lParam), result); \
                   return TRUE)
#define ON_NOTIFY_RANGE(code, first, last, handler)                             \
    KEST_MSG_ENTRY(WM_NOTIFY, code, first, last,                                \
                   self->handler(id, reinterpret_cast<NMHDR*>(lParam), result); \
                   return TRUE)
// The handler's own return value decides: FALSE leaves the notice unhandled, even if result was
// written.
#define ON_NOTIFY_EX(code, id, handler)     \
    KEST_MSG_ENTRY(WM_NOTIFY, code, id, id, \
                   return self->handler(id, reinterpret_cast<NMHDR*>(lParam), result))
#define ON_NOTIFY_EX_RANGE(code, first, last, handler) \
    KEST_MSG_ENTRY(WM_NOTIFY, code, first, last,       \
                   return self->handler(id, reinterpret_cast<NMHDR*>(lParam), result))
// Listens for 0xBC00 + 0x004E = 0xBC4E in the control's own map.
#define ON_NOTIFY_REFLECT(code, handler)                                    \
    KEST_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0,                 \
                   self->handler(reinterpret_cast<NMHDR*>(lParam), result); \
                   return TRUE)
#define ON_NOTIFY_REFLECT_EX(code, handler)                 \
    KEST_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, \
                   return self->handler(reinterpret_cast<NMHDR*>(lParam), result))

// Control codes arrive in the high word of WM_COMMAND's wParam, beside the control id in the low
// word.
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE = 0x0300;
inline constexpr UINT EN_UPDATE = 0x0400;
#define ON_BN_CLICKED(id, handler) ON_CONTROL(BN_CLICKED, id, handler)
#define ON_EN_KILLFOCUS(id, handler) ON_CONTROL(EN_KILLFOCUS, id, handler)
#define ON_EN_CHANGE(id, handler) ON_CONTROL(EN_CHANGE, id, handler)
