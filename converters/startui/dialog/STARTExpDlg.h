#pragma once
// The START export dialog: the INI file to write, the network to export with its model in a
// tree and a property grid, the START version, and the soil layers of every network.

#include <map>

#include "converters/start/STARTModel.h"
#include "converters/startui/soil/SoilLevel.h"
#include "converters/startui/tree/ModelTree.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/windows/MessageMap.h"

namespace start {

using NetworkModels = std::map<CString, CSTARTModel*>;

class CSTARTExpDlg : public CDialog {
public:
    CSTARTExpDlg();
    ~CSTARTExpDlg() override;

    CString m_iniName;
    HICON m_icon;
    NetworkModels m_networks;
    CSTARTModel* m_shown = nullptr;
    CModelTree m_tree;
    SoilLevels m_levels;
    CString m_connection;
    CString m_table;

    // Writes the layers' codes into every pipe section of every network, the layer of the
    // least level last, so it stays.
    void ApplySoilLevels();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnBnClickedBrowse();
    afx_msg void OnBnClickedSoil();
    afx_msg void OnBnClickedOk();
    afx_msg void OnCbnSelchangeNetwork();
    DECLARE_MESSAGE_MAP()

private:
    CSTARTModel* SelectedModel();
    void ShowSelectedNetwork();

    CComboBox m_networkList;
    CComboBox m_versionList;
};

// Shows the dialog over the caller's models; on OK it has written the shown network's model
// to the named file and copies the edited layers back over `levels`.
bool ShowSTARTExpDlg(NetworkModels* models, SoilLevels& levels, const CString& connection,
                     const CString& table);

}  // namespace start
