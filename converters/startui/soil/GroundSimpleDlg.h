#pragma once
// The soil dialog: the base and the backfill soil of a START export, chosen from the START
// soils database, each with its code.

#include "converters/startui/soil/Grounds.h"
#include "converters/startui/soil/SoilLevel.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/dialogs/Dialog.h"

namespace start {

class CSTARTGroundSimpleDlg : public CDialog {
public:
    // `levels` is replaced by the two chosen layers on OK.
    CSTARTGroundSimpleDlg(SoilLevels* levels, const CString& connection, const CString& table);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelchangeBaseSoil();
    afx_msg void OnSelchangeFillSoil();
    DECLARE_MESSAGE_MAP()

private:
    struct Controls {
        CComboBox* list;
        CEdit* code;
    };
    Controls ControlsOf(bool base);
    void ShowLayer(const SoilLevel& layer);
    void OnSoilChosen(bool base);

    CComboBox m_baseSoil;
    CComboBox m_fillSoil;
    CEdit m_baseCode;
    CEdit m_fillCode;
    SoilLevels m_working;
    SoilLevels* m_levels;
    CString m_connection;
    CString m_table;
    SoilList m_soils;
};

// The layers as the dialog keeps them: the first base in level order at 1.0, the first
// other layer at 2.0 as backfill, each with the name and code `codeOf` gives it.
template <class CodeOf>
SoilLevels NormalisedLevels(const SoilLevels& levels, CodeOf codeOf) {
    SoilLevels normalised;
    for (const SoilLevel& layer : levels) {
        const bool base = layer.IsBase();
        normalised.insert(SoilLevel(base ? 1.0 : 2.0, layer.GetName(), codeOf(layer),
                                    base ? kBasePurpose : kFillPurpose));
    }
    return normalised;
}

}  // namespace start
