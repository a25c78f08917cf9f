#pragma once
// The item dialog: every row of the drawing's specification by net, ticked when it goes into
// the specification; rows are added (from the catalogue), edited and deleted here.

#include "bom/specification/dialogs/SpecDlg.h"

namespace spec {

class CSpecDeviceDlg : public CSpecDlg {
public:
    CSpecDeviceDlg(CCatalogue* catalogue, CSpecDevicesHolder& holder, CWnd* parent = nullptr);

protected:
    void SetRecordItem(int row, const CRecord& record) override;
    void FillList() override;
    // False when no row is ticked.
    bool ApplyChecks() override;
    void OnListDblClick() override;
    void MarkRecord(CRecord& record, bool ticked) override;

    BOOL OnInitDialog() override;

    afx_msg void OnNewItem();
    afx_msg void OnEditItem();
    afx_msg void OnDeleteItem();
    afx_msg void OnGoOn();
    DECLARE_MESSAGE_MAP()

private:
    // The selected row's record and net, or the warning shown.
    CRecord* SelectedOrWarn(const wchar_t* warning, CString& group, int& row);
};

}  // namespace spec
