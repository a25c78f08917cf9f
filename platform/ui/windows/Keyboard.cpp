/*
 * Simulates key presses and mouse clicks by posting window messages and running the pump after
 * each step. A table of key-down flags ties the pieces together: the input functions set it before
 * they post, GetKeyState and TranslateMessage read it while handlers run, and the input functions
 * clear it afterwards. Text goes the other way round first, from character to key and shift state,
 * then through PressKey, and TranslateMessage turns the key press back into WM_CHAR. State must
 * therefore be set before a post and held until the pump returns.
 */
#include "platform/ui/windows/Keyboard.h"

#include <array>
#include <map>

#include "platform/ui/windows/Input.h"

namespace {

// Function-local storage, so the table exists, all false, from the first call whatever the order
// of static initialization.
std::array<bool, 256>& keysDown() {
    static std::array<bool, 256> down{};
    return down;
}

// The range test comes first because GetKeyState casts a signed key: -1 becomes a huge UINT and
// reads as not down instead of indexing past the table.
bool Down(UINT key) { return key < 256 && keysDown()[key]; }

const std::map<UINT, UINT>& scanCodes() {
    static const std::map<UINT, UINT> codes = [] {
        std::map<UINT, UINT> table{
            {VK_ESCAPE, 0x01},    {VK_OEM_MINUS, 0x0C},  {VK_OEM_PLUS, 0x0D}, {VK_BACK, 0x0E},
            {VK_TAB, 0x0F},       {VK_RETURN, 0x1C},     {VK_CONTROL, 0x1D},  {VK_SHIFT, 0x2A},
            {VK_OEM_COMMA, 0x33}, {VK_OEM_PERIOD, 0x34}, {VK_MENU, 0x38},     {VK_SPACE, 0x39},
            {VK_F2, 0x3C},        {VK_HOME, 0x47},       {VK_UP, 0x48},       {VK_LEFT, 0x4B},
            {VK_RIGHT, 0x4D},     {VK_END, 0x4F},        {VK_DOWN, 0x50},     {VK_INSERT, 0x52},
            {VK_DELETE, 0x53}};
        const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
        const UINT starts[] = {0x10, 0x1E, 0x2C};
        // Keys in a letter row have consecutive scan codes, so the position in the string is the
        // offset: K is at index 7 of the second row, giving 0x1E + 7 = 0x25.
        for (int row = 0; row < 3; ++row)
            for (UINT i = 0; rows[row][i] != 0; ++i)
                table[static_cast<UINT>(rows[row][i])] = starts[row] + i;
        // Digit 3 gets 0x04. Zero sits after nine on the keyboard, so it is set apart below.
        for (UINT digit = 1; digit <= 9; ++digit) table['0' + digit] = 0x01 + digit;
        table['0'] = 0x0B;
        return table;
    }();
    return codes;
}

// The character a key types with the modifiers held, or 0.
wchar_t CharOfKey(UINT key, bool shift, bool control) {
    if (key >= 'A' && key <= 'Z') {
        // Control wins over shift and yields the ASCII control code: Ctrl+C is 'C' - 'A' + 1 = 3.
        if (control) return static_cast<wchar_t>(key - 'A' + 1);
        return static_cast<wchar_t>(shift ? key : key - 'A' + 'a');
    }
    // Past the letters, control suppresses the character altogether, so Ctrl+Enter produces no
    // WM_CHAR.
    if (control) return 0;
    // A shifted digit yields 0, so it arrives as a key press without a character.
    if (key >= '0' && key <= '9') return shift ? 0 : static_cast<wchar_t>(key);
    switch (key) {
        case VK_SPACE:
            return L' ';
        case VK_BACK:
            return 8;
        case VK_TAB:
            return 9;
        case VK_RETURN:
            return 13;
        case VK_ESCAPE:
            return 27;
        case VK_OEM_PERIOD:
            return L'.';
        case VK_OEM_COMMA:
            return L',';
        case VK_OEM_MINUS:
            return shift ? L'_' : L'-';
        case VK_OEM_PLUS:
            return shift ? L'+' : L'=';
        default:
            return 0;
    }
}

struct KeyOfChar {
    UINT key = 0;
    bool shift = false;
};

// Inverse of CharOfKey for the characters TypeText sends as keys. A key of 0 means no key was
// found, as for '!' or '_', and the caller posts the bare character.
KeyOfChar KeyForChar(wchar_t ch) {
    if (ch >= L'a' && ch <= L'z') return {static_cast<UINT>(ch - L'a' + 'A'), false};
    if (ch >= L'A' && ch <= L'Z') return {static_cast<UINT>(ch), true};
    if (ch >= L'0' && ch <= L'9') return {static_cast<UINT>(ch), false};
    switch (ch) {
        case L' ':
            return {VK_SPACE, false};
        case L'.':
            return {VK_OEM_PERIOD, false};
        case L',':
            return {VK_OEM_COMMA, false};
        case L'-':
            return {VK_OEM_MINUS, false};
        case L'+':
            return {VK_OEM_PLUS, true};
        default:
            return {};
    }
}

// With down false all three flags are cleared, whatever modifiers holds; an earlier state is not
// restored.
void SetModifiers(unsigned modifiers, bool down) {
    keysDown()[VK_SHIFT] = down && (modifiers & platform::ui::Shift) != 0;
    keysDown()[VK_CONTROL] = down && (modifiers & platform::ui::Control) != 0;
    keysDown()[VK_MENU] = down && (modifiers & platform::ui::Alt) != 0;
}

// Packs the lParam of a key message: repeat count 1 in the low word, scan code from bit 16, bit 29
// for Alt, bits 30 and 31 for a release. 'A' gives 0x001E0001 when pressed and 0xC01E0001 when
// released.
LPARAM KeyFlags(UINT key, bool up, bool alt) {
    DWORD flags = 1 | (platform::ui::ScanCode(key) << 16);
    if (alt) flags |= 1u << 29;
    if (up) flags |= (1u << 30) | (1u << 31);
    return static_cast<LPARAM>(flags);
}

// Alt has no bit here; a handler learns of it through GetKeyState(VK_MENU).
UINT MouseFlags(unsigned modifiers) {
    UINT flags = MK_LBUTTON;
    if ((modifiers & platform::ui::Shift) != 0) flags |= MK_SHIFT;
    if ((modifiers & platform::ui::Control) != 0) flags |= MK_CONTROL;
    return flags;
}

}  // namespace

// The high bit makes the SHORT negative for a key that is down, so both a sign test and a mask
// with 0x8000 work.
SHORT GetKeyState(int virtualKey) {
    return Down(static_cast<UINT>(virtualKey)) ? static_cast<SHORT>(0x8000 | 1) : 0;
}

// Alt combinations come as WM_SYSKEYDOWN and are turned away here, so they produce no WM_CHAR.
// Modifiers are read from the live table, which is why PressKey keeps them set during the pump.
BOOL TranslateMessage(const MSG* message) {
    if (message == nullptr || message->message != WM_KEYDOWN) return FALSE;
    const wchar_t ch =
        CharOfKey(static_cast<UINT>(message->wParam), Down(VK_SHIFT), Down(VK_CONTROL));
    if (ch == 0) return FALSE;
    return PostMessageW(message->hwnd, WM_CHAR, ch, message->lParam & 0x7FFFFFFF);
}

namespace platform::ui {

UINT ScanCode(UINT virtualKey) {
    const auto found = scanCodes().find(virtualKey);
    return found != scanCodes().end() ? found->second : 0;
}

void PressKey(UINT virtualKey, unsigned modifiers) {
    const bool alt = (modifiers & Alt) != 0;
    SetModifiers(modifiers, true);
    keysDown()[virtualKey & 0xFF] = true;
    PostMessageW(GetFocus(), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey,
                 KeyFlags(virtualKey, false, alt));
    PumpMessages();
    keysDown()[virtualKey & 0xFF] = false;
    // The focus is asked for again because the press handler may have moved it; the release then
    // goes to the new focus window.
    PostMessageW(GetFocus(), alt ? WM_SYSKEYUP : WM_KEYUP, virtualKey,
                 KeyFlags(virtualKey, true, alt));
    PumpMessages();
    SetModifiers(modifiers, false);
}

void TypeText(const std::wstring& text) {
    for (const wchar_t ch : text) {
        const KeyOfChar key = KeyForChar(ch);
        if (key.key != 0) {
            PressKey(key.key, key.shift ? Shift : NoModifier);
        } else {
            PostMessageW(GetFocus(), WM_CHAR, ch, 1);
            PumpMessages();
        }
    }
}

void Click(HWND window, POINT point, unsigned modifiers) {
    SetModifiers(modifiers, true);
    const LPARAM at = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    PostMessageW(window, WM_LBUTTONDOWN, MouseFlags(modifiers), at);
    PumpMessages();
    // The handler of the press may have destroyed the window, so it is checked before the release
    // is posted. The release drops MK_LBUTTON because the button is no longer held.
    if (IsWindow(window))
        PostMessageW(window, WM_LBUTTONUP, MouseFlags(modifiers) & ~MK_LBUTTON, at);
    PumpMessages();
    SetModifiers(modifiers, false);
}

void RightClick(HWND window, POINT point) {
    const LPARAM at = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    PostMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, at);
    PumpMessages();
    if (IsWindow(window)) PostMessageW(window, WM_RBUTTONUP, 0, at);
    PumpMessages();
    // The release of the right button asks for the window's context menu.
    POINT screen = point;
    ClientToScreen(window, &screen);
    if (IsWindow(window))
        PostMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window),
                     MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    PumpMessages();
}

void DoubleClick(HWND window, POINT point, unsigned modifiers) {
    Click(window, point, modifiers);
    // Click has cleared the modifiers on its way out, so they are set again. The window sees down,
    // up, double click, up.
    SetModifiers(modifiers, true);
    const LPARAM at = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    if (IsWindow(window)) PostMessageW(window, WM_LBUTTONDBLCLK, MouseFlags(modifiers), at);
    PumpMessages();
    if (IsWindow(window))
        PostMessageW(window, WM_LBUTTONUP, MouseFlags(modifiers) & ~MK_LBUTTON, at);
    PumpMessages();
    SetModifiers(modifiers, false);
}

void ClickNonClient(HWND window, POINT screenPoint) {
    // Non-client messages carry a hit code in wParam and screen coordinates in lParam, so the
    // point is passed on without conversion.
    PostMessageW(window, WM_NCLBUTTONDOWN, HTBORDER,
                 MAKELPARAM(static_cast<WORD>(screenPoint.x), static_cast<WORD>(screenPoint.y)));
    PumpMessages();
}

}  // namespace platform::ui
