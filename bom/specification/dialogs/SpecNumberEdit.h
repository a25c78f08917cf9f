#pragma once
// The number fields of the item properties: a count in pieces cannot hold a fraction, so the
// field may raise one to the next whole number when the user leaves it.

#include "controls/NumberEdit.h"

namespace spec {

class CSpecNumberEdit : public kest::controls::CNumberEdit {
public:
    enum RoundMode { kNoRounding = 0, kRoundUp = 1 };

    void SetRoundUp() { m_roundMode = kRoundUp; }
    void SetRoundMode(RoundMode mode) { m_roundMode = mode; }
    RoundMode GetRoundMode() const { return m_roundMode; }

protected:
    afx_msg void OnKillFocus(CWnd* newWindow);
    DECLARE_MESSAGE_MAP()

private:
    double Rounded(double value) const;

    RoundMode m_roundMode = kNoRounding;
};

}  // namespace spec
