#include "platform/ui/controls/CommonControls.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "platform/base/interaction/ShellExecute.h"

namespace {

constexpr int kTabHeight = 21;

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
                const int at = std::min(index, static_cast<int>(m_texts.size()));
                m_texts.insert(m_texts.begin() + at, (item->mask & TCIF_TEXT) != 0 && item->pszText
                                                         ? item->pszText
                                                         : L"");
                if (m_selected >= at) ++m_selected;
                if (m_selected < 0) m_selected = 0;
                return at;
            }
            case TCM_DELETEITEM:
                if (!valid) return FALSE;
                m_texts.erase(m_texts.begin() + index);
                m_selected = std::min(m_selected, static_cast<int>(m_texts.size()) - 1);
                return TRUE;
            case TCM_DELETEALLITEMS:
                m_texts.clear();
                m_selected = -1;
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
            case TCM_GETITEMRECT:
                if (!valid || lParam == 0) return FALSE;
                *reinterpret_cast<RECT*>(lParam) = TabRect(index);
                return TRUE;
            case WM_LBUTTONDOWN:
                for (int tab = 0; tab < static_cast<int>(m_texts.size()); ++tab) {
                    const RECT rect = TabRect(tab);
                    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
                    if (at.x >= rect.left && at.x < rect.right && at.y >= rect.top &&
                        at.y < rect.bottom) {
                        platform::ui::SelectTabAsUser(window, tab);
                        break;
                    }
                }
                return 0;
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

private:
    // Tabs sit side by side along the top, each as wide as its text in the dialog font.
    RECT TabRect(int index) const {
        int left = 0;
        for (int tab = 0; tab < index; ++tab) left += Width(tab);
        return RECT{left, 0, left + Width(index), kTabHeight};
    }
    int Width(int index) const {
        return static_cast<int>(m_texts[static_cast<std::size_t>(index)].size()) * 6 + 12;
    }

    std::vector<std::wstring> m_texts;
    int m_selected = -1;
};

const bool registered = [] {
    platform::ui::RegisterControlClass(
        WC_TABCONTROL, [] { return std::unique_ptr<platform::ui::ControlState>(new TabState); });
    return true;
}();

}  // namespace

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls) {
    return controls != nullptr && controls->dwSize == sizeof(INITCOMMONCONTROLSEX) && registered;
}

void AfxEnableControlContainer() {}

namespace platform::ui {

bool SelectTabAsUser(HWND tab, int index) {
    const int count = static_cast<int>(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0));
    const int current = static_cast<int>(SendMessageW(tab, TCM_GETCURSEL, 0, 0));
    if (index < 0 || index >= count) return false;
    if (index == current) return true;
    const auto notify = [tab](UINT code) {
        NMHDR header{tab, static_cast<UINT_PTR>(GetDlgCtrlID(tab)), code};
        return SendMessageW(GetParent(tab), WM_NOTIFY, header.idFrom,
                            reinterpret_cast<LPARAM>(&header));
    };
    if (notify(TCN_SELCHANGING) != 0) return false;
    SendMessageW(tab, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    notify(TCN_SELCHANGE);
    return true;
}

}  // namespace platform::ui

BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }

int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }

LONG CTabCtrl::InsertItem(int index, LPCWSTR text) {
    TCITEMW item;
    item.mask = TCIF_TEXT;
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
    GetWindowRect(&rect);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);
    MoveWindow(rect.left, rect.top, GetWindowTextLength() * 6 + 4, 13);
}

BOOL CMFCLinkCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && !m_address.IsEmpty())
        ShellExecuteW(nullptr, L"open", m_address, nullptr, nullptr, SW_SHOWNORMAL);
    return CMFCButton::OnChildNotify(message, wParam, lParam, result);
}

BOOL CTabCtrl::GetItemRect(int index, LPRECT rect) const {
    return static_cast<BOOL>(
        SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) const {
    if (rect == nullptr) return;
    const int sign = larger ? -1 : 1;
    rect->left += sign * 4;
    rect->right -= sign * 4;
    rect->top += sign * (kTabHeight + 4);
    rect->bottom -= sign * 4;
}
