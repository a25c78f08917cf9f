/*
 * Frames three pages in one tabbed dialog. The pages get references to the caller's records, so
 * what they store reaches the caller without a copy back; those records must outlive the dialog.
 */
#include "warmline/project/properties/ProjPropDlg.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "warmline/project/properties/ProjPropIds.h"
#include "warmline/project/properties/ProjPropPages.h"

namespace wl {

CProjPropDlg::CProjPropDlg(CProjectData& data, kest::project::StampAttributes& stamp, CWnd* parent)
    : CAcUiTabMainDialog(IDD_PROJ_PROP, parent), m_data(data), m_stamp(stamp) {}

CProjPropDlg::~CProjPropDlg() = default;

void CProjPropDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiTabMainDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PROJ_PROP_TABS, m_tab);
}

BOOL CProjPropDlg::OnInitDialog() {
    const BOOL result = CAcUiTabMainDialog::OnInitDialog();
    // The base class has to know the tab control before pages are added to it.
    SetAcadTabPointer(&m_tab);
    m_pages.push_back(
        {std::make_unique<CProjPropCommonDlg>(m_stamp), IDD_PROJ_PROP_STAMP, L"Штамп"});
    m_pages.push_back({std::make_unique<CProjPropGeoDlg>(m_data), IDD_PROJ_PROP_GEO, L"Геология"});
    m_pages.push_back(
        {std::make_unique<CProjPropClimateDlg>(m_data.climate), IDD_PROJ_PROP_CLIMATE, L"Климат"});
    // The tab control gets plain pointers; m_pages owns the pages and keeps them alive as long as
    // the dialog.
    for (std::size_t index = 0; index < m_pages.size(); ++index) {
        const Page& entry = m_pages[index];
        m_tab.AddTab(static_cast<int>(index), entry.title, entry.templateId, entry.page.get());
    }
    // The name is read once here, so the title does not follow later changes to the record.
    SetWindowText(L"Свойства проекта - " + m_data.name);
    return result;
}

}  // namespace wl
