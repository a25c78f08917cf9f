/*
 * Keeps a list box's texts and single selection in memory and answers the LB_ messages about them.
 * CListBox holds no list data of its own: its methods send messages to the window, where the
 * ListBoxState made by the registered factory does the work. GetText needs two messages in order,
 * first the length and then the copy into a buffer of that size.
 */
#include "platform/ui/ListBox.h"

#include <cwchar>
#include <string>
#include <vector>

#include "platform/ui/ComboBox.h"

namespace {

// The selection is -1 or a valid index, and each message that changes the list has to keep it so.
class ListBoxState : public platform::ui::ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        // Brings a -1 sent as a WPARAM back as -1, so that the range checks below see a negative
        // index.
        const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
        switch (message) {
            case LB_ADDSTRING:
                m_items.emplace_back(lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"");
                return Count() - 1;
            case LB_INSERTSTRING: {
                // An index outside the list, -1 included, appends: with 3 items, both -1 and 7
                // become 3.
                const int at = index < 0 || index > Count() ? Count() : index;
                m_items.insert(m_items.begin() + at,
                               lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"");
                // The selection follows its item: with item 2 selected, an insert at 1 moves it to
                // 3. No selection stays -1, since the position is at least 0.
                if (m_selected >= at) ++m_selected;
                return at;
            }
            case LB_DELETESTRING:
                if (!Valid(index)) return LB_ERR;
                m_items.erase(m_items.begin() + index);
                // Deleting the selected item leaves no selection; the -1 set here cannot pass the
                // next test, as the index is valid and so not negative. With item 3 selected,
                // deleting item 1 gives 2.
                if (m_selected == index) m_selected = -1;
                if (m_selected > index) --m_selected;
                return Count();
            case LB_RESETCONTENT:
                m_items.clear();
                m_selected = -1;
                return 0;
            case LB_GETCOUNT:
                return Count();
            case LB_GETCURSEL:
                return m_selected;
            case LB_SETCURSEL:
                // An index outside the list clears the selection and also returns LB_ERR, so
                // clearing with -1 reports an error though it did its work.
                m_selected = Valid(index) ? index : -1;
                return Valid(index) ? index : LB_ERR;
            case LB_GETTEXTLEN:
                return Valid(index)
                           ? static_cast<LRESULT>(m_items[static_cast<std::size_t>(index)].size())
                           : LB_ERR;
            case LB_GETTEXT: {
                if (!Valid(index) || lParam == 0) return LB_ERR;
                const std::wstring& text = m_items[static_cast<std::size_t>(index)];
                // Copies the terminator too. The message carries no buffer size, so the caller
                // must provide room for LB_GETTEXTLEN plus one characters.
                std::wmemcpy(reinterpret_cast<LPWSTR>(lParam), text.c_str(), text.size() + 1);
                return static_cast<LRESULT>(text.size());
            }
            case WM_LBUTTONDOWN:
                SetFocus(window);
                return 0;
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

private:
    int Count() const { return static_cast<int>(m_items.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    std::vector<std::wstring> m_items;
    int m_selected = -1;
};

const bool registered = platform::ui::RegisterControlClass(
    L"ListBox", [] { return std::unique_ptr<platform::ui::ControlState>(new ListBoxState); });

}  // namespace

IMPLEMENT_DYNAMIC(CListBox, CWnd)

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(L"LISTBOX", nullptr, style, rect, parent, id);
}

int CListBox::AddString(LPCWSTR text) {
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}
int CListBox::DeleteString(UINT index) {
    // The result is the number of items left, or LB_ERR for an index outside the list.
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
    // A negative length is LB_ERR for an index outside the list; the caller's string is emptied,
    // not left with its old text.
    if (length < 0) {
        text.Empty();
        return;
    }
    // The extra character takes the terminator that LB_GETTEXT writes; the resize below drops it
    // again so it does not become part of the text.
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<std::size_t>(length));
    text = CString(std::move(buffer));
}
