#include "platform/ui/controls/ProgressCtrl.h"

#include <algorithm>
#include <utility>

namespace {

class ProgressState : public platform::ui::ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case PBM_SETRANGE: {
                const LRESULT previous =
                    MAKELONG(static_cast<WORD>(m_low), static_cast<WORD>(m_high));
                SetRange(LOWORD(static_cast<std::uintptr_t>(lParam)),
                         HIWORD(static_cast<std::uintptr_t>(lParam)));
                return previous;
            }
            case PBM_SETRANGE32: {
                const LRESULT previous =
                    MAKELONG(static_cast<WORD>(m_low), static_cast<WORD>(m_high));
                SetRange(static_cast<int>(wParam), static_cast<int>(lParam));
                return previous;
            }
            case PBM_GETRANGE: {
                if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) *range = {m_low, m_high};
                return wParam != 0 ? m_low : m_high;
            }
            case PBM_SETPOS:
                return Move(static_cast<int>(wParam));
            case PBM_DELTAPOS:
                return Move(m_position + static_cast<int>(wParam));
            case PBM_GETPOS:
                return m_position;
            case PBM_SETMARQUEE:
                m_marquee = (GetWindowLongW(window, GWL_STYLE) & PBS_MARQUEE) != 0 && wParam != 0
                                ? (lParam > 0 ? static_cast<int>(lParam) : 30)
                                : 0;
                return TRUE;
            case PBM_SETSTEP:
                return std::exchange(m_step, static_cast<int>(wParam));
            case PBM_STEPIT: {
                const int previous = m_position;
                const int span = m_high - m_low;
                int next = m_position + m_step;
                // Past either end the bar starts over from the other.
                if (span > 0 && (next > m_high || next < m_low))
                    next = m_low + ((next - m_low) % span + span) % span;
                Move(next);
                return previous;
            }
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

    int marquee() const { return m_marquee; }

private:
    void SetRange(int low, int high) {
        m_low = low;
        m_high = high;
        m_position = std::clamp(m_position, m_low, std::max(m_low, m_high));
    }
    int Move(int position) {
        return std::exchange(m_position, std::clamp(position, m_low, std::max(m_low, m_high)));
    }

    int m_low = 0;
    int m_high = 100;
    int m_position = 0;
    int m_step = 10;
    int m_marquee = 0;
};

const bool registered = platform::ui::RegisterControlClass(
    PROGRESS_CLASSW, [] { return std::unique_ptr<platform::ui::ControlState>(new ProgressState); });

}  // namespace

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(PROGRESS_CLASSW, nullptr, style, rect, parent, id);
}

void CProgressCtrl::SetRange(short lower, short upper) {
    SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(lower), static_cast<WORD>(upper)));
}

void CProgressCtrl::SetRange32(int lower, int upper) {
    SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
    PBRANGE range{0, 0};
    SendMessage(PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
    lower = range.iLow;
    upper = range.iHigh;
}

int CProgressCtrl::SetPos(int position) {
    return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(position)));
}

int CProgressCtrl::GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }

int CProgressCtrl::OffsetPos(int increment) {
    return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(increment)));
}

int CProgressCtrl::SetStep(int step) {
    return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step)));
}

int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }

BOOL CProgressCtrl::SetMarquee(BOOL on, int interval) {
    return static_cast<BOOL>(SendMessage(PBM_SETMARQUEE, static_cast<WPARAM>(on), interval));
}

namespace platform::ui {

int MarqueeInterval(HWND progress) {
    const auto* state = StateOf<ProgressState>(progress);
    return state != nullptr ? state->marquee() : 0;
}

}  // namespace platform::ui
