#pragma once
// An up-down control that steps its numeric-edit buddy by the buddy's delta. The control's
// own position stays away from its ends so that it never stops.

#include "controls/NumberEdit.h"
#include "platform/ui/controls/SpinButton.h"

namespace kest::controls {

class CNumSpinCtrl : public CSpinButtonCtrl {
    DECLARE_DYNAMIC(CNumSpinCtrl)

public:
    virtual void SetDelta(double delta);
    virtual double GetDelta();
    virtual void SetBuddy(CNumberEdit* edit);
    // Null without a buddy or when the buddy is no numeric edit.
    virtual CNumberEdit* GetBuddy() const;
    virtual void GetRange(double& min, double& max) const;
    virtual void SetRange(double min, double max);
    virtual double GetPos();
    virtual void SetPos(double value);
    // Puts the control back to its resting position only.
    void SetPos();

protected:
    afx_msg void OnDeltapos(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};

}  // namespace kest::controls
