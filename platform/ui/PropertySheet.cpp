/*
 * Runs a modal sheet of tabbed pages that is driven by prepared answers. DoModal builds the frame,
 * tabs and buttons, then takes one answer after another from the interaction service; each sets
 * controls and clicks a button, whose command handler may end the sheet. A page gets its window
 * only when it is first activated, so the handlers for OK and Cancel pass over pages without one.
 * Page index and tab index are the same number, and m_active holds that of the page on show, or
 * -1.
 */
#include "platform/ui/PropertySheet.h"

#include <chrono>
#include <cwctype>
#include <optional>
#include <thread>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Mouse.h"

namespace {

constexpr int kMargin = 7;
constexpr int kTabHeight = 21;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr std::chrono::milliseconds kTimerStep{20};

// Accepts digits only, with no sign or spaces. Nine digits at most keep the value at or below
// 999999999, which fits an int, so stoi cannot throw.
std::optional<int> Number(const std::wstring& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (const wchar_t ch : text)
        if (!std::iswdigit(ch)) return std::nullopt;
    return std::stoi(text);
}

// The page's size in pixels from its template.
SIZE PageSize(UINT templateId) {
    const platform::ui::DialogTemplate* dialog = platform::ui::FindDialog(templateId);
    if (dialog == nullptr) return SIZE{0, 0};
    const RECT rect = platform::ui::TemplatePixels(*dialog, dialog->rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

// Due timers run at least twice, before the first sleep and after the last, so even a span of zero
// gives them a chance. The wait goes in steps of 20 ms and can overrun the span by about one step.
void RunTimersFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    do {
        platform::ui::RunDueTimers();
        std::this_thread::sleep_for(kTimerStep);
    } while (std::chrono::steady_clock::now() < end);
    platform::ui::RunDueTimers();
}

}  // namespace

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId, UINT) : CDialog(templateId) {}

BOOL CPropertyPage::OnSetActive() {
    // The first activation after CreatePage only clears the flag. Later ones copy the members into
    // the controls again, so a value that another page changed meanwhile becomes visible.
    if (m_bFirstSetActive)
        m_bFirstSetActive = false;
    else
        UpdateData(FALSE);
    return TRUE;
}

// Copies the controls into the members. FALSE, when a value fails validation, makes SetActivePage
// stay on this page and OnOkButton leave the sheet open.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

CString CPropertyPage::GetCaption() const {
    const platform::ui::DialogTemplate* dialog = platform::ui::FindDialog(m_nIDTemplate);
    return dialog != nullptr ? CString(dialog->caption) : CString();
}

BOOL CPropertyPage::CreatePage(CPropertySheet* sheet) {
    const platform::ui::DialogTemplate* dialog = platform::ui::FindDialog(m_nIDTemplate);
    if (dialog == nullptr) return FALSE;
    m_pParentWnd = sheet;
    // Set for every new window, since the same page object gets another one each time the sheet is
    // run.
    m_bFirstSetActive = true;
    const SIZE size = PageSize(m_nIDTemplate);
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

// Only the pointer is stored here, so the page must stay alive while the sheet uses it. Before the
// sheet has a window the tab is left to CreateSheet, which inserts one for each page; afterwards
// the new last page gets its tab at once.
void CPropertySheet::AddPage(CPropertyPage* page) {
    m_pages.push_back(page);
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
    // Destroying the old menu makes the next line create an empty one, which drops whatever was
    // added to it.
    if (revert) m_systemMenu.DestroyMenu();
    if (m_systemMenu.GetSafeHmenu() == nullptr) m_systemMenu.CreatePopupMenu();
    return &m_systemMenu;
}

// Keeps the handle and returns the one held before, without destroying either.
HICON CPropertySheet::SetIcon(HICON icon, BOOL big) {
    HICON& held = big ? m_bigIcon : m_smallIcon;
    const HICON previous = held;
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
    // Choosing the page already on show neither validates nor reloads it. DoModal resets m_active
    // to -1 so that the start page is not mistaken for such a page.
    if (index == m_active) return TRUE;
    if (CPropertyPage* current = GetActivePage();
        current != nullptr && current->m_hWnd != nullptr) {
        // The current page is asked first, while nothing has changed yet, so a refusal leaves
        // page, tab and m_active as they were.
        if (!current->OnKillActive()) return FALSE;
        current->ShowWindow(SW_HIDE);
    }
    if (page->m_hWnd == nullptr && !page->CreatePage(this)) return FALSE;
    m_active = index;
    m_tab.SetCurSel(index);
    page->ShowWindow(SW_SHOW);
    page->OnSetActive();
    return TRUE;
}

// Sizes the sheet for its largest page. A largest page of 300 by 200 gives a width of 300 + 14 + 8
// = 322, a tab bottom of 7 + 21 + 200 + 4 = 232 and a height of 232 + 7 + 23 + 7 = 269.
BOOL CPropertySheet::CreateSheet() {
    SIZE page{0, 0};
    for (const CPropertyPage* each : m_pages) {
        const SIZE size = PageSize(each->m_nIDTemplate);
        page.cx = std::max(page.cx, size.cx);
        page.cy = std::max(page.cy, size.cy);
    }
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
    // The row of buttons ends at the right margin. With three buttons and a width of 322 the first
    // starts at 322 - 7 - 3 * 81 + 6 = 78, the others at 159 and 240, and the last ends at 315.
    int right = width - kMargin - (kButtonWidth + kButtonGap) * static_cast<int>(buttons.size()) +
                kButtonGap;
    for (const auto& [id, text] : buttons) {
        CreateWindowExW(0, L"Button", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, right,
                        tabBottom + kMargin, kButtonWidth, kButtonHeight, m_hWnd,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
        right += kButtonWidth + kButtonGap;
    }
    if ((m_psh.dwFlags & PSH_USEHICON) != 0 && m_psh.hIcon != nullptr) SetIcon(m_psh.hIcon, TRUE);
    // Sent last because OnInitDialog activates the start page, which needs the tabs to be there.
    SendMessage(WM_INITDIALOG);
    // The initialisation may already have destroyed the window, so the handle is looked at again.
    return m_hWnd != nullptr;
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CPropertySheet::OnInitDialog() {
    // A start page past the end falls back to the first page.
    SetActivePage(static_cast<int>(m_psh.nStartPage) < GetPageCount()
                      ? static_cast<int>(m_psh.nStartPage)
                      : 0);
    return TRUE;
}

// Returns -1 when there are no pages or the window cannot be created, otherwise the result given
// to EndDialog. IDCANCEL is set beforehand, for a window that disappears without EndDialog.
INT_PTR CPropertySheet::DoModal() {
    m_ended = false;
    m_result = IDCANCEL;
    m_active = -1;
    if (m_pages.empty() || !CreateSheet()) return -1;
    // An answer need not end the sheet: OK may be refused by a page, and then the next answer is
    // taken. When an answer is lacking or fails, Cancel is sent as a command so that its handler
    // runs; EndDialog follows if that handler did not end the sheet, or the loop could go on for
    // ever.
    while (!m_ended && m_hWnd != nullptr)
        if (!Answer()) {
            SendMessage(WM_COMMAND, IDCANCEL);
            if (!m_ended) EndDialog(IDCANCEL);
        }
    DestroyWindow();
    // A stale handle would make SetActivePage show a destroyed window on the next run instead of
    // creating the page anew.
    for (CPropertyPage* page : m_pages) page->m_hWnd = nullptr;
    m_active = -1;
    return m_result;
}

// Only records the end. The windows stay until DoModal leaves its loop, so the handler that called
// this can still use them.
void CPropertySheet::EndDialog(int result) {
    m_ended = true;
    m_result = result;
}

void CPropertySheet::OnOkButton() {
    // Only the active page needs validating here, as the others were validated when they were
    // left.
    if (CPropertyPage* page = GetActivePage(); page != nullptr && !page->OnKillActive()) return;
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

// Applies one entry of an answer. The name is "wait" (milliseconds), "syscommand" (a command
// number), a control id, or page:id with pages counted from 1, so "2:1001" activates the page at
// index 1 and takes its control 1001. False means that a fault was reported, and Answer then gives
// up.
bool CPropertySheet::SetAnswerControl(const std::wstring& control, const std::wstring& value) {
    platform::Interaction& service = platform::Interaction::instance();
    if (control == L"wait") {
        RunTimersFor(std::chrono::milliseconds(Number(value).value_or(0)));
        return true;
    }
    if (control == L"syscommand") {
        SendMessage(WM_SYSCOMMAND, static_cast<WPARAM>(Number(value).value_or(0)));
        return true;
    }
    HWND item = nullptr;
    if (const size_t colon = control.find(L':'); colon != std::wstring::npos) {
        const std::optional<int> page = Number(control.substr(0, colon));
        const std::optional<int> id = Number(control.substr(colon + 1));
        // A page that refuses to be left keeps item null, which is reported below as a missing
        // control.
        if (page && id && SetActivePage(*page - 1))
            item = ::GetDlgItem(GetActivePage()->m_hWnd, *id);
    } else if (const std::optional<int> id = Number(control)) {
        // The active page is searched before the sheet, so its control wins when both have the
        // same id.
        if (CPropertyPage* page = GetActivePage()) item = ::GetDlgItem(page->m_hWnd, *id);
        if (item == nullptr) item = ::GetDlgItem(m_hWnd, *id);
    }
    if (item == nullptr) {
        service.ReportAnswerFault(L"the property sheet has no control " + control);
        return false;
    }
    wchar_t className[64] = {};
    ::GetClassNameW(item, className, 64);
    const std::wstring kind = className;
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(item, GWL_STYLE));
    if (kind == L"ComboBox" || kind == L"COMBOBOX") {
        // Starting at -1 searches the whole list. CB_SETCURSEL sends no notification of its own,
        // so CBN_SELCHANGE is sent to the parent by hand; without it the page's handler would not
        // hear of the choice.
        const LRESULT found = ::SendMessageW(item, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(value.c_str()));
        if (found == CB_ERR) {
            service.ReportAnswerFault(L"the combo box " + control + L" has no entry " + value);
            return false;
        }
        ::SendMessageW(item, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
        ::SendMessageW(::GetParent(item), WM_COMMAND,
                       MAKEWPARAM(static_cast<WORD>(::GetDlgCtrlID(item)), CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(item));
    } else if ((kind == L"Button" || kind == L"BUTTON") &&
               ((style & BS_TYPEMASK) == BS_AUTOCHECKBOX || (style & BS_TYPEMASK) == BS_CHECKBOX)) {
        // Any value but "1" means unchecked. The click is made only when the state differs, since
        // clicking a box that is already right would toggle it away.
        const int wanted = value == L"1" ? BST_CHECKED : BST_UNCHECKED;
        if (::SendMessageW(item, BM_GETCHECK, 0, 0) != wanted)
            platform::ui::Click(item, POINT{1, 1});
    } else {
        // Every other kind is treated as an edit box: its whole text is selected and deleted, so
        // that the typed value replaces it instead of being added.
        platform::ui::Click(item, POINT{1, 1});
        ::SendMessageW(item, EM_SETSEL, 0, -1);
        platform::ui::PressKey(VK_DELETE);
        platform::ui::TypeText(value);
    }
    return true;
}

// Takes the next answer for the sheet, sets its controls in their order and then clicks its
// button. False, for no answer or one that cannot be carried out, makes DoModal cancel.
bool CPropertySheet::Answer() {
    platform::Interaction& service = platform::Interaction::instance();
    const std::optional<platform::DialogAnswer> answer = service.TakeDialogAnswer(L"sheet");
    if (!answer) return false;
    for (const auto& [control, value] : answer->controls)
        if (!SetAnswerControl(control, value)) return false;
    // Setting a control can itself end the sheet, and then there is no button left to press.
    if (m_ended) return true;
    const std::optional<int> button = platform::Interaction::ButtonId(answer->button);
    HWND pressed = button ? ::GetDlgItem(m_hWnd, *button) : nullptr;
    if (pressed == nullptr) {
        service.ReportAnswerFault(L"the property sheet has no button [" + answer->button + L"]");
        return false;
    }
    platform::ui::Click(pressed, POINT{1, 1});
    return true;
}
