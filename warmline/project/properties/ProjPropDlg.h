#pragma once
// The project properties: the title block, the geology and the design climate of a project,
// each page working on the caller's records in place.

#include <memory>
#include <vector>

#include "platform/ui/acad/AcUiTabDialog.h"
#include "project/model/ProjectItems.h"
#include "warmline/climate/ProjectData.h"

namespace wl {

class CProjPropDlg : public CAcUiTabMainDialog {
public:
    CProjPropDlg(CProjectData& data, kest::project::StampAttributes& stamp, CWnd* parent = nullptr);
    ~CProjPropDlg() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

private:
    struct Page {
        std::unique_ptr<CAdUiTabChildDialog> page;
        UINT templateId;
        const wchar_t* title;
    };

    CProjectData& m_data;
    kest::project::StampAttributes& m_stamp;
    CAdUiTab m_tab;
    std::vector<Page> m_pages;
};

}  // namespace wl
