#pragma once
// "Свойства характерной точки": the marking, the ordinate text and the block of a
// characteristic point's record, edited in place. The marking and the ordinate may be
// taken from a text of the drawing; a record without a block gets the block chosen last.

#include "model/network/records/CharPointInfo.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "plinth/controls/BlockListCtrl.h"

namespace wl::plan {

class CCharPntDlg : public CAcUiDialog {
public:
    explicit CCharPntDlg(CharPointInfo& info, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnPickName();
    afx_msg void OnPickOrdinate();
    afx_msg void OnView();
    DECLARE_MESSAGE_MAP()

private:
    // The dialog hides while the user picks a text; the edit takes it when one was picked.
    void PickText(CEdit& edit);
    void Warn(const wchar_t* text, CWnd& focus);

    CharPointInfo& m_info;
    CEdit m_name;
    CEdit m_ordinate;
    CAdUiBitmapButton m_namePick;
    CAdUiBitmapButton m_ordinatePick;
    CAcUiSelectButton m_view;
    CBlockListCtrl m_blocks;
};

// Modal, with the plug-in's resources current; true on OK, the record then changed.
bool ShowCharPntDlg(CharPointInfo& info);

}  // namespace wl::plan
