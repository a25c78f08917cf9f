#pragma once
// The choice of one view of a product, of the drawing scale and of the graphic options the
// device block is drawn with, with a preview of the chosen view.

#include <vector>

#include "bom/construction/ConstructRecords.h"
#include "options/editors/EntityPropGrid.h"
#include "options/records/DeviceOpt.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/acad/AdUiComboBox.h"

class CDevViewDlg : public CAcUiDialog {
public:
    // Scales are fractions (0.01 for 1 : 100); with `applyScale` the choice is remembered
    // for the next opening. The views and layers stay the caller's.
    CDevViewDlg(const std::vector<double>& scales, bool applyScale,
                const std::vector<cdView>* views, const CDeviceOpt& options, CLayerOptMap* layers,
                CWnd* parent = nullptr);

    // The first view of the chosen name, and the edited options; false, changing neither,
    // when no view was chosen.
    bool GetSelectedView(cdView& view, CDeviceOpt& options) const;
    double GetScale() const { return m_scale; }

    static constexpr UINT kGridId = 1001;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    afx_msg void OnViewChanged();
    afx_msg void OnLookAtDrawing();
    DECLARE_MESSAGE_MAP()

private:
    const cdView* FindView(const CString& name) const;
    void FillViews();
    void PutRememberedScaleFirst();
    void FillScales();
    void CreateGrid();
    void ShowPreview();
    void TakeOptionsFromDrawing();

    const std::vector<cdView>* m_views;
    CDeviceOpt m_options;
    CLayerOptMap m_noLayers;
    CLayerOptMap* m_layers;
    CString m_viewName;
    std::vector<double> m_scales;
    double m_scale = 1.0;
    bool m_applyScale;
    CAdUiListBox m_viewList;
    CAcUiSelectButton m_drawingButton;
    CAdUiComboBox m_scaleList;
    CEntityPropGrid m_grid;
};
