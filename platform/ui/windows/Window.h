#pragma once
// Headless windows: a tree of records with classes, styles, ids, texts and rectangles,
// each answering messages through its window procedure. Nothing is painted; what a
// window would show is what it stores.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/windows/Messages.h"
#include "platform/ui/windows/Styles.h"
#include "platform/ui/windows/WinTypes.h"

struct KestMenu;
using HMENU = KestMenu*;

struct WNDCLASSW {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    LPCWSTR lpszMenuName = nullptr;
    LPCWSTR lpszClassName = nullptr;
};

// Registering a name again fails (0), as Win32 does.
ATOM RegisterClassW(const WNDCLASSW* windowClass);
BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR className, WNDCLASSW* windowClass);

// A child takes its id from `menu` (the Win32 convention). Unknown classes fail (null).
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     void* param);
BOOL DestroyWindow(HWND window);
// A top-level window of that class (any, when null; compared without regard to case) and
// title (any, when null); null when there is none.
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName);
BOOL IsWindow(HWND window);

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The window's own thread is the only one: the message is handled before the call returns.
BOOL SendNotifyMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
#define SendMessage SendMessageW
#define DefWindowProc DefWindowProcW

LONG_PTR GetWindowLongPtrW(HWND window, int index);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
LONG GetWindowLongW(HWND window, int index);
LONG SetWindowLongW(HWND window, int index, LONG value);
int GetClassNameW(HWND window, LPWSTR buffer, int bufferSize);

HWND GetParent(HWND window);
HWND GetWindow(HWND window, UINT relation);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
BOOL IsChild(HWND parent, HWND window);

BOOL ShowWindow(HWND window, int command);
// Visible when the window and all its ancestors carry WS_VISIBLE.
BOOL IsWindowVisible(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);

BOOL SetWindowTextW(HWND window, LPCWSTR text);
int GetWindowTextW(HWND window, LPWSTR buffer, int bufferSize);
int GetWindowTextLengthW(HWND window);

// Where SetWindowPos puts a window in the order: above every window that is not top-most,
// or back among them.
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1));
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(static_cast<std::intptr_t>(-2));

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL ClientToScreen(HWND window, LPPOINT point);
BOOL ScreenToClient(HWND window, LPPOINT point);
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
// Paints the window now (a WM_PAINT sent to it).
BOOL UpdateWindow(HWND window);
// The position of a window's scroll bar (SB_HORZ, SB_VERT); the window that scrolls sets it.
int GetScrollPos(HWND window, int bar);
int SetScrollPos(HWND window, int bar, int position, BOOL redraw);
// One window at a time; null unlocks.
BOOL LockWindowUpdate(HWND window);

class CWnd;

namespace platform::ui {

// The state and default behaviour of a built-in control class.
class ControlState {
public:
    virtual ~ControlState() = default;
    // Messages the class does not handle go on to DefWindowProcW.
    virtual LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

using ControlFactory = std::unique_ptr<ControlState> (*)();
using WrapperFactory = std::shared_ptr<CWnd> (*)();

// Makes `className` (any case) a built-in class whose windows each get a state. `wrapper`
// makes the temporary object of a window without one, so that the usual cast of
// GetDlgItem's result to the control's class holds a real object of that class.
bool RegisterControlClass(const std::wstring& className, ControlFactory factory,
                          WrapperFactory wrapper = nullptr);

template <class Wrapper>
std::shared_ptr<CWnd> MakeWrapper() {
    return std::make_shared<Wrapper>();
}

// The state of a window of a built-in class, or null.
ControlState* ControlStateOf(HWND window);
template <class State>
State* StateOf(HWND window) {
    return dynamic_cast<State*>(ControlStateOf(window));
}

// The MFC object attached to a window (its permanent object), or null.
CWnd* PermanentObject(HWND window);
void SetPermanentObject(HWND window, CWnd* object);
// A plain wrapper that lives as long as the window, for windows without an object.
CWnd* TemporaryObject(HWND window);

// The object the next CreateWindowExW attaches before the window's first message.
void SetCreationHook(CWnd* object);
// Called with every new window before its first message (the MFC creation hook).
void AttachCreating(HWND window);

// The program's main window (the CAD program's frame), or null while there is none.
HWND MainWindow();
void SetMainWindow(HWND window);

// How many times the window was invalidated (tests read what would be repainted).
int InvalidationCount(HWND window);
// Whether the window may be painted (WM_SETREDRAW).
bool RedrawEnabled(HWND window);
// The window whose updates are locked, or null.
HWND LockedWindow();

}  // namespace platform::ui
