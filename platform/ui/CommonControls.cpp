/*
 * Keeps a tab control's titles and selection in memory and gives a link control its size and its
 * click action. The CTabCtrl methods turn their arguments into TCM_ messages, and the TabState
 * answers them from its list of titles and its selected index. TabState is reached through the
 * factory registered for WC_TABCONTROL during static initialisation, and InitCommonControlsEx
 * reports whether that worked. CMFCLinkCtrl estimates its width from its text length and opens its
 * address on a click.
 */
#include "platform/ui/CommonControls.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "platform/base/interaction/ShellExecute.h"

namespace {

// The selection is -1 while there are no tabs and otherwise a valid index; insert, delete and
// select each have to keep it so.
class TabState : public platform::ui::ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        const int index = static_cast<int>(wParam);
        const bool valid = index >= 0 && index < static_cast<int>(m_texts.size());
        auto* item = reinterpret_cast<TCITEMW*>(lParam);
        switch (message) {
            case TCM_GETITEMCOUNT:
                return static_cast<LRESULT>(m_texts.size());
            case TCM_INSERTITEMW: {
                if (item == nullptr || index < 0) return -1;
                // An index past the end appends: with 2 tabs, index 9 becomes 2. A negative index
                // was refused above.
                const int at = std::min(index, static_cast<int>(m_texts.size()));
                m_texts.insert(m_texts.begin() + at, (item->mask & TCIF_TEXT) != 0 && item->pszText
                                                         ? item->pszText
                                                         : L"");
                // The same tab stays selected when one goes in at or before it: selection 1 with
                // an insert at 0 becomes 2. With no selection, -1 is below every position, so the
                // next line selects the first tab instead.
                if (m_selected >= at) ++m_selected;
                if (m_selected < 0) m_selected = 0;
                return at;
            }
            case TCM_DELETEITEM:
                if (!valid) return FALSE;
                m_texts.erase(m_texts.begin() + index);
                // Clamps to the new last tab: with 3 tabs and the last selected, deleting it gives
                // min(2, 1) = 1. Deleting the only tab gives -1.
                m_selected = std::min(m_selected, static_cast<int>(m_texts.size()) - 1);
                return TRUE;
            case TCM_SETITEMW:
                if (!valid || item == nullptr) return FALSE;
                if ((item->mask & TCIF_TEXT) != 0)
                    m_texts[index] = item->pszText ? item->pszText : L"";
                return TRUE;
            case TCM_GETITEMW: {
                if (!valid || item == nullptr) return FALSE;
                if ((item->mask & TCIF_TEXT) != 0 && item->pszText != nullptr &&
                    item->cchTextMax > 0) {
                    // One place is kept for the terminator, so a buffer of 256 takes at most 255
                    // characters and a longer title is cut.
                    const size_t count =
                        std::min(m_texts[index].size(), static_cast<size_t>(item->cchTextMax - 1));
                    std::wmemcpy(item->pszText, m_texts[index].c_str(), count);
                    item->pszText[count] = 0;
                }
                return TRUE;
            }
            case TCM_GETCURSEL:
                return m_selected;
            case TCM_SETCURSEL: {
                if (!valid) return -1;
                const int previous = m_selected;
                m_selected = index;
                return previous;
            }
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

private:
    std::vector<std::wstring> m_texts;
    int m_selected = -1;
};

const bool registered = platform::ui::RegisterControlClass(
    WC_TABCONTROL, [] { return std::unique_ptr<platform::ui::ControlState>(new TabState); });

}  // namespace

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls) {
    // The structure's size must match exactly; which classes it asks for is not looked at.
    return controls != nullptr && controls->dwSize == sizeof(INITCOMMONCONTROLSEX) && registered;
}

void AfxEnableControlContainer() {}

int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }

LONG CTabCtrl::InsertItem(int index, LPCWSTR text) {
    TCITEMW item;
    item.mask = TCIF_TEXT;
    // The cast is needed because TCITEMW has one pointer for reading and writing; an insert only
    // reads from it.
    item.pszText = const_cast<LPWSTR>(text);
    return static_cast<LONG>(
        SendMessage(TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

BOOL CTabCtrl::SetItem(int index, TCITEMW* item) {
    return static_cast<BOOL>(
        SendMessage(TCM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CTabCtrl::GetItem(int index, TCITEMW* item) const {
    return static_cast<BOOL>(
        SendMessage(TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

CString CTabCtrl::GetItemText(int index) const {
    wchar_t text[256] = {};
    TCITEMW item;
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 256;
    return GetItem(index, &item) ? CString(text) : CString();
}

int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }

int CTabCtrl::SetCurSel(int index) {
    return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index)));
}

void CMFCLinkCtrl::SizeToContent(BOOL, BOOL) {
    CRect rect;
    // The rectangle arrives in screen coordinates, while MoveWindow places a child relative to its
    // parent, so without the conversion the link would jump by the parent's offset. The width
    // allows 6 pixels a character plus 4: 10 characters give 64.
    GetWindowRect(&rect);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);
    MoveWindow(rect.left, rect.top, GetWindowTextLength() * 6 + 4, 13);
}

BOOL CMFCLinkCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The click still goes on to the base class afterwards, whether or not an address was opened.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && !m_address.IsEmpty())
        ShellExecuteW(nullptr, L"open", m_address, nullptr, nullptr, SW_SHOWNORMAL);
    return CMFCButton::OnChildNotify(message, wParam, lParam, result);
}
