#pragma once
// The progress bar control: a range, a position kept inside it, a step, and the marquee of a
// bar that shows work going on without a measure.

#include "platform/ui/windows/Wnd.h"

inline constexpr UINT PBM_SETRANGE = WM_USER + 1;
inline constexpr UINT PBM_SETPOS = WM_USER + 2;
inline constexpr UINT PBM_DELTAPOS = WM_USER + 3;
inline constexpr UINT PBM_SETSTEP = WM_USER + 4;
inline constexpr UINT PBM_STEPIT = WM_USER + 5;
inline constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
inline constexpr UINT PBM_GETRANGE = WM_USER + 7;
inline constexpr UINT PBM_GETPOS = WM_USER + 8;
// wParam on or off, lParam the milliseconds per step (0: 30). Only a PBS_MARQUEE bar runs.
inline constexpr UINT PBM_SETMARQUEE = WM_USER + 10;

struct PBRANGE {
    int iLow;
    int iHigh;
};

// The class name of the control.
inline constexpr const wchar_t* PROGRESS_CLASSW = L"msctls_progress32";
inline constexpr const wchar_t* PROGRESS_CLASS = PROGRESS_CLASSW;

class CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // 16-bit bounds (PBM_SETRANGE).
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // Each returns the previous position (the previous step for SetStep).
    int SetPos(int position);
    int GetPos() const;
    int OffsetPos(int increment);
    int SetStep(int step);
    int StepIt();
    BOOL SetMarquee(BOOL on, int interval);
};

namespace platform::ui {

// The step of a running marquee in milliseconds, 0 when it does not run.
int MarqueeInterval(HWND progress);

}  // namespace platform::ui
