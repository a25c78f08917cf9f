/*
 * Shows a climate record on tabbed pages. The tab control pairs each tab with a page window by
 * index, hides the old page and shows the new one as the selection moves. A page is built from a
 * field table: the edit at an index belongs to the table entry at the same index when it is bound,
 * initialised and filled.
 */
#include "warmline/project/climate-ui/ClimatPages.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/MessageMap.h"

namespace wl {

BEGIN_MESSAGE_MAP(CTabCtrlEx, CTabCtrl)
ON_NOTIFY_REFLECT(TCN_SELCHANGING, OnSelChanging)
ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

void CTabCtrlEx::AddPage(const CString& title, CWnd* page) {
    // The page is stored first, so the tab goes in at the index the page has just taken: the first
    // page makes the size 1 and its tab 0. Show and Hide rely on this match.
    m_pages.push_back({title, page});
    InsertItem(static_cast<int>(m_pages.size()) - 1, title);
}

bool CTabCtrlEx::SelectPage(int index) {
    if (index < 0 || index >= GetItemCount() || index >= static_cast<int>(m_pages.size()))
        return false;
    // The old page is hidden while GetCurSel still names it. SetCurSel sends no selection
    // notifications, so the handlers below do not make this swap.
    Hide(GetCurSel());
    SetCurSel(index);
    Show(index);
    return true;
}

void CTabCtrlEx::Show(int index) {
    if (index < 0 || index >= static_cast<int>(m_pages.size())) return;
    CRect client;
    GetClientRect(&client);
    CWnd* page = m_pages[static_cast<std::size_t>(index)].page;
    // A client area of 300 by 200 puts the page at (1, 22), 296 wide and 175 high, below the row
    // of tabs and inside the border.
    page->SetWindowPos(nullptr, 1, 22, client.Width() - 4, client.Height() - 25, SWP_NOZORDER);
    page->ShowWindow(SW_SHOW);
}

void CTabCtrlEx::Hide(int index) {
    // GetCurSel gives -1 when no tab is selected; there is then nothing to hide.
    if (index >= 0 && index < static_cast<int>(m_pages.size()))
        m_pages[static_cast<std::size_t>(index)].page->ShowWindow(SW_HIDE);
}

void CTabCtrlEx::OnSelChanging(NMHDR*, LRESULT* result) {
    // At this notification the old tab is still the current one; the result 0 lets the change go
    // on.
    Hide(GetCurSel());
    *result = 0;
}

void CTabCtrlEx::OnSelChange(NMHDR*, LRESULT* result) {
    Show(GetCurSel());
    *result = 0;
}

CTabPageClimat::CTabPageClimat(UINT templateId, const ClimatPageFields& fields)
    : CDialogEx(templateId), m_fields(fields) {
    // The edits are bound to windows by address, so each has its own heap object, which stays put
    // as the vector grows. The table is kept by reference and must outlive the page.
    for (std::size_t i = 0; i < fields.numbers.size(); ++i)
        m_edits.push_back(std::make_unique<kest::controls::CNumberEdit>());
}

CTabPageClimat::~CTabPageClimat() = default;

void CTabPageClimat::DoDataExchange(CDataExchange* exchange) {
    CDialogEx::DoDataExchange(exchange);
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        DDX_Control(exchange, static_cast<int>(m_fields.numbers[i].control), *m_edits[i]);
    DDX_Control(exchange, static_cast<int>(m_fields.windControl), m_wind);
}

BOOL CTabPageClimat::OnInitDialog() {
    CDialogEx::OnInitDialog();
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        InitClimatEdit(*m_edits[i], m_fields.numbers[i].kind);
    // An item's index serves as its wind code in SelectClimatWind, so the names must go in by
    // code.
    for (const wchar_t* name : kClimatWindNames) m_wind.AddString(name);
    m_wind.SetCurSel(0);
    return TRUE;
}

void CTabPageClimat::ShowClimat(const CClimatData& data) {
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        m_edits[i]->SetValue(ReadClimatValue(data, m_fields.numbers[i].value));
    SelectClimatWind(m_wind, data.*m_fields.wind);
}

void CTabPageClimat::Clear() {
    for (const auto& edit : m_edits) edit->SetValue(0);
    m_wind.SetCurSel(-1);
}

void SelectClimatWind(CComboBox& list, int code) {
    // With 9 items the codes 0 to 8 select an item; 9 or a negative code clears the selection.
    list.SetCurSel(code >= 0 && code < list.GetCount() ? code : -1);
}

}  // namespace wl
