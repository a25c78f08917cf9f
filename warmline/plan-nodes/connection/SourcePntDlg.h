#pragma once
// The source connection's dialog: the chosen source's marking for reading; OK takes the
// source's marking and description into the record, and refuses an id the base model has no
// source of.

#include "warmline/plan-nodes/connection/ConnectionDlg.h"

namespace wl::plan {

class CSourcePntDlg : public CConnectionDlg {
public:
    CSourcePntDlg(AbonentInfo& info, BaseModel::CBaseModel& model, CWnd* parent = nullptr);

protected:
    void ShowChosen(int id) override;
    void TakeChosen(int) override {}
    bool TakeNamed() override;
    bool ForSource() const override { return true; }
};

}  // namespace wl::plan
