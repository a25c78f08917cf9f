#pragma once
// What data a cellar section shows and how: the objects its places come from, the values it
// shows, at points or over ranges and in which form, the separator of several values of one
// place and the number format. It edits the first data row of the caller's copy of a
// section; the caller takes the copy back only on IDOK.

#include <array>
#include <map>

#include "controls/SortListCtrl.h"
#include "dezudi/DezudiHost.h"
#include "dezudi/dialogs/AddPartDataDlg.h"
#include "dezudi/dialogs/KeyRows.h"
#include "dezudi/layout/styles/PartStyleInfo.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/ComboBox.h"

class CPartDataPropDlg : public CAcUiDialog {
public:
    CPartDataPropDlg(PartStyleInfo* style, dezudi::IDezudiInterface* data, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnViewChanged();
    afx_msg void OnDisplayChanged();
    afx_msg void OnPrecisionChanged();
    afx_msg void OnPrecision2Changed();
    afx_msg void OnMergeClicked();
    afx_msg void OnAddSource();
    afx_msg void OnEditSource();
    afx_msg void OnDeleteSources();
    afx_msg void OnAddData();
    afx_msg void OnEditData();
    afx_msg void OnDeleteData();
    DECLARE_MESSAGE_MAP()

private:
    CDataKeys& Keys() { return m_style->dataKeys.front(); }
    void PrepareList(kest::controls::CSortListCtrl& list, const wchar_t* typeColumn);
    void FillDisplays();
    void ApplyDisplayRule();
    void FillSteps(CComboBox& precision, CComboBox& steps);
    void SelectStep(CComboBox& steps, double multiplicity);
    DataOffer SourceOffer();
    DataOffer DataOfferOfView();
    void AddRow(CKeyRows& rows, bool source);
    void EditRow(kest::controls::CSortListCtrl& list, CKeyRows& rows, bool source);
    void DeleteRows(kest::controls::CSortListCtrl& list);
    void EnableControl(int id, bool enable);

    PartStyleInfo* m_style;
    dezudi::IDezudiInterface* m_data;
    bool m_pointView = true;
    std::map<CString, DataKeyList> m_remembered;
    int m_pointDisplay = 0;
    int m_rangeDisplay = 0;
    CComboBox m_view;
    CComboBox m_display;
    CComboBox m_separator;
    CComboBox m_precision;
    CComboBox m_multiplicity;
    CComboBox m_precision2;
    CComboBox m_multiplicity2;
    CButton m_merge;
    CButton m_mergeUp;
    CButton m_mergeDown;
    CButton m_lastDigit;
    kest::controls::CSortListCtrl m_sources;
    kest::controls::CSortListCtrl m_dataList;
    CKeyRows m_sourceRows;
    CKeyRows m_dataRows;
    std::array<CAdUiBitmapButton, 6> m_buttons;
};
