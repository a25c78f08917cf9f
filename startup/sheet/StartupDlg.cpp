#include "startup/sheet/StartupDlg.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "startup/sheet/SheetDialogs.h"

namespace {

constexpr int kMinColumnWidth = 20;
constexpr UINT kLabel = 1054;
constexpr UINT kList = 1001;

}  // namespace

IMPLEMENT_DYNAMIC(CtevStartupDlg, CPropertyPage)

CtevStartupDlg::CtevStartupDlg() : CPropertyPage(IDD_STARTUP_PAGE) {
    m_psp.dwFlags &= ~PSP_HASHELP;
}

CtevStartupDlg::CtevStartupDlg(CLoaderConfig* config, std::vector<CAcadProduct> products,
                               const CString* caption, int mode, startup::SheetTexts* texts)
    : CtevStartupDlg() {
    m_products = std::move(products);
    m_caption = caption;
    m_mode = mode;
    m_config = config;
    m_texts = texts;
}

void CtevStartupDlg::DoDataExchange(CDataExchange* exchange) {
    CPropertyPage::DoDataExchange(exchange);
    DDX_Control(exchange, kList, m_list);
    DDX_Text(exchange, kLabel, m_label);
}

BOOL CtevStartupDlg::OnInitDialog() {
    ApplyLanguage(false);
    CPropertyPage::OnInitDialog();
    FillList();
    return TRUE;
}

void CtevStartupDlg::ApplyLanguage(bool refill) {
    if (m_config != nullptr) {
        const CLanguagePack& pack = m_config->languages;
        pack.GetString(201, m_label);
        pack.GetString(202, m_texts->columnProgram);
        pack.GetString(203, m_texts->columnLanguage);
        pack.GetString(204, m_texts->columnVersion);
    }
    if (refill && m_list.GetSafeHwnd() != nullptr) FillList();
}

void CtevStartupDlg::FillList() {
    m_list.DeleteAllItems();
    while (m_list.DeleteColumn(0)) {
    }
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.m_minColumnWidth = kMinColumnWidth;
    m_list.InsertColumn(0, m_texts->columnProgram, LVCFMT_LEFT, 260);
    m_list.InsertColumn(1, m_texts->columnLanguage, LVCFMT_LEFT, 100);
    m_list.InsertColumn(2, m_texts->columnVersion, LVCFMT_LEFT, 60);
    if (m_products.empty()) {
        const CString caption = m_caption != nullptr ? *m_caption : CString();
        MessageBoxW(
            m_hWnd,
            L"Для работы " + caption +
                L" необходимо, чтобы на компьютере были установлены Autodesk AutoCAD 2008 (или "
                L"более новые версии) и Microsoft Office 2003 (или более новые версии)",
            L"Ошибка", MB_ICONINFORMATION);
    }
    int row = 0;
    for (size_t i = 0; i < m_products.size(); ++i) {
        const CAcadProduct& product = m_products[i];
        if (product.year < 0) continue;
        m_list.InsertItem(row, product.name);
        m_list.SetItemText(row, 1, product.language);
        m_list.SetItemText(row, 2, product.release);
        m_list.SetItemData(row, i);
        ++row;
    }
    if (m_mode == UpdateOnly) m_list.EnableWindow(FALSE);
    if (m_list.GetItemCount() > 0) {
        m_list.EnsureVisible(0, FALSE);
        m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
}

void CtevStartupDlg::TakeSelection() {
    const int row = m_list.GetSafeHwnd() != nullptr ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    if (row < 0) {
        m_chosen = CAcadProduct{};
        return;
    }
    const size_t index = static_cast<size_t>(m_list.GetItemData(row));
    m_chosen = index < m_products.size() ? m_products[index] : CAcadProduct{};
}
