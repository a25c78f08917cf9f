#pragma once
// The sliding support's symbol chosen among the blocks of the supports' template: the
// record's block is selected, or for a record without one the block chosen last. OK without
// a block warns and stays; with one it writes the record's block name and remembers it.

#include "model/network/records/SLSupportInfo.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "plinth/controls/BlockListCtrl.h"

namespace wl::plan {

class CSLSupportDlg : public CAcUiDialog {
public:
    // The record stays the caller's.
    explicit CSLSupportDlg(SLSupportInfo& info, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnView();
    DECLARE_MESSAGE_MAP()

private:
    SLSupportInfo& m_info;
    CBlockListCtrl m_blocks;
    CAcUiSelectButton m_view;
};

class CSLSupportCollection;

// Runs the dialog on the record with the plug-in's resources current; true on OK.
bool ShowSLSupportDlg(CSLSupportCollection& collection, SLSupportInfo& info);

}  // namespace wl::plan
