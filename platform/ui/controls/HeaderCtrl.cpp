/*
 * Keeps a header's items in a vector and answers the HDM_ messages sent to its window; the
 * CHeaderCtrl methods and the mouse helpers do nothing but send such messages. Width changes by
 * message, divider drag or divider double click run through one method, which asks the parent
 * window before it stores anything. Notices are sent synchronously, so the parent can answer,
 * rewrite the offered item or even change the header before the call returns.
 */
#include "platform/ui/controls/HeaderCtrl.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Private messages for the mouse helpers at the end: wParam is the item, lParam the button or the
// new width. No coordinates are involved, so the helpers work whatever the layout.
constexpr UINT kClickItem = WM_USER + 0x500;
constexpr UINT kDragDivider = WM_USER + 0x501;
constexpr UINT kDoubleClickDivider = WM_USER + 0x502;

struct HeaderItem {
    int width = 0;
    int format = 0;
    std::wstring text;
    LPARAM data = 0;
};

class HeaderState : public platform::ui::ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        const int index = static_cast<int>(wParam);
        switch (message) {
            case HDM_GETITEMCOUNT:
                return static_cast<LRESULT>(m_items.size());
            case HDM_INSERTITEM: {
                const auto* item = reinterpret_cast<const HDITEMW*>(lParam);
                if (item == nullptr) return -1;
                // Places outside the list are pulled to its ends: with 3 items, 10 inserts at 3
                // and -1 at 0. The answer is the place really used, and the list view relies on it
                // to shift its cells.
                const int at = std::min<int>(std::max(index, 0), static_cast<int>(m_items.size()));
                HeaderItem added;
                Apply(added, *item);
                m_items.insert(m_items.begin() + at, added);
                return at;
            }
            case HDM_DELETEITEM:
                if (!Valid(index)) return FALSE;
                m_items.erase(m_items.begin() + index);
                return TRUE;
            case HDM_GETITEM:
                return Read(index, reinterpret_cast<HDITEMW*>(lParam));
            case HDM_GETITEMRECT: {
                auto* rect = reinterpret_cast<RECT*>(lParam);
                if (!Valid(index) || rect == nullptr) return FALSE;
                RECT client;
                GetClientRect(window, &client);
                int left = 0;
                // Positions are not stored but summed from the widths: with widths 50, 80 and 30,
                // item 2 reaches from 130 to 160.
                for (int i = 0; i < index; ++i) left += m_items[static_cast<std::size_t>(i)].width;
                *rect = RECT{left, 0, left + m_items[static_cast<std::size_t>(index)].width,
                             client.bottom};
                return TRUE;
            }
            case HDM_SETITEM:
                return Change(window, index, reinterpret_cast<const HDITEMW*>(lParam));
            case kClickItem:
                if (Valid(index))
                    Notify(window, HDN_ITEMCLICKW, index, static_cast<int>(lParam), nullptr);
                return 0;
            case kDragDivider: {
                // A drag asks up to three times: the begin notice shows the old width, the end
                // notice the new one, and Change then sends its own. A non-zero answer to one of
                // them leaves the width as it was.
                if (!Valid(index)) return 0;
                HDITEMW item;
                item.mask = HDI_WIDTH;
                item.cxy = m_items[static_cast<std::size_t>(index)].width;
                if (Notify(window, HDN_BEGINTRACKW, index, 0, &item) != 0) return 0;
                // Filled in again because the parent had a pointer to this same item during the
                // begin notice and may have altered it.
                item.mask = HDI_WIDTH;
                item.cxy = static_cast<int>(lParam);
                if (Notify(window, HDN_ENDTRACKW, index, 0, &item) != 0) return 0;
                return Change(window, index, &item);
            }
            // The double click offers the current width first; a zero answer lets the fit go
            // ahead. A title of 5 characters gets 5 * 7 + 12 = 47.
            case kDoubleClickDivider: {
                if (!Valid(index)) return 0;
                HDITEMW item;
                item.mask = HDI_WIDTH;
                item.cxy = m_items[static_cast<std::size_t>(index)].width;
                if (Notify(window, HDN_DIVIDERDBLCLICKW, index, 0, &item) != 0) return 0;
                // Fits the column to its title.
                item.cxy =
                    static_cast<int>(m_items[static_cast<std::size_t>(index)].text.size()) * 7 + 12;
                return Change(window, index, &item);
            }
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

private:
    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(m_items.size()); }

    // Copies the fields named in the mask and leaves the others, so an item inserted without
    // HDI_WIDTH has width 0. A null text is stored as an empty one.
    static void Apply(HeaderItem& target, const HDITEMW& item) {
        if ((item.mask & HDI_WIDTH) != 0) target.width = item.cxy;
        if ((item.mask & HDI_FORMAT) != 0) target.format = item.fmt;
        if ((item.mask & HDI_LPARAM) != 0) target.data = item.lParam;
        if ((item.mask & HDI_TEXT) != 0) target.text = item.pszText != nullptr ? item.pszText : L"";
    }

    LRESULT Read(int index, HDITEMW* item) const {
        if (!Valid(index) || item == nullptr) return FALSE;
        const HeaderItem& source = m_items[static_cast<std::size_t>(index)];
        if ((item->mask & HDI_WIDTH) != 0) item->cxy = source.width;
        if ((item->mask & HDI_FORMAT) != 0) item->fmt = source.format;
        if ((item->mask & HDI_LPARAM) != 0) item->lParam = source.data;
        // One place of the buffer is kept for the terminator: cchTextMax = 4 turns "Name" into
        // "Nam". Without a usable buffer the text is skipped, yet the call still succeeds.
        if ((item->mask & HDI_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0) {
            const std::size_t count =
                std::min(source.text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
            std::wmemcpy(item->pszText, source.text.c_str(), count);
            item->pszText[count] = 0;
        }
        return TRUE;
    }

    // Sends WM_NOTIFY to the parent and hands back its answer. What the parent writes through
    // pitem is in the caller's item on return.
    LRESULT Notify(HWND window, UINT code, int index, int button, HDITEMW* item) {
        NMHEADERW notice;
        notice.hdr.hwndFrom = window;
        notice.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
        notice.hdr.code = code;
        notice.iItem = index;
        notice.iButton = button;
        notice.pitem = item;
        return SendMessageW(GetParent(window), WM_NOTIFY, notice.hdr.idFrom,
                            reinterpret_cast<LPARAM>(&notice));
    }

    // A change the parent may refuse or rewrite first.
    LRESULT Change(HWND window, int index, const HDITEMW* item) {
        if (!Valid(index) || item == nullptr) return FALSE;
        // A copy, so that the parent can rewrite the change without touching the caller's item.
        // What gets stored is this copy, not the request.
        HDITEMW asked = *item;
        // The index is checked a second time because the parent's handler may have deleted items
        // while the notice was out.
        if (Notify(window, HDN_ITEMCHANGINGW, index, 0, &asked) != 0 || !Valid(index)) return FALSE;
        Apply(m_items[static_cast<std::size_t>(index)], asked);
        // Sent after the item is stored, so a parent that reads the header now sees the new
        // values; its answer no longer matters.
        Notify(window, HDN_ITEMCHANGEDW, index, 0, &asked);
        return TRUE;
    }

    // The vector order is the left-to-right order of the items; an index is a position and shifts
    // when earlier items come or go.
    std::vector<HeaderItem> m_items;
};

// The initializer does the registering as static objects are set up; the factory makes a fresh
// HeaderState on each call.
const bool registered = platform::ui::RegisterControlClass(
    WC_HEADER, [] { return std::unique_ptr<platform::ui::ControlState>(new HeaderState); });

}  // namespace

int CHeaderCtrl::GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }

BOOL CHeaderCtrl::GetItem(int index, HDITEMW* item) const {
    return static_cast<BOOL>(
        SendMessage(HDM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CHeaderCtrl::GetItemRect(int index, LPRECT rect) const {
    return static_cast<BOOL>(
        SendMessage(HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

BOOL CHeaderCtrl::SetItem(int index, HDITEMW* item) {
    return static_cast<BOOL>(
        SendMessage(HDM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

namespace platform::ui {

void ClickHeaderItem(HWND header, int item, int button) {
    SendMessageW(header, kClickItem, static_cast<WPARAM>(item), button);
}

void DragHeaderDivider(HWND header, int item, int width) {
    SendMessageW(header, kDragDivider, static_cast<WPARAM>(item), width);
}

void DoubleClickHeaderDivider(HWND header, int item) {
    SendMessageW(header, kDoubleClickDivider, static_cast<WPARAM>(item), 0);
}

}  // namespace platform::ui
