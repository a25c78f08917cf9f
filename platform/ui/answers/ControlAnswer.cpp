#include "platform/ui/answers/ControlAnswer.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ui/answers/KeyAnswer.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/CommonControls.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/SplitButton.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/windows/Keyboard.h"

namespace platform::ui {

namespace {

using Setter = std::wstring (*)(HWND control, const std::wstring& value);

struct ControlKind {
    const wchar_t* className;
    std::function<bool(DWORD style)> hasStyle;
    Setter set;
};

DWORD Style(HWND window) { return static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE)); }
DWORD ButtonType(DWORD style) { return style & BS_TYPEMASK; }

bool IsRadio(DWORD style) {
    return ButtonType(style) == BS_RADIOBUTTON || ButtonType(style) == BS_AUTORADIOBUTTON;
}

bool IsCheckBox(DWORD style) {
    const DWORD type = ButtonType(style);
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
           type == BS_AUTO3STATE;
}

void Command(HWND control, UINT code) {
    ::SendMessageW(::GetParent(control), WM_COMMAND,
                   MAKEWPARAM(static_cast<WORD>(::GetDlgCtrlID(control)), code),
                   reinterpret_cast<LPARAM>(control));
}

// Sends the notification with its header filled in; what the parent answers.
template <class Notice>
LRESULT Notify(HWND control, UINT code, Notice& notice) {
    NMHDR& header = notice.hdr;
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(control));
    header.code = code;
    return ::SendMessageW(::GetParent(control), WM_NOTIFY, header.idFrom,
                          reinterpret_cast<LPARAM>(&notice));
}

std::optional<int> Flag(const std::wstring& value) {
    if (value == L"0") return BST_UNCHECKED;
    if (value == L"1") return BST_CHECKED;
    return std::nullopt;
}

bool IsThreeState(DWORD style) {
    return ButtonType(style) == BS_3STATE || ButtonType(style) == BS_AUTO3STATE;
}

std::wstring SetCheckBox(HWND control, const std::wstring& value) {
    const bool threeState = IsThreeState(Style(control));
    std::optional<int> wanted = Flag(value);
    if (threeState && value == L"2") wanted = BST_INDETERMINATE;
    if (!wanted)
        return std::wstring(threeState ? L"a three-state box takes 0, 1 or 2, not "
                                       : L"a check box takes 0 or 1, not ") +
               value;
    const auto shown = [control] { return ::SendMessageW(control, BM_GETCHECK, 0, 0); };
    // Clicked as a user clicks it until it shows the state wanted, while the clicks move it (a
    // box its program sets goes where its handler takes it); one they leave is set here.
    for (int click = 0; click < 3 && shown() != *wanted; ++click) {
        const LRESULT before = shown();
        ::SendMessageW(control, BM_CLICK, 0, 0);
        if (shown() == before) break;
    }
    if (shown() != *wanted) {
        ::SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(*wanted), 0);
        Command(control, BN_CLICKED);
    }
    return {};
}

std::wstring SetRadio(HWND control, const std::wstring& value) {
    const std::optional<int> wanted = Flag(value);
    if (!wanted) return L"a radio button takes 0 or 1, not " + value;
    ::SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(*wanted), 0);
    if (*wanted == BST_UNCHECKED) return {};
    // The group runs from the last WS_GROUP control at or before this one to the next.
    HWND first = control;
    while ((Style(first) & WS_GROUP) == 0 && ::GetWindow(first, GW_HWNDPREV) != nullptr)
        first = ::GetWindow(first, GW_HWNDPREV);
    for (HWND other = first; other != nullptr; other = ::GetWindow(other, GW_HWNDNEXT)) {
        if (other != first && (Style(other) & WS_GROUP) != 0) break;
        if (other != control && IsRadio(Style(other)))
            ::SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    Command(control, BN_CLICKED);
    return {};
}

// A push button among the controls is pressed where it stands in the answer (a page's
// own button in a sheet), written with no value: "Загрузить=".
std::wstring PressButton(HWND control, const std::wstring& value) {
    if (!value.empty()) return L"a push button takes no value: write it as name= to press it";
    Click(control, POINT{1, 1});
    return {};
}

// A split button's main part is pressed as a push button; "drop-down" opens its menu, which
// takes the next answer.
std::wstring PressSplitButton(HWND control, const std::wstring& value) {
    if (value != L"drop-down") return PressButton(control, value);
    PressDropDown(control);
    return {};
}

bool IsSplit(DWORD style) { return (style & BS_TYPEMASK) == BS_SPLITBUTTON; }

std::wstring TypeInto(HWND control, const std::wstring& value) {
    if ((Style(control) & ES_READONLY) != 0) return L"the edit is read-only";
    if (std::wstring refused = EditRefusal(control, value); !refused.empty()) return refused;
    Click(control, POINT{1, 1});
    ::SendMessageW(control, EM_SETSEL, 0, -1);
    PressKey(VK_DELETE);
    // An edit whose owner drops keys (a number-only edit given letters) refuses the answer
    // as it would refuse the user's typing.
    const auto* state = StateOf<EditState>(control);
    const int before = state != nullptr ? state->charsReceived : 0;
    TypeText(value);
    if (state == nullptr || !::IsWindow(control) ||
        state->charsReceived - before >= static_cast<int>(value.size()))
        return {};
    std::wstring shown(static_cast<size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    shown.resize(static_cast<size_t>(
        ::GetWindowTextW(control, shown.data(), static_cast<int>(shown.size()))));
    return L"the edit refuses some of the keys typed, and shows \"" + shown + L"\"";
}

std::wstring ItemText(HWND control, UINT lengthMessage, UINT textMessage, int index) {
    const LRESULT length = ::SendMessageW(control, lengthMessage, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    ::SendMessageW(control, textMessage, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::wcslen(text.c_str()));
    return text;
}

// The index of the item whose text is exactly `value`, or -1.
int FindItem(HWND control, UINT countMessage, UINT lengthMessage, UINT textMessage,
             const std::wstring& value) {
    const auto count = static_cast<int>(::SendMessageW(control, countMessage, 0, 0));
    for (int index = 0; index < count; ++index)
        if (ItemText(control, lengthMessage, textMessage, index) == value) return index;
    return -1;
}

std::wstring SetCombo(HWND control, const std::wstring& value) {
    // The user's click gives the combo the focus before it opens its list, which the
    // combo's owner may fill only then.
    ::SetFocus(control);
    const int found = FindItem(control, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, value);
    if (found >= 0) {
        // A choice from the drop-down opens and closes it, as the user's click does.
        const bool dropped = (Style(control) & 0x3) != CBS_SIMPLE;
        if (dropped) ::SendMessageW(control, CB_SHOWDROPDOWN, TRUE, 0);
        ::SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
        Command(control, CBN_SELCHANGE);
        if (dropped) ::SendMessageW(control, CB_SHOWDROPDOWN, FALSE, 0);
        return {};
    }
    if ((Style(control) & 0x3) == CBS_DROPDOWNLIST)
        return L"the drop-down list has no item \"" + value + L"\"";
    ::SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    ::SetWindowTextW(control, value.c_str());
    Command(control, CBN_EDITCHANGE);
    return {};
}

std::wstring SetListBox(HWND control, const std::wstring& value) {
    const bool several = (Style(control) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
    // In a list of several selections "+item" adds the item and "-item" takes it away.
    if (several && (value.starts_with(L'+') || value.starts_with(L'-'))) {
        const std::wstring item = value.substr(1);
        const int marked = FindItem(control, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, item);
        if (marked < 0) return L"the list has no item \"" + item + L"\"";
        ::SendMessageW(control, LB_SETSEL, value.starts_with(L'+'), marked);
        ::SendMessageW(control, LB_SETCARETINDEX, static_cast<WPARAM>(marked), 0);
        Command(control, LBN_SELCHANGE);
        return {};
    }
    const int found = FindItem(control, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, value);
    if (found < 0) return L"the list has no item \"" + value + L"\"";
    if (several) {
        ::SendMessageW(control, LB_SETSEL, FALSE, -1);
        ::SendMessageW(control, LB_SETSEL, TRUE, found);
        ::SendMessageW(control, LB_SETCARETINDEX, static_cast<WPARAM>(found), 0);
        Command(control, LBN_SELCHANGE);
        return {};
    }
    ::SendMessageW(control, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    Command(control, LBN_SELCHANGE);
    return {};
}

// Past any text a control holds: the room for a text stops growing there.
constexpr std::size_t kLongestText = std::size_t{1} << 20;

// The text a control copies out through an item structure of its kind, whole: a text that
// fills the room may have been cut, so it is asked for again with twice the room.
template <class Item>
std::wstring TextThrough(HWND control, UINT message, WPARAM wParam, Item item) {
    for (std::size_t room = 1024;; room *= 2) {
        std::wstring text(room, L'\0');
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(text.size());
        ::SendMessageW(control, message, wParam, reinterpret_cast<LPARAM>(&item));
        text.resize(std::wcslen(text.c_str()));
        if (text.size() + 1 < room || room >= kLongestText) return text;
    }
}

std::wstring CellText(HWND control, int row, int column) {
    LVITEMW item;
    item.iSubItem = column;
    return TextThrough(control, LVM_GETITEMTEXT, static_cast<WPARAM>(row), item);
}

std::wstring RowText(HWND control, int row) { return CellText(control, row, 0); }

// The row "#3", or the first whose first column shows the text; -1 when there is none.
int FindRow(HWND control, const std::wstring& row) {
    const auto count = static_cast<int>(::SendMessageW(control, LVM_GETITEMCOUNT, 0, 0));
    if (row.starts_with(L'#')) {
        const int index = OrdinalOf(row) - 1;
        return index < count ? index : -1;
    }
    for (int index = 0; index < count; ++index)
        if (RowText(control, index) == row) return index;
    return -1;
}

// A row's state changed as a click changes it, told to the parent.
void ChangeRow(HWND control, int row, UINT mask, UINT state) {
    const auto old = static_cast<UINT>(
        ::SendMessageW(control, LVM_GETITEMSTATE, static_cast<WPARAM>(row), 0xFFFF));
    LVITEMW item;
    item.stateMask = mask;
    item.state = state;
    ::SendMessageW(control, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&item));
    const UINT now = (old & ~mask) | (state & mask);
    if (now == old) return;
    NMLISTVIEW notice{};
    notice.iItem = row;
    notice.uChanged = LVIF_STATE;
    notice.uOldState = old;
    notice.uNewState = now;
    Notify(control, LVN_ITEMCHANGED, notice);
}

// A double click in the middle of the rectangle, as the user gives it.
void DoubleClickIn(HWND control, const RECT& rect) {
    DoubleClick(control, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

// The row scrolled into view and the rectangle of its part (LVIR_...); false when not shown.
bool ShownRowRect(HWND control, int row, int part, RECT& rect) {
    ::SendMessageW(control, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    rect = RECT{};
    rect.left = part;
    return ::SendMessageW(control, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                          reinterpret_cast<LPARAM>(&rect)) != 0;
}

std::wstring DoubleClickRow(HWND control, int row) {
    RECT rect;
    if (!ShownRowRect(control, row, LVIR_LABEL, rect)) return L"the list row is not shown";
    DoubleClickIn(control, rect);
    return {};
}

// The user clicks the row's check box when it is not as wanted; the list and its parent do
// what the click does.
std::wstring ClickCheckBox(HWND control, int row, bool ticked) {
    const auto image =
        ::SendMessageW(control, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK) >>
        12;
    if ((image == 2) == ticked) return {};
    RECT rect;
    if (!ShownRowRect(control, row, LVIR_BOUNDS, rect)) return L"the list row is not shown";
    Click(control, POINT{rect.left + kListCheckBoxWidth / 2, (rect.top + rect.bottom) / 2});
    return {};
}

std::wstring SetListView(HWND control, const std::wstring& value) {
    const bool check = value.starts_with(L'+') || value.starts_with(L'-');
    const bool doubleClick = value.starts_with(L'*');
    const std::wstring row = check || doubleClick ? value.substr(1) : value;
    const auto count = static_cast<int>(::SendMessageW(control, LVM_GETITEMCOUNT, 0, 0));
    const int found = FindRow(control, row);
    if (found < 0) return L"the list has no row \"" + row + L"\"";
    ::SetFocus(control);
    if (doubleClick) return DoubleClickRow(control, found);
    if (check) {
        const bool ticked = value.starts_with(L'+');
        if ((::SendMessageW(control, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_CHECKBOXES) != 0)
            return ClickCheckBox(control, found, ticked);
        ChangeRow(control, found, LVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(ticked ? 2 : 1));
        return {};
    }
    for (int index = 0; index < count; ++index)
        if (index != found) ChangeRow(control, index, LVIS_SELECTED | LVIS_FOCUSED, 0);
    ChangeRow(control, found, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return {};
}

HTREEITEM TreeNext(HWND control, UINT relation, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(
        ::SendMessageW(control, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

std::wstring TreeText(HWND control, HTREEITEM handle) {
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = handle;
    return TextThrough(control, TVM_GETITEM, 0, item);
}

// A check mark is set as the user's click on the box leaves it; the selection stays.
void CheckTreeItem(HWND control, HTREEITEM handle, bool checked) {
    TVITEMW item{};
    item.mask = TVIF_HANDLE | TVIF_STATE;
    item.hItem = handle;
    item.stateMask = TVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
    ::SendMessageW(control, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item));
}

std::wstring DoubleClickTreeItem(HWND control, HTREEITEM item) {
    ::SendMessageW(control, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    // The message takes the item in the rectangle's first bytes.
    RECT rect{};
    std::memcpy(static_cast<void*>(&rect), &item, sizeof item);
    if (::SendMessageW(control, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)) == 0)
        return L"the tree item is not shown";
    DoubleClickIn(control, rect);
    return {};
}

// A tree path's captions; "\\/" is a slash of a caption (a disk path in a project's).
std::vector<std::wstring> TreePathParts(const std::wstring& path) {
    std::vector<std::wstring> parts(1);
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == L'\\' && i + 1 < path.size() && path[i + 1] == L'/')
            parts.back() += path[++i];
        else if (path[i] == L'/')
            parts.emplace_back();
        else
            parts.back() += path[i];
    }
    return parts;
}

std::wstring SetTree(HWND control, const std::wstring& answer) {
    const bool check = answer.starts_with(L'+') || answer.starts_with(L'-');
    const bool doubleClick = answer.starts_with(L'*');
    const std::wstring value = check || doubleClick ? answer.substr(1) : answer;
    const std::vector<std::wstring> parts = TreePathParts(value);
    HTREEITEM level = TreeNext(control, TVGN_ROOT, nullptr);
    HTREEITEM found = nullptr;
    std::wstring walked;
    for (size_t i = 0; i < parts.size(); ++i) {
        walked += (i == 0 ? L"" : L"/") + parts[i];
        found = level;
        while (found != nullptr && TreeText(control, found) != parts[i])
            found = TreeNext(control, TVGN_NEXT, found);
        if (found == nullptr) return L"the tree has no item \"" + walked + L"\"";
        if (i + 1 < parts.size()) {
            ::SendMessageW(control, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(found));
            level = TreeNext(control, TVGN_CHILD, found);
        }
    }
    if (doubleClick) return DoubleClickTreeItem(control, found);
    if (check)
        CheckTreeItem(control, found, answer.starts_with(L'+'));
    else
        ::SendMessageW(control, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(found));
    return {};
}

}  // namespace

std::wstring TreeLevelText(HWND tree) {
    const HTREEITEM selected = TreeNext(tree, TVGN_CARET, nullptr);
    std::wstring text;
    for (HTREEITEM item = selected != nullptr ? TreeNext(tree, TVGN_CHILD, selected)
                                              : TreeNext(tree, TVGN_ROOT, nullptr);
         item != nullptr; item = TreeNext(tree, TVGN_NEXT, item))
        text += (text.empty() ? L"" : L"|") + TreeText(tree, item);
    return text;
}

std::wstring ListRowText(HWND list, const std::wstring& row, bool& found) {
    const int index = FindRow(list, row);
    found = index >= 0;
    if (!found) return {};
    const auto header = reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int columns =
        std::max(1, static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)));
    std::wstring text;
    for (int column = 0; column < columns; ++column)
        text += (column == 0 ? L"" : L"|") + CellText(list, index, column);
    return text;
}

namespace {

std::wstring TabCaption(HWND control, int index) {
    TCITEMW item;
    item.mask = TCIF_TEXT;
    return TextThrough(control, TCM_GETITEMW, static_cast<WPARAM>(index), item);
}

std::wstring SetTab(HWND control, const std::wstring& value) {
    const auto count = static_cast<int>(::SendMessageW(control, TCM_GETITEMCOUNT, 0, 0));
    int found = -1;
    for (int index = 0; found < 0 && index < count; ++index)
        if (TabCaption(control, index) == value) found = index;
    if (found < 0) found = OrdinalOf(value) - 1;
    if (found < 0 || found >= count) return L"the tabs have no tab \"" + value + L"\"";
    if (!SelectTabAsUser(control, found)) return L"the tab cannot be left";
    return {};
}

bool AnyStyle(DWORD) { return true; }

const std::vector<ControlKind>& Kinds() {
    static const std::vector<ControlKind> kinds = {
        {L"Button", &IsCheckBox, &SetCheckBox},   {L"Button", &IsRadio, &SetRadio},
        {L"Button", &IsSplit, &PressSplitButton}, {L"Button", &AnyStyle, &PressButton},
        {L"ComboBox", &AnyStyle, &SetCombo},      {L"ListBox", &AnyStyle, &SetListBox},
        {WC_LISTVIEW, &AnyStyle, &SetListView},   {L"SysTreeView32", &AnyStyle, &SetTree},
        {WC_TABCONTROL, &AnyStyle, &SetTab},      {L"Edit", &AnyStyle, &TypeInto},
        {RICHEDIT_CLASS, &AnyStyle, &TypeInto},
    };
    return kinds;
}

}  // namespace

std::wstring EditRefusal(HWND edit, const std::wstring& value) {
    // The edit would drop every other key a user presses in it.
    if ((Style(edit) & ES_NUMBER) != 0 && !std::all_of(value.begin(), value.end(), [](wchar_t ch) {
            return ch >= L'0' && ch <= L'9';
        }))
        return L"the edit takes digits only";
    return {};
}

int OrdinalOf(const std::wstring& text) {
    const std::wstring digits = text.starts_with(L'#') ? text.substr(1) : text;
    if (digits.empty() || digits.size() > 6) return 0;
    for (const wchar_t ch : digits)
        if (!std::iswdigit(ch)) return 0;
    return std::stoi(digits);
}

std::wstring SetControlAnswer(HWND control, const std::wstring& value) {
    if (IsKeyAnswer(value)) return PressKeyAnswer(control, value);
    wchar_t className[64] = {};
    ::GetClassNameW(control, className, 64);
    const DWORD style = Style(control);
    for (const ControlKind& kind : Kinds())
        if (CString(className).CompareNoCase(kind.className) == 0 && kind.hasStyle(style))
            return kind.set(control, value);
    return std::wstring(L"a ") + className + L" control cannot be set by an answer";
}

}  // namespace platform::ui
