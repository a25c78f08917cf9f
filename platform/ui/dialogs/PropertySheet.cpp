/*
 * Runs a tabbed sheet of dialog pages on queued answers. The sheet is sized from the page
 * templates, but a page's window is made only when the page is first shown, so much of the code
 * asks whether a page has a window yet. Switching pages saves the one being left, and a failed
 * save stops the switch. OK and Cancel pass to the pages that were opened and then mark the sheet
 * as ended, which lets the modal loop destroy it. Answers can choose pages, set controls on a page
 * or on the sheet, and press a button.
 */
#include "platform/ui/dialogs/PropertySheet.h"

#include <optional>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/answers/ControlAnswer.h"
#include "platform/ui/answers/DialogAnswering.h"
#include "platform/ui/pictures/DialogPictures.h"
#include "platform/ui/windows/Mouse.h"

namespace {

// These sizes are pixels, not dialog units. CreatePage and CreateSheet both place things by the
// margin and the tab height, so a change to either moves pages and frame together.
constexpr int kMargin = 7;
constexpr int kTabHeight = 21;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

SIZE PageSize(UINT templateId) {
    const platform::ui::DialogTemplate* dialog = platform::ui::FindDialog(templateId);
    // A page without a template adds nothing to the size of the sheet.
    if (dialog == nullptr) return SIZE{0, 0};
    const RECT rect = platform::ui::TemplatePixels(*dialog, dialog->rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId, UINT) : CDialog(templateId) {}

BOOL CPropertyPage::OnSetActive() {
    // On the first showing OnInitDialog has just loaded the controls, so only later showings load
    // them again from the members.
    if (m_bFirstSetActive)
        m_bFirstSetActive = false;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

CString CPropertyPage::GetCaption() const {
    const platform::ui::DialogTemplate* dialog = platform::ui::FindDialog(m_nIDTemplate);
    return dialog != nullptr ? CString(dialog->caption) : CString();
}

BOOL CPropertyPage::CreatePage(CPropertySheet* sheet) {
    const platform::ui::DialogTemplate* dialog = platform::ui::FindDialog(m_nIDTemplate);
    if (dialog == nullptr) return FALSE;
    m_pParentWnd = sheet;
    // Set on each creation, because a sheet that is run again makes new page windows.
    m_bFirstSetActive = true;
    const SIZE size = PageSize(m_nIDTemplate);
    // Created hidden; SetActivePage shows it once it is the active page.
    if (!CreateFromTemplate(*dialog, sheet, false, true)) return FALSE;
    // Below the tabs, whatever place the template gives the page.
    MoveWindow(kMargin + 4, kMargin + kTabHeight + 2, size.cx, size.cy, FALSE);
    return TRUE;
}

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
ON_WM_SYSCOMMAND()
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
ON_COMMAND(IDOK, OnOkButton)
ON_COMMAND(IDCANCEL, OnCancelButton)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(LPCWSTR caption, CWnd* parent, UINT selectPage)
    : m_caption(caption), m_parent(parent) {
    m_psh.nStartPage = selectPage;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    // Only the pointer is kept, so the page must outlive the sheet's run.
    m_pages.push_back(page);
    // Before the sheet has a window the page is only listed, and CreateSheet makes its tab. On an
    // open sheet the count already includes the new page, hence the 1 taken off for its index.
    if (m_hWnd != nullptr) m_tab.InsertItem(GetPageCount() - 1, page->GetCaption());
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[static_cast<size_t>(i)] == page) return i;
    return -1;
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    return m_tab.GetSafeHwnd() != nullptr ? &m_tab : nullptr;
}

CMenu* CPropertySheet::GetSystemMenu(BOOL revert) {
    // Reverting drops the appended items with the old menu, and an empty one takes its place at
    // once, so the caller gets a pointer in either case.
    if (revert) m_systemMenu.DestroyMenu();
    if (m_systemMenu.GetSafeHmenu() == nullptr) m_systemMenu.CreatePopupMenu();
    return &m_systemMenu;
}

HICON CPropertySheet::SetIcon(HICON icon, BOOL big) {
    HICON& held = big ? m_bigIcon : m_smallIcon;
    const HICON previous = held;
    // The sheet only holds the handle; the one it replaces goes back to the caller and is not
    // destroyed here.
    held = icon;
    return previous;
}

void CPropertySheet::SetTitle(LPCWSTR title) {
    m_caption = title;
    if (m_hWnd != nullptr) SetWindowText(title);
}

BOOL CPropertySheet::SetActivePage(int index) {
    CPropertyPage* page = GetPage(index);
    if (page == nullptr || m_hWnd == nullptr) return FALSE;
    // Choosing the page already shown does nothing, so its data is neither checked nor saved.
    if (index == m_active) return TRUE;
    if (CPropertyPage* current = GetActivePage();
        current != nullptr && current->m_hWnd != nullptr) {
        // Asked before anything changes: a page whose data is refused stays visible and active.
        if (!current->OnKillActive()) return FALSE;
        current->ShowWindow(SW_HIDE);
    }
    if (page->m_hWnd == nullptr && !page->CreatePage(this)) return FALSE;
    // Set before OnSetActive, so that a handler asking the sheet already finds the new page.
    m_active = index;
    m_tab.SetCurSel(index);
    page->ShowWindow(SW_SHOW);
    page->OnSetActive();
    return TRUE;
}

BOOL CPropertySheet::CreateSheet() {
    SIZE page{0, 0};
    for (const CPropertyPage* each : m_pages) {
        const SIZE size = PageSize(each->m_nIDTemplate);
        page.cx = std::max(page.cx, size.cx);
        page.cy = std::max(page.cy, size.cy);
    }
    // For a page of 200 by 100 the sheet is 200 + 14 + 8 = 222 wide, the tab control ends at 7 +
    // 21 + 100 + 4 = 132, and the height is 132 + 7 + 23 + 7 = 169. CreatePage puts the page at
    // 11, 30, inside that tab area.
    const int width = page.cx + 2 * kMargin + 8;
    const int tabBottom = kMargin + kTabHeight + page.cy + 4;
    const int height = tabBottom + kMargin + kButtonHeight + kMargin;
    if (!CreateEx(0, L"#32770", m_caption, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                  CRect(0, 0, width, height), m_parent, 0))
        return FALSE;
    m_tab.Create(WC_TABCONTROL, nullptr, WS_CHILD | WS_VISIBLE,
                 CRect(kMargin, kMargin, width - kMargin, tabBottom), this, AFX_IDC_TAB_CONTROL);
    for (int i = 0; i < GetPageCount(); ++i)
        m_tab.InsertItem(i, m_pages[static_cast<size_t>(i)]->GetCaption());

    std::vector<std::pair<UINT, const wchar_t*>> buttons = {{IDOK, L"OK"}, {IDCANCEL, L"Cancel"}};
    if ((m_psh.dwFlags & PSH_NOAPPLYNOW) == 0) buttons.push_back({ID_APPLY_NOW, L"&Apply"});
    if ((m_psh.dwFlags & PSH_HASHELP) != 0) buttons.push_back({IDHELP, L"Help"});
    // Aligns the row to the right margin; the last button has no gap after it, so one is added
    // back. At a width of 300, three buttons start at 300 - 7 - 243 + 6 = 56, then 137 and 218,
    // and the last ends at 293.
    int right = width - kMargin - (kButtonWidth + kButtonGap) * static_cast<int>(buttons.size()) +
                kButtonGap;
    for (const auto& [id, text] : buttons) {
        CreateWindowExW(0, L"Button", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, right,
                        tabBottom + kMargin, kButtonWidth, kButtonHeight, m_hWnd,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
        right += kButtonWidth + kButtonGap;
    }
    if ((m_psh.dwFlags & PSH_USEHICON) != 0 && m_psh.hIcon != nullptr) SetIcon(m_psh.hIcon, TRUE);
    // Sent once the tabs and buttons exist, because the default OnInitDialog selects the start
    // page in the tab control.
    SendMessage(WM_INITDIALOG);
    return m_hWnd != nullptr;
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CPropertySheet::OnInitDialog() {
    // A start page past the last one falls back to the first.
    SetActivePage(static_cast<int>(m_psh.nStartPage) < GetPageCount()
                      ? static_cast<int>(m_psh.nStartPage)
                      : 0);
    return TRUE;
}

INT_PTR CPropertySheet::DoModal() {
    m_ended = false;
    m_result = IDCANCEL;
    // No page is active yet. A leftover index would make SetActivePage return early for that page
    // and never create its window.
    m_active = -1;
    if (m_pages.empty() || !CreateSheet()) return -1;
    platform::ui::PictureShownDialog(m_hWnd, L"sheet", 0);
    // If an overridden cancel handler leaves the sheet open, EndDialog ends it, so a lack of
    // answers cannot keep the loop turning.
    while (!m_ended && m_hWnd != nullptr)
        if (!Answer()) {
            SendMessage(WM_COMMAND, IDCANCEL);
            if (!m_ended) EndDialog(IDCANCEL);
        }
    DestroyWindow();
    // The page windows went with their parent. Clearing the handles makes a later run create them
    // again.
    for (CPropertyPage* page : m_pages) page->m_hWnd = nullptr;
    m_active = -1;
    return m_result;
}

void CPropertySheet::EndDialog(int result) {
    m_ended = true;
    m_result = result;
}

void CPropertySheet::OnOkButton() {
    // Only the active page needs this check, since the others passed theirs when they were left.
    if (CPropertyPage* page = GetActivePage(); page != nullptr && !page->OnKillActive()) return;
    // Pages never shown have no controls to read, so their members keep the values they had.
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd != nullptr) page->OnOK();
    EndDialog(IDOK);
}

void CPropertySheet::OnCancelButton() {
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd != nullptr) page->OnCancel();
    EndDialog(IDCANCEL);
}

void CPropertySheet::OnSysCommand(UINT, LPARAM) {}

// A caption is tried before a number, and numbers count from 1: "2" gives index 1 unless some page
// has the caption "2". The result is -1 when neither fits.
int CPropertySheet::AnswerPage(const std::wstring& page) const {
    for (int index = 0; index < GetPageCount(); ++index)
        if (m_pages[static_cast<size_t>(index)]->GetCaption() == page.c_str()) return index;
    const int number = platform::ui::OrdinalOf(page);
    return number >= 1 && number <= GetPageCount() ? number - 1 : -1;
}

// Returns an empty text on success, otherwise the reason for the refusal, which Answer reports.
std::wstring CPropertySheet::SetAnswerControl(const std::wstring& control,
                                              const std::wstring& value) {
    if (control == L"syscommand") {
        SendMessage(WM_SYSCOMMAND, static_cast<WPARAM>(platform::ui::OrdinalOf(value)));
        return {};
    }
    if (control == L"page") {
        const int page = AnswerPage(value);
        if (page < 0 || !SetActivePage(page)) return L"there is no page " + value;
        return {};
    }
    // "page:control" names a control of that page, by its caption or number.
    if (const size_t colon = control.find(L':'); colon != std::wstring::npos) {
        // If the part before the colon names no page, the whole text is treated below as a
        // control's name.
        const int page = AnswerPage(control.substr(0, colon));
        if (page >= 0) {
            if (!SetActivePage(page))
                return L"the page " + control.substr(0, colon) + L" cannot be shown";
            return platform::ui::SetNamedControl(GetActivePage()->m_hWnd, control.substr(colon + 1),
                                                 value);
        }
    }
    CPropertyPage* active = GetActivePage();
    // The active page is searched before the sheet, so its control wins when both have one of that
    // name. The sheet's own controls are reached only when the page has no match.
    if (active != nullptr && (control == L"wait" || control.find(L':') != std::wstring::npos ||
                              platform::ui::FindAnswerControl(active->m_hWnd, control) != nullptr))
        return platform::ui::SetNamedControl(active->m_hWnd, control, value);
    return platform::ui::SetNamedControl(m_hWnd, control, value);
}

bool CPropertySheet::Answer() {
    platform::Interaction& service = platform::Interaction::instance();
    const std::optional<platform::DialogAnswer> answer = service.TakeDialogAnswer(L"sheet");
    if (!answer) return false;
    // Values are set in the order given, since a page choice affects the controls after it. A
    // refusal stops there, and values already set are not undone.
    for (const auto& [control, value] : answer->controls) {
        if (const std::wstring refused = SetAnswerControl(control, value); !refused.empty()) {
            service.ReportAnswerFault(L"the property sheet: " + refused);
            return false;
        }
    }
    // Setting a control can itself end the sheet, and then no button is pressed.
    if (m_ended) return true;
    if (const std::wstring refused = platform::ui::PressAnswerButton(m_hWnd, answer->button);
        !refused.empty()) {
        service.ReportAnswerFault(L"the property sheet: " + refused);
        return false;
    }
    return true;
}
