#pragma once
// An angle in radians shown as degrees, minutes and seconds in a read-only box with a
// browse button; the user edits it in a pop-up with one numeric box per unit.

#include <memory>

#include "common/text/AngleText.h"
#include "platform/ui/controls/EditBrowse.h"

namespace kest::controls {

class CAnglePopup : public CWnd {
public:
    using Detailing = cmnCommonFuncs::CAngleConvertor::Detailing;

    CAnglePopup();
    ~CAnglePopup() override;

    BOOL Create(CWnd* parent);
    // Each setter also becomes the value Escape restores.
    void SetDegrees(double value);
    double GetDegrees() const;
    void SetMinutes(double value);
    double GetMinutes() const;
    void SetSeconds(double value);
    double GetSeconds() const;
    void SetMode(Detailing mode);
    Detailing GetMode() const;
    bool HasWnd(CWnd* window) const;
    void RecalcSizes();
    BOOL PreTranslateMessage(MSG* message) override;
    void OnSetFocus(CWnd* oldWindow);

protected:
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg void OnKillFocus(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    struct Data;
    // Tab or Enter in one of the boxes.
    void MoveOn(MSG* message, bool shift);

    std::unique_ptr<Data> m_pData;
};

class CAngleEdit : public CMFCEditBrowseCtrl {
public:
    CAngleEdit();
    ~CAngleEdit() override;

    void SetValue(const double& radians);
    // Radians from the three boxes; an empty box counts as 0.
    double GetValue() const;
    void SetDetailing(CAnglePopup::Detailing detail);

    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnBrowse() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSetFocus(CWnd* oldWindow);
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CAnglePopup> m_pPopup;
};

}  // namespace kest::controls
