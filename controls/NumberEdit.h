#pragma once
// The validated numeric edit box: holds one real, shows it with a fixed number of
// decimals, lets only the characters of a number be typed, reads a comma as a point and
// checks the value against a range.

#include <set>

#include "platform/base/strings/CString.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace kest::controls {

// The short text of a real used in range messages: "%f" without trailing zeros.
CString GetDoubleStr(const double& value);

class CNumberEdit : public CEdit {
public:
    CNumberEdit();
    ~CNumberEdit() override;

    double GetValue() const { return m_value; }
    void NumberOnly(bool numberOnly) { m_numberOnly = numberOnly; }
    // Focus changes neither reformat nor read the text any more.
    void DisableAction() { m_actionEnabled = false; }

    virtual void ChangeAmount(int steps);
    virtual double GetDelta();
    virtual void SetDelta(double delta);
    virtual void GetRange(double& min, double& max);
    virtual void SetRange(double min, double max);
    virtual int Verbose();
    virtual void Verbose(int verbose);
    // 0 valid, 1 out of range, 2 not a number; a valid text becomes the value.
    virtual int IsValid(const CString& text, int unused);
    virtual int IsValid(int unused);
    virtual void SetValue(double value);
    // The window text read as the value; an empty text gives 0 and keeps the value.
    virtual double GetNumValue();
    virtual void SetPrecision(int precision);

protected:
    virtual int numValid(const CString& text, int unused);
    // 1 when the whole text is a number; the parsed part is written even when it is not.
    int getDoubleFromStr(const CString& text, double* out);
    // Shows the full value for editing.
    void TrimNulls();
    void SetFormattedText();

    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* newWindow);
    afx_msg void OnSetFocus(CWnd* oldWindow);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    int m_verbose = 0;
    double m_delta = 1.0;
    double m_minValue;
    double m_maxValue;
    int m_precision = 2;
    double m_value = 0.0;
    bool m_actionEnabled = true;
    bool m_numberOnly = true;
    std::set<UINT> m_allowedChars;
};

// Shows the box's range (when asked) and ends the exchange.
[[noreturn]] void FailOutOfRange(CDataExchange* exchange, CNumberEdit& edit, bool message);

}  // namespace kest::controls

void DDX_NumEdit(CDataExchange* exchange, int id, kest::controls::CNumberEdit& edit, bool message);
void DDX_Double(CDataExchange* exchange, int id, double& value, bool message);
