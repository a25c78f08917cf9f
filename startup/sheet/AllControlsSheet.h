#pragma once
// The loader's settings sheet: the product choice, the update and the settings pages,
// the support link and the about box. When it closes it turns the chosen product into
// the executable, the command line and the working folder the start-up saves and uses.

#include <vector>

#include "platform/ui/dialogs/PropertySheet.h"
#include "startup/sheet/AboutDlg.h"
#include "startup/sheet/SettingsInfoDlg.h"
#include "startup/sheet/StartupDlg.h"
#include "startup/sheet/UpdateInfoDlg.h"

class CAllControlsSheet : public CPropertySheet, public CLanguageView {
    DECLARE_DYNAMIC(CAllControlsSheet)

public:
    static constexpr UINT kAboutCommand = 16;
    static constexpr UINT kSupportLink = 7000;

    CAllControlsSheet(CLoaderConfig* config, const std::vector<CAcadProduct>& products,
                      const CString* caption, CString* cad, CString* param, CString* workDir,
                      CString* addParams, CUpdateInfo* update, CVersionInfo* version,
                      bool* checkUpdates, int mode, UINT startPage = 0);
    ~CAllControlsSheet() override;

    INT_PTR DoModal() override;
    void PrepareSheet();
    BOOL OnInitDialog() override;
    void RefreshLanguage() override { ApplyLanguage(); }
    void ApplyLanguage();

    const CAcadProduct& GetChosenProduct() const { return m_chosen; }
    UINT IconResource() const { return m_icon; }
    CAboutDlg& AboutBox() { return m_about; }
    CMFCLinkCtrl& SupportLink() { return m_supportLink; }

protected:
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CString AboutItemText() const;

    startup::SheetTexts m_texts;
    CAboutDlg m_about;
    CtevStartupDlg m_choicePage;
    CUpdateInfoDlg m_updatePage;
    CSettingsInfoDlg m_settingsPage;
    CMFCLinkCtrl m_supportLink;
    CAcadProduct m_chosen;
    CString* m_cad;
    CString* m_param;
    CString* m_workDir;
    const CString* m_caption;
    CLoaderConfig* m_config;
    UINT m_icon = 0;
    bool m_prepared = false;
};
