#include "platform/ui/controls/SpinButton.h"

#include <algorithm>

#include "platform/ui/windows/Keyboard.h"

namespace {

class UpDownState : public platform::ui::ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case UDM_SETRANGE:
                lower = static_cast<SHORT>(HIWORD(lParam));
                upper = static_cast<SHORT>(LOWORD(lParam));
                position = Clamped(position);
                return 0;
            case UDM_SETRANGE32:
                lower = static_cast<int>(wParam);
                upper = static_cast<int>(lParam);
                position = Clamped(position);
                return 0;
            case UDM_GETRANGE:
                return MAKELONG(static_cast<WORD>(upper), static_cast<WORD>(lower));
            case UDM_GETRANGE32:
                if (wParam != 0) *reinterpret_cast<int*>(wParam) = lower;
                if (lParam != 0) *reinterpret_cast<int*>(lParam) = upper;
                return 0;
            case UDM_SETPOS:
                return Reposition(window, static_cast<SHORT>(LOWORD(lParam)));
            case UDM_SETPOS32:
                return Reposition(window, static_cast<int>(lParam));
            case UDM_GETPOS:
                return MAKELONG(static_cast<WORD>(position), 0);
            case UDM_GETPOS32:
                return position;
            case UDM_SETBUDDY: {
                HWND previous = buddy;
                buddy = reinterpret_cast<HWND>(wParam);
                return reinterpret_cast<LRESULT>(previous);
            }
            case UDM_GETBUDDY:
                return reinterpret_cast<LRESULT>(IsWindow(buddy) ? buddy : nullptr);
            case WM_LBUTTONDOWN: {
                RECT client;
                GetClientRect(window, &client);
                const bool up = GET_Y_LPARAM(lParam) < (client.bottom - client.top) / 2;
                Step(window, up);
                return 0;
            }
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

private:
    int Clamped(int value) const {
        return std::clamp(value, std::min(lower, upper), std::max(lower, upper));
    }

    LRESULT Reposition(HWND window, int value) {
        const int previous = position;
        position = Clamped(value);
        ShowInBuddy(window);
        return previous;
    }

    void ShowInBuddy(HWND window) {
        if ((GetWindowLongW(window, GWL_STYLE) & UDS_SETBUDDYINT) == 0 || !IsWindow(buddy)) return;
        SetWindowTextW(buddy, std::to_wstring(position).c_str());
    }

    void Step(HWND window, bool up) {
        NMUPDOWN notice;
        notice.hdr.hwndFrom = window;
        notice.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
        notice.hdr.code = UDN_DELTAPOS;
        notice.iPos = position;
        notice.iDelta = (up == (upper >= lower)) ? 1 : -1;
        if (SendMessageW(GetParent(window), WM_NOTIFY, notice.hdr.idFrom,
                         reinterpret_cast<LPARAM>(&notice)) != 0)
            return;
        if (!IsWindow(window)) return;
        int next = notice.iPos + notice.iDelta;
        const int low = std::min(lower, upper);
        const int high = std::max(lower, upper);
        if ((GetWindowLongW(window, GWL_STYLE) & UDS_WRAP) != 0 && (next < low || next > high))
            next = next < low ? high : low;
        position = std::clamp(next, low, high);
        ShowInBuddy(window);
    }

    int lower = 100;
    int upper = 0;
    int position = 0;
    HWND buddy = nullptr;
};

const bool registered = platform::ui::RegisterControlClass(
    UPDOWN_CLASS, [] { return std::unique_ptr<platform::ui::ControlState>(new UpDownState); });

}  // namespace

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(UPDOWN_CLASS, nullptr, style, rect, parent, id);
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    HWND previous = reinterpret_cast<HWND>(SendMessage(
        UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy != nullptr ? buddy->m_hWnd : nullptr)));
    return previous != nullptr ? FromHandle(previous) : nullptr;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    HWND buddy = reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY));
    return buddy != nullptr ? FromHandle(buddy) : nullptr;
}

void CSpinButtonCtrl::SetRange(short lower, short upper) {
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(upper), static_cast<WORD>(lower)));
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

int CSpinButtonCtrl::SetPos(int position) {
    return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(position), 0)));
}

int CSpinButtonCtrl::GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }
int CSpinButtonCtrl::SetPos32(int position) {
    return static_cast<int>(SendMessage(UDM_SETPOS32, 0, position));
}
int CSpinButtonCtrl::GetPos32() const { return static_cast<int>(SendMessage(UDM_GETPOS32)); }

namespace platform::ui {

void ClickSpinArrow(HWND spin, bool up) {
    RECT client;
    GetClientRect(spin, &client);
    Click(spin, POINT{1, up ? 0 : client.bottom - 1});
}

}  // namespace platform::ui
