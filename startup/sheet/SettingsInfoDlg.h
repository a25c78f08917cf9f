#pragma once
// The page of the interface language and the extra command-line parameters.

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "startup/config/LanguagePack.h"

class CSettingsInfoDlg : public CPropertyPage, public CLanguageView {
    DECLARE_DYNAMIC(CSettingsInfoDlg)

public:
    CSettingsInfoDlg(CLanguagePack* languages, CString* addParams);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void RefreshLanguage() override { ApplyLanguage(); }
    void ApplyLanguage();

protected:
    afx_msg void OnLanguageChosen();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CString* m_addParams;
    CComboBox m_languageList;
    CEdit m_commandLine;
    CString m_localisationGroup = L"Локализация";
    CString m_languageLabel = L"Язык интерфейса пользователя :";
    CString m_additionalGroup = L"Дополнительные настройки";
    CString m_commandLineLabel = L"Коммандная строка :";
    CLanguagePack* m_languages;
};
