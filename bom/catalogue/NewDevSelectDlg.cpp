#include "bom/catalogue/NewDevSelectDlg.h"

#include "bom/resource.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ed/CommandLine.h"
#include "platform/ui/dialogs/DataExchange.h"

BEGIN_MESSAGE_MAP(CNewDevSelectDlg, CAcUiTabMainDialog)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_BN_CLICKED(IDC_SEARCH_BACK, OnSearchBack)
ON_BN_CLICKED(IDC_SEARCH_NEXT, OnSearchNext)
ON_NOTIFY(NM_DBLCLK, IDC_CATALOG_LIST, OnListDoubleClick)
END_MESSAGE_MAP()

CNewDevSelectDlg::CNewDevSelectDlg(const CString& kind,
                                   const std::vector<spec::StrTablePair>& tables,
                                   const CString& document, std::map<CString, CString>* choice,
                                   CColumnFilter* filter, CWnd* parent)
    : CAcUiTabMainDialog(IDD_DEV_SELECT, parent),
      m_kind(kind),
      m_tables(tables),
      m_choice(choice),
      m_filter(filter),
      m_document(document) {}

CNewDevSelectDlg::~CNewDevSelectDlg() = default;

void CNewDevSelectDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiTabMainDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PAGE_TABS, m_tab);
    DDX_Control(exchange, IDC_SEARCH_TEXT, m_search);
}

BOOL CNewDevSelectDlg::OnInitDialog() {
    CAcUiTabMainDialog::OnInitDialog();
    SetWindowText(L"Выбор изделия");
    m_search.SetCueBanner(L"Введите текст для поиска");
    SetAcadTabPointer(&m_tab);
    CreatePages();
    ResizePages();
    StretchControlXY(IDC_PAGE_TABS, 100, 100);
    for (const UINT id : {IDC_SEARCH_LABEL, IDC_SEARCH_TEXT, IDC_SEARCH_BACK, IDC_SEARCH_NEXT})
        MoveControlY(id, 100);
    MoveControlXY(IDOK, 100, 100);
    MoveControlXY(IDCANCEL, 100, 100);
    return TRUE;
}

void CNewDevSelectDlg::CreatePages() {
    BeginWaitCursor();
    if (SetPagesSize(static_cast<int>(m_tables.size()))) {
        for (int tab = 0; tab < m_tab.GetItemCount(); ++tab) {
            TCITEMW item;
            item.mask = TCIF_TEXT;
            item.pszText =
                const_cast<LPWSTR>(m_tables[static_cast<std::size_t>(tab)].name.GetString());
            m_tab.SetItem(tab, &item);
        }
    }
    EndWaitCursor();
}

bool CNewDevSelectDlg::SetPagesSize(int count) {
    m_pages.clear();
    m_pages.resize(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        const spec::StrTablePair& table = m_tables[static_cast<std::size_t>(index)];
        if (table.name.IsEmpty()) continue;
        auto page = std::make_unique<CCatalogPageDlg>(&m_kind, table, m_filter, this);
        if (!m_tab.AddTab(m_tab.GetTabCount(), L"", IDD_CATALOG_PAGE, page.get())) {
            acutPrintf(L"\nSYS:> Невозможно создать вкладку. CDevSelectDlg::SetPagesSize\n");
            continue;
        }
        m_pages[static_cast<std::size_t>(index)] = std::move(page);
    }
    return m_tab.GetTabCount() == count;
}

void CNewDevSelectDlg::ResizePages() {
    CRect area;
    m_tab.GetWindowRect(&area);
    ScreenToClient(&area);
    m_tab.AdjustRect(FALSE, &area);
    for (const auto& page : m_pages)
        if (page && page->m_hWnd != nullptr) page->MoveWindow(&area);
}

void CNewDevSelectDlg::OnSize(UINT type, int width, int height) {
    CAcUiTabMainDialog::OnSize(type, width, height);
    ResizePages();
}

CCatalogPageDlg* CNewDevSelectDlg::ActivePage() const {
    const int active = m_tab.GetActiveTab();
    return active >= 0 ? dynamic_cast<CCatalogPageDlg*>(m_tab.GetDialogPtr(active)) : nullptr;
}

void CNewDevSelectDlg::OnOK() {
    CCatalogPageDlg* page = ActivePage();
    if (page == nullptr) {
        EndDialog(IDOK);
        return;
    }
    page->StoreColumnWidths();
    int item = -1;
    if (!page->GetSelectedItem(item)) {
        MessageBox(L"Изделие не выбрано!", L"Выбор изделия", MB_OK | MB_ICONWARNING);
        return;
    }
    const auto* row =
        reinterpret_cast<const spec::CatalogueRow*>(page->GetList().GetItemData(item));
    if (row == nullptr) {
        MessageBox(L"Ошибка! Выберите изделие еще раз.", L"Выбор опоры", MB_OK | MB_ICONERROR);
    } else {
        for (const spec::RowData& cell : *row) (*m_choice)[cell.key] = cell.value;
    }
    EndDialog(IDOK);
}

void CNewDevSelectDlg::OnListDoubleClick(NMHDR*, LRESULT* result) {
    OnOK();
    *result = 0;
}

void CNewDevSelectDlg::Search(bool forward) {
    CCatalogPageDlg* page = ActivePage();
    if (page == nullptr) return;
    CString text;
    m_search.GetWindowText(text);
    page->Find(text, forward);
}

void CNewDevSelectDlg::OnSearchBack() { Search(false); }

void CNewDevSelectDlg::OnSearchNext() { Search(true); }

void CNewDevSelectDlg::OnDestroy() {
    CAcUiTabMainDialog::OnDestroy();
    m_pages.clear();
}
