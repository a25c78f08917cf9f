/*
 * Connects a tab control with the dialogs that serve as its pages. The tab control keeps m_pages
 * in step with its items, so one index serves both, and m_shown is the index of the page on show
 * or -1. ShowPage creates a page's window when it is first shown. The main dialog's OK and Cancel
 * go through the pages that have a window, and a page passes its own OK and Cancel to the main
 * dialog. SetAcadTabPointer belongs before the first AddTab, which already shows a page and needs
 * the main dialog for it.
 */
#include "platform/ui/acad/AcUiTabDialog.h"

IMPLEMENT_DYNAMIC(CAdUiTab, CWnd)
IMPLEMENT_DYNAMIC(CAdUiTabChildDialog, CAdUiDialog)
IMPLEMENT_DYNAMIC(CAdUiTabMainDialog, CAdUiDialog)
IMPLEMENT_DYNAMIC(CAcUiTabChildDialog, CAdUiTabChildDialog)
IMPLEMENT_DYNAMIC(CAcUiTabMainDialog, CAdUiTabMainDialog)

BOOL CAdUiTab::AddTab(int index, LPCWSTR name, UINT templateId, CAdUiTabChildDialog* page) {
    if (page == nullptr || m_hWnd == nullptr) return FALSE;
    const int at = static_cast<int>(InsertItem(index, name));
    if (at < 0) return FALSE;
    // The page goes in at the index the control returned, not the one asked for, to keep both
    // lists in step.
    m_pages.insert(m_pages.begin() + at, Page{page, templateId});
    // A tab inserted at or before the shown one pushes it along: with page 1 on show, an insertion
    // at 0 makes it page 2.
    if (m_shown >= at) ++m_shown;
    if (m_shown < 0) ShowPage(GetCurSel());
    return TRUE;
}

BOOL CAdUiTab::SetActiveTab(int index) {
    if (index < 0 || index >= GetTabCount()) return FALSE;
    SetCurSel(index);
    // SetCurSel sends no TCN_SELCHANGE, so the page is switched here. For the same reason
    // OnTabChanging is not asked, and the page on show cannot refuse.
    ShowPage(index);
    return TRUE;
}

void CAdUiTab::RemoveAllTabs() {
    DeleteAllItems();
    m_pages.clear();
    // With -1 the next AddTab shows its page again.
    m_shown = -1;
}

CAdUiTabChildDialog* CAdUiTab::GetDialogPtr(int index) const {
    return index >= 0 && index < GetTabCount() ? m_pages[static_cast<std::size_t>(index)].dialog
                                               : nullptr;
}

BOOL CAdUiTab::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_NOTIFY) {
        const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        CAdUiTabChildDialog* shown = GetDialogPtr(m_shown);
        // TCN_SELCHANGING comes before the change, and TRUE as its result forbids it, so a page
        // whose OnTabChanging gives FALSE stays selected.
        if (code == TCN_SELCHANGING && shown != nullptr && !shown->OnTabChanging()) {
            *result = TRUE;
            return TRUE;
        }
        // TCN_SELCHANGE comes after the change, so GetCurSel already gives the new tab.
        if (code == TCN_SELCHANGE) ShowPage(GetCurSel());
    }
    return CTabCtrl::OnChildNotify(message, wParam, lParam, result);
}

// The old page is hidden and told so before the new one is shown and told. An index without a
// page, or the page already on show, changes nothing.
void CAdUiTab::ShowPage(int index) {
    CAdUiTabChildDialog* next = GetDialogPtr(index);
    if (next == nullptr || index == m_shown) return;
    if (CAdUiTabChildDialog* shown = GetDialogPtr(m_shown)) {
        shown->ShowWindow(SW_HIDE);
        shown->OnTabActivation(FALSE);
    }
    m_shown = index;
    if (next->m_hWnd == nullptr) {
        // The tab's rectangle is turned from screen coordinates into those of its parent, then
        // AdjustRect cuts it down to the area below the tab labels.
        CWnd* owner = GetParent();
        CRect area;
        GetWindowRect(&area);
        owner->ScreenToClient(&area);
        AdjustRect(FALSE, &area);
        if (!next->CreatePage(m_pages[static_cast<std::size_t>(index)].templateId, m_mainDialog,
                              area))
            return;
    }
    next->ShowWindow(SW_SHOW);
    next->OnTabActivation(TRUE);
}

// The template is 0 for now; CreatePage sets the id that was given to AddTab.
CAdUiTabChildDialog::CAdUiTabChildDialog(CWnd* parent, HINSTANCE dialogResource)
    : CAdUiDialog(0, parent, dialogResource) {}

void CAdUiTabChildDialog::OnTabActivation(BOOL) {}
BOOL CAdUiTabChildDialog::OnTabChanging() { return TRUE; }
void CAdUiTabChildDialog::OnMainDialogOK() {}
void CAdUiTabChildDialog::OnMainDialogCancel() {}

BOOL CAdUiTabChildDialog::CreatePage(UINT templateId, CAdUiTabMainDialog* mainDialog,
                                     const RECT& area) {
    const platform::ui::DialogTemplate* page = platform::ui::FindDialog(templateId);
    if (page == nullptr || mainDialog == nullptr) return FALSE;
    m_nIDTemplate = templateId;
    m_mainDialog = mainDialog;
    if (!CreateFromTemplate(*page, mainDialog, false, true)) return FALSE;
    MoveWindow(&area);
    return TRUE;
}

// Enter and Escape in a page are the main dialog's.
void CAdUiTabChildDialog::OnOK() {
    if (m_mainDialog != nullptr) m_mainDialog->OnOK();
}

void CAdUiTabChildDialog::OnCancel() {
    if (m_mainDialog != nullptr) m_mainDialog->OnCancel();
}

void CAdUiTabMainDialog::SetAcadTabPointer(CAdUiTab* tab) {
    m_tab = tab;
    if (tab != nullptr) tab->SetMainDialog(this);
}

// Works in two passes. The first validates the main dialog and each created page; a page that
// fails is brought to the front and the dialog stays open. Only when all have passed does the
// second tell the pages, so none acts on an OK that is then refused. Pages never shown have no
// window and are skipped in both.
void CAdUiTabMainDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    const int count = m_tab != nullptr ? m_tab->GetTabCount() : 0;
    for (int index = 0; index < count; ++index) {
        CAdUiTabChildDialog* page = m_tab->GetDialogPtr(index);
        if (page->m_hWnd != nullptr && !page->UpdateData(TRUE)) {
            m_tab->SetActiveTab(index);
            return;
        }
    }
    for (int index = 0; index < count; ++index)
        if (CAdUiTabChildDialog* page = m_tab->GetDialogPtr(index); page->m_hWnd != nullptr)
            page->OnMainDialogOK();
    EndDialog(IDOK);
}

// Nothing is validated, so wrong input cannot keep the dialog from closing.
void CAdUiTabMainDialog::OnCancel() {
    const int count = m_tab != nullptr ? m_tab->GetTabCount() : 0;
    for (int index = 0; index < count; ++index)
        if (CAdUiTabChildDialog* page = m_tab->GetDialogPtr(index); page->m_hWnd != nullptr)
            page->OnMainDialogCancel();
    EndDialog(IDCANCEL);
}
