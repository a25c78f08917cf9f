#pragma once
// The specification dialog: the ticked rows that go into the workbook, each ticked while the
// customer supplies it; its own copy of the rows.

#include "bom/specification/dialogs/SpecDlg.h"

namespace spec {

class CSpecSpecDlg : public CSpecDlg {
public:
    CSpecSpecDlg(CCatalogue* catalogue, CSpecDevicesHolder& holder, CWnd* parent = nullptr);

protected:
    void SetRecordItem(int row, const CRecord& record) override;
    void FillList() override;
    // Always true.
    bool ApplyChecks() override;
    void OnListDblClick() override {}
    void MarkRecord(CRecord& record, bool ticked) override;

    BOOL OnInitDialog() override;

    afx_msg void OnWriteWorkbook();
    DECLARE_MESSAGE_MAP()
};

}  // namespace spec
