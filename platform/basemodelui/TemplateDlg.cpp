/*
 * Lists the net templates of a configuration and deletes the selected one on request. Each
 * deletion goes straight into the caller's configuration, after which the list is filled anew from
 * it, so the two stay in step.
 */
#include "platform/basemodelui/TemplateDlg.h"

#include <string>

#include "platform/base/modules/Resources.h"
#include "platform/basemodelui/UiModule.h"
#include "platform/basemodelui/resource.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/Dialog.h"

namespace wl::BaseModel {

namespace {

class CTemplateDlg : public CDialog {
public:
    CTemplateDlg(BaseModelConfig& config, CWnd* parent)
        : CDialog(IDD_BASE_MODEL_TEMPLATES, parent), m_config(config) {}

protected:
    void DoDataExchange(CDataExchange* exchange) override {
        CDialog::DoDataExchange(exchange);
        DDX_Control(exchange, IDC_TEMPLATE_NETS, m_list);
    }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        m_list.InsertColumn(0, L"Маркировка", LVCFMT_LEFT, 100);
        m_list.InsertColumn(1, L"Описание", LVCFMT_LEFT, 300);
        // The columns must exist by now, as Fill sets the text of the second one.
        Fill();
        return TRUE;
    }

    afx_msg void OnDelete() {
        const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
        if (item < 0) return;
        // The template is identified by its marking, read back from the first column, not by its
        // place in the list.
        const std::wstring marking = m_list.GetItemText(item, 0).GetString();
        m_config.m_NetTemplates.Del(marking);
        Fill();
    }

    DECLARE_MESSAGE_MAP()

private:
    void Fill() {
        // Emptied first, because Fill also runs after a deletion and would otherwise append the
        // rows a second time.
        m_list.DeleteAllItems();
        int index = 0;
        for (const CNetTemplate& net : m_config.m_NetTemplates.Get()) {
            const int item = m_list.InsertItem(index++, net.GetMarking().c_str());
            m_list.SetItemText(item, 1, net.GetDesctiption().c_str());
        }
    }

    // A reference, not a copy: deletions take effect at once and Cancel does not undo them. The
    // configuration must outlive the dialog.
    BaseModelConfig& m_config;
    CListCtrl m_list;
};

BEGIN_MESSAGE_MAP(CTemplateDlg, CDialog)
ON_BN_CLICKED(IDC_TEMPLATE_DELETE, OnDelete)
END_MESSAGE_MAP()

}  // namespace

int ShowTemplateDlg(BaseModelConfig& config, CWnd* parent) {
    // Declared before the dialog so that it outlasts it.
    const platform::ResourceHandleScope resources(UiModule().Handle());
    CTemplateDlg dialog(config, parent);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

}  // namespace wl::BaseModel
