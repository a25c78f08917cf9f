#pragma once
// The mark import: the file shown in columns of the chosen separator; OK reads X, Y and the
// mark of every line of three fields into the caller's points, less the header's point when
// the box says the file has one.

#include <memory>

#include "platform/ge/Array.h"
#include "platform/ge/Point3d.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/windows/Gdi.h"

namespace dtm {

class CSurfaceImportDlg : public CAcUiDialog {
public:
    CSurfaceImportDlg(const CString& path, AcArray<AcGePoint3d>& points, CWnd* parent = nullptr);
    ~CSurfaceImportDlg() override = default;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnSeparatorChanged();
    DECLARE_MESSAGE_MAP()

private:
    wchar_t Separator() const;
    void ShowPreview();

    CString m_path;
    AcArray<AcGePoint3d>& m_points;
    std::unique_ptr<CFont> m_previewFont;
    CEdit m_preview;
    CButton m_header;
    CComboBox m_separator;
};

}  // namespace dtm
