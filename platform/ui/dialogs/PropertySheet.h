#pragma once
// MFC's property sheet and pages. A page gets its window (a child of the sheet, from
// its template) when it is first shown; the tab control holds the pages' captions as tab
// texts. The modal sheet takes the interaction service's queued answers: a control
// "P:ID" is on page P (counted from 1, the driver makes it active first), a plain "ID"
// on the active page or the sheet; a combo box takes the entry of that text, a check box
// "1" or "0", other controls are typed into. Two more controls: "wait=MS" runs the due
// timers for that long, "syscommand=N" chooses a system-menu command. Then the button
// is pressed; without an answer the sheet is cancelled.

#include <vector>

#include "platform/ui/controls/CommonControls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/menus/Menu.h"

inline constexpr DWORD PSH_USEHICON = 0x0002;
inline constexpr DWORD PSH_NOAPPLYNOW = 0x0080;
inline constexpr DWORD PSH_HASHELP = 0x0200;
inline constexpr DWORD PSP_HASHELP = 0x0020;
inline constexpr UINT AFX_IDC_TAB_CONTROL = 0x3020;
inline constexpr UINT ID_APPLY_NOW = 0x3021;
inline constexpr int IDHELP = 9;
inline constexpr BOOL ICON_SMALL = 0;
inline constexpr BOOL ICON_BIG = 1;

struct PROPSHEETHEADER {
    DWORD dwSize = sizeof(PROPSHEETHEADER);
    DWORD dwFlags = 0;
    HICON hIcon = nullptr;
    UINT nStartPage = 0;
};

struct PROPSHEETPAGE {
    DWORD dwSize = sizeof(PROPSHEETPAGE);
    DWORD dwFlags = 0;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)

public:
    explicit CPropertyPage(UINT templateId = 0, UINT captionId = 0);

    // The first activation only marks the page shown; every later one moves the values
    // into the controls.
    virtual BOOL OnSetActive();
    // Moves the values out of the controls; FALSE keeps the page active.
    virtual BOOL OnKillActive();
    void OnOK() override {}
    void OnCancel() override {}
    // The template's caption: the page's tab text.
    CString GetCaption() const;

    PROPSHEETPAGE m_psp;

private:
    friend class CPropertySheet;
    BOOL CreatePage(CPropertySheet* sheet);
    bool m_bFirstSetActive = true;
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)

public:
    explicit CPropertySheet(LPCWSTR caption = nullptr, CWnd* parent = nullptr, UINT selectPage = 0);

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const { return GetPage(m_active); }
    int GetActiveIndex() const { return m_active; }
    // Creates the page's window when it has none yet; FALSE when the active page refuses
    // to be left or the page cannot be made.
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    CTabCtrl* GetTabControl() const;
    // The window's system menu, made on the first call.
    CMenu* GetSystemMenu(BOOL revert);
    HICON SetIcon(HICON icon, BOOL big);
    HICON GetIcon(BOOL big) const { return big ? m_bigIcon : m_smallIcon; }
    void SetTitle(LPCWSTR title);

    virtual INT_PTR DoModal();
    virtual BOOL OnInitDialog();
    void EndDialog(int result);

    PROPSHEETHEADER m_psh;

protected:
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg void OnOkButton();
    afx_msg void OnCancelButton();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateSheet();
    bool Answer();
    // Empty when the control took the value, else why not.
    std::wstring SetAnswerControl(const std::wstring& control, const std::wstring& value);
    // The page an answer names by caption or number (from 1), or -1.
    int AnswerPage(const std::wstring& page) const;

    CString m_caption;
    CWnd* m_parent;
    std::vector<CPropertyPage*> m_pages;
    int m_active = -1;
    mutable CTabCtrl m_tab;
    CMenu m_systemMenu;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
    bool m_ended = false;
    int m_result = IDCANCEL;
};
