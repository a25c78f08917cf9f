#pragma once
// The choice of a normative document among the climate list's.

#include <vector>

#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/DialogEx.h"

namespace wl {

class CClimatSelectDialog : public CDialogEx {
public:
    CClimatSelectDialog(const std::vector<CString>& names, const CString& current,
                        CWnd* parent = nullptr);

    // After OK: the item selected, or the current name when none was.
    const CString& GetChosenName() const { return m_chosen; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const std::vector<CString>& m_names;
    const CString& m_current;
    CString m_chosen;
    CListBox m_list;
};

}  // namespace wl
