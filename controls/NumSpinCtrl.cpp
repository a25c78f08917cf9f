#include "controls/NumSpinCtrl.h"

#include <cstdlib>

namespace kest::controls {

namespace {

// The integer range the control works on and where it rests.
constexpr int kTop = 1000;
constexpr int kRest = 500;

}  // namespace

IMPLEMENT_DYNAMIC(CNumSpinCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CNumSpinCtrl, CSpinButtonCtrl)
ON_NOTIFY_REFLECT(UDN_DELTAPOS, OnDeltapos)
END_MESSAGE_MAP()

void CNumSpinCtrl::SetBuddy(CNumberEdit* edit) {
    SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit != nullptr ? edit->m_hWnd : nullptr));
}

CNumberEdit* CNumSpinCtrl::GetBuddy() const {
    // A buddy of any other class is no buddy of this control.
    return dynamic_cast<CNumberEdit*>(
        FromHandlePermanent(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))));
}

void CNumSpinCtrl::SetRange(double min, double max) {
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(kTop, 0));
    if (CNumberEdit* buddy = GetBuddy()) buddy->SetRange(min, max);
}

void CNumSpinCtrl::GetRange(double& min, double& max) const {
    if (CNumberEdit* buddy = GetBuddy()) buddy->GetRange(min, max);
}

void CNumSpinCtrl::SetDelta(double delta) {
    if (CNumberEdit* buddy = GetBuddy()) buddy->SetDelta(delta);
}

double CNumSpinCtrl::GetDelta() {
    CNumberEdit* buddy = GetBuddy();
    return buddy != nullptr ? buddy->GetDelta() : 0.0;
}

void CNumSpinCtrl::SetPos(double value) {
    SetPos();
    if (CNumberEdit* buddy = GetBuddy()) buddy->SetValue(value);
}

void CNumSpinCtrl::SetPos() { SendMessage(UDM_SETPOS, 0, MAKELPARAM(kRest, 0)); }

double CNumSpinCtrl::GetPos() {
    CNumberEdit* buddy = GetBuddy();
    return buddy != nullptr ? buddy->GetValue() : 0.0;
}

void CNumSpinCtrl::OnDeltapos(NMHDR* header, LRESULT* result) {
    auto* notice = reinterpret_cast<NMUPDOWN*>(header);
    // The size of the step, not its direction, keeps the position off both ends.
    const int step = std::abs(notice->iDelta);
    if (notice->iPos <= step || notice->iPos >= kTop - step) notice->iPos = kRest;
    if (CNumberEdit* buddy = GetBuddy()) buddy->ChangeAmount(notice->iDelta);
    *result = 0;
}

}  // namespace kest::controls
