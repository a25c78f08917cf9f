#pragma once
// A read-only edit box that shows a 2D or 3D point as its coordinates separated by blanks;
// its browse button (or Return) opens a popup with one numeric box per coordinate just below
// it. Return in the popup's last box takes the values over, Escape restores them.

#include <memory>

#include "controls/NumberEdit.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "platform/ui/controls/EditBrowse.h"

// The coordinate popup of CPointEdit.
class CColourPopup : public CWnd {
public:
    static constexpr UINT kFirstBoxId = 1001;

    CColourPopup();
    ~CColourPopup() override;

    // The hidden popup window with its boxes and labels, owned by `owner`.
    BOOL Create(CWnd* owner);
    // Rows and size from the x box's font and the precision; nothing without a point size.
    void Layout();
    BOOL PreTranslateMessage(MSG* message) override;

    kest::controls::CNumberEdit& Box(int axis) { return m_boxes[axis]; }
    const kest::controls::CNumberEdit& Box(int axis) const { return m_boxes[axis]; }
    CStatic& Label(int axis) { return m_labels[axis]; }

    kest::controls::CNumberEdit m_boxes[3];
    double m_saved[3] = {0, 0, 0};
    CStatic m_labels[3];
    bool m_2d = false;
    int m_precision = 2;
    std::unique_ptr<CFont> m_font;
    bool m_replaceDot = true;

protected:
    afx_msg void OnShowWindow(BOOL show, UINT status);
    DECLARE_MESSAGE_MAP()

private:
    // The box Return commits from: y in 2D mode, else z.
    int LastAxis() const { return m_2d ? 1 : 2; }
    void KeepOnWorkArea();
};

class CPointEdit : public CMFCEditBrowseCtrl {
public:
    CPointEdit();
    ~CPointEdit() override;
    CPointEdit(const CPointEdit&) = delete;
    CPointEdit& operator=(const CPointEdit&) = delete;

    void SetPoint2d(const AcGePoint2d& point);
    void SetPoint3d(const AcGePoint3d& point);
    void GetPoint2d(AcGePoint2d& point) const;
    void GetPoint3d(AcGePoint3d& point) const;
    // 0 to 9 decimals; other values are ignored. The text keeps its form until the next update.
    void SetPrecision(int precision);
    void SetReplaceDot(bool replaceDot);

    static void Point2d2Str(const AcGePoint2d& point, CString& text, int precision,
                            bool replaceDot);
    static void Point3d2Str(const AcGePoint3d& point, CString& text, int precision,
                            bool replaceDot);
    // Exactly two (three) blank-separated numbers, with a decimal point or comma; any other
    // text leaves the point as it was.
    static void Str2Point2d(AcGePoint2d& point, const CString& text);
    static void Str2Point3d(AcGePoint3d& point, const CString& text);

    CColourPopup& Popup() { return *m_popup; }

    void OnBrowse() override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void PreSubclassWindow() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSetFocus(CWnd* oldWindow);
    DECLARE_MESSAGE_MAP()

private:
    void Init();
    void OpenPopup();
    void UpdateText();
    // Into the boxes and the text: two coordinates in 2D mode, else three.
    void ShowCoordinates(bool twoD, const double* coordinates);

    std::unique_ptr<CColourPopup> m_popup;
};
