/*
 * Turns a braced script value into a key press: IsKeyAnswer recognises the form, then
 * PressKeyAnswer strips modifiers, looks the rest up in kKeys and sends the key to the focused
 * control.
 */
#include "platform/ui/answers/KeyAnswer.h"

#include <utility>

#include "platform/ui/windows/Input.h"
#include "platform/ui/windows/Keyboard.h"

namespace platform::ui {

namespace {

struct NamedKey {
    const wchar_t* name;
    UINT key;
};

constexpr NamedKey kKeys[] = {
    {L"Insert", VK_INSERT}, {L"Delete", VK_DELETE}, {L"F2", VK_F2},        {L"F3", VK_F3},
    {L"Up", VK_UP},         {L"Down", VK_DOWN},     {L"Left", VK_LEFT},    {L"Right", VK_RIGHT},
    {L"Home", VK_HOME},     {L"End", VK_END},       {L"Enter", VK_RETURN}, {L"Escape", VK_ESCAPE},
    {L"Space", VK_SPACE},   {L"Tab", VK_TAB},
};

constexpr std::pair<const wchar_t*, unsigned> kModifiers[] = {
    {L"Ctrl+", Control}, {L"Shift+", Shift}, {L"Alt+", Alt}};

}  // namespace

// More than two characters are needed, so a bare "{}" stays ordinary text. PressKeyAnswer relies
// on this check, as it cuts off both ends untested.
bool IsKeyAnswer(const std::wstring& value) {
    return value.size() > 2 && value.front() == L'{' && value.back() == L'}';
}

std::wstring PressKeyAnswer(HWND control, const std::wstring& value) {
    std::wstring name = value.substr(1, value.size() - 2);
    unsigned modifiers = NoModifier;
    // Repeats until a pass strips nothing, so modifiers may come in any order: "Shift+Ctrl+Up"
    // loses Shift in the first pass and Ctrl in the second.
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, modifier] : kModifiers)
            if (name.starts_with(prefix)) {
                modifiers |= modifier;
                name.erase(0, std::wstring(prefix).size());
                found = true;
            }
    }
    for (const NamedKey& key : kKeys)
        if (name == key.name) {
            ::SetFocus(control);
            PressKey(key.key, modifiers);
            return {};
        }
    return L"there is no key \"" + name + L"\"";
}

}  // namespace platform::ui
