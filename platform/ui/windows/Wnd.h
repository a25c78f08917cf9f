#pragma once
// MFC's window object: attached to a window, it receives the window's messages through
// its message map before the window's own procedure.

#include <memory>

#include "platform/base/modules/CmdTarget.h"
#include "platform/base/strings/CString.h"
#include "platform/ui/windows/Gdi.h"
#include "platform/ui/windows/Input.h"
#include "platform/ui/windows/MessageMap.h"
#include "platform/ui/windows/Rect.h"
#include "platform/ui/windows/Window.h"

#define afx_msg

class CDataExchange;
class CMFCDynamicLayout;
struct KestDrop;
struct TOOLINFOW;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The attached object, else a wrapper that lives as long as the window.
    static CWnd* FromHandle(HWND window);
    static CWnd* FromHandlePermanent(HWND window);

    BOOL Attach(HWND window);
    HWND Detach();
    // Attaches and takes over the window's procedure.
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    virtual BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, void* context = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                          const RECT& rect, CWnd* parent, UINT id, void* param = nullptr);
    virtual BOOL DestroyWindow();

    virtual void PreSubclassWindow();
    virtual BOOL PreTranslateMessage(MSG* message);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void PostNcDestroy();
    virtual void DoDataExchange(CDataExchange* exchange);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // The message being handled, passed on to the window's own procedure.
    LRESULT Default();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    void SetWindowText(LPCWSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    CWnd* GetParent() const;
    // MFC's owner: notices go to it; without one, the parent.
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner);
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    CWnd* GetWindow(UINT relation) const;
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    BOOL IsChild(const CWnd* window) const;

    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);

    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    // Over the owner (the parent of a child) when there is a visible one, else over the
    // screen's work area.
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // The first top-level window up from `parent`, else the program's main window.
    static CWnd* GetSafeOwner(CWnd* parent = nullptr);
    // Markers for SetWindowPos's order.
    static const CWnd& wndTopMost;
    static const CWnd& wndNoTopMost;
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void UpdateWindow();
    // Off, the window is not painted until it is switched on again and invalidated.
    void SetRedraw(BOOL redraw = TRUE);
    int GetScrollPos(int bar) const;
    int MessageBox(LPCWSTR text, LPCWSTR caption = nullptr, UINT type = MB_OK);

    // The window takes files dropped on it (WM_DROPFILES, OnDropFiles).
    void DragAcceptFiles(BOOL accept = TRUE);

    // The window shows tips for the tools OnToolHitTest finds (platform/ui/windows/ToolTips.h).
    BOOL EnableToolTips(BOOL enable = TRUE);
    // A layout that moves and sizes the children each time the window is resized, measured
    // from the size the window has now; disabling drops it.
    void EnableDynamicLayout(BOOL enable = TRUE);
    BOOL IsDynamicLayoutEnabled() const { return m_dynamicLayout != nullptr; }
    CMFCDynamicLayout* GetDynamicLayout() const { return m_dynamicLayout.get(); }
    BOOL AreToolTipsEnabled() const { return m_toolTips; }
    // The tool at a point of the client area: its id, with `info` filled, or -1. By default
    // a visible child window there, whose text is asked for.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFOW* info) const;

    CWnd* SetFocus();
    static CWnd* GetFocus();
    BOOL LockWindowUpdate();

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Attaches the object to a window being created (the layer's creation hook).
    void AttachCreated(HWND window);

protected:
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnSysKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnSetFocus(CWnd* oldWindow);
    afx_msg void OnKillFocus(CWnd* newWindow);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnNcLButtonDown(UINT hitTest, CPoint point);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnDestroy();
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnWindowPosChanged(WINDOWPOS* position);
    afx_msg void OnPaint();
    afx_msg void OnEnable(BOOL enable);
    afx_msg void OnDropFiles(KestDrop* drop);

    WNDPROC m_pfnSuper = nullptr;

private:
    explicit CWnd(HWND marker) : m_hWnd(marker) {}
    BOOL Dispatch(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result);
    friend LRESULT AfxWndProc(HWND, UINT, WPARAM, LPARAM);

    HWND m_hWndOwner = nullptr;
    BOOL m_toolTips = FALSE;
    // Shared only so that the class may stay incomplete here.
    std::shared_ptr<CMFCDynamicLayout> m_dynamicLayout;
};

// The procedure of every window with an attached object.
LRESULT AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A class name for windows of the given class style, registered once per style.
LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            HICON icon = nullptr);
