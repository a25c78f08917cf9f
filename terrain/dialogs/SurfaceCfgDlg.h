#pragma once
// The surface configuration: the face layers of the drawing shared out between the existing
// (black, list 1017) and the design (red, list 1018) surface. Names move from the dialog's
// own pool into a list and back; OK writes both of the caller's lists.

#include <vector>

#include "platform/ui/acad/AcUiDialog.h"
#include "terrain/dialogs/LayerListBox.h"

namespace dtm {

class CSurfaceCfgDlg : public CAcUiDialog {
public:
    CSurfaceCfgDlg(const std::vector<CString>& pool, std::vector<CString>& existingLayers,
                   std::vector<CString>& designLayers, CWnd* parent = nullptr);
    ~CSurfaceCfgDlg() override = default;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg LRESULT OnChooseLayers(WPARAM list, LPARAM);
    afx_msg LRESULT OnGiveLayerBack(WPARAM list, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // The list of that control number, null for another.
    CLayerListBox* ListOf(WPARAM id);
    // Moves the name from the pool to the end of the list; false when the pool lacks it.
    bool TakeFromPool(const CString& name, CLayerListBox& list);
    void SetUpList(CLayerListBox& list, const CString& caption, const std::vector<CString>& names);

    std::vector<CString> m_pool;
    std::vector<CString>* m_existing;
    std::vector<CString>* m_design;
    CLayerListBox m_black;
    CLayerListBox m_red;
};

// Lets the user share out the drawing's face layers; on OK both lists are replaced and the
// result is true. Cancel prints the user-abort notice; either way nothing else changes.
bool ConfgLayers(std::vector<CString>& existingLayers, std::vector<CString>& designLayers,
                 bool useXRef);

}  // namespace dtm
