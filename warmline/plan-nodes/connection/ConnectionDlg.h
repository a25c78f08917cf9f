#pragma once
// The dialog of one connection record: which consumer or source of the base model it stands
// for, chosen in the connection scheme, how the level of its point of entry is given (height,
// depth or sea-level mark, each with its own box kept across switches) and the construction
// sizes the profile shows. It works on the caller's record, which keeps what was changed on
// Cancel too: the callers edit a copy. The consumer's and the source's dialogs differ in
// their template and in what they show and take of the chosen object.

#include "controls/NumberEdit.h"
#include "model/network/records/AbonentInfo.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/ComboBox.h"

namespace wl::BaseModel {
class CBaseModel;
}

namespace wl::plan {

// The template and control ids of one connection dialog, and its texts.
struct ConnectionDialogIds {
    UINT dialog;
    const wchar_t* title;
    const wchar_t* nothingChosen;
    int name;
    int model;
    int profile;
    int heightRadio;
    int depthRadio;
    int markRadio;
    int height;
    int depth;
    int mark;
    int constructHeight;
    int constructDepth;
    int view;
};

class CConnectionDlg : public CAcUiDialog {
public:
    CConnectionDlg(const ConnectionDialogIds& ids, AbonentInfo& info, BaseModel::CBaseModel& model,
                   CWnd* parent);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // What the dialog shows of the object of the id; the name box gets its name.
    virtual void ShowChosen(int id) = 0;
    // The scheme gave the id: the record takes what the kind takes at the choice.
    virtual void TakeChosen(int id) = 0;
    // OK with an id: false keeps the dialog open, having told why.
    virtual bool TakeNamed() = 0;
    // Asks the scheme for a consumer or for a source.
    virtual bool ForSource() const = 0;

    void SetName(const CString& name);
    CString Name() const;

    AbonentInfo& m_info;
    BaseModel::CBaseModel& m_model;

private:
    void ChooseInScheme();
    void ShowLocation();
    void StoreLocationValue();
    void SwitchLocation(ProfInfoType::Location location);
    void OnProfileChanged();

    const ConnectionDialogIds& m_ids;
    CComboBox m_profile;
    CAdUiBitmapButton m_modelButton;
    CAcUiSelectButton m_view;
    kest::controls::CNumberEdit m_height;
    kest::controls::CNumberEdit m_depth;
    kest::controls::CNumberEdit m_mark;
    kest::controls::CNumberEdit m_constructHeight;
    kest::controls::CNumberEdit m_constructDepth;
};

}  // namespace wl::plan
