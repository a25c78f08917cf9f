#pragma once
// MFC's feature-pack button: a push button that shows an icon or a bitmap, with a tooltip.

#include <utility>
#include <vector>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/windows/ImageList.h"

class CMFCButton : public CButton {
public:
    ~CMFCButton() override;
    // With `autoDestroy` the button destroys the icon when it gets another or ends.
    void SetImage(HICON icon, BOOL autoDestroy = TRUE);
    HICON GetImage() const { return m_icon; }
    // With `autoDestroy` the button deletes the bitmap when it gets another or ends.
    void SetImage(HBITMAP bitmap, BOOL autoDestroy = TRUE);
    HBITMAP GetBitmap() const { return m_bitmap; }
    void SetTooltip(LPCWSTR text) { m_tooltip = text; }
    const CString& GetTooltip() const { return m_tooltip; }
    // The size of the image and the button's border around it; the button takes it unless
    // `calculateOnly`.
    CSize SizeToContent(BOOL calculateOnly = FALSE);

private:
    void ReleaseImage();

    HICON m_icon = nullptr;
    HBITMAP m_bitmap = nullptr;
    BOOL m_autoDestroy = FALSE;
    CString m_tooltip;
};

// Shows its tip whether or not its owner is active.
inline constexpr DWORD TTS_ALWAYSTIP = 0x01;

// A tooltip control: texts for tools (windows) of its owner.
class CToolTipCtrl : public CWnd {
public:
    BOOL Create(CWnd* parent, DWORD style = 0);
    void Activate(BOOL activate);
    BOOL IsActive() const { return m_active; }
    // Tips wider than this break into lines; -1, as at first, for no limit. The width before.
    int SetMaxTipWidth(int width) { return std::exchange(m_maxTipWidth, width); }
    int GetMaxTipWidth() const { return m_maxTipWidth; }
    BOOL AddTool(CWnd* tool, LPCWSTR text);
    // A tool for an area of the window (client coordinates).
    BOOL AddTool(CWnd* tool, LPCWSTR text, LPCRECT rect, UINT id);
    // The text of the last area tool of the window that holds the point; empty when none.
    CString TextAt(CWnd* tool, CPoint point) const;
    void UpdateTipText(LPCWSTR text, CWnd* tool);
    void GetText(CString& text, CWnd* tool) const;
    // Hands a mouse message to the control, which decides when to show a tip.
    void RelayEvent(LPMSG message);
    int RelayedCount() const { return m_relayed; }

private:
    std::vector<std::pair<HWND, CString>> m_tools;
    struct AreaTool {
        HWND window;
        CString text;
        CRect rect;
        UINT id;
    };
    std::vector<AreaTool> m_areas;
    BOOL m_active = FALSE;
    int m_maxTipWidth = -1;
    int m_relayed = 0;
};
