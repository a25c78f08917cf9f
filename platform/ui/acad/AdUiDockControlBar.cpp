/*
 * Keeps a docking window's place in the registry between sessions. SaveState writes the dock bar
 * and window rectangle when the window is destroyed, and RestoreControlBar reads them back to dock
 * or float the bar in the main frame. Both use the tool id as the key, so SetToolID has to come
 * before either; without an id the bar is placed from the arguments alone. Closing merely hides
 * the bar, so it writes nothing.
 */
#include "platform/ui/acad/AdUiDockControlBar.h"

#include <array>
#include <string>

#include "platform/base/registry/Registry.h"
#include "platform/base/registry/UniqueHKey.h"
#include "platform/ui/acad/AcadFrame.h"

IMPLEMENT_DYNAMIC(CAdUiDockControlBar, CControlBar)

BEGIN_MESSAGE_MAP(CAdUiDockControlBar, CControlBar)
ON_MESSAGE(WM_CLOSE, OnCloseRequest)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The kept state: the dock bar and the window's place, one number each.
constexpr std::array<const wchar_t*, 5> kStateNames{L"DockBar", L"Left", L"Top", L"Right",
                                                    L"Bottom"};

std::wstring StateKey(const CLSID& id) {
    wchar_t text[40];
    // A GUID in braces takes 38 characters and a terminator, which fits in the 40.
    StringFromGUID2(id, text, 40);
    return std::wstring(L"Software\\cadhost\\ControlBars\\") + text;
}

std::array<LONG, 5> StateOf(UINT dockBar, const CRect& rect) {
    return {static_cast<LONG>(dockBar), rect.left, rect.top, rect.right, rect.bottom};
}

// The state counts only as a whole: one value that is absent or not a DWORD discards the rest, so
// a bar is never placed from half a rectangle.
std::optional<std::array<LONG, 5>> ReadState(const CLSID& id) {
    platform::UniqueHKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, StateKey(id).c_str(), 0, KEY_READ, key.Receive()) !=
        ERROR_SUCCESS)
        return std::nullopt;
    std::array<LONG, 5> state{};
    for (std::size_t i = 0; i < state.size(); ++i) {
        DWORD type = 0;
        // The query overwrites the size with what it found, so it is set again for each value.
        DWORD size = sizeof(DWORD);
        DWORD value = 0;
        if (RegQueryValueExW(key.Get(), kStateNames[i], nullptr, &type,
                             reinterpret_cast<LPBYTE>(&value), &size) != ERROR_SUCCESS ||
            type != REG_DWORD)
            return std::nullopt;
        state[i] = static_cast<LONG>(value);
    }
    return state;
}

}  // namespace

BOOL CAdUiDockControlBar::Create(LPCWSTR title, DWORD style, const RECT& rect, CWnd* parent,
                                 UINT id) {
    return CreateEx(0, AfxRegisterWndClass(0), title, style | WS_CAPTION | WS_SYSMENU, rect, parent,
                    id);
}

void CAdUiDockControlBar::SetToolID(const CLSID* id) {
    m_toolId = id != nullptr ? std::optional<CLSID>(*id) : std::nullopt;
}

void CAdUiDockControlBar::RestoreControlBar(UINT dockBar, CRect* rect) {
    CMDIFrameWnd* frame = acedGetAcadFrame();
    CRect place;
    GetWindowRect(&place);
    if (rect != nullptr) place = *rect;
    // A kept state outranks both arguments, which serve only as the place for a bar that has none
    // yet.
    if (const auto state = m_toolId ? ReadState(*m_toolId) : std::nullopt) {
        dockBar = static_cast<UINT>((*state)[0]);
        place = CRect((*state)[1], (*state)[2], (*state)[3], (*state)[4]);
    }
    // A frame that refuses to dock the bar leaves it to float at the same place.
    if (dockBar != AFX_IDW_DOCKBAR_FLOAT && frame->DockControlBar(this, dockBar, &place)) return;
    // Only the size is set here; FloatControlBar below gives the position.
    SetWindowPos(nullptr, 0, 0, place.Width(), place.Height(), SWP_NOMOVE | SWP_NOZORDER);
    frame->FloatControlBar(this, place.TopLeft());
}

bool CAdUiDockControlBar::OnClosing() { return true; }

void CAdUiDockControlBar::GetMinimumSize(CSize& size) { size = CSize(0, 0); }

void CAdUiDockControlBar::GetMaximumSize(CSize& size) { size = CSize(0x7FFF, 0x7FFF); }

LRESULT CAdUiDockControlBar::OnCloseRequest(WPARAM, LPARAM) {
    // The message is answered without the default handling, which would destroy the window; a
    // hidden bar can be shown again.
    if (OnClosing()) acedGetAcadFrame()->ShowControlBar(this, FALSE, FALSE);
    return 0;
}

void CAdUiDockControlBar::OnDestroy() {
    // The place is read while the window still exists and before the base class handles its
    // destruction.
    SaveState();
    CControlBar::OnDestroy();
}

void CAdUiDockControlBar::SaveState() const {
    if (!m_toolId) return;
    platform::UniqueHKey key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, StateKey(*m_toolId).c_str(), 0, nullptr, 0,
                        KEY_ALL_ACCESS, nullptr, key.Receive(), nullptr) != ERROR_SUCCESS)
        return;
    CRect place;
    GetWindowRect(&place);
    const std::array<LONG, 5> state = StateOf(GetDockBarID(), place);
    for (std::size_t i = 0; i < state.size(); ++i) {
        // Coordinates may be negative, as on a monitor left of the main one: -8 is stored as
        // 0xFFFFFFF8 and the cast in ReadState gives -8 back.
        const auto value = static_cast<DWORD>(state[i]);
        RegSetValueExW(key.Get(), kStateNames[i], 0, REG_DWORD,
                       reinterpret_cast<const BYTE*>(&value), sizeof value);
    }
}

namespace platform::ui {

void ClickCloseButton(CAdUiDockControlBar& bar) { bar.SendMessage(WM_CLOSE); }

}  // namespace platform::ui
