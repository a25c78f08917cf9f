#pragma once
// A single-precision edit box with the stepping operations of the numeric edit, its own
// validation by scanning and English messages. The decimals shown only ever grow.

#include "platform/ui/controls/Edit.h"

namespace kest::controls {

class CSpinNumEdit : public CEdit {
    DECLARE_DYNAMIC(CSpinNumEdit)

public:
    CSpinNumEdit();

    virtual void ChangeAmount(int steps);
    virtual float GetDelta();
    virtual void SetDelta(float delta);
    virtual void GetRange(float& min, float& max) const;
    virtual void SetRange(float min, float max);
    virtual int Verbose() const;
    virtual void Verbose(int verbose);
    // 0 valid, 1 out of range, 2 not a number.
    virtual int IsValid(const CString& text) const;
    virtual int IsValid() const;
    // 0, and nothing changes, for a value out of range.
    virtual int SetValue(float value);
    // 0 while the text is not valid.
    virtual float GetValue() const;

protected:
    virtual CString& ConstructFormat(CString& format, float value);

    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

    int m_decimals = 0;
    int m_verbose = 0;
    float m_delta = 1.0f;
    float m_minValue;
    float m_maxValue;
};

}  // namespace kest::controls
