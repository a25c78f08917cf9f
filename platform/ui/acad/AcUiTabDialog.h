#pragma once
// The CAD program's tab dialogs: a main dialog whose tab control holds pages, each a child
// dialog made from its template the first time its tab is shown and laid over the tab
// control's page area. A page is told when its tab becomes active or inactive and may keep
// its tab from being left; the main dialog's OK exchanges the data of every page made (a
// page that fails becomes the active one and the dialog stays open), then tells each page.

#include <vector>

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/CommonControls.h"

class CAdUiTabChildDialog;
class CAdUiTabMainDialog;

class CAdUiTab : public CTabCtrl {
    DECLARE_DYNAMIC(CAdUiTab)

public:
    // The page of the new tab at `index` is made from `templateId` when first shown; the first
    // tab added is shown at once.
    BOOL AddTab(int index, LPCWSTR name, UINT templateId, CAdUiTabChildDialog* page);
    int GetActiveTab() const { return GetCurSel(); }
    // Shows the tab's page; the page shown before is told first. Nobody may refuse.
    BOOL SetActiveTab(int index);
    // Every tab goes; the pages stay their owner's, who destroys them.
    void RemoveAllTabs();
    CAdUiTabChildDialog* GetDialogPtr(int index) const;
    int GetTabCount() const { return static_cast<int>(m_pages.size()); }
    void SetMainDialog(CAdUiTabMainDialog* dialog) { m_mainDialog = dialog; }
    CAdUiTabMainDialog* GetMainDialog() const { return m_mainDialog; }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    struct Page {
        CAdUiTabChildDialog* dialog = nullptr;
        UINT templateId = 0;
    };
    // Hides the page shown, then makes (the first time) and shows the page of the tab.
    void ShowPage(int index);

    std::vector<Page> m_pages;
    int m_shown = -1;
    CAdUiTabMainDialog* m_mainDialog = nullptr;
};

class CAdUiTabChildDialog : public CAdUiDialog {
    DECLARE_DYNAMIC(CAdUiTabChildDialog)

public:
    explicit CAdUiTabChildDialog(CWnd* parent = nullptr, HINSTANCE dialogResource = nullptr);

    // Its tab became active (true) or another tab did (false).
    virtual void OnTabActivation(BOOL activate);
    // Whether its tab may be left for another.
    virtual BOOL OnTabChanging();
    // The main dialog ends with OK or Cancel (only pages that were made are told).
    virtual void OnMainDialogOK();
    virtual void OnMainDialogCancel();
    CAdUiTabMainDialog* GetMainDialog() const { return m_mainDialog; }

    // Makes the page's window from the template, hidden, as a child of the main dialog.
    BOOL CreatePage(UINT templateId, CAdUiTabMainDialog* mainDialog, const RECT& area);
    void OnOK() override;
    void OnCancel() override;

private:
    CAdUiTabMainDialog* m_mainDialog = nullptr;
};

class CAdUiTabMainDialog : public CAdUiDialog {
    DECLARE_DYNAMIC(CAdUiTabMainDialog)

public:
    using CAdUiDialog::CAdUiDialog;

    void SetAcadTabPointer(CAdUiTab* tab);
    CAdUiTab* GetTabControl() const { return m_tab; }
    void OnOK() override;
    void OnCancel() override;

private:
    CAdUiTab* m_tab = nullptr;
};

class CAcUiTabChildDialog : public CAdUiTabChildDialog {
    DECLARE_DYNAMIC(CAcUiTabChildDialog)

public:
    using CAdUiTabChildDialog::CAdUiTabChildDialog;
};

class CAcUiTabMainDialog : public CAdUiTabMainDialog {
    DECLARE_DYNAMIC(CAcUiTabMainDialog)

public:
    using CAdUiTabMainDialog::CAdUiTabMainDialog;
};
