#pragma once
// The layer choice: the pool's names in a list (of several selections where the dialog is
// used); OK appends the selected names, in list order, to the result.

#include <vector>

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiComboBox.h"
#include "platform/ui/windows/Gdi.h"

namespace dtm {

class CLayerChooseDlg : public CAcUiDialog {
public:
    CLayerChooseDlg(const CString& caption, const std::vector<CString>& pool,
                    std::vector<CString>& result, bool multiple = true, CWnd* parent = nullptr);
    ~CLayerChooseDlg() override = default;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The template's list made again as a list of several selections, in its place.
    void MakeListOfSeveral();

    CAcUiListBox m_list;
    CFont m_font;
    bool m_multiple;
    CString m_caption;
    const std::vector<CString>* m_pool;
    std::vector<CString>* m_result;
};

}  // namespace dtm
