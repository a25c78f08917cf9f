#pragma once
// The editor of a place's climatology: the document, country, region and place named in four
// boxes, every value of the place in its field. Leaving a name box shows what the climate
// list holds for the names; the values reach the list only when stored (Save, OK after the
// question, or the editor losing the activation, also as it ends), a new document going last.

#include <array>
#include <memory>
#include <vector>

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/DialogEx.h"
#include "warmline/project/climate-ui/ClimatFields.h"

namespace wl {

class CClimatEditorDialog : public CDialogEx {
public:
    CClimatEditorDialog(std::vector<CClimatDocument>& climatList, CWnd* parent = nullptr);
    ~CClimatEditorDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void RefreshPlace();
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnSave();
    DECLARE_MESSAGE_MAP()

private:
    // Every field by its kind at 0, both winds "Север".
    void InitFields();
    void ShowPlace(const CClimatData& data);
    // False, saying which name is missing when `verbose`, while a name box is empty.
    bool StoreValues(bool verbose);
    bool AskToStore();

    std::vector<CClimatDocument>& m_climatList;
    // Document, country, region, place.
    std::array<CComboBox, 4> m_names;
    std::vector<ClimatNumberField> m_fields;
    std::vector<std::unique_ptr<kest::controls::CNumberEdit>> m_edits;
    CComboBox m_coldWind;
    CComboBox m_hotWind;
};

}  // namespace wl
