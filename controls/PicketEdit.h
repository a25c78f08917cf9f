#pragma once
// A station along a trace (a picket number and a plus distance in metres, "ПК 12 + 34,56")
// in a read-only box with a browse button; the user edits it in a pop-up with a picket
// field, a "+" and a plus box. The picket is a whole number or, in text mode, free text.

#include <memory>

#include "platform/ui/controls/EditBrowse.h"

namespace kest::controls {

class CPicketEdit;

class CPicketPopup : public CWnd {
    friend class CPicketEdit;

public:
    explicit CPicketPopup(bool numeric = true);
    ~CPicketPopup() override;

    BOOL Create(CWnd* parent);
    void RecalcSizes();
    int GetPicket() const;
    CString GetPicketNumber() const;
    double GetPicketPlus() const;
    // Each writes only into a field whose window exists.
    void SetPicket(int picket);
    void SetPicketNumber(const CString& picket);
    void SetPicketPlus(double plus);
    bool HasWnd(CWnd* window) const;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnSetFocus(CWnd* oldWindow);

protected:
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg void OnKillFocus(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    struct Data;
    CWnd& PicketField() const;
    // The picket as the text form writes it: "%d" of the number, or the text field's text.
    CString PicketText() const;
    void ResetInvalidBox(HWND window);

    std::unique_ptr<Data> m_pData;
    bool m_bNumeric;
    bool m_bUserChanged = false;
};

class CPicketEdit : public CMFCEditBrowseCtrl {
    friend class CPicketPopup;

public:
    explicit CPicketEdit(bool numeric = true);
    ~CPicketEdit() override;

    void SetValue(int picket, const double& plus);
    void SetValue(const CString& picket, const double& plus);
    void GetValue(int& picket, double& plus) const;
    void GetValue(CString& picket, double& plus) const;
    bool IsUserChanged() const;

    // "ПК %d + %.2f" with a decimal comma.
    static void Picket2Str(CString& out, int picket, const double& plus);
    // "%s + %.2f" with a decimal comma.
    static void Picket2Str(CString& out, const CString& picket, const double& plus);
    // Reads both parts of a station text; what cannot be read stays 0.
    static void Str2Picket(const CString& text, int& picket, double& plus);

    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnBrowse() override;

protected:
    virtual void UpdateAfterEdit(bool numericForm);
    BOOL IsPopupVisible();
    void SetValueWithOutUpdate(int picket, const double& plus);
    void SetValueWithOutUpdate(const CString& picket, const double& plus);

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSetFocus(CWnd* oldWindow);
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CPicketPopup> m_pPopup;
};

}  // namespace kest::controls
