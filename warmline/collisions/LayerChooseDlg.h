#pragma once
// A list of layer names to choose one from.

#include <vector>

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/ListBox.h"

namespace wl::plan {

class CLayerChooseDlg : public CAcUiDialog {
public:
    // The chosen name is appended to `chosen` on OK.
    CLayerChooseDlg(const CString& caption, const std::vector<CString>* names,
                    std::vector<CString>* chosen, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_caption;
    const std::vector<CString>* m_names;
    std::vector<CString>* m_chosen;
    CListBox m_list;
    CFont m_font;
};

}  // namespace wl::plan
