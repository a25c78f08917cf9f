/*
 * Gives the Edit, Static and Button window classes their behaviour and wraps each in a thin MFC
 * class. A call such as CEdit::SetSel turns into a window message, which the control's state
 * object answers in Handle, passing what it doesn't treat to DefWindowProcW. Edit text lives in
 * the window itself, while the selection, undo text, limit and flags live in EditState. Typing,
 * pasting and deleting meet in ReplaceSelection, which stores the new text and then tells the
 * parent with EN_CHANGE. Those notifications are sent synchronously, so parent code runs in the
 * middle of a control's handling and must find the state already up to date.
 */
#include "platform/ui/controls/Edit.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/ui/controls/RadioButtons.h"

namespace {

using platform::ui::EditState;

bool Digit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

// Reads the text afresh from the window at each call, as no copy is kept in EditState that could
// fall out of step.
std::wstring TextOf(HWND window) {
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    return text.str();
}

// Adds nothing to the default handling; it is there because a class is registered with a factory
// for its state.
class StaticState : public platform::ui::ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        return DefWindowProcW(window, message, wParam, lParam);
    }
};

// Keeps the pressed flag, the check state and one image. The button's kind isn't stored here but
// read from the window style each time, so a BM_SETSTYLE takes effect at once.
class ButtonState : public platform::ui::ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_LBUTTONDOWN:
                SetFocus(window);
                SetPushed(window, true);
                return 0;
            case WM_LBUTTONUP:
            // BM_CLICK shares the path of a released mouse button, so a click made by the program
            // toggles and notifies just as the user's does.
            case BM_CLICK:
                SetPushed(window, false);
                if (Type(window) == BS_AUTOCHECKBOX)
                    m_check = m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
                // Cycles unchecked, checked, indeterminate and back: 0, 1, 2, 0.
                if (Type(window) == BS_AUTO3STATE) m_check = (m_check + 1) % 3;
                if (Type(window) == BS_AUTORADIOBUTTON) platform::ui::CheckInGroup(window);
                // Sent after the check state has changed, so a parent that calls GetCheck in its
                // BN_CLICKED handler reads the new value. No member is touched after this call.
                SendMessageW(GetParent(window), WM_COMMAND,
                             MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(window)), BN_CLICKED),
                             reinterpret_cast<LPARAM>(window));
                return 0;
            case BM_GETSTATE:
                return (m_pushed ? BST_PUSHED : 0) | (GetFocus() == window ? BST_FOCUS : 0);
            case WM_PAINT:
                // Other kinds leave the switch here and get the default painting.
                if (!OwnerDrawn(window)) break;
                Draw(window, ODA_DRAWENTIRE);
                return 0;
            case WM_GETDLGCODE:
                // The radio flag tells the dialog manager that this button belongs to a group it
                // can move through with the arrow keys.
                return Type(window) == BS_RADIOBUTTON || Type(window) == BS_AUTORADIOBUTTON
                           ? DLGC_BUTTON | DLGC_RADIOBUTTON
                           : DLGC_BUTTON;
            case BM_GETCHECK:
                return m_check;
            case BM_SETCHECK:
                m_check = static_cast<int>(wParam);
                // Values that don't suit the button turn into unchecked: a 2 is kept by a
                // three-state box, but becomes 0 on a two-state one.
                if (m_check != BST_CHECKED && (m_check != BST_INDETERMINATE || !ThreeState(window)))
                    m_check = BST_UNCHECKED;
                return 0;
            case BM_SETSTYLE:
                // Replaces just the low 16 bits, where the BS_ styles are; the window styles in
                // the high word, such as visible or disabled, stay as they were.
                SetWindowLongW(window, GWL_STYLE,
                               static_cast<LONG>((GetWindowLongW(window, GWL_STYLE) & ~0xFFFF) |
                                                 (wParam & 0xFFFF)));
                if (lParam != 0) InvalidateRect(window, nullptr, TRUE);
                return 0;
            // One image, a bitmap or an icon: asked for as the other kind, none.
            case BM_GETIMAGE:
                return wParam == m_imageType ? m_image : 0;
            case BM_SETIMAGE: {
                // There is a single slot for both kinds, so a bitmap set over an icon displaces
                // it, yet the answer is 0 because the old image was of the other kind. A caller
                // that must release the icon has to keep its own handle.
                const LPARAM previous = wParam == m_imageType ? m_image : 0;
                m_image = lParam;
                m_imageType = wParam;
                InvalidateRect(window, nullptr, TRUE);
                return previous;
            }
            default:
                break;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

private:
    // The kinds are numbers within the mask, not separate bits, so they must be compared for
    // equality after masking, never tested with a bitwise and.
    static DWORD Type(HWND window) {
        return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & BS_TYPEMASK;
    }
    static bool OwnerDrawn(HWND window) { return Type(window) == BS_OWNERDRAW; }
    static bool ThreeState(HWND window) {
        return Type(window) == BS_3STATE || Type(window) == BS_AUTO3STATE;
    }

    // An owner-drawn button is drawn again at once when it is pressed or let go.
    void SetPushed(HWND window, bool pushed) {
        // Without a change nothing is drawn, so a BM_CLICK on a button that isn't pressed causes
        // no extra ODA_SELECT drawing.
        if (m_pushed == pushed) return;
        m_pushed = pushed;
        if (OwnerDrawn(window)) Draw(window, ODA_SELECT);
    }

    // Its parent draws it, through WM_DRAWITEM; what was drawn is the window's last paint.
    void Draw(HWND window, UINT action) const {
        // The structure below holds this object's address as its hDC, and both live on the stack.
        // That works because SendMessageW returns only when the parent has finished drawing; the
        // parent must not keep either pointer.
        CPaintDC dc(CWnd::FromHandle(window));
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_BUTTON;
        draw.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
        draw.itemAction = action;
        draw.itemState = (m_pushed ? ODS_SELECTED : 0) | (GetFocus() == window ? ODS_FOCUS : 0) |
                         (IsWindowEnabled(window) ? 0 : ODS_DISABLED);
        draw.hwndItem = window;
        draw.hDC = &dc;
        GetClientRect(window, &draw.rcItem);
        SendMessageW(GetParent(window), WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
    }

    bool m_pushed = false;
    int m_check = BST_UNCHECKED;
    LPARAM m_image = 0;
    WPARAM m_imageType = IMAGE_ICON;
};

// Runs during static initialisation, so the classes are registered without an explicit call. Only
// Edit also hands over a wrapper factory, for CEdit.
const bool registered = [] {
    platform::ui::RegisterControlClass(
        L"Edit", [] { return std::unique_ptr<platform::ui::ControlState>(new EditState); },
        &platform::ui::MakeWrapper<CEdit>);
    platform::ui::RegisterControlClass(
        L"Static", [] { return std::unique_ptr<platform::ui::ControlState>(new StaticState); });
    platform::ui::RegisterControlClass(
        L"Button", [] { return std::unique_ptr<platform::ui::ControlState>(new ButtonState); });
    return true;
}();

}  // namespace

namespace platform::ui {

// Packs the control's id and the code into wParam and the window into lParam, the form WM_COMMAND
// has for control notifications.
void EditState::Notify(HWND window, UINT code) {
    SendMessageW(GetParent(window), WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(window)), static_cast<WORD>(code)),
                 reinterpret_cast<LPARAM>(window));
}

// Puts the text in place of the selection, or at the caret when nothing is selected; an empty
// string deletes. The limit and the undo record apply only to changes by the user. It doesn't look
// at ES_READONLY, so callers acting for the user check that first.
bool EditState::ReplaceSelection(HWND window, const std::wstring& inserted, bool byUser) {
    std::wstring text = TextOf(window);
    const int length = static_cast<int>(text.size());
    // The selection may run backwards, with its start after its end, so the two are put in order
    // and held within the text before they serve as string positions.
    const int start = std::clamp(std::min(selectionStart, selectionEnd), 0, length);
    const int end = std::clamp(std::max(selectionStart, selectionEnd), 0, length);
    std::wstring added = inserted;
    // The selected characters go away and so make room: with a limit of 10, a text of 8 and 3
    // selected, 10 - (8 - 3) leaves 5. Longer input is cut to that.
    const int room = limit - (length - (end - start));
    if (byUser && static_cast<int>(added.size()) > room) {
        if (room <= 0) return false;
        added.resize(static_cast<std::size_t>(room));
    }
    if (byUser) {
        undoText = text;
        canUndo = true;
    }
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), added);
    // Goes straight to the default procedure. Sent as an ordinary WM_SETTEXT it would reach
    // Handle, which clears the selection, the modified flag and the undo text, and would notify a
    // second time.
    DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // The caret ends up behind the inserted text, with nothing selected.
    selectionStart = selectionEnd = start + static_cast<int>(added.size());
    modified = true;
    Notify(window, EN_CHANGE);
    return true;
}

void EditState::Paste(HWND window) {
    if ((GetWindowLongW(window, GWL_STYLE) & ES_READONLY) != 0 || !OpenClipboard(window)) return;
    std::wstring text;
    const bool got = GetClipboardText(text);
    // Closed before the text is replaced, as EN_CHANGE runs parent code that may want the
    // clipboard itself.
    CloseClipboard();
    if (!got) return;
    // A single-line edit takes only the first line: "12\r\n34" pastes as "12". Without a line
    // break the search gives npos and the whole text stays.
    if ((GetWindowLongW(window, GWL_STYLE) & ES_MULTILINE) == 0)
        text = text.substr(0, text.find_first_of(L"\r\n"));
    ReplaceSelection(window, text, true);
}

void EditState::Copy(HWND window) {
    const std::wstring text = TextOf(window);
    const int start = std::min(selectionStart, selectionEnd);
    const int end = std::max(selectionStart, selectionEnd);
    // With nothing selected the clipboard keeps what it has, because this test comes before
    // EmptyClipboard.
    if (start >= end || !OpenClipboard(window)) return;
    EmptyClipboard();
    SetClipboardText(
        text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    CloseClipboard();
}

// Handles both editing commands and printable characters. Ctrl with a letter arrives as the
// letter's place in the alphabet: 1 for A, 3 for C, 22 for V, 24 for X; Backspace is 8.
LRESULT EditState::OnChar(HWND window, wchar_t ch) {
    // Counted before any test, so commands and characters refused by the read-only or digits-only
    // style are included.
    ++charsReceived;
    const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    const bool readOnly = (style & ES_READONLY) != 0;
    switch (ch) {
        case 3:
            Copy(window);
            return 0;
        case 22:
            Paste(window);
            return 0;
        case 24:
            Copy(window);
            // A read-only edit still copies here, but keeps its text.
            if (!readOnly && selectionStart != selectionEnd) ReplaceSelection(window, L"", true);
            return 0;
        case 1:
            selectionStart = 0;
            selectionEnd = static_cast<int>(TextOf(window).size());
            return 0;
        case 8:
            if (readOnly) return 0;
            if (selectionStart == selectionEnd) {
                if (selectionStart == 0) return 0;
                // With no selection, Backspace selects the character before the caret and then
                // deletes it like any selection.
                selectionStart -= 1;
            }
            ReplaceSelection(window, L"", true);
            return 0;
        default:
            break;
    }
    // Drops the remaining control characters, such as Enter and Tab, which would otherwise land in
    // the text.
    if (ch < 32 || readOnly) return 0;
    if ((style & ES_NUMBER) != 0 && !Digit(ch)) return 0;
    ReplaceSelection(window, std::wstring(1, ch), true);
    return 0;
}

// Moves the caret or deletes forward. selectionEnd is the moving caret and selectionStart the
// fixed anchor, which is why the selection can run backwards.
LRESULT EditState::OnKeyDown(HWND window, UINT key) {
    const int length = static_cast<int>(TextOf(window).size());
    // GetKeyState sets the high bit while a key is down, which makes the SHORT negative.
    const bool extend = GetKeyState(VK_SHIFT) < 0;
    int caret = selectionEnd;
    switch (key) {
        case VK_DELETE:
            if ((GetWindowLongW(window, GWL_STYLE) & ES_READONLY) != 0) return 0;
            if (selectionStart == selectionEnd) {
                if (selectionEnd >= length) return 0;
                selectionEnd += 1;
            }
            ReplaceSelection(window, L"", true);
            return 0;
        case VK_LEFT:
            caret = std::max(0, caret - 1);
            break;
        case VK_RIGHT:
            caret = std::min(length, caret + 1);
            break;
        case VK_HOME:
            caret = 0;
            break;
        case VK_END:
            caret = length;
            break;
        default:
            return 0;
    }
    selectionEnd = caret;
    // Without Shift the anchor follows the caret and the selection collapses; with Shift it stays,
    // so from 3 two presses of Left select 1 to 3.
    if (!extend) selectionStart = caret;
    return 0;
}

// Finds the caret position nearest to x by comparing it with the middle of each character. With
// characters 6 pixels wide, x = 8 is past the first middle, 3, but before the second, 9, and gives
// position 1. Beyond the last middle it is the end of the text.
int EditState::CharAt(HWND window, int x) const {
    const std::wstring text = TextOf(window);
    LOGFONTW font;
    // A window without a font of its own yields no LOGFONT, and the system font is measured
    // instead.
    if (GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font,
                   &font) == 0)
        GetObjectW(GetStockObject(SYSTEM_FONT), sizeof font, &font);
    for (std::size_t count = 0; count < text.size(); ++count) {
        const int before = MeasureText(text.substr(0, count), font).cx;
        const int after = MeasureText(text.substr(0, count + 1), font).cx;
        if (x < (before + after) / 2) return static_cast<int>(count);
    }
    return static_cast<int>(text.size());
}

LRESULT EditState::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
            // Text set by the program starts afresh: caret at the front, unmodified, nothing to
            // undo. This happens before EN_CHANGE, which is sent here too, so a parent that sets
            // the text in its EN_CHANGE handler must guard against recursion.
            selectionStart = selectionEnd = 0;
            modified = false;
            canUndo = false;
            undoText.clear();
            Notify(window, EN_CHANGE);
            return result;
        }
        case WM_CHAR:
            return OnChar(window, static_cast<wchar_t>(wParam));
        case WM_KEYDOWN:
            return OnKeyDown(window, static_cast<UINT>(wParam));
        case WM_PASTE:
            Paste(window);
            return 0;
        case WM_COPY:
            Copy(window);
            return 0;
        case WM_CUT:
            Copy(window);
            [[fallthrough]];
        case WM_CLEAR:
            if ((GetWindowLongW(window, GWL_STYLE) & ES_READONLY) == 0 &&
                selectionStart != selectionEnd)
                ReplaceSelection(window, L"", true);
            return 0;
        case WM_SETFOCUS:
            Notify(window, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            Notify(window, EN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
            if (GetFocus() != window) SetFocus(window);
            // Taking the focus notifies the parent and the control that loses it, and their
            // handlers may destroy this window; the selection is then left alone.
            if (IsWindow(window))
                selectionStart = selectionEnd = CharAt(window, GET_X_LPARAM(lParam));
            return 0;
        case WM_GETDLGCODE:
            // Makes the dialog manager leave characters and arrow keys to the edit instead of
            // using them for navigation, and select the text when the user tabs in.
            return DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
        case EM_GETSEL: {
            // Callers get the ends in ascending order, so the direction of a backward selection
            // isn't visible to them.
            const int start = std::min(selectionStart, selectionEnd);
            const int end = std::max(selectionStart, selectionEnd);
            if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
            if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
            // The packed answer has 16 bits for each end: 2 to 5 gives 0x00050002. For longer
            // texts the pointers carry the full values.
            return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
        }
        case EM_SETSEL: {
            const int length = static_cast<int>(TextOf(window).size());
            int start = static_cast<int>(static_cast<std::intptr_t>(wParam));
            int end = static_cast<int>(lParam);
            // A negative start removes the selection and leaves the caret at its lower end.
            if (start < 0) {
                selectionStart = selectionEnd = std::max(0, std::min(selectionStart, selectionEnd));
                return 0;
            }
            // A negative end means the end of the text, so 0 and -1 select everything.
            if (end < 0 || end > length) end = length;
            start = std::min(start, length);
            selectionStart = start;
            selectionEnd = end;
            return 0;
        }
        case EM_SCROLLCARET:
            ++caretScrolls;
            return TRUE;
        case EM_GETMODIFY:
            return modified ? TRUE : FALSE;
        case EM_SETMODIFY:
            modified = wParam != 0;
            return 0;
        case EM_REPLACESEL: {
            // Taken beforehand because the replacement overwrites the text. ReplaceSelection
            // records no undo for a change by the program, so it is done here when wParam asks for
            // it.
            const std::wstring before = TextOf(window);
            if (ReplaceSelection(window, lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"",
                                 false) &&
                wParam != 0) {
                undoText = before;
                canUndo = true;
            }
            return 0;
        }
        case EM_CANUNDO:
            return canUndo ? TRUE : FALSE;
        case EM_UNDO: {
            if (!canUndo) return FALSE;
            // Swaps the two texts and leaves canUndo set, so a second undo brings the undone
            // change back.
            std::wstring restored = std::exchange(undoText, TextOf(window));
            DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(restored.c_str()));
            selectionStart = 0;
            selectionEnd = static_cast<int>(restored.size());
            modified = true;
            Notify(window, EN_CHANGE);
            return TRUE;
        }
        case EM_EMPTYUNDOBUFFER:
            canUndo = false;
            undoText.clear();
            return 0;
        case EM_SETLIMITTEXT:
            // Zero lifts the limit to the largest value used here. Text already longer isn't
            // shortened, as the limit is consulted only for input by the user.
            limit = wParam == 0 ? 0x7FFFFFFE : static_cast<int>(wParam);
            return 0;
        case EM_GETLIMITTEXT:
            return limit;
        case EM_SETCUEBANNER:
            cueBanner = lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"";
            return TRUE;
        case EM_GETCUEBANNER: {
            auto* buffer = reinterpret_cast<wchar_t*>(wParam);
            const auto room = static_cast<std::size_t>(lParam);
            if (buffer == nullptr || room == 0) return FALSE;
            // One place is kept for the terminator: a room of 5 takes 4 characters of a longer
            // text.
            const std::size_t copied = std::min(cueBanner.size(), room - 1);
            cueBanner.copy(buffer, copied);
            buffer[copied] = L'\0';
            return TRUE;
        }
        case EM_SETREADONLY: {
            const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
            // The style bit is the only record of the read-only state; typing, pasting, cutting
            // and clearing read it from there each time.
            SetWindowLongW(
                window, GWL_STYLE,
                static_cast<LONG>(wParam != 0 ? style | ES_READONLY : style & ~ES_READONLY));
            return TRUE;
        }
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace platform::ui

IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(L"EDIT", nullptr, style, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL noScroll) {
    // Widening through intptr_t keeps the sign, so -1 is still -1 when Handle narrows it back to
    // int.
    SendMessage(EM_SETSEL, static_cast<WPARAM>(static_cast<std::intptr_t>(start)), end);
    if (!noScroll) SendMessage(EM_SCROLLCARET);
}

// Takes the packed form that GetSel returns. The halves are read as signed, so a high word of
// 0xFFFF becomes -1, the end of the text; positions above 32767 need the other overload.
void CEdit::SetSel(DWORD selection, BOOL noScroll) {
    SetSel(static_cast<SHORT>(LOWORD(selection)), static_cast<SHORT>(HIWORD(selection)), noScroll);
}

void CEdit::GetSel(int& start, int& end) const {
    DWORD first = 0;
    DWORD last = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    start = static_cast<int>(first);
    end = static_cast<int>(last);
}

DWORD CEdit::GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
void CEdit::ReplaceSel(LPCWSTR text, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
}
BOOL CEdit::CanUndo() const { return static_cast<BOOL>(SendMessage(EM_CANUNDO)); }
BOOL CEdit::Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
void CEdit::EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
BOOL CEdit::GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
void CEdit::SetModify(BOOL modified) { SendMessage(EM_SETMODIFY, modified); }
void CEdit::SetLimitText(UINT limit) { SendMessage(EM_SETLIMITTEXT, limit); }
// EM_LIMITTEXT and EM_SETLIMITTEXT are the same message, so this does what SetLimitText does; its
// default of 0 lifts the limit.
void CEdit::LimitText(int limit) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(limit)); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
BOOL CEdit::SetCueBanner(LPCWSTR text) {
    return static_cast<BOOL>(SendMessage(EM_SETCUEBANNER, 0, reinterpret_cast<LPARAM>(text)));
}
CString CEdit::GetCueBanner() const {
    // Holds up to 255 characters and the terminator; a longer cue text comes back cut.
    wchar_t text[256] = {};
    SendMessage(EM_GETCUEBANNER, reinterpret_cast<WPARAM>(text), std::size(text));
    return CString(text);
}
BOOL CEdit::SetReadOnly(BOOL readOnly) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly));
}
void CEdit::Copy() { SendMessage(WM_COPY); }
void CEdit::Cut() { SendMessage(WM_CUT); }
void CEdit::Paste() { SendMessage(WM_PASTE); }
void CEdit::Clear() { SendMessage(WM_CLEAR); }

BOOL CStatic::Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(L"STATIC", text, style, rect, parent, id);
}

BOOL CButton::Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(L"BUTTON", text, style, rect, parent, id);
}

UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }

// Draws nothing by default; a class for an owner-drawn button overrides it.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

// The last step of owner drawing: the button's state sends WM_DRAWITEM to the parent, which passes
// it back to this object. The item is valid only during the call, and TRUE marks the message as
// handled.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, result);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
}

int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }

void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }

void CButton::SetButtonStyle(UINT style, BOOL redraw) { SendMessage(BM_SETSTYLE, style, redraw); }

// The same low 16 bits that SetButtonStyle replaces.
UINT CButton::GetButtonStyle() const { return static_cast<UINT>(GetStyle() & 0xFFFF); }

HICON CButton::SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(
        SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
}

HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(
        SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}

// Null also when the button currently holds an icon, since its one image is then of the other
// kind; GetIcon works the same way round.
HBITMAP CButton::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP));
}

HICON CButton::GetIcon() const {
    return reinterpret_cast<HICON>(SendMessage(BM_GETIMAGE, IMAGE_ICON));
}
