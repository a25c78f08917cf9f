#pragma once
// The look of one cellar section: its title, its three sizes and the frame, line and text
// options of its head and working cells. It edits a copy and gives it to the section's style
// only on OK, so that Cancel leaves the style as it was.

#include "controls/NumberEdit.h"
#include "dezudi/layout/styles/PartStyleInfo.h"
#include "options/layers/LayerOptConfig.h"
#include "platform/ui/acad/AcUiDialog.h"

class CPartViewPropDlg : public CAcUiDialog {
public:
    // A new section gets the sizes and layers of a new one when the dialog opens.
    CPartViewPropDlg(PartStyleInfo* style, CLayerOptMap* layers, CWnd* parent, int newPart);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnHeadBorder();
    afx_msg void OnHeadLines();
    afx_msg void OnHeadText();
    afx_msg void OnWorkBorder();
    afx_msg void OnWorkLines();
    afx_msg void OnWorkText();
    DECLARE_MESSAGE_MAP()

private:
    void SetNewPartDefaults();
    void EditLines(CPolyOptItem& options);
    void EditText(CellObjectStyle& style);

    kest::controls::CNumberEdit m_height;
    kest::controls::CNumberEdit m_headWidth;
    kest::controls::CNumberEdit m_headDistance;
    PartStyleInfo* m_style;
    PartStyleInfo m_edited;
    CLayerOptMap* m_layers;
    CString m_title;
    int m_newPart;
};
