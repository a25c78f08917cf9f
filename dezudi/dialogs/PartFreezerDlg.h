#pragma once
// Which sections of one cellar are frozen: a ticked box per section. The sections change
// only on OK, all of them at once.

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/XHtmlTree.h"

class CDezudi;

class CPartFreezerDlg : public CAcUiDialog {
public:
    explicit CPartFreezerDlg(CDezudi* cellar, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CDezudi* m_cellar;
    CXHtmlTree m_tree;
};
