#pragma once
// The page that shows the installed and the published version.

#include "platform/ui/controls/CommonControls.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "startup/cad/VersionInfo.h"
#include "startup/update/UpdateInfo.h"

class CUpdateInfoDlg : public CPropertyPage, public CLanguageView {
    DECLARE_DYNAMIC(CUpdateInfoDlg)

public:
    static constexpr UINT_PTR kTimerId = 1;

    CUpdateInfoDlg(CUpdateInfo* info, CVersionInfo* version, bool* checkUpdates);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void RefreshLanguage() override { ApplyLanguage(); }
    void ApplyLanguage();

protected:
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnDownload();
    afx_msg void OnCheckClicked();
    DECLARE_MESSAGE_MAP()

private:
    CUpdateInfo* m_info;
    CVersionInfo* m_version;
    bool* m_checkUpdates;
    CProgressCtrl m_progress;
    bool m_activated = false;
    CString m_installedVersion;
    CString m_specialBuild;
    CString m_publishedVersion;
    CString m_publishedDate;
    CString m_description;
    CString m_currentGroup = L"Текущая версия";
    CString m_siteGroup = L"Версия на сайте";
    CString m_descriptionGroup = L"Описание";
    CString m_checkLabel = L"Проверять наличие обновлений";
    CString m_downloadText = L"Загрузить";
};
