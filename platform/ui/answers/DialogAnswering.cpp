#include "platform/ui/answers/DialogAnswering.h"

#include <thread>

#include "platform/ui/answers/ControlAnswer.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/windows/Keyboard.h"
#include "platform/ui/windows/Mouse.h"
#include "platform/ui/windows/Wnd.h"

namespace platform::ui {

namespace {

constexpr auto kTimerStep = std::chrono::milliseconds(10);

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A caption as a user reads it: no mnemonic marks, no closing colon.
std::wstring SeenCaption(const std::wstring& caption) {
    std::wstring seen;
    for (size_t at = 0; at < caption.size(); ++at) {
        if (caption[at] == L'&' && at + 1 < caption.size()) ++at;
        seen += caption[at];
    }
    while (!seen.empty() && (seen.back() == L':' || seen.back() == L' ')) seen.pop_back();
    return seen;
}

bool IsClass(HWND window, const wchar_t* name) {
    wchar_t className[64] = {};
    ::GetClassNameW(window, className, 64);
    return std::wstring(className) == name;
}

bool IsLabelledByItself(HWND window) {
    return IsClass(window, L"Button") &&
           (::GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX;
}

CMFCPropertyGridProperty* FindRow(CMFCPropertyGridProperty* row, const std::wstring& name) {
    if (name == row->GetName()) return row;
    for (int index = 0; index < row->GetSubItemsCount(); ++index)
        if (CMFCPropertyGridProperty* found = FindRow(row->GetSubItem(index), name)) return found;
    return nullptr;
}

// The row of that caption in the grid, searched through the groups.
CMFCPropertyGridProperty* FindRow(const CMFCPropertyGridCtrl& grid, const std::wstring& name) {
    for (int index = 0; index < grid.GetPropertyCount(); ++index)
        if (CMFCPropertyGridProperty* found = FindRow(grid.GetProperty(index), name)) return found;
    return nullptr;
}

// Edits the row in place as a user does: its text replaced by typing, then Enter.
std::wstring TypeIntoRow(HWND parent, const std::wstring& gridName, const std::wstring& row,
                         const std::wstring& text) {
    auto* grid = dynamic_cast<CMFCPropertyGridCtrl*>(
        CWnd::FromHandlePermanent(FindAnswerControl(parent, gridName)));
    if (grid == nullptr) return L"there is no property grid " + gridName;
    CMFCPropertyGridProperty* found = FindRow(*grid, row);
    if (found == nullptr) return L"the property grid " + gridName + L" has no row \"" + row + L"\"";
    if (!grid->EditItem(found) || found->GetInPlaceWnd() == nullptr)
        return L"the row \"" + row + L"\" of the property grid " + gridName + L" is read-only";
    found->GetInPlaceWnd()->SendMessage(EM_SETSEL, 0, -1);
    PressKey(VK_DELETE);
    TypeText(text);
    PressKey(VK_RETURN);
    return {};
}

}  // namespace

HWND FindAnswerControl(HWND parent, const std::wstring& name) {
    const bool byId = OrdinalOf(name) > 0 && !name.starts_with(L'#');
    if (byId)
        if (HWND control = ::GetDlgItem(parent, OrdinalOf(name))) return control;
    std::wstring label;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        // The controls of a page shown inside the dialog (a tab's child dialog) are the
        // dialog's own to a user.
        if (IsClass(child, L"#32770")) {
            if (::IsWindowVisible(child))
                if (HWND control = FindAnswerControl(child, name)) return control;
            label.clear();
            continue;
        }
        if (byId) continue;
        const std::wstring own = SeenCaption(WindowText(child));
        if (IsClass(child, L"Static")) {
            label = own;
            continue;
        }
        if (IsLabelledByItself(child) ? own == name : label == name) return child;
        label.clear();
    }
    // "1017/New": a control inside another, such as the buttons of an editable list.
    if (const size_t slash = name.find(L'/'); slash != std::wstring::npos)
        if (HWND outer = FindAnswerControl(parent, name.substr(0, slash)))
            return FindAnswerControl(outer, name.substr(slash + 1));
    return nullptr;
}

std::wstring SetNamedControl(HWND parent, const std::wstring& name, const std::wstring& value) {
    if (name == L"wait") {
        const int span = OrdinalOf(value);
        if (span == 0 && value != L"0") return L"wait= takes milliseconds, not " + value;
        RunTimersFor(std::chrono::milliseconds(span));
        return {};
    }
    if (const size_t colon = name.find(L':'); colon != std::wstring::npos)
        return TypeIntoRow(parent, name.substr(0, colon), name.substr(colon + 1), value);
    HWND control = FindAnswerControl(parent, name);
    if (control == nullptr) return L"there is no control " + name;
    const std::wstring refused = SetControlAnswer(control, value);
    return refused.empty() ? refused
                           : L"the control " + name + L" refuses \"" + value + L"\": " + refused;
}

std::wstring PressAnswerButton(HWND dialog, const std::wstring& button) {
    const std::optional<int> id = Interaction::ButtonId(button);
    HWND pressed = id ? ::GetDlgItem(dialog, *id) : nullptr;
    if (pressed == nullptr) {
        pressed = FindAnswerControl(dialog, button);
        if (pressed != nullptr && !IsClass(pressed, L"Button")) pressed = nullptr;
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
