#pragma once
// The two dialogs of the specification command share one template, "Изделия": a list of the
// rows grouped by net with a tick box each, and buttons. Each dialog works on the holder's
// rows in place and tells the command what comes next through a word of result bits
// (SpecificationDialogs.h), which only grows while the dialog runs.

#include <array>
#include <initializer_list>

#include "bom/specification/dialogs/NetsListCtrl.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"

class CCatalogue;

namespace spec {

class CRecord;
class CSpecDevicesHolder;

class CSpecDlg : public CAcUiDialog {
    DECLARE_DYNAMIC(CSpecDlg)

public:
    ~CSpecDlg() override;

    int GetResult() const { return m_result; }

protected:
    // The catalogue may be null for a dialog that adds nothing; the holder stays the caller's.
    CSpecDlg(CCatalogue* catalogue, CSpecDevicesHolder& holder, int cancelBit,
             CWnd* parent = nullptr);

    // Writes a record into a list row.
    virtual void SetRecordItem(int row, const CRecord& record) = 0;
    // Rebuilds the list from the holder.
    virtual void FillList() = 0;
    // Writes the ticks back into the records; whether the dialog may lead on.
    virtual bool ApplyChecks() = 0;
    virtual void OnListDblClick() = 0;
    // A click on a row's tick box ticks or clears the row, and every selected row with it
    // when the clicked one is selected; handled then, so that the list does not toggle it.
    virtual void OnListClick(NMHDR* notice, bool& handled);
    // What a tick means for the record.
    virtual void MarkRecord(CRecord& record, bool ticked) = 0;

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // Leads on to storing the rows.
    void OnOK() override;
    void OnCancel() override;

    // The columns; false, with the list left empty, when the common controls are too old to
    // group its rows.
    bool PrepareList(std::initializer_list<const wchar_t*> columns);
    void HideButtons(std::initializer_list<UINT> ids);
    // The rows of each net under a group of its name, leaving out nets without rows; only the
    // ticked records when asked, each record numbered by its row when asked.
    void FillGroups(bool onlyTicked, bool numberRecords);
    // Ticks the row when asked (an unticked one keeps its tick) and writes the texts of the
    // columns both dialogs show, then the dialog's own ones after them.
    void WriteRow(int row, const CRecord& record, bool ticked,
                  std::initializer_list<const CString*> ownTexts);
    // Each row's tick into its record; how many are ticked.
    int MarkAll();
    // The record of the first selected row and its net, or null.
    CRecord* SelectedRecord(CString& group, int* row = nullptr);
    CRecord* RecordOfRow(int row, CString& group);

    afx_msg void OnLookAtDrawing();
    afx_msg void OnClickList(NMHDR* notice, LRESULT* result);
    afx_msg void OnDblClickList(NMHDR* notice, LRESULT* result);
    DECLARE_MESSAGE_MAP()

    CCatalogue* m_catalogue;
    CSpecDevicesHolder* m_holder;
    int m_result = 0;
    CNetsListCtrl m_list;

private:
    void MakeResizable();

    int m_cancelBit;
    std::array<CAdUiBitmapButton, 8> m_buttons;
    CAcUiSelectButton m_drawingButton;
};

}  // namespace spec
