#pragma once
// "Свойства трассы": a trace segment's laying, and by laying its drainage or the spacing of
// its sliding supports in a property grid; edits the record and the support pair in place.
// With remembering on, the values last confirmed are the next dialog's start.

#include "controls/NumberEdit.h"
#include "model/network/HeatMainSegment.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"

namespace wl::plan {

class CTracePropDlg : public CAcUiDialog {
public:
    // A length below 1e-6 metres is taken from the segment's own.
    CTracePropDlg(CHeatMainSegment& segment, CTraceSegmentObject::SupportParams& supports,
                  double length, bool remember, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnLaying(UINT id);
    afx_msg void OnView();
    afx_msg void OnCopy();
    afx_msg LRESULT OnGridChanged(WPARAM id, LPARAM row);
    DECLARE_MESSAGE_MAP()

private:
    void ReadRemembered();
    void Remember();
    void ShowLaying(int laying);
    // The grid's rows back into the record and pair, by the group shown; false when the
    // grid lacks them.
    bool TakeGrid();
    // Asks for a segment of the drawing and takes its laying, section and support pair;
    // false when the user gave up.
    bool CopyFromDrawing();

    CHeatMainSegment& m_segment;
    CTraceSegmentObject::SupportParams& m_supports;
    double m_length;
    bool m_remember;
    int m_laying = 0;
    CString m_caption;
    kest::controls::CNumberEdit m_lengthBox;
    CAcUiSelectButton m_view;
    CAdUiBitmapButton m_copy;
    CAdUiBitmapButton m_updateStep;
    CMFCPropertyGridCtrl m_grid;
};

// Modal with the document locked; true on OK. The record and pair are changed in place
// either way, so a caller that may cancel passes copies.
bool ShowTracePropDlg(CHeatMainSegment& segment, CTraceSegmentObject::SupportParams& supports,
                      double length, bool remember);

}  // namespace wl::plan
