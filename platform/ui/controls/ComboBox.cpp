/*
 * Implements the combo box as a message-driven state object, with its drop-down list as a second
 * window. ComboState holds the items, selection and highlight; DroppedListState stores nothing and
 * works on the state of its parent combo. A user's choice on either window goes through Select and
 * a CBN_SELCHANGE notice to the parent, while a selection set by message stays silent. PaintCombo
 * draws the field and, for an owner-drawn combo, the open list by sending measure and draw
 * messages to the parent. The CComboBox methods at the end mostly just send messages to the
 * window.
 */
#include "platform/ui/controls/ComboBox.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ItemSearch.h"
#include "platform/ui/windows/Gdi.h"

namespace {

// The id Windows gives the edit field of an editable combo box.
constexpr int kEditId = 1001;

// The width of the drop-down button at the right of the field.
constexpr int kButtonWidth = 17;

// The members down to m_edit are public because DroppedListState, DroppedList and PaintCombo use
// them directly.
class ComboState : public platform::ui::ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        // A caller's -1 arrives as a huge unsigned wParam; the cast through intptr_t restores it.
        // Depending on the message it then means append, no item, or the field instead of an item.
        const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
        switch (message) {
            case CB_ADDSTRING:
                // Only CB_ADDSTRING honours CBS_SORT; CB_INSERTSTRING puts the text where the
                // caller asks, even in a sorted combo.
                return Insert(Sorted(window) ? SortedPlace(Text(lParam)) : Count(), Text(lParam));
            case CB_INSERTSTRING:
                // An index below zero or past the end appends: with three items, both -1 and 7
                // give place 3.
                return Insert(index < 0 || index > Count() ? Count() : index, Text(lParam));
            case CB_DELETESTRING:
                if (!Valid(index)) return CB_ERR;
                m_items.erase(m_items.begin() + index);
                // Removing the selected item clears the selection and the field. A selection
                // further down follows its item instead: deleting item 0 while 2 is selected
                // leaves 1 selected.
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
                // An index out of range clears the selection and still answers CB_ERR, so a caller
                // that sets -1 on purpose must not take that result for a failure.
                Select(window, Valid(index) ? index : -1);
                return Valid(index) ? index : CB_ERR;
            case CB_GETLBTEXTLEN:
                return Valid(index) ? static_cast<LRESULT>(
                                          m_items[static_cast<std::size_t>(index)].text.size())
                                    : CB_ERR;
            case CB_GETLBTEXT: {
                if (!Valid(index) || lParam == 0) return CB_ERR;
                const std::wstring& text = m_items[static_cast<std::size_t>(index)].text;
                // The terminator is copied too, so the caller's buffer must hold the
                // CB_GETLBTEXTLEN length plus one character.
                std::wmemcpy(reinterpret_cast<LPWSTR>(lParam), text.c_str(), text.size() + 1);
                return static_cast<LRESULT>(text.size());
            }
            case CB_FINDSTRING:
            case CB_FINDSTRINGEXACT:
                return Find(index, Text(lParam), message == CB_FINDSTRING);
            case CB_SELECTSTRING: {
                const LRESULT found = Find(index, Text(lParam), true);
                // When no item begins with the text, the old selection stays as it was.
                if (found != CB_ERR) Select(window, static_cast<int>(found));
                return found;
            }
            case CB_LIMITTEXT:
                if (m_edit == nullptr) return FALSE;
                SendMessageW(m_edit, EM_LIMITTEXT, wParam, 0);
                return TRUE;
            case WM_SETTEXT:
                if (m_edit == nullptr) return CB_ERR;
                SetFieldText(window, Text(lParam));
                return TRUE;
            case WM_GETTEXT:
            case WM_GETTEXTLENGTH:
                // What a user types lives only in the edit, so the edit is asked. A combo without
                // one falls through to the window text that SetFieldText stored.
                if (m_edit == nullptr) break;
                return SendMessageW(m_edit, message, wParam, lParam);
            case WM_COMMAND:
                // Only commands from the combo's own edit are turned into combo notices; others
                // get the default handling.
                if (m_edit == nullptr || reinterpret_cast<HWND>(lParam) != m_edit) break;
                FieldNotice(window, HIWORD(wParam));
                return 0;
            case CB_SETITEMDATA:
                if (!Valid(index)) return CB_ERR;
                m_items[static_cast<std::size_t>(index)].data = lParam;
                return TRUE;
            case CB_GETITEMDATA:
                return Valid(index) ? m_items[static_cast<std::size_t>(index)].data : CB_ERR;
            case CB_SHOWDROPDOWN:
                ShowDropDown(window, wParam != 0);
                return TRUE;
            case CB_GETDROPPEDSTATE:
                return m_list != nullptr && IsWindowVisible(m_list) ? TRUE : FALSE;
            case CB_SETITEMHEIGHT:
                // A negative index means the height of the field; any other index sets the one
                // height that all list items share.
                if (index < 0)
                    m_fieldHeight = static_cast<int>(lParam);
                else
                    m_itemHeight = static_cast<int>(lParam);
                return 0;
            case CB_GETITEMHEIGHT:
                return index < 0 ? m_fieldHeight : m_itemHeight;
            case WM_CREATE: {
                RECT client;
                GetClientRect(window, &client);
                // Created without WS_VISIBLE, so the list exists from the start but stays hidden
                // until ShowDropDown. That lets the dropped width be read and set before the first
                // opening.
                m_list = CreateWindowExW(0, L"ComboLBox", L"", WS_CHILD, 0, client.bottom,
                                         client.right, 100, window, nullptr, nullptr, nullptr);
                // The edit leaves room for the button: a client area of 120 by 24 gets an edit 103
                // wide and 22 high. The lower bound of 0 keeps a very narrow combo from asking for
                // a negative width.
                if (Editable(window))
                    m_edit = CreateWindowExW(
                        0, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0,
                        std::max<int>(client.right - kButtonWidth, 0),
                        std::min<int>(client.bottom, m_fieldHeight + 4), window,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kEditId)), nullptr, nullptr);
                return 0;
            }
            case CB_GETDROPPEDWIDTH: {
                RECT list{0, 0, 0, 0};
                GetWindowRect(m_list, &list);
                return list.right - list.left;
            }
            case CB_SETDROPPEDWIDTH: {
                RECT list{0, 0, 0, 0};
                GetWindowRect(m_list, &list);
                // Only the width changes: SWP_NOMOVE keeps the position, and the height is passed
                // back as just measured.
                SetWindowPos(m_list, nullptr, 0, 0, static_cast<int>(wParam),
                             list.bottom - list.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                return static_cast<LRESULT>(wParam);
            }
            case CB_GETCOMBOBOXINFO: {
                auto* info = reinterpret_cast<COMBOBOXINFO*>(lParam);
                // The caller must set cbSize beforehand; with any other size nothing is written
                // and the call fails.
                if (info == nullptr || info->cbSize != sizeof(COMBOBOXINFO)) return FALSE;
                RECT client;
                GetClientRect(window, &client);
                // With a client width of 120 the button spans 103 to 120 and the field 0 to 103.
                // Below 17 the button takes the whole width and the field is empty.
                const int button = std::min<int>(kButtonWidth, client.right);
                info->rcItem = RECT{0, 0, client.right - button, client.bottom};
                info->rcButton = RECT{client.right - button, 0, client.right, client.bottom};
                info->stateButton = 0;
                info->hwndCombo = window;
                info->hwndItem = m_edit;
                info->hwndList = m_list;
                return TRUE;
            }
            case WM_MOUSEWHEEL: {
                // A negative wheel delta moves down the list. At either end the clamp returns the
                // current index, so no notice is sent. The inner max keeps the clamp's upper bound
                // from falling below 0 when the list is empty.
                const int step = static_cast<short>(HIWORD(wParam)) < 0 ? 1 : -1;
                const int next = std::clamp(m_selected + step, 0, std::max(Count() - 1, 0));
                if (Count() > 0 && next != m_selected) {
                    Select(window, next);
                    Notify(window, CBN_SELCHANGE);
                }
                return TRUE;
            }
            case WM_SETFOCUS:
                // The focus is passed on to the edit, whose EN_SETFOCUS comes back through
                // FieldNotice as CBN_SETFOCUS. Notifying here as well would tell the parent twice.
                if (m_edit != nullptr) {
                    SetFocus(m_edit);
                    return 0;
                }
                Notify(window, CBN_SETFOCUS);
                return 0;
            case WM_KILLFOCUS:
                // With an edit, the combo itself loses the focus merely by passing it on, which is
                // no loss to the parent; the real one arrives as the edit's EN_KILLFOCUS.
                if (m_edit == nullptr) Notify(window, CBN_KILLFOCUS);
                return 0;
            case WM_LBUTTONDOWN: {
                RECT field{0, 0, 0, 0};
                if (m_edit != nullptr) GetWindowRect(m_edit, &field);
                // The edit starts at x 0, so its width alone separates field from button. Without
                // an edit the rectangle stays empty and a click anywhere on the combo toggles the
                // list.
                if (GET_X_LPARAM(lParam) < field.right - field.left) {
                    SetFocus(m_edit);
                    return 0;
                }
                SetFocus(window);
                ShowDropDown(window, m_list == nullptr || !IsWindowVisible(m_list));
                return 0;
            }
            case WM_KEYDOWN:
                if ((wParam == VK_DOWN || wParam == VK_UP) && Count() > 0) {
                    // With nothing selected (-1), either key lands on item 0.
                    const int next =
                        std::clamp(m_selected + (wParam == VK_DOWN ? 1 : -1), 0, Count() - 1);
                    if (next != m_selected) {
                        Select(window, next);
                        Notify(window, CBN_SELCHANGE);
                    }
                }
                return 0;
            case WM_CHAR: {
                // Codes below 32 are control characters such as Enter or Tab and search for
                // nothing. A printable character looks for an item that begins with it, starting
                // from the current selection.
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
                break;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    struct Item {
        std::wstring text;
        LPARAM data = 0;
    };

    // The highlight starts at the selection, and the parent hears CBN_DROPDOWN while the list is
    // still hidden. The hiding branch acts only on a visible list, so closing twice sends a single
    // CBN_CLOSEUP.
    void ShowDropDown(HWND window, bool show) {
        if (show) {
            m_highlighted = m_selected;
            Notify(window, CBN_DROPDOWN);
            // Sent to the combo itself, with the list's handle in lParam and no device context in
            // wParam, so a handler must not draw with it.
            SendMessageW(window, WM_CTLCOLORLISTBOX, 0, reinterpret_cast<LPARAM>(m_list));
            ShowWindow(m_list, SW_SHOW);
        } else if (m_list != nullptr && IsWindowVisible(m_list)) {
            ShowWindow(m_list, SW_HIDE);
            Notify(window, CBN_CLOSEUP);
        }
    }

    // The list of the drop-down takes the user's choice.
    void Choose(HWND window, int index) {
        // The list closes first, so the parent receives CBN_CLOSEUP before CBN_SELCHANGE. Picking
        // the item already selected closes the list with no change notice.
        ShowDropDown(window, false);
        if (Valid(index) && index != m_selected) {
            Select(window, index);
            Notify(window, CBN_SELCHANGE);
        }
    }

    std::vector<Item> m_items;
    int m_selected = -1;
    // The row marked in the open list. It moves freely there and becomes m_selected only through
    // Choose; -1 means none.
    int m_highlighted = -1;
    int m_itemHeight = 16;
    int m_fieldHeight = 18;
    HWND m_list = nullptr;
    HWND m_edit = nullptr;  // the field of an editable combo box

private:
    static std::wstring Text(LPARAM text) {
        return text != 0 ? reinterpret_cast<LPCWSTR>(text) : L"";
    }
    static DWORD Style(HWND window) {
        return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    }
    // The two low style bits hold the combo's kind as a number, and CBS_DROPDOWNLIST (3) contains
    // the bit of CBS_DROPDOWN (2). Hence the comparison of both bits; testing the one bit would
    // give drop-down lists an edit as well.
    static bool Editable(HWND window) { return (Style(window) & 0x3) == CBS_DROPDOWN; }
    static bool Sorted(HWND window) { return (Style(window) & CBS_SORT) != 0; }
    int Count() const { return static_cast<int>(m_items.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    int SortedPlace(const std::wstring& text) const {
        return platform::ui::SortedPlace(
            Count(), text, [this](int at) { return m_items[static_cast<std::size_t>(at)].text; });
    }
    int Insert(int at, std::wstring text) {
        m_items.insert(m_items.begin() + at, Item{std::move(text), 0});
        // Keeps the same item selected when a new one lands at or before it: with 1 selected,
        // inserting at 0 makes it 2. An empty selection of -1 is never shifted, as at is not
        // negative.
        if (m_selected >= at) ++m_selected;
        return at;
    }

    LRESULT Find(int start, const std::wstring& text, bool prefix) const {
        const int found = platform::ui::FindItem(Count(), start, text, prefix, [this](int at) {
            return m_items[static_cast<std::size_t>(at)].text;
        });
        return found < 0 ? CB_ERR : found;
    }

    // Sends no notice itself; callers that act for the user add CBN_SELCHANGE afterwards. An
    // invalid index empties the field.
    void Select(HWND window, int index) {
        m_selected = index;
        SetFieldText(window, Valid(index) ? m_items[static_cast<std::size_t>(index)].text : L"");
    }

    // The field shows the text; the combo's own changes are no edits of the user's.
    void SetFieldText(HWND window, const std::wstring& text) {
        // DefWindowProcW stores the combo's own text directly. Setting it by a WM_SETTEXT to the
        // combo would come back into Handle, which calls this method again.
        DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (m_edit == nullptr) return;
        // Changing the edit's text makes it send EN_UPDATE and EN_CHANGE during the call; the flag
        // lets FieldNotice drop them.
        m_settingField = true;
        SetWindowTextW(m_edit, text.c_str());
        m_settingField = false;
    }

    // The field's notices reach the parent as the combo's own.
    void FieldNotice(HWND window, UINT code) {
        // Focus notices pass before the flag is tested, so only the text notices are held back
        // while the combo sets the field.
        if (code == EN_SETFOCUS) Notify(window, CBN_SETFOCUS);
        if (code == EN_KILLFOCUS) Notify(window, CBN_KILLFOCUS);
        if (m_settingField) return;
        if (code == EN_UPDATE) Notify(window, CBN_EDITUPDATE);
        if (code == EN_CHANGE) Notify(window, CBN_EDITCHANGE);
    }

    bool m_settingField = false;

    void Notify(HWND window, UINT code) {
        // Sent, not posted: the parent's handler runs before this returns and may already read or
        // change the combo, so state must be up to date before the call.
        SendMessageW(GetParent(window), WM_COMMAND,
                     MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(window)), static_cast<WORD>(code)),
                     reinterpret_cast<LPARAM>(window));
    }
};

// The list of an open combo box: it shows the combo's items and highlights one.
class DroppedListState : public platform::ui::ControlState {
public:
    // The owner is looked up for each message, so the list keeps no copy that could go stale.
    // Under a parent that is not a ComboState it behaves as a plain window.
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        HWND combo = GetParent(window);
        auto* owner = platform::ui::StateOf<ComboState>(combo);
        if (owner == nullptr) return DefWindowProcW(window, message, wParam, lParam);
        const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
        const int count = static_cast<int>(owner->m_items.size());
        switch (message) {
            case LB_GETCOUNT:
                return count;
            case LB_GETCURSEL:
                return owner->m_highlighted;
            case LB_SETCURSEL:
                owner->m_highlighted = index >= 0 && index < count ? index : -1;
                return owner->m_highlighted;
            case LB_GETTOPINDEX:
                return 0;
            case LB_GETITEMHEIGHT:
                return owner->m_itemHeight;
            case LB_GETITEMRECT: {
                // Rows are stacked from y 0 and never scroll, which is why LB_GETTOPINDEX answers
                // 0. At a height of 16, item 2 spans 32 to 48.
                if (index < 0 || index >= count || lParam == 0) return LB_ERR;
                RECT client;
                GetClientRect(window, &client);
                *reinterpret_cast<RECT*>(lParam) =
                    RECT{0, index * owner->m_itemHeight, client.right,
                         (index + 1) * owner->m_itemHeight};
                return 0;
            }
            case LB_ITEMFROMPOINT: {
                RECT client;
                GetClientRect(window, &client);
                const int x = GET_X_LPARAM(lParam);
                const int y = GET_Y_LPARAM(lParam);
                // With three items 16 high, y 40 gives item 2 and inside; y 60 gives 3, reported
                // as nearest item 2 with the outside flag in the high word. A y of -5 also divides
                // to 0, so the sign needs its own test. The max guards against dividing by a
                // height of 0.
                const int hit = y / std::max(owner->m_itemHeight, 1);
                const bool outside = x < 0 || x >= client.right || y < 0 || hit >= count;
                const int nearest = std::clamp(hit, 0, std::max(count - 1, 0));
                return MAKELONG(static_cast<WORD>(nearest), outside ? 1 : 0);
            }
            case LB_GETITEMDATA:
                return index >= 0 && index < count
                           ? owner->m_items[static_cast<std::size_t>(index)].data
                           : LB_ERR;
            case LB_GETTEXT:
                return SendMessageW(combo, CB_GETLBTEXT, wParam, lParam);
            case WM_LBUTTONDOWN: {
                const int hit = GET_Y_LPARAM(lParam) / std::max(owner->m_itemHeight, 1);
                // Pressing only moves the highlight; the release that follows commits it. A press
                // below the last item leaves the highlight alone.
                if (hit >= 0 && hit < count) owner->m_highlighted = hit;
                return 0;
            }
            case WM_LBUTTONUP:
                owner->Choose(combo, owner->m_highlighted);
                return 0;
            case WM_KEYDOWN:
                // Arrow keys move just the highlight here, whereas on the combo itself they select
                // at once and notify the parent.
                if ((wParam == VK_DOWN || wParam == VK_UP) && count > 0)
                    owner->m_highlighted = std::clamp(
                        owner->m_highlighted + (wParam == VK_DOWN ? 1 : -1), 0, count - 1);
                if (wParam == VK_RETURN) owner->Choose(combo, owner->m_highlighted);
                return 0;
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }
};

// These constants exist for the side effect of their initialisers, which register both classes at
// program start. The list's class is registered without a wrapper type.
const bool registered = platform::ui::RegisterControlClass(
    L"ComboBox", [] { return std::unique_ptr<platform::ui::ControlState>(new ComboState); },
    &platform::ui::MakeWrapper<CComboBox>);
const bool listRegistered = platform::ui::RegisterControlClass(
    L"ComboLBox", [] { return std::unique_ptr<platform::ui::ControlState>(new DroppedListState); });

// Asks the parent to draw one item or the field. The structure is on the stack and hDC points at
// the caller's dc, so the handler must finish with both before it returns.
void DrawOne(HWND combo, CDC& dc, UINT id, UINT state, const RECT& rect, ULONG_PTR data) {
    DRAWITEMSTRUCT draw;
    draw.CtlType = ODT_COMBOBOX;
    draw.CtlID = static_cast<UINT>(GetDlgCtrlID(combo));
    draw.itemID = id;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.itemState = state;
    draw.hwndItem = combo;
    draw.hDC = &dc;
    draw.rcItem = rect;
    draw.itemData = data;
    SendMessageW(GetParent(combo), WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
}

}  // namespace

// Knows just the list and decimal separators, the same for every locale passed in; other items
// give 0. Sizes count the terminator: asking for the decimal separator with size 0 returns 2, size
// 2 writes the comma and returns 2, and size 1 writes nothing and returns 0.
int GetLocaleInfoW(DWORD, UINT item, LPWSTR buffer, int size) {
    const wchar_t* value = item == LOCALE_SLIST ? L";" : item == LOCALE_SDECIMAL ? L"," : nullptr;
    if (value == nullptr) return 0;
    const int needed = static_cast<int>(std::wcslen(value)) + 1;
    if (buffer == nullptr || size == 0) return needed;
    if (size < needed) return 0;
    std::wmemcpy(buffer, value, static_cast<std::size_t>(needed));
    return needed;
}

BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info) {
    return static_cast<BOOL>(
        SendMessageW(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(info)));
}

namespace platform::ui {

// Null when the window is not a combo box.
HWND DroppedList(HWND combo) {
    const auto* state = StateOf<ComboState>(combo);
    return state != nullptr ? state->m_list : nullptr;
}

void PaintCombo(HWND combo, CDC& dc) {
    auto* state = StateOf<ComboState>(combo);
    if (state == nullptr) return;
    const bool ownerDrawn =
        (GetWindowLongW(combo, GWL_STYLE) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
    RECT client;
    GetClientRect(combo, &client);
    const bool focused = GetFocus() == combo;
    // A combo that draws itself shows only its text here; its open list is not painted by this
    // function.
    if (!ownerDrawn) {
        CString text;
        CWnd::FromHandle(combo)->GetWindowText(text);
        RECT field = client;
        dc.DrawText(text, &field, DT_SINGLELINE | DT_VCENTER);
        return;
    }
    // The field is drawn with item id -1 and data 0 whatever is selected, so a draw handler must
    // recognise it by ODS_COMBOBOXEDIT and not use the id as an index.
    DrawOne(combo, dc, static_cast<UINT>(-1), ODS_COMBOBOXEDIT | (focused ? ODS_FOCUS : 0), client,
            0);
    if (state->m_list == nullptr || !IsWindowVisible(state->m_list)) return;
    for (int index = 0; index < static_cast<int>(state->m_items.size()); ++index) {
        MEASUREITEMSTRUCT measure;
        measure.CtlType = ODT_COMBOBOX;
        measure.CtlID = static_cast<UINT>(GetDlgCtrlID(combo));
        measure.itemID = static_cast<UINT>(index);
        measure.itemHeight = static_cast<UINT>(state->m_itemHeight);
        measure.itemData =
            static_cast<ULONG_PTR>(state->m_items[static_cast<std::size_t>(index)].data);
        // The height is filled in beforehand, so a parent that does not answer keeps the current
        // one. The result must be stored before LB_GETITEMRECT is sent, because the list computes
        // the row's rectangle from m_itemHeight.
        SendMessageW(GetParent(combo), WM_MEASUREITEM, measure.CtlID,
                     reinterpret_cast<LPARAM>(&measure));
        state->m_itemHeight = static_cast<int>(measure.itemHeight);
        RECT rect;
        SendMessageW(state->m_list, LB_GETITEMRECT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&rect));
        const UINT selected = index == state->m_highlighted ? ODS_SELECTED | ODS_FOCUS : 0;
        DrawOne(combo, dc, static_cast<UINT>(index), selected, rect, measure.itemData);
    }
}

}  // namespace platform::ui

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
// Both drawing hooks do nothing by default; an owner-drawn combo overrides them and is reached
// through OnChildNotify.
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// Receives the owner-draw messages that went to the parent and hands them to the virtual methods.
// TRUE marks them as handled; anything else goes to CWnd.
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}

int CComboBox::SetItemHeight(int index, UINT height) {
    return static_cast<int>(SendMessage(
        CB_SETITEMHEIGHT, static_cast<WPARAM>(static_cast<std::intptr_t>(index)), height));
}

void CComboBox::ShowDropDown(BOOL show) { SendMessage(CB_SHOWDROPDOWN, show); }

BOOL CComboBox::GetComboBoxInfo(PCOMBOBOXINFO info) const {
    return ::GetComboBoxInfo(m_hWnd, info);
}

// Valid while the list is closed too, since its window exists from the combo's creation.
int CComboBox::GetDroppedWidth() const { return static_cast<int>(SendMessage(CB_GETDROPPEDWIDTH)); }

int CComboBox::SetDroppedWidth(UINT width) {
    return static_cast<int>(SendMessage(CB_SETDROPPEDWIDTH, width));
}
BOOL CComboBox::GetDroppedState() const {
    return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE));
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(L"COMBOBOX", nullptr, style, rect, parent, id);
}

int CComboBox::AddString(LPCWSTR text) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CComboBox::InsertString(int index, LPCWSTR text) {
    return static_cast<int>(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::DeleteString(UINT index) {
    return static_cast<int>(SendMessage(CB_DELETESTRING, index));
}
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }

// The cast through intptr_t carries -1 intact to the handler, where it clears the selection.
int CComboBox::SetCurSel(int index) {
    return static_cast<int>(
        SendMessage(CB_SETCURSEL, static_cast<WPARAM>(static_cast<std::intptr_t>(index))));
}

void CComboBox::GetLBText(int index, CString& text) const {
    const int length = GetLBTextLen(index);
    if (length < 0) {
        text.Empty();
        return;
    }
    // One character more than the length, for the terminator that CB_GETLBTEXT writes; the resize
    // then drops it. An item of 5 characters uses a buffer of 6 and ends as a string of 5.
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<std::size_t>(length));
    text = CString(std::move(buffer));
}

int CComboBox::GetLBTextLen(int index) const {
    return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}

int CComboBox::FindString(int start, LPCWSTR prefix) const {
    return platform::ui::SendIndexAndText(*this, CB_FINDSTRING, start, prefix);
}

int CComboBox::FindStringExact(int start, LPCWSTR text) const {
    return platform::ui::SendIndexAndText(*this, CB_FINDSTRINGEXACT, start, text);
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(
        SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

// Matches by prefix and, like SetCurSel, changes the selection without a CBN_SELCHANGE to the
// parent.
int CComboBox::SelectString(int start, LPCWSTR prefix) {
    return platform::ui::SendIndexAndText(*this, CB_SELECTSTRING, start, prefix);
}

// Returns FALSE for a combo without an edit, where there is no typing to limit.
BOOL CComboBox::LimitText(int count) {
    return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(count)));
}
