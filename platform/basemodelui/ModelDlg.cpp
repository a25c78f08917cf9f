/*
 * Shows a base model's consumers or sources in a list dialog and hands back the id of the row
 * picked. The chosen table is first copied into plain rows, so the dialog itself never touches the
 * model. The list is filled in the order of these rows, and on OK the index of the selected item
 * leads back to the row and its id.
 */
#include "platform/basemodelui/ModelDlg.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/base/modules/Resources.h"
#include "platform/basemodelui/UiModule.h"
#include "platform/basemodelui/resource.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/Dialog.h"

namespace wl::BaseModel {

namespace {

struct Row {
    LONG id;
    std::wstring name;
    std::wstring description;
};

// The name column takes a source's marking or a consumer's position on the general plan. An empty
// table gives an empty list.
std::vector<Row> Rows(const CBaseModel& model, bool sources) {
    std::vector<Row> rows;
    if (sources) {
        for (const CSource& source : model.GetSourceTable())
            rows.push_back({source.GetId(), source.GetMarking(), source.GetDescription()});
    } else {
        for (const CConsumer& consumer : model.GetConsumerTable())
            rows.push_back({consumer.GetId(), consumer.GetGenPlanPos(), consumer.GetDescription()});
    }
    return rows;
}

class CModelDlg : public CDialog {
public:
    CModelDlg(std::vector<Row> rows, bool sources, const CString& title, CWnd* parent)
        : CDialog(IDD_BASE_MODEL, parent),
          m_rows(std::move(rows)),
          m_sources(sources),
          m_title(title) {}

    LONG Picked() const { return m_picked; }

protected:
    void DoDataExchange(CDataExchange* exchange) override {
        CDialog::DoDataExchange(exchange);
        // Ties m_list to the list control of the template. This has to happen before the list is
        // used, which is why OnInitDialog calls the base class first.
        DDX_Control(exchange, IDC_BASE_MODEL_ROWS, m_list);
    }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // An empty title leaves the caption of the dialog template.
        if (!m_title.IsEmpty()) SetWindowText(m_title);
        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        m_list.InsertColumn(0, L"Номер", LVCFMT_LEFT, 60);
        m_list.InsertColumn(1, m_sources ? L"Маркировка" : L"Позиция по генплану", LVCFMT_LEFT,
                            160);
        m_list.InsertColumn(2, L"Описание", LVCFMT_LEFT, 240);
        for (std::size_t index = 0; index < m_rows.size(); ++index) {
            const Row& row = m_rows[index];
            CString id;
            id.Format(L"%ld", static_cast<long>(row.id));
            // Item index and row index must stay equal, since OnOK uses one as the other. Sorting
            // the list without m_rows would return the wrong id.
            const int item = m_list.InsertItem(static_cast<int>(index), id);
            m_list.SetItemText(item, 1, row.name.c_str());
            m_list.SetItemText(item, 2, row.description.c_str());
        }
        return TRUE;
    }

    void OnOK() override {
        // The search starts before the first item and gives -1 when nothing is selected; m_picked
        // then keeps its -1.
        const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
        if (item >= 0) m_picked = m_rows[static_cast<std::size_t>(item)].id;
        CDialog::OnOK();
    }

private:
    CListCtrl m_list;
    std::vector<Row> m_rows;
    bool m_sources;
    CString m_title;
    // -1 stands for no row picked, and the caller's id is then left alone.
    LONG m_picked = -1;
};

}  // namespace

int ShowModelDlg(CBaseModel* model, BaseModelConfig&, const CString& title, CWnd* parent,
                 LONG* consumerId, LONG* sourceId) {
    // When both out-ids are given the sources win, and consumerId is not written.
    LONG* out = sourceId != nullptr ? sourceId : consumerId;
    if (model == nullptr) return 0;
    // Must be in place before the dialog is made and last until it closes, so that its template is
    // looked up in this library.
    const platform::ResourceHandleScope resources(UiModule().Handle());
    CModelDlg dialog(Rows(*model, sourceId != nullptr), sourceId != nullptr, title, parent);
    if (dialog.DoModal() != IDOK) return 0;
    if (out != nullptr && dialog.Picked() != -1) *out = dialog.Picked();
    return 1;
}

}  // namespace wl::BaseModel
