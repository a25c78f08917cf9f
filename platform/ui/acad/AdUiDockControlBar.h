#pragma once
// The CAD program's docking window: a control bar with a caption and a close button that
// keeps where it docked in the registry store under its tool id, so that the next session
// finds it there again.

#include <optional>

#include "platform/base/system/Guid.h"
#include "platform/ui/windows/ControlBar.h"

class CAdUiDockControlBar : public CControlBar {
    DECLARE_DYNAMIC(CAdUiDockControlBar)

public:
    BOOL Create(LPCWSTR title, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0);
    // The id under which the bar's docking state is kept; without one nothing is kept.
    void SetToolID(const CLSID* id);
    const CLSID* GetToolID() const { return m_toolId ? &*m_toolId : nullptr; }
    // Docks the bar where the kept state says, else at the dock bar (floating with
    // AFX_IDW_DOCKBAR_FLOAT) with `rect` (screen coordinates) as its place.
    void RestoreControlBar(UINT dockBar = AFX_IDW_DOCKBAR_FLOAT, CRect* rect = nullptr);
    // Whether the close button may hide the bar.
    virtual bool OnClosing();
    virtual void GetMinimumSize(CSize& size);
    virtual void GetMaximumSize(CSize& size);

protected:
    afx_msg LRESULT OnCloseRequest(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void SaveState() const;

    std::optional<CLSID> m_toolId;
};

namespace platform::ui {

// A press on the bar's close button, as a user makes it.
void ClickCloseButton(CAdUiDockControlBar& bar);

}  // namespace platform::ui
