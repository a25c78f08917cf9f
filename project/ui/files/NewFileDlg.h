#pragma once
// The new-drawing dialog of the notebook: a name in the project folder and the template
// the drawing is made from; and the interfaces through which a host puts its own dialogs
// in place of the notebook's.

#include <memory>

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/EditBrowse.h"
#include "platform/ui/windows/Gdi.h"

namespace kest::project {

struct FileCreateData {
    FileCreateData() = default;
    FileCreateData(const FileCreateData&) = default;
    FileCreateData& operator=(const FileCreateData&) = default;
    virtual ~FileCreateData() = default;

    CString folder;
    CString templatePath;
    CString filePath;
    // A host's own data; copies share the one block, which goes with the last of them.
    std::shared_ptr<void> extraData;
};

class IFileCreateDlg {
public:
    // IDOK lets the command go on.
    virtual int DoModal(FileCreateData& data) = 0;

protected:
    ~IFileCreateDlg() = default;
};

class IProjCreateDlg {
public:
    virtual int DoModal() = 0;
    virtual CString GetPath() = 0;
    virtual CString GetName() = 0;

protected:
    ~IProjCreateDlg() = default;
};

// Read-only but for its browse button, which asks for a template in the program's dialog.
class CTemplateBrowseEdit : public CMFCEditBrowseCtrl {
public:
    void OnBrowse() override;
};

class CProjFileNewDlg : public CAcUiDialog {
public:
    // Fills `data` on OK; the template is the language's.
    explicit CProjFileNewDlg(FileCreateData* data, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The dialog grows in width only.
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* limits);
    DECLARE_MESSAGE_MAP()

private:
    FileCreateData* m_data;
    // Locked once the dialog is shown; 0 before.
    int m_height = 0;
    CEdit m_name;
    CTemplateBrowseEdit m_template;
    std::unique_ptr<CFont> m_nameFont;
};

}  // namespace kest::project
