#pragma once
// The name and look of a union of sections: its cell's frame and width, its text's options
// and place. It edits the caller's copies; the caller keeps them only on IDOK.

#include "controls/NumberEdit.h"
#include "dezudi/layout/styles/UnionStyle.h"
#include "options/layers/LayerOptConfig.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"

class CUnionPropDlg : public CAcUiDialog {
public:
    CUnionPropDlg(UnionStyleInfo* style, CLayerOptMap* layers, CString* name,
                  CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnBorderOptions();
    afx_msg void OnTextOptions();
    DECLARE_MESSAGE_MAP()

private:
    UnionStyleInfo* m_style;
    CLayerOptMap* m_layers;
    CString* m_name;
    kest::controls::CNumberEdit m_width;
    CAdUiBitmapButton m_border;
    CAdUiBitmapButton m_text;
};
