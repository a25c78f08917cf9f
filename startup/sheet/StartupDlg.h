#pragma once
// The page on which the user chooses the CAD product to start.

#include <vector>

#include "platform/ui/dialogs/PropertySheet.h"
#include "startup/config/LoaderConfig.h"
#include "startup/registry/AcadProduct.h"
#include "startup/sheet/NewListCtrl.h"
#include "startup/sheet/SheetTexts.h"

class CtevStartupDlg : public CPropertyPage, public CLanguageView {
    DECLARE_DYNAMIC(CtevStartupDlg)

public:
    enum Mode { UpdateOnly = 0, Normal = 1 };

    // An empty configuration and list.
    CtevStartupDlg();
    CtevStartupDlg(CLoaderConfig* config, std::vector<CAcadProduct> products,
                   const CString* caption, int mode, startup::SheetTexts* texts);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void RefreshLanguage() override { ApplyLanguage(true); }
    void ApplyLanguage(bool refill);
    void FillList();
    // The product of the selected row becomes the chosen one; none gives year -1.
    void TakeSelection();
    const CAcadProduct& GetChosenProduct() const { return m_chosen; }
    const CString& GetExecutable() const { return m_chosen.executable; }
    int GetYear() const { return m_chosen.year; }
    CNewListCtrl& List() { return m_list; }

private:
    CAcadProduct m_chosen;
    std::vector<CAcadProduct> m_products;
    CString m_label = L"Выберите AutoCAD для запуска";
    CNewListCtrl m_list;
    const CString* m_caption = nullptr;
    int m_mode = Normal;
    CLoaderConfig* m_config = nullptr;
    startup::SheetTexts m_ownTexts;
    startup::SheetTexts* m_texts = &m_ownTexts;
};
