#pragma once
// Page "ХТ": characteristic points and their numbering, the intersection and pump-station
// blocks.

#include <array>

#include "warmline/settings/NumberFields.h"
#include "warmline/settings/OptionPage.h"

namespace options {

class COptCharPointDlg : public COptionPage {
public:
    COptCharPointDlg();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnMainDialogOK() override;

private:
    CNumberFields m_numbers;
    int m_missEnd = BST_UNCHECKED;
    int m_showNumbering = BST_UNCHECKED;
    int m_autoOrdinate = BST_UNCHECKED;
    // The grid's six texts: prefix and ordinate of the end point, the turn and the node.
    std::array<CString, 6> m_texts;
};

}  // namespace options
