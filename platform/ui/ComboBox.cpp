/*
 * Implements the combo box in two halves joined by window messages. ComboState holds the items and
 * the selection and answers the CB_ messages, the focus and the keyboard; CComboBox keeps no state
 * here and turns each call into one of those messages. Changes made by the keyboard are reported
 * to the parent, while those made through messages are not.
 */
#include "platform/ui/ComboBox.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// With `prefix`, asks whether `a` begins with `b`, so the order of arguments matters: "Layer 1"
// and "lay" match as a prefix but not exactly.
bool SameNoCase(const std::wstring& a, const std::wstring& b, bool prefix) {
    if (prefix ? a.size() < b.size() : a.size() != b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (KestToLower(a[i]) != KestToLower(b[i])) return false;
    return true;
}

// Keeps m_selected at -1 or at the index of an existing item; each case that changes the list
// restores this.
class ComboState : public platform::ui::ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        // Indexes travel in the unsigned wParam; the casts bring a -1 back as -1.
        const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
        switch (message) {
            case CB_ADDSTRING:
                m_items.push_back({Text(lParam), 0});
                return static_cast<LRESULT>(m_items.size()) - 1;
            case CB_INSERTSTRING: {
                // A negative index or one past the end appends: with 3 items, 7 becomes 3.
                const int at = index < 0 || index > Count() ? Count() : index;
                m_items.insert(m_items.begin() + at, {Text(lParam), 0});
                // The selection follows its item, so the window text needs no change.
                if (m_selected >= at) ++m_selected;
                return at;
            }
            case CB_DELETESTRING:
                if (!Valid(index)) return CB_ERR;
                m_items.erase(m_items.begin() + index);
                // Removing the selected item clears the selection, and the next test then fails on
                // -1. Otherwise a later selection moves down: with 3 selected, deleting 1 leaves
                // 2.
                if (m_selected == index) Select(window, -1);
                if (m_selected > index) --m_selected;
                return Count();
            case CB_RESETCONTENT:
                m_items.clear();
                Select(window, -1);
                return 0;
            case CB_GETCOUNT:
                return Count();
            case CB_GETCURSEL:
                return m_selected;
            case CB_SETCURSEL:
                // An invalid index clears the selection and returns CB_ERR, so a deliberate -1
                // returns CB_ERR as well.
                Select(window, Valid(index) ? index : -1);
                return Valid(index) ? index : CB_ERR;
            case CB_GETLBTEXTLEN:
                return Valid(index) ? static_cast<LRESULT>(
                                          m_items[static_cast<std::size_t>(index)].text.size())
                                    : CB_ERR;
            case CB_GETLBTEXT: {
                if (!Valid(index) || lParam == 0) return CB_ERR;
                const std::wstring& text = m_items[static_cast<std::size_t>(index)].text;
                // Copies the terminator too, so the caller's buffer must hold one character more
                // than CB_GETLBTEXTLEN returns.
                std::wmemcpy(reinterpret_cast<LPWSTR>(lParam), text.c_str(), text.size() + 1);
                return static_cast<LRESULT>(text.size());
            }
            case CB_FINDSTRING:
            case CB_FINDSTRINGEXACT:
                return Find(index, Text(lParam), message == CB_FINDSTRING);
            case CB_SETITEMDATA:
                if (!Valid(index)) return CB_ERR;
                m_items[static_cast<std::size_t>(index)].data = lParam;
                return TRUE;
            case CB_GETITEMDATA:
                return Valid(index) ? m_items[static_cast<std::size_t>(index)].data : CB_ERR;
            case WM_SETFOCUS:
                Notify(window, CBN_SETFOCUS);
                return 0;
            case WM_KILLFOCUS:
                Notify(window, CBN_KILLFOCUS);
                return 0;
            case WM_LBUTTONDOWN:
                SetFocus(window);
                return 0;
            case WM_KEYDOWN:
                if ((wParam == VK_DOWN || wParam == VK_UP) && Count() > 0) {
                    // With nothing selected, either key picks item 0. At an end the clamp gives
                    // the same index, and the parent is not told.
                    const int next =
                        std::clamp(m_selected + (wParam == VK_DOWN ? 1 : -1), 0, Count() - 1);
                    if (next != m_selected) {
                        // The selection is changed before the parent is told, so a handler that
                        // asks for it gets the new one.
                        Select(window, next);
                        Notify(window, CBN_SELCHANGE);
                    }
                }
                return 0;
            case WM_CHAR: {
                // Searches from the item after the selection, so repeating a letter cycles: in
                // Ant, Bee, Bat with Bee selected, "b" goes to Bat, then back to Bee. Codes below
                // 32 are control characters and are ignored.
                const LRESULT found =
                    wParam >= 32
                        ? Find(m_selected, std::wstring(1, static_cast<wchar_t>(wParam)), true)
                        : CB_ERR;
                if (found != CB_ERR && found != m_selected) {
                    Select(window, static_cast<int>(found));
                    Notify(window, CBN_SELCHANGE);
                }
                return 0;
            }
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

private:
    struct Item {
        std::wstring text;
        LPARAM data = 0;
    };

    // A null pointer counts as empty text.
    static std::wstring Text(LPARAM text) {
        return text != 0 ? reinterpret_cast<LPCWSTR>(text) : L"";
    }
    int Count() const { return static_cast<int>(m_items.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    // Visits each item once, ending on `start` itself. With 3 items, -1 begins at (-1+1+3)%3 = 0,
    // and 2 wraps to (2+1+3)%3 = 0. An empty list skips the loop, so nothing is divided by zero.
    LRESULT Find(int start, const std::wstring& text, bool prefix) const {
        for (int step = 1; step <= Count(); ++step) {
            const int index = ((start < 0 ? -1 : start) + step + Count()) % Count();
            if (SameNoCase(m_items[static_cast<std::size_t>(index)].text, text, prefix))
                return index;
        }
        return CB_ERR;
    }

    // Copies the item's text into the window's own text, or clears it for -1. It tells the parent
    // nothing; callers acting for the user follow it with Notify.
    void Select(HWND window, int index) {
        m_selected = index;
        const std::wstring text =
            Valid(index) ? m_items[static_cast<std::size_t>(index)].text : L"";
        DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }

    // Sends WM_COMMAND with the control's id in the low word, the code in the high word and the
    // window in lParam. The parent handles it before this returns.
    void Notify(HWND window, UINT code) {
        SendMessageW(GetParent(window), WM_COMMAND,
                     MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(window)), static_cast<WORD>(code)),
                     reinterpret_cast<LPARAM>(window));
    }

    std::vector<Item> m_items;
    int m_selected = -1;
};

// The variable exists so that its initializer registers the class during static initialization;
// the factory makes a new state at each call.
const bool registered = platform::ui::RegisterControlClass(
    L"ComboBox", [] { return std::unique_ptr<platform::ui::ControlState>(new ComboState); });

}  // namespace

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(L"COMBOBOX", nullptr, style, rect, parent, id);
}

// Returns the new item's index; items keep the order of insertion and are not sorted.
int CComboBox::AddString(LPCWSTR text) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CComboBox::InsertString(int index, LPCWSTR text) {
    return static_cast<int>(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

// Returns the number of items left, or CB_ERR for an invalid index.
int CComboBox::DeleteString(UINT index) {
    return static_cast<int>(SendMessage(CB_DELETESTRING, index));
}
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }

int CComboBox::SetCurSel(int index) {
    return static_cast<int>(
        SendMessage(CB_SETCURSEL, static_cast<WPARAM>(static_cast<std::intptr_t>(index))));
}

// Asks for the length first: an invalid index gives CB_ERR, which empties `text`. The extra
// character takes the terminator and is cut off again.
void CComboBox::GetLBText(int index, CString& text) const {
    const int length = GetLBTextLen(index);
    if (length < 0) {
        text.Empty();
        return;
    }
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<std::size_t>(length));
    text = CString(std::move(buffer));
}

int CComboBox::GetLBTextLen(int index) const {
    return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}

int CComboBox::FindString(int start, LPCWSTR prefix) const {
    return static_cast<int>(SendMessage(CB_FINDSTRING,
                                        static_cast<WPARAM>(static_cast<std::intptr_t>(start)),
                                        reinterpret_cast<LPARAM>(prefix)));
}

int CComboBox::FindStringExact(int start, LPCWSTR text) const {
    return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT,
                                        static_cast<WPARAM>(static_cast<std::intptr_t>(start)),
                                        reinterpret_cast<LPARAM>(text)));
}

// Returns TRUE, not the index, on success.
int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(
        SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

// An invalid index gives CB_ERR as an unsigned value, all bits set, which looks the same as stored
// data of -1.
DWORD_PTR CComboBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}
