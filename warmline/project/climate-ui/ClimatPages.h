#pragma once
// The climate choice's tab control and its two read-only pages, the cold and the warm
// period: one page class, its fields as data (ClimatFields.h).

#include <memory>
#include <vector>

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/CommonControls.h"
#include "platform/ui/dialogs/DialogEx.h"
#include "warmline/project/climate-ui/ClimatFields.h"

namespace wl {

// Shows the page of the selected tab over its client area; the pages are not owned.
class CTabCtrlEx : public CTabCtrl {
public:
    void AddPage(const CString& title, CWnd* page);
    // False for an index outside the tabs.
    bool SelectPage(int index);

protected:
    afx_msg void OnSelChanging(NMHDR* header, LRESULT* result);
    afx_msg void OnSelChange(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void Show(int index);
    void Hide(int index);

    struct Page {
        CString title;
        CWnd* page;
    };
    std::vector<Page> m_pages;
};

class CTabPageClimat : public CDialogEx {
public:
    CTabPageClimat(UINT templateId, const ClimatPageFields& fields);
    ~CTabPageClimat() override;

    void ShowClimat(const CClimatData& data);
    // Every number 0, no wind direction.
    void Clear();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

private:
    const ClimatPageFields& m_fields;
    std::vector<std::unique_ptr<kest::controls::CNumberEdit>> m_edits;
    CComboBox m_wind;
};

// Selects the code's item; a code outside the list leaves none selected.
void SelectClimatWind(CComboBox& list, int code);

}  // namespace wl
