#pragma once
// Page "Проект": the project notebook's file filters and the graphics of the title block and
// the drawing list.

#include "warmline/settings/OptionPage.h"

namespace options {

class COptCommonDlg : public COptionPage {
protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnMainDialogOK() override;

private:
    CButton m_hidden;
    CButton m_system;
    CEdit m_filter;
};

}  // namespace options
