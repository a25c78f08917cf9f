#pragma once
// The consumer connection's dialog: the chosen consumer's general-plan position and the sums
// of its loads over its systems, for reading; the consumer's description becomes the
// record's ordinate text when it is chosen, its position the record's name at OK.

#include "warmline/plan-nodes/connection/ConnectionDlg.h"

namespace wl::plan {

class CConsumerPntDlg : public CConnectionDlg {
public:
    CConsumerPntDlg(AbonentInfo& info, BaseModel::CBaseModel& model, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void ShowChosen(int id) override;
    void TakeChosen(int id) override;
    bool TakeNamed() override;
    bool ForSource() const override { return false; }

private:
    kest::controls::CNumberEdit m_heat;
    kest::controls::CNumberEdit m_vent;
    kest::controls::CNumberEdit m_hot;
    kest::controls::CNumberEdit m_tech;
};

}  // namespace wl::plan
