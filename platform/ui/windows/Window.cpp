/*
 * Keeps windows as records in memory and implements the Win32 window calls over them. A class must
 * be registered before CreateWindowExW can build a record from it, link it to its parent and send
 * the creation messages. A handle is the record's address and is looked up in the registry's live
 * set before use. Messages are direct calls to the window's current procedure, with DefWindowProcW
 * as the base behaviour, so a handler can change or destroy the window before the sender goes on.
 * DestroyTree is where records are taken apart and freed.
 */
#include "platform/ui/windows/Window.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <map>
#include <set>

#include "platform/ui/menus/Menu.h"
#include "platform/ui/windows/IconResource.h"
#include "platform/ui/windows/WindowRecord.h"
#include "platform/ui/windows/Wnd.h"

namespace {

// Class names match without regard to case, so each registry key and each lookup goes through
// here: "Button" and "BUTTON" both become "button".
std::wstring Folded(std::wstring name) {
    for (wchar_t& ch : name) ch = static_cast<wchar_t>(std::towlower(ch));
    return name;
}

// The state shared by the functions below. The maps are keyed by folded class name.
struct Registry {
    std::map<std::wstring, platform::ui::ControlFactory> controls;
    std::map<std::wstring, platform::ui::WrapperFactory> wrappers;
    std::map<std::wstring, WNDCLASSW> classes;
    // The names as registered, which windows of the class report whatever case made them.
    std::map<std::wstring, std::wstring> classNames;
    // Decides whether a handle is valid; a record is in here from creation until just before it is
    // deleted.
    std::set<HWND> live;
    // The object waiting for the next window to be created; AttachCreating takes it once.
    CWnd* creationHook = nullptr;
    HWND locked = nullptr;
};

Registry& registry() {
    // Built on first use, so a registration that runs during static initialisation finds it ready.
    static Registry instance;
    return instance;
}

LRESULT ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window->control) return window->control->Handle(window, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

// Compares the handle's address with the set and does not read through it, so a handle to a
// deleted window can be tested.
KestWindow* Live(HWND window) {
    return window != nullptr && registry().live.contains(window) ? window : nullptr;
}

// Takes a window down from the top: it hears WM_DESTROY before its children go and WM_NCDESTROY
// after they are gone. The record must still be live for both messages, or SendMessageW would drop
// them.
void DestroyTree(HWND window) {
    // Set before the first message, so a handler that calls DestroyWindow on this window gets
    // FALSE instead of a second teardown.
    window->destroying = true;
    SendMessageW(window, WM_DESTROY, 0, 0);
    // A copy, because each child erases itself from the parent's list. The live check in the loop
    // covers a child that a sibling's handler has already destroyed.
    const std::vector<HWND> children = window->children;
    for (HWND child : children)
        if (Live(child)) DestroyTree(child);
    SendMessageW(window, WM_NCDESTROY, 0, 0);
    if (window->systemMenu != nullptr) DestroyMenu(window->systemMenu);
    platform::ui::ForgetWindowInput(window);
    if (HWND parent = Live(window->parent)) std::erase(parent->children, window);
    registry().live.erase(window);
    if (registry().locked == window) registry().locked = nullptr;
    delete window;
}

void TellPosition(HWND window, UINT flags) {
    // The size and show messages sent earlier by SetWindowPos may have destroyed the window.
    if (!Live(window)) return;
    WINDOWPOS position;
    position.hwnd = window;
    position.x = window->rect.left;
    position.y = window->rect.top;
    position.cx = window->rect.right - window->rect.left;
    position.cy = window->rect.bottom - window->rect.top;
    position.flags = flags;
    // The structure lives on this stack frame, so a handler may read it only during the call.
    SendMessageW(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

// The buffer size counts the terminator, the result does not: "Hello" into a buffer of 4 stores
// "Hel" and returns 3.
int CopyText(const std::wstring& text, LPWSTR buffer, int bufferSize) {
    if (buffer == nullptr || bufferSize <= 0) return 0;
    const int count = std::min<int>(static_cast<int>(text.size()), bufferSize - 1);
    std::wmemcpy(buffer, text.c_str(), count);
    buffer[count] = 0;
    return count;
}

}  // namespace

namespace platform::ui {

// Registering a name again replaces its factory. A null wrapper leaves an earlier one in place,
// and TemporaryObject uses a plain CWnd if there is none.
bool RegisterControlClass(const std::wstring& className, ControlFactory factory,
                          WrapperFactory wrapper) {
    const std::wstring key = Folded(className);
    registry().controls[key] = factory;
    if (wrapper != nullptr) registry().wrappers[key] = wrapper;
    registry().classNames[key] = className;
    return true;
}

// Also null for a live window of an application class, which has no control state.
ControlState* ControlStateOf(HWND window) { return Live(window) ? window->control.get() : nullptr; }

namespace {
HWND mainWindow = nullptr;
}  // namespace

// The stored handle is checked at each read, so it reads as null once the main window is
// destroyed.
HWND MainWindow() { return Live(mainWindow); }
void SetMainWindow(HWND window) { mainWindow = window; }

CWnd* PermanentObject(HWND window) { return Live(window) ? window->permanent : nullptr; }

void SetPermanentObject(HWND window, CWnd* object) {
    if (Live(window)) window->permanent = object;
}

// Makes the wrapper on the first request and keeps it in the window's record, so later calls
// return the same object. The pointer must not be kept beyond the window's life.
CWnd* TemporaryObject(HWND window) {
    if (!Live(window)) return nullptr;
    if (!window->temporary) {
        const auto wrapper = registry().wrappers.find(Folded(window->className));
        window->temporary =
            wrapper != registry().wrappers.end() ? wrapper->second() : std::make_shared<CWnd>();
        window->temporary->m_hWnd = window;
    }
    return window->temporary.get();
}

void SetCreationHook(CWnd* object) { registry().creationHook = object; }

void AttachCreating(HWND window) {
    CWnd* object = registry().creationHook;
    // Cleared before the object is attached, so windows created from then on, such as children
    // made in WM_CREATE, do not take the same object.
    registry().creationHook = nullptr;
    if (object != nullptr) object->AttachCreated(window);
}

int InvalidationCount(HWND window) { return Live(window) ? window->invalidations : 0; }

bool RedrawEnabled(HWND window) { return Live(window) != nullptr && window->redraw; }

HWND LockedWindow() { return Live(registry().locked); }

}  // namespace platform::ui

// Returns 0 for a name already taken by either a control or an application class.
ATOM RegisterClassW(const WNDCLASSW* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr) return 0;
    const std::wstring key = Folded(windowClass->lpszClassName);
    Registry& all = registry();
    if (all.classes.contains(key) || all.controls.contains(key)) return 0;
    all.classNames[key] = windowClass->lpszClassName;
    WNDCLASSW kept = *windowClass;
    // Points at the registry's own copy, since the caller's string may not last. Map entries stay
    // at their address when others are added.
    kept.lpszClassName = all.classNames[key].c_str();
    all.classes[key] = kept;
    // Counted after the insertion, so the first class gets 0xC001 and the result is not 0.
    return static_cast<ATOM>(0xC000 + all.classes.size());
}

// Looks at top-level windows only; a null argument matches anything. The caption must match
// exactly, the class name in any case. With several matches the set's order decides, not the
// stacking order.
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
    for (HWND window : registry().live) {
        if (window->parent != nullptr || window->destroying) continue;
        if (className != nullptr && Folded(window->className) != Folded(className)) continue;
        if (windowName != nullptr && window->text != windowName) continue;
        return window;
    }
    return nullptr;
}

// Knows application classes only: a control class gives FALSE. A null structure turns the call
// into a test for existence.
BOOL GetClassInfoW(HINSTANCE, LPCWSTR className, WNDCLASSW* windowClass) {
    if (className == nullptr) return FALSE;
    const auto found = registry().classes.find(Folded(className));
    if (found == registry().classes.end()) return FALSE;
    if (windowClass != nullptr) *windowClass = found->second;
    return TRUE;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     void* param) {
    if (className == nullptr) return nullptr;
    Registry& all = registry();
    const std::wstring key = Folded(className);
    const auto control = all.controls.find(key);
    const auto registered = all.classes.find(key);
    if (control == all.controls.end() && registered == all.classes.end()) return nullptr;
    // Refused before the record is allocated, so there is nothing to undo.
    if ((style & WS_CHILD) != 0 && !Live(parent)) return nullptr;

    auto* window = new KestWindow;
    window->className = all.classNames[key];
    window->text = windowName != nullptr ? windowName : L"";
    window->style = style;
    window->exStyle = exStyle;
    window->rect = RECT{x, y, x + width, y + height};
    // For a child, the menu argument carries its id and the position is relative to the parent.
    // For other windows, the parent argument names the owner.
    if ((style & WS_CHILD) != 0) {
        window->parent = parent;
        window->id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(menu));
        // Added at the end, so children start out in creation order, which is also the tab order.
        parent->children.push_back(window);
    } else {
        window->owner = Live(parent);
    }
    if (control != all.controls.end()) {
        window->control = control->second();
        window->classProcedure = ControlProcedure;
    } else {
        window->classProcedure = registered->second.lpfnWndProc != nullptr
                                     ? registered->second.lpfnWndProc
                                     : DefWindowProcW;
    }
    // Kept apart from the class procedure, so SetWindowLongPtrW can replace one window's procedure
    // without touching the class's.
    window->procedure = window->classProcedure;
    // Must come before any message: SendMessageW returns 0 for a window not in the set, which
    // would read as a refused WM_NCCREATE.
    all.live.insert(window);
    // Runs before WM_NCCREATE, so the waiting object is attached by the time the creation messages
    // go out.
    platform::ui::AttachCreating(window);

    CREATESTRUCTW create;
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.cx = width;
    create.cy = height;
    create.x = x;
    create.y = y;
    create.style = static_cast<LONG>(style);
    create.lpszName = window->text.c_str();
    create.lpszClass = window->className.c_str();
    create.dwExStyle = exStyle;
    // A 0 from WM_NCCREATE or a -1 from WM_CREATE cancels the window. DefWindowProcW answers TRUE
    // and 0, so a procedure that passes both on lets creation succeed.
    if (SendMessageW(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) == 0 ||
        SendMessageW(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyTree(window);
        return nullptr;
    }
    // The visible bit is already in the style, so ShowWindow would see no change and send nothing;
    // the message is sent directly.
    if ((style & WS_VISIBLE) != 0) SendMessageW(window, WM_SHOWWINDOW, TRUE, 0);
    return window;
}

BOOL DestroyWindow(HWND window) {
    if (!Live(window) || window->destroying) return FALSE;
    DestroyTree(window);
    return TRUE;
}

BOOL IsWindow(HWND window) { return Live(window) != nullptr; }

// Runs the handler before returning, so a caller that goes on using the window must check that it
// is still live. A 0 can be the handler's answer or mean a dead handle.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Live(window)) return 0;
    return window->procedure(window, message, wParam, lParam);
}

// Runs the given procedure, not the window's current one. A replacement procedure can therefore
// pass messages to the one it replaced without calling itself.
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                        LPARAM lParam) {
    if (procedure == nullptr || !Live(window)) return 0;
    return procedure(window, message, wParam, lParam);
}

// Delivered at once here; TRUE says the window was live and nothing about the handler's answer.
BOOL SendNotifyMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(window)) return FALSE;
    SendMessageW(window, message, wParam, lParam);
    return TRUE;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Live(window)) return 0;
    switch (message) {
        case WM_NCCREATE:
            return TRUE;
        case WM_SETTEXT:
            // A null text clears the caption.
            window->text = lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"";
            return TRUE;
        case WM_GETTEXT:
            return CopyText(window->text, reinterpret_cast<LPWSTR>(lParam),
                            static_cast<int>(wParam));
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(window->text.size());
        case WM_SETREDRAW:
            // Only records the flag; UpdateWindow reads it and sends no WM_PAINT while it is off.
            window->redraw = wParam != 0;
            return 0;
        case WM_SETFONT:
            window->font = reinterpret_cast<HFONT>(wParam);
            // The low word of lParam asks for a redraw along with the new font.
            if (LOWORD(lParam) != 0) ++window->invalidations;
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(window->font);
        case WM_SETICON: {
            // Slot 1 holds the big icon and slot 0 any other kind. The previous icon is handed
            // back to the sender and not destroyed.
            HICON& icon = window->icons[wParam == ICON_BIG ? 1 : 0];
            const HICON previous = icon;
            icon = reinterpret_cast<HICON>(lParam);
            return reinterpret_cast<LRESULT>(previous);
        }
        case WM_GETICON:
            return reinterpret_cast<LRESULT>(window->icons[wParam == ICON_BIG ? 1 : 0]);
        case WM_CLOSE:
            // The record is freed when this returns, so nothing may touch the window afterwards.
            DestroyWindow(window);
            return 0;
        case WM_HELP:
            // Unanswered help goes up to the parent.
            return (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0 &&
                           GetParent(window) != nullptr
                       ? SendMessageW(GetParent(window), message, wParam, lParam)
                       : 0;
        default:
            return 0;
    }
}

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
    if (!Live(window)) return 0;
    switch (index) {
        case GWL_STYLE:
            // The cast to a signed LONG makes a style with the top bit set come back negative;
            // testing bits with a mask still works.
            return static_cast<LONG>(window->style);
        case GWL_EXSTYLE:
            return static_cast<LONG>(window->exStyle);
        case GWL_ID:
            return window->id;
        case GWLP_USERDATA:
            return window->userData;
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(window->procedure);
        default:
            return 0;
    }
}

// Returns the old value, so 0 can mean a failure or a value that was 0. Changing a style here only
// stores the bits: it sends no message and counts no invalidation.
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
    if (!Live(window)) return 0;
    const LONG_PTR previous = GetWindowLongPtrW(window, index);
    switch (index) {
        case GWL_STYLE:
            window->style = static_cast<DWORD>(value);
            break;
        case GWL_EXSTYLE:
            window->exStyle = static_cast<DWORD>(value);
            break;
        case GWL_ID:
            window->id = static_cast<UINT>(value);
            break;
        case GWLP_USERDATA:
            window->userData = value;
            break;
        case GWLP_WNDPROC:
            // Refused because SendMessageW calls the stored procedure without testing it.
            if (value == 0) return 0;
            window->procedure = reinterpret_cast<WNDPROC>(value);
            break;
        default:
            return 0;
    }
    return previous;
}

// Cuts the value to a LONG, so where pointers are wider, user data or procedures holding one need
// the Ptr call.
LONG GetWindowLongW(HWND window, int index) {
    return static_cast<LONG>(GetWindowLongPtrW(window, index));
}

LONG SetWindowLongW(HWND window, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtrW(window, index, value));
}

int GetClassNameW(HWND window, LPWSTR buffer, int bufferSize) {
    return Live(window) ? CopyText(window->className, buffer, bufferSize) : 0;
}

// A window without WS_CHILD answers with its owner, so the result is not always a container.
HWND GetParent(HWND window) {
    if (!Live(window)) return nullptr;
    return (window->style & WS_CHILD) != 0 ? window->parent : window->owner;
}

HWND GetWindow(HWND window, UINT relation) {
    if (!Live(window)) return nullptr;
    // Child and owner are answered before the parent test below, because top-level windows have
    // them too.
    if (relation == GW_CHILD) return window->children.empty() ? nullptr : window->children.front();
    if (relation == GW_OWNER) return (window->style & WS_CHILD) != 0 ? nullptr : window->owner;
    if (window->parent == nullptr) return nullptr;
    const std::vector<HWND>& siblings = window->parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), window);
    // The siblings do not wrap around: among A, B and C, the next after B is C and after C is
    // null.
    if (relation == GW_HWNDNEXT) return at + 1 != siblings.end() ? *(at + 1) : nullptr;
    if (relation == GW_HWNDPREV) return at != siblings.begin() ? *(at - 1) : nullptr;
    if (relation == GW_HWNDFIRST) return siblings.front();
    if (relation == GW_HWNDLAST) return siblings.back();
    return nullptr;
}

// Searches direct children only; if two share an id, the earlier in tab order is returned.
HWND GetDlgItem(HWND dialog, int id) {
    if (!Live(dialog)) return nullptr;
    for (HWND child : dialog->children)
        if (static_cast<int>(child->id) == id) return child;
    return nullptr;
}

int GetDlgCtrlID(HWND window) { return Live(window) ? static_cast<int>(window->id) : 0; }

BOOL IsChild(HWND parent, HWND window) {
    if (!Live(parent) || !Live(window)) return FALSE;
    // Starts at the parent, so a window is not its own child; descendants at any depth count.
    for (HWND up = window->parent; up != nullptr; up = up->parent)
        if (up == parent) return TRUE;
    return FALSE;
}

// Returns whether the window was visible before, not whether the call worked. Asking for the state
// it already has sends no message.
BOOL ShowWindow(HWND window, int command) {
    if (!Live(window)) return FALSE;
    const bool wasVisible = (window->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    if (show != wasVisible) {
        // Sent before the style bit changes, so the handler still sees the old state. It may also
        // destroy the window, hence the check that follows.
        SendMessageW(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (!Live(window)) return FALSE;
        if (show)
            window->style |= WS_VISIBLE;
        else
            window->style &= ~WS_VISIBLE;
        ++window->invalidations;
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
    if (!Live(window)) return FALSE;
    // One hidden ancestor is enough to make the window count as hidden.
    for (HWND up = window; up != nullptr; up = up->parent)
        if ((up->style & WS_VISIBLE) == 0) return FALSE;
    return TRUE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    if (!Live(window)) return FALSE;
    const bool wasDisabled = (window->style & WS_DISABLED) != 0;
    if (enable)
        window->style &= ~WS_DISABLED;
    else
        window->style |= WS_DISABLED;
    // True only on a change: disabled and now enabling gives true == true, enabled and now
    // disabling gives false == false.
    if (wasDisabled == (enable != 0)) SendMessageW(window, WM_ENABLE, enable, 0);
    return wasDisabled ? TRUE : FALSE;
}

// Looks at the window's own style only; a disabled parent does not count, unlike in
// IsWindowVisible.
BOOL IsWindowEnabled(HWND window) {
    return Live(window) && (window->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

// Goes through a message, so a control or a replaced procedure can handle the text itself.
BOOL SetWindowTextW(HWND window, LPCWSTR text) {
    return static_cast<BOOL>(SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextW(HWND window, LPWSTR buffer, int bufferSize) {
    return static_cast<int>(SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(bufferSize),
                                         reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND window) {
    return static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

namespace {

// A window with a sizing frame keeps within the track sizes it gives.
void KeepTrackSize(HWND window, int& width, int& height) {
    if ((window->style & WS_THICKFRAME) == 0) return;
    MINMAXINFO limits;
    // Starting limits for a window that leaves WM_GETMINMAXINFO unanswered; 0x7FFF is 32767.
    limits.ptMaxTrackSize = POINT{0x7FFF, 0x7FFF};
    SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    const auto keep = [](int size, LONG least, LONG most) {
        // std::clamp needs its lower bound not to exceed the upper, so the minimum wins a
        // conflict: with least 200 and most 100, a size of 150 becomes 200.
        return std::clamp(size, static_cast<int>(least), static_cast<int>(std::max(least, most)));
    };
    width = keep(width, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x);
    height = keep(height, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y);
}

}  // namespace

// Sends WM_SIZE even when the size stays the same and sends no WM_WINDOWPOSCHANGED; SetWindowPos
// differs in both.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    if (!Live(window)) return FALSE;
    KeepTrackSize(window, width, height);
    window->rect = RECT{x, y, x + width, y + height};
    if (repaint) ++window->invalidations;
    SendMessageW(window, WM_SIZE, 0,
                 MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
    return TRUE;
}

namespace {

// The order of a parent's children is the tab order: HWND_TOP puts the window first, a
// sibling has it follow that sibling.
void PlaceAmongSiblings(HWND window, HWND insertAfter) {
    HWND parent = window->parent;
    const bool sibling = insertAfter != nullptr && insertAfter != HWND_TOPMOST &&
                         insertAfter != HWND_NOTOPMOST && insertAfter != window &&
                         Live(insertAfter) && insertAfter->parent == parent;
    // A null insertAfter is HWND_TOP and goes on to the front; any other value that is not a live
    // sibling leaves the order alone.
    if (parent == nullptr || (insertAfter != nullptr && !sibling)) return;
    std::vector<HWND>& order = parent->children;
    // Removed before the target is looked up, since erasing shifts positions. Moving A after C in
    // A, B, C leaves B, C and then gives B, C, A.
    order.erase(std::remove(order.begin(), order.end(), window), order.end());
    const auto after =
        sibling ? std::find(order.begin(), order.end(), insertAfter) + 1 : order.begin();
    order.insert(after, window);
}

}  // namespace

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    if (!Live(window)) return FALSE;
    if ((flags & SWP_NOZORDER) == 0) {
        // The topmost values change only the style bit; PlaceAmongSiblings ignores them.
        if (insertAfter == HWND_TOPMOST) window->exStyle |= WS_EX_TOPMOST;
        if (insertAfter == HWND_NOTOPMOST) window->exStyle &= ~WS_EX_TOPMOST;
        PlaceAmongSiblings(window, insertAfter);
    }
    RECT rect = window->rect;
    // Shifts all four edges by the distance to the new corner, so the size survives a move alone.
    if ((flags & SWP_NOMOVE) == 0) OffsetRect(&rect, x - rect.left, y - rect.top);
    if ((flags & SWP_NOSIZE) == 0) {
        KeepTrackSize(window, width, height);
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
    }
    // Compared before the new rectangle is stored, so WM_SIZE goes out only for a real change.
    const bool sized = rect.right - rect.left != window->rect.right - window->rect.left ||
                       rect.bottom - rect.top != window->rect.bottom - window->rect.top;
    // Stored before the messages, so a handler that asks for the client area gets the new size.
    window->rect = rect;
    if (sized)
        SendMessageW(window, WM_SIZE, 0,
                     MAKELPARAM(static_cast<WORD>(rect.right - rect.left),
                                static_cast<WORD>(rect.bottom - rect.top)));
    if ((flags & SWP_SHOWWINDOW) != 0) ShowWindow(window, SW_SHOWNA);
    if ((flags & SWP_HIDEWINDOW) != 0) ShowWindow(window, SW_HIDE);
    // Comes last and also when nothing moved, so the handler sees the final position with the
    // caller's flags.
    TellPosition(window, flags);
    return TRUE;
}

// Adds up the corners of the window and its ancestors, with no allowance for a frame or caption.
// Point 1,2 in a child at 10,20 of a window at 100,50 becomes 111,72.
BOOL ClientToScreen(HWND window, LPPOINT point) {
    if (!Live(window) || point == nullptr) return FALSE;
    for (HWND up = window; up != nullptr; up = up->parent) {
        point->x += up->rect.left;
        point->y += up->rect.top;
    }
    return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point) {
    if (!Live(window) || point == nullptr) return FALSE;
    // Converting the client origin gives the offset to subtract, which relies on a new POINT being
    // zero.
    POINT origin;
    ClientToScreen(window, &origin);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

BOOL GetWindowRect(HWND window, LPRECT rect) {
    if (!Live(window) || rect == nullptr) return FALSE;
    POINT origin;
    ClientToScreen(window, &origin);
    *rect = RECT{origin.x, origin.y, origin.x + window->rect.right - window->rect.left,
                 origin.y + window->rect.bottom - window->rect.top};
    return TRUE;
}

// The client area is as large as the window itself, moved to start at 0,0.
BOOL GetClientRect(HWND window, LPRECT rect) {
    if (!Live(window) || rect == nullptr) return FALSE;
    *rect =
        RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    return TRUE;
}

BOOL LockWindowUpdate(HWND window) {
    HWND& locked = registry().locked;
    if (window == nullptr) {
        locked = nullptr;
        return TRUE;
    }
    // One window can be locked at a time, and even locking the same one again fails. A lock left
    // by a destroyed window does not count.
    if (!Live(window) || Live(locked) != nullptr) return FALSE;
    locked = window;
    return TRUE;
}

// Ignores the area and the erase flag and only raises the count that InvalidationCount reports.
BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
    if (!Live(window)) return FALSE;
    ++window->invalidations;
    return TRUE;
}

// Paints whether or not anything was invalidated, and leaves the count as it is. With redraw off
// it succeeds without painting.
BOOL UpdateWindow(HWND window) {
    if (!Live(window)) return FALSE;
    if (!window->redraw) return TRUE;
    SendMessageW(window, WM_PAINT, 0, 0);
    return TRUE;
}

int GetScrollPos(HWND window, int bar) {
    // The bar is used as an array index, so other values are turned away first.
    return Live(window) != nullptr && (bar == SB_HORZ || bar == SB_VERT) ? window->scrollPos[bar]
                                                                         : 0;
}

int SetScrollPos(HWND window, int bar, int position, BOOL) {
    if (Live(window) == nullptr || (bar != SB_HORZ && bar != SB_VERT)) return 0;
    const int previous = window->scrollPos[bar];
    // Stored as given, with no range check or message; the caller gets the old position.
    window->scrollPos[bar] = position;
    return previous;
}
