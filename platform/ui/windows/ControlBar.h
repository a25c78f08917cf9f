#pragma once
// MFC's docking bars and the frame that docks them: a bar docks at a side of the frame that
// its docking style allows, or floats; the frame shows and hides it.

#include "platform/ui/windows/Wnd.h"

inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;

inline constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
inline constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
inline constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
inline constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;
inline constexpr UINT AFX_IDW_DOCKBAR_FLOAT = 0xE81F;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)

public:
    // The sides the bar may dock at (CBRS_ALIGN_*); 0 keeps it floating.
    void EnableDocking(DWORD style) { m_dwDockStyle = style & CBRS_ALIGN_ANY; }
    DWORD GetDockingStyle() const { return m_dwDockStyle; }
    // The dock bar the bar sits in, AFX_IDW_DOCKBAR_FLOAT while it floats.
    UINT GetDockBarID() const { return m_dockBar; }
    BOOL IsFloating() const { return m_dockBar == AFX_IDW_DOCKBAR_FLOAT; }
    // The size the bar asks for where it docks: its window's size.
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);

protected:
    DWORD m_dwDockStyle = 0;

private:
    friend class CFrameWnd;
    UINT m_dockBar = AFX_IDW_DOCKBAR_FLOAT;
};

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)

public:
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    // Docks the bar at the dock bar's side (0: the first side it allows), sized by its
    // CalcFixedLayout from `rect` when given; false for a side its style forbids.
    BOOL DockControlBar(CControlBar* bar, UINT dockBar = 0, LPCRECT rect = nullptr);
    // The bar floats with its top-left at the screen point.
    void FloatControlBar(CControlBar* bar, CPoint point);
};

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)
};
