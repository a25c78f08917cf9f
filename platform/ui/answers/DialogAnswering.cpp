#include "platform/ui/answers/DialogAnswering.h"

#include <algorithm>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/ui/answers/ControlAnswer.h"
#include "platform/ui/answers/ControlNames.h"
#include "platform/ui/answers/GridRowAnswer.h"
#include "platform/ui/controls/CommonControls.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/menus/SystemMenu.h"
#include "platform/ui/windows/Keyboard.h"
#include "platform/ui/windows/Mouse.h"
#include "platform/ui/windows/WindowStyles.h"
#include "platform/ui/windows/Wnd.h"

namespace platform::ui {

namespace {

constexpr auto kTimerStep = std::chrono::milliseconds(10);

DWORD Style(HWND window) { return static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE)); }

bool IsPage(HWND window) { return IsWindowClass(window, L"#32770"); }

// The pages inside the window (a tab's child dialogs), and theirs, the deepest last: the
// shown ones, or all when `hidden` too.
void Pages(HWND window, bool hidden, std::vector<HWND>& pages) {
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
        if (IsPage(child) && (hidden || (Style(child) & WS_VISIBLE) != 0)) {
            pages.push_back(child);
            Pages(child, hidden, pages);
        }
}

// Whether a user sees the control: it and every page up to the dialog are shown.
bool Shown(HWND control, HWND dialog) {
    for (HWND window = control; window != nullptr && window != dialog; window = ::GetParent(window))
        if ((Style(window) & WS_VISIBLE) == 0) return false;
    return true;
}

std::wstring IdText(HWND control) { return std::to_wstring(::GetDlgCtrlID(control)); }

// One control of those a name stands for: the shown one, else why none.
AnswerControl OneOf(HWND dialog, const std::vector<HWND>& found, const std::wstring& name) {
    std::vector<HWND> shown;
    std::copy_if(found.begin(), found.end(), std::back_inserter(shown),
                 [dialog](HWND control) { return Shown(control, dialog); });
    if (shown.size() == 1) return {shown.front(), {}};
    if (shown.size() > 1)
        return {nullptr,
                L"the name " + name + L" is ambiguous: the controls " + IdText(shown[0]) +
                    L" and " + IdText(shown[1]) + L" share it; qualify it by its group (\"Группа/" +
                    name + L"\") or write its id",
                true};
    if (!found.empty()) return {nullptr, L"the control " + name + L" is hidden", true};
    return {nullptr, L"there is no control " + name};
}

// The controls of the window with that id; a shown page's own come before the window's,
// and those of hidden pages last, so that such a control is refused as hidden.
std::vector<HWND> WithId(HWND parent, int id) {
    std::vector<HWND> found;
    auto collect = [&found, id](HWND window) {
        for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT))
            if (!IsPage(child) && ::GetDlgCtrlID(child) == id) found.push_back(child);
    };
    for (const bool hidden : {false, true}) {
        std::vector<HWND> pages;
        Pages(parent, hidden, pages);
        for (HWND page : pages) collect(page);
        if (found.empty() && !hidden) collect(parent);
        if (!found.empty()) break;
    }
    return found;
}

bool IsId(const std::wstring& name) { return OrdinalOf(name) > 0 && !name.starts_with(L'#'); }

// The controls of the window and its shown pages that go by the name, inside a group box
// of that caption when one is given; else those of its hidden pages, refused as hidden.
std::vector<HWND> Named(HWND parent, const std::wstring& name, const std::wstring* group) {
    const std::wstring seen = SeenCaption(name);
    std::vector<HWND> found;
    for (const bool hidden : {false, true}) {
        std::vector<HWND> windows{parent};
        Pages(parent, hidden, windows);
        for (HWND window : windows)
            for (const NamedControl& control : NameControls(window)) {
                const bool inGroup =
                    group == nullptr || std::find(control.groups.begin(), control.groups.end(),
                                                  SeenCaption(*group)) != control.groups.end();
                const bool named = IsId(name)
                                       ? ::GetDlgCtrlID(control.control) == OrdinalOf(name)
                                       : std::find(control.names.begin(), control.names.end(),
                                                   seen) != control.names.end();
                if (inGroup && named) found.push_back(control.control);
            }
        if (!found.empty()) break;
    }
    return found;
}

// "page=Краны": the tab of the dialog's tab control, whatever its id or label.
std::wstring ShowPage(HWND dialog, const std::wstring& value) {
    std::vector<HWND> tabs;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
        if (IsWindowClass(child, WC_TABCONTROL)) tabs.push_back(child);
    const AnswerControl tab = OneOf(dialog, tabs, L"page");
    if (tab.control == nullptr) return tab.refusal;
    if (!::IsWindowEnabled(tab.control)) return L"the tab control is disabled";
    const std::wstring refused = SetControlAnswer(tab.control, value);
    return refused.empty() ? refused : L"there is no page " + value + L": " + refused;
}

// "sysmenu=Документ...": the item of the dialog's system menu picked, as a click on it does.
std::wstring PickSystemMenuItem(HWND dialog, const std::wstring& caption) {
    HMENU menu = ::GetSystemMenu(dialog, FALSE);
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
        const KestMenuItem& item = menu->items[static_cast<size_t>(position)];
        if ((item.flags & (MF_SEPARATOR | MF_POPUP)) != 0 || !CaptionNames(caption, item.text))
            continue;
        if ((item.flags & (MF_GRAYED | MF_DISABLED)) != 0)
            return L"the system menu's item " + caption + L" is disabled";
        ::SendMessageW(dialog, WM_SYSCOMMAND, item.id, 0);
        return {};
    }
    return L"the system menu has no item " + caption;
}

}  // namespace

AnswerControl LocateAnswerControl(HWND parent, const std::wstring& name) {
    if (name.empty()) return {nullptr, L"a control is named by an empty name"};
    const std::vector<HWND> found =
        IsId(name) ? WithId(parent, OrdinalOf(name)) : Named(parent, name, nullptr);
    if (!found.empty()) return OneOf(parent, found, name);
    const size_t slash = name.find(L'/');
    if (slash == std::wstring::npos) return {nullptr, L"there is no control " + name};
    // "Поверочный/Учет утечек": the control of that name in the group box of that caption;
    // "1017/New": a control inside another, such as the buttons of an editable list.
    const std::wstring outer = name.substr(0, slash);
    const std::wstring inner = name.substr(slash + 1);
    if (const std::vector<HWND> grouped = Named(parent, inner, &outer); !grouped.empty())
        return OneOf(parent, grouped, name);
    const AnswerControl holder = LocateAnswerControl(parent, outer);
    if (holder.control == nullptr) return {nullptr, L"there is no control " + name};
    const AnswerControl held = LocateAnswerControl(holder.control, inner);
    return held.control != nullptr ? held : AnswerControl{nullptr, held.refusal + L" in " + outer};
}

namespace {

CMFCPropertyGridCtrl* AsGrid(HWND window) {
    return dynamic_cast<CMFCPropertyGridCtrl*>(CWnd::FromHandlePermanent(window));
}

// A grid made without an id of its own over a placeholder static goes by the static's id:
// the grid beside the static that covers the static's middle.
CMFCPropertyGridCtrl* GridOverPlaceholder(HWND parent, const std::wstring& name) {
    if (!IsId(name)) return nullptr;
    for (HWND placeholder : WithId(parent, OrdinalOf(name))) {
        RECT place{};
        ::GetWindowRect(placeholder, &place);
        const POINT middle{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        for (HWND sibling = ::GetWindow(::GetParent(placeholder), GW_CHILD); sibling != nullptr;
             sibling = ::GetWindow(sibling, GW_HWNDNEXT)) {
            RECT covers{};
            ::GetWindowRect(sibling, &covers);
            if (CMFCPropertyGridCtrl* grid = AsGrid(sibling);
                grid != nullptr && ::PtInRect(&covers, middle))
                return grid;
        }
    }
    return nullptr;
}

// "list:row": the row's cells joined by "|".
std::wstring ExpectListRow(HWND list, const std::wstring& listName, const std::wstring& row,
                           const std::wstring& expected) {
    bool found = false;
    const std::wstring shown = ListRowText(list, row, found);
    if (!found) return L"the list " + listName + L" has no row \"" + row + L"\"";
    if (shown == expected) return {};
    return L"the row \"" + row + L"\" of the list " + listName + L" shows \"" + shown +
           L"\", not \"" + expected + L"\"";
}

// The control's text as a user reads it, held against the one expected; nothing is set.
// "1001:row" is a row of the grid 1001 or of the list view 1001; a tree reads as one level of
// its items.
std::wstring ExpectText(HWND parent, const std::wstring& name, const std::wstring& expected) {
    if (const size_t colon = name.find(L':'); colon != std::wstring::npos) {
        const std::wstring gridName = name.substr(0, colon);
        CMFCPropertyGridCtrl* grid = AsGrid(LocateAnswerControl(parent, gridName).control);
        if (grid == nullptr) grid = GridOverPlaceholder(parent, gridName);
        if (grid != nullptr)
            return ExpectGridRow(*grid, gridName, name.substr(colon + 1), expected);
        if (HWND list = LocateAnswerControl(parent, gridName).control;
            list != nullptr && IsWindowClass(list, WC_LISTVIEW))
            return ExpectListRow(list, gridName, name.substr(colon + 1), expected);
    }
    const AnswerControl found = LocateAnswerControl(parent, name);
    if (found.control == nullptr) return found.refusal;
    std::wstring shown;
    if (IsWindowClass(found.control, L"SysTreeView32")) {
        shown = TreeLevelText(found.control);
    } else {
        shown.resize(static_cast<size_t>(::GetWindowTextLengthW(found.control)) + 1, L'\0');
        shown.resize(static_cast<size_t>(
            ::GetWindowTextW(found.control, shown.data(), static_cast<int>(shown.size()))));
    }
    if (shown == expected) return {};
    return L"the control " + name + L" shows \"" + shown + L"\", not \"" + expected + L"\"";
}

}  // namespace

HWND FindAnswerControl(HWND parent, const std::wstring& name) {
    return LocateAnswerControl(parent, name).control;
}

std::wstring SetNamedControl(HWND parent, const std::wstring& name, const std::wstring& value) {
    if (name == L"wait") {
        const int span = OrdinalOf(value);
        if (span == 0 && value != L"0") return L"wait= takes milliseconds, not " + value;
        RunTimersFor(std::chrono::milliseconds(span));
        return {};
    }
    if (name.starts_with(L'?')) return ExpectText(parent, name.substr(1), value);
    // "1001:row" is a row of the grid 1001; a label with a colon ("1 :") is a name.
    if (const size_t colon = name.find(L':'); colon != std::wstring::npos) {
        const std::wstring gridName = name.substr(0, colon);
        const AnswerControl found = LocateAnswerControl(parent, gridName);
        CMFCPropertyGridCtrl* grid = AsGrid(found.control);
        if (grid == nullptr) grid = GridOverPlaceholder(parent, gridName);
        if (grid != nullptr) {
            if (!::IsWindowEnabled(grid->m_hWnd))
                return L"the property grid " + gridName + L" is disabled";
            return AnswerGridRow(*grid, gridName, name.substr(colon + 1), value);
        }
        if (LocateAnswerControl(parent, name).control == nullptr)
            return found.control == nullptr ? found.refusal
                                            : L"there is no property grid " + gridName;
    }
    if (name == L"page") return ShowPage(parent, value);
    if (name == L"sysmenu") return PickSystemMenuItem(parent, value);
    const AnswerControl found = LocateAnswerControl(parent, name);
    if (found.control == nullptr) return found.refusal;
    // A user cannot click a greyed control, so an answer cannot either.
    if (!::IsWindowEnabled(found.control)) return L"the control " + name + L" is disabled";
    const std::wstring refused = SetControlAnswer(found.control, value);
    return refused.empty() ? refused
                           : L"the control " + name + L" refuses \"" + value + L"\": " + refused;
}

std::wstring PressAnswerButton(HWND dialog, const std::wstring& button) {
    if (button.empty()) return L"no button is named";
    const std::optional<int> id = Interaction::ButtonId(button);
    HWND pressed = id ? ::GetDlgItem(dialog, *id) : nullptr;
    if (pressed == nullptr) {
        const AnswerControl found = LocateAnswerControl(dialog, button);
        // A caption two buttons share, or a hidden button's, is refused as in a control's answer.
        if (found.control == nullptr && found.named) return found.refusal;
        pressed = found.control;
        if (pressed != nullptr && !IsWindowClass(pressed, L"Button")) pressed = nullptr;
    }
    if (pressed != nullptr) {
        if (!::IsWindowEnabled(pressed)) return L"the button [" + button + L"] is disabled";
        Click(pressed, POINT{1, 1});
    } else if (id == IDOK || id == IDCANCEL) {
        ::SendMessageW(dialog, WM_COMMAND, static_cast<WPARAM>(*id), 0);
    } else {
        return L"there is no button [" + button + L"]";
    }
    return {};
}

std::wstring AnswerDialog(HWND dialog, const DialogAnswer& answer) {
    for (const auto& [control, value] : answer.controls)
        if (std::wstring refused = SetNamedControl(dialog, control, value); !refused.empty())
            return refused;
    return PressAnswerButton(dialog, answer.button);
}

void RunTimersFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    do {
        RunDueTimers();
        std::this_thread::sleep_for(kTimerStep);
    } while (std::chrono::steady_clock::now() < end);
    RunDueTimers();
}

}  // namespace platform::ui
