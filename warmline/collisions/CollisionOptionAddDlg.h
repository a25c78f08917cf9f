#pragma once
// "Новое правило": one collision rule set's name, object type with its two limits, and the
// drawing objects it covers, chosen by a layer from a list, by the layer of a picked object
// or one by one.

#include <vector>

#include "controls/NumberEdit.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/ComboBox.h"
#include "warmline/collisions/MinDistances.h"
#include "warmline/session/CollisionRuleSet.h"

namespace wl::plan {

class CCollisionOptionAddDlg : public CAcUiDialog {
public:
    // The rule set is edited in place: its objects at once by the object buttons, the rest on
    // OK. A type typed that the table lacks joins the table on OK. With `takeDistances` the
    // limits of the type shown first are loaded as the dialog opens.
    CCollisionOptionAddDlg(CollisionRuleSet* ruleSet, const std::vector<CString>* takenNames,
                           MinDistanceTable* table, bool takeDistances);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnSelectByLayerList();
    afx_msg void OnSelectObjects();
    afx_msg void OnSelectLayerByObject();
    afx_msg void OnViewDrawing();
    afx_msg void OnTypeChanged();
    DECLARE_MESSAGE_MAP()

private:
    void FillTypes();
    void TakeLayer(const CString& layer);
    void ShowCount();
    bool Refuse(const wchar_t* message);

    CollisionRuleSet* m_ruleSet;
    const std::vector<CString>* m_takenNames;
    MinDistanceTable* m_table;
    bool m_takeDistances;
    CComboBox m_type;
    kest::controls::CNumberEdit m_count;
    kest::controls::CNumberEdit m_channel;
    kest::controls::CNumberEdit m_channelless;
    CAcUiBitmapButton m_byLayerList;
    CAcUiBitmapButton m_pickObjects;
    CAcUiBitmapButton m_layerByObject;
    CAcUiBitmapButton m_view;
};

}  // namespace wl::plan
