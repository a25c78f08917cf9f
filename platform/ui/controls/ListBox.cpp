/*
 * Implements the list box as a registered window class, whose state object holds the entries and
 * answers LB_ and input messages, and as CListBox, whose methods turn calls into those messages. A
 * box with one selection keeps an index; a box with several keeps a mark in each entry plus a
 * caret, and the window style decides on each message which of the two applies. Mouse and keyboard
 * changes notify the parent through WM_COMMAND, while changes made by LB_ messages do not.
 */
#include "platform/ui/controls/ListBox.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/ui/controls/ItemSearch.h"

namespace {

class ListBoxState : public platform::ui::ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        // Callers widen the index to WPARAM; the way back through intptr_t brings -1 out as -1.
        const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
        switch (message) {
            // A sorted box picks the place itself and the others append. LB_INSERTSTRING does not
            // look at the sort style, so it can put a text out of order.
            case LB_ADDSTRING:
                return Insert(Sorted(window) ? SortedPlace(Text(lParam)) : Count(), Text(lParam));
            case LB_INSERTSTRING:
                // An index outside the list, -1 included, appends.
                return Insert(index < 0 || index > Count() ? Count() : index, Text(lParam));
            case LB_DELETESTRING:
                if (!Valid(index)) return LB_ERR;
                m_items.erase(m_items.begin() + index);
                // This test must come before the shift below: with item 3 selected and item 2
                // deleted, shifting first would give 2, and the test would then clear a selection
                // that should live on as 2.
                if (m_selected == index) m_selected = -1;
                if (m_selected > index) --m_selected;
                // Keeps the caret inside the list; once the last entry is gone this gives -1, the
                // value for no caret.
                if (m_caret >= Count()) m_caret = Count() - 1;
                return Count();
            case LB_RESETCONTENT:
                m_items.clear();
                m_selected = -1;
                m_caret = -1;
                return 0;
            // Here the item is in lParam and the new mark in wParam, the reverse of the other
            // messages. An lParam of -1 reaches every entry; a box with one selection answers
            // LB_ERR.
            case LB_SETSEL:
                if (!Several(window) || (lParam != -1 && !Valid(static_cast<int>(lParam))))
                    return LB_ERR;
                for (int at = 0; at < Count(); ++at)
                    if (lParam == -1 || at == lParam) Item(at).selected = wParam != 0;
                return 0;
            case LB_GETSEL:
                return Valid(index) ? (Several(window) ? Item(index).selected : index == m_selected)
                                    : LB_ERR;
            case LB_GETSELCOUNT:
                return Several(window) ? Marked().size() : LB_ERR;
            case LB_GETSELITEMS: {
                if (!Several(window)) return LB_ERR;
                const std::vector<int> marked = Marked();
                // The buffer's capacity arrives in wParam, and the smaller of it and the number of
                // marks is copied. The answer is the number copied, not the number marked.
                const std::size_t count = std::min(marked.size(), static_cast<std::size_t>(wParam));
                if (lParam != 0)
                    std::copy_n(marked.begin(), count, reinterpret_cast<LPINT>(lParam));
                return static_cast<LRESULT>(count);
            }
            case LB_SETCARETINDEX:
                if (!Valid(index)) return LB_ERR;
                m_caret = index;
                return 0;
            case LB_GETCARETINDEX:
                // A box with one selection has no caret of its own and reports the selected item.
                return Several(window) ? m_caret : m_selected;
            case LB_GETCOUNT:
                return Count();
            case LB_GETCURSEL:
                return m_selected;
            case LB_SETCURSEL:
                // An index outside the list clears the selection and answers LB_ERR, so passing -1
                // on purpose to deselect also gets LB_ERR.
                m_selected = Valid(index) ? index : -1;
                return Valid(index) ? index : LB_ERR;
            case LB_GETTEXTLEN:
                return Valid(index) ? static_cast<LRESULT>(Item(index).text.size()) : LB_ERR;
            case LB_GETTEXT: {
                if (!Valid(index) || lParam == 0) return LB_ERR;
                const std::wstring& text = Item(index).text;
                // Copies the terminator too and takes no buffer size: the caller must provide
                // LB_GETTEXTLEN + 1 characters, as CListBox::GetText does.
                std::wmemcpy(reinterpret_cast<LPWSTR>(lParam), text.c_str(), text.size() + 1);
                return static_cast<LRESULT>(text.size());
            }
            case LB_FINDSTRING:
            case LB_FINDSTRINGEXACT:
                // The index is the item before the first one looked at. With 3 items and a start
                // of 1 the order is 2, 0, 1, so the start item itself comes last.
                return Find(index, Text(lParam), message == LB_FINDSTRING);
            case LB_SELECTSTRING: {
                const int found = Find(index, Text(lParam), true);
                // A failed search leaves the selection as it was.
                if (found != LB_ERR) m_selected = found;
                return found;
            }
            case LB_SETITEMDATA:
                if (!Valid(index)) return LB_ERR;
                Item(index).data = lParam;
                return TRUE;
            case LB_GETITEMDATA:
                return Valid(index) ? Item(index).data : LB_ERR;
            case LB_GETITEMHEIGHT:
                return kItemHeight;
            // Entries have one fixed height and the first sits at the top of the client area:
            // entry 2 covers y from 32 to 48.
            case LB_GETITEMRECT: {
                if (!Valid(index) || lParam == 0) return LB_ERR;
                RECT client;
                GetClientRect(window, &client);
                *reinterpret_cast<RECT*>(lParam) =
                    RECT{0, index * kItemHeight, client.right, (index + 1) * kItemHeight};
                return 0;
            }
            case WM_LBUTTONDOWN: {
                SetFocus(window);
                // The same fixed height in reverse: y = 35 hits entry 2. The result may lie past
                // the last entry, so it is checked before use.
                const int hit = GET_Y_LPARAM(lParam) / kItemHeight;
                if (Several(window)) return Mark(window, hit, wParam);
                // Clicking the entry that is already selected sends no notice.
                if (Valid(hit) && hit != m_selected) {
                    m_selected = hit;
                    Notify(window, LBN_SELCHANGE);
                }
                return 0;
            }
            case WM_LBUTTONDBLCLK:
                if (Valid(GET_Y_LPARAM(lParam) / kItemHeight)) Notify(window, LBN_DBLCLK);
                return 0;
            case WM_KEYDOWN:
                // With nothing selected, both arrows end at the first entry, as -1 + 1 and -1 - 1
                // are clamped to 0. At either end of the list the clamp leaves the selection in
                // place and no notice goes out.
                if ((wParam == VK_DOWN || wParam == VK_UP) && Count() > 0) {
                    const int next =
                        std::clamp(m_selected + (wParam == VK_DOWN ? 1 : -1), 0, Count() - 1);
                    if (next != m_selected) {
                        m_selected = next;
                        Notify(window, LBN_SELCHANGE);
                    }
                }
                return 0;
            case WM_GETDLGCODE:
                // Claims arrow keys and characters for the box; a dialog would otherwise use the
                // arrows to move between its controls.
                return DLGC_WANTARROWS | DLGC_WANTCHARS;
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

private:
    struct Entry {
        std::wstring text;
        LPARAM data = 0;
        bool selected = false;
    };
    static constexpr int kItemHeight = 16;

    // A null text counts as an empty one for adding and searching alike.
    static std::wstring Text(LPARAM text) {
        return text != 0 ? reinterpret_cast<LPCWSTR>(text) : L"";
    }
    static bool Sorted(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & LBS_SORT) != 0; }
    // A changed selection is the user's: the parent hears of it when the box notifies.
    static void Notify(HWND window, UINT code) {
        // Without LBS_NOTIFY the parent hears nothing, neither of changes nor of double clicks.
        if ((GetWindowLongW(window, GWL_STYLE) & LBS_NOTIFY) == 0) return;
        SendMessageW(GetParent(window), WM_COMMAND,
                     MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(window)), static_cast<WORD>(code)),
                     reinterpret_cast<LPARAM>(window));
    }
    // Read from the window's style on each call, so no copy of the style has to be kept in step.
    static bool Several(HWND window) {
        return (GetWindowLongW(window, GWL_STYLE) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
    }
    // Collects in index order, which is what gives LB_GETSELITEMS its ascending result.
    std::vector<int> Marked() const {
        std::vector<int> marked;
        for (int at = 0; at < Count(); ++at)
            if (m_items[static_cast<std::size_t>(at)].selected) marked.push_back(at);
        return marked;
    }
    // A click in a box of several selections: with Ctrl (or in a multiple one) the item's mark
    // flips, otherwise it becomes the only one marked.
    LRESULT Mark(HWND window, int hit, WPARAM keys) {
        // A click below the last entry leaves marks and caret as they are and is not reported.
        if (!Valid(hit)) return 0;
        const bool flip =
            (keys & MK_CONTROL) != 0 || (GetWindowLongW(window, GWL_STYLE) & LBS_MULTIPLESEL) != 0;
        if (flip) {
            Item(hit).selected = !Item(hit).selected;
        } else {
            for (Entry& entry : m_items) entry.selected = false;
            Item(hit).selected = true;
        }
        m_caret = hit;
        // Sent after marks and caret are stored, so a parent asking from its handler gets the new
        // state. Unlike a box with one selection, this one notifies even if the click left the
        // same entry marked.
        Notify(window, LBN_SELCHANGE);
        return 0;
    }
    int Count() const { return static_cast<int>(m_items.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    Entry& Item(int index) { return m_items[static_cast<std::size_t>(index)]; }

    // Equal texts go behind those already there: adding "pear" to "Apple", "Pear" gives place 2.
    // The walk is linear and expects the entries to be in order already.
    int SortedPlace(const std::wstring& text) const {
        return platform::ui::SortedPlace(
            Count(), text, [this](int at) { return m_items[static_cast<std::size_t>(at)].text; });
    }
    int Insert(int at, std::wstring text) {
        m_items.insert(m_items.begin() + at, Entry{std::move(text), 0});
        // An entry put at or before the selected one pushes it down: with 2 selected, inserting at
        // 2 makes it 3. No selection, -1, is below any place and stays.
        if (m_selected >= at) ++m_selected;
        return at;
    }
    int Find(int start, const std::wstring& text, bool prefix) const {
        const int found = platform::ui::FindItem(Count(), start, text, prefix, [this](int at) {
            return m_items[static_cast<std::size_t>(at)].text;
        });
        return found < 0 ? static_cast<int>(LB_ERR) : found;
    }

    std::vector<Entry> m_items;
    // Used by boxes with one selection; the others go by the marks in the entries. -1 means none,
    // here and for the caret.
    int m_selected = -1;
    int m_caret = -1;
};

const bool registered = platform::ui::RegisterControlClass(
    L"ListBox", [] { return std::unique_ptr<platform::ui::ControlState>(new ListBoxState); },
    &platform::ui::MakeWrapper<CListBox>);

}  // namespace

IMPLEMENT_DYNAMIC(CListBox, CWnd)

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(L"LISTBOX", nullptr, style, rect, parent, id);
}

int CListBox::AddString(LPCWSTR text) {
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}
int CListBox::DeleteString(UINT index) {
    return static_cast<int>(SendMessage(LB_DELETESTRING, index));
}
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
int CListBox::GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }

int CListBox::SetCurSel(int index) {
    return static_cast<int>(
        SendMessage(LB_SETCURSEL, static_cast<WPARAM>(static_cast<std::intptr_t>(index))));
}

void CListBox::GetText(int index, CString& text) const {
    const auto length = SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index));
    // LB_ERR is negative, so an index outside the list yields an empty text rather than a huge
    // buffer.
    if (length < 0) {
        text.Empty();
        return;
    }
    // One more character than the text, because LB_GETTEXT writes a terminator; it is cut off
    // again before the string is handed over.
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<std::size_t>(length));
    text = CString(std::move(buffer));
}

int CListBox::InsertString(int index, LPCWSTR text) {
    // Goes through the helper so that an index of -1 arrives unharmed; the searches below use it
    // for their start of -1.
    return platform::ui::SendIndexAndText(*this, LB_INSERTSTRING, index, text);
}

int CListBox::GetTextLen(int index) const {
    return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index)));
}

int CListBox::FindString(int start, LPCWSTR prefix) const {
    return platform::ui::SendIndexAndText(*this, LB_FINDSTRING, start, prefix);
}

int CListBox::FindStringExact(int start, LPCWSTR text) const {
    return platform::ui::SendIndexAndText(*this, LB_FINDSTRINGEXACT, start, text);
}

int CListBox::SelectString(int start, LPCWSTR prefix) {
    return platform::ui::SendIndexAndText(*this, LB_SELECTSTRING, start, prefix);
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(
        SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

DWORD_PTR CListBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CListBox::SetItemDataPtr(int index, void* data) {
    // Shares the entry's single data slot with SetItemData, so the later call of the two wins. The
    // box stores the value and frees nothing.
    return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
}

void* CListBox::GetItemDataPtr(int index) const {
    return reinterpret_cast<void*>(GetItemData(index));
}

int CListBox::GetItemRect(int index, LPRECT rect) const {
    return static_cast<int>(
        SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

int CListBox::SetSel(int index, BOOL select) {
    // The mark travels in wParam and the index in lParam, where -1 stands for the whole list.
    return static_cast<int>(
        SendMessage(LB_SETSEL, static_cast<WPARAM>(select), static_cast<LPARAM>(index)));
}

int CListBox::GetSel(int index) const {
    return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(index)));
}

int CListBox::GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }

int CListBox::GetSelItems(int maximum, LPINT items) const {
    return static_cast<int>(
        SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(maximum), reinterpret_cast<LPARAM>(items)));
}

int CListBox::SetCaretIndex(int index, BOOL) {
    return static_cast<int>(SendMessage(LB_SETCARETINDEX, static_cast<WPARAM>(index)));
}

int CListBox::GetCaretIndex() const { return static_cast<int>(SendMessage(LB_GETCARETINDEX)); }
