#pragma once
// The choice of one catalogue row among the tables of one document: a tab per table and a
// text search over the active one.

#include <map>
#include <memory>
#include <vector>

#include "bom/catalogue/CatalogPageDlg.h"
#include "platform/ui/acad/AcUiTabDialog.h"
#include "platform/ui/controls/Edit.h"

class CNewDevSelectDlg : public CAcUiTabMainDialog {
public:
    // On OK `choice` holds the chosen row's cells by column title.
    CNewDevSelectDlg(const CString& kind, const std::vector<spec::StrTablePair>& tables,
                     const CString& document, std::map<CString, CString>* choice,
                     CColumnFilter* filter, CWnd* parent = nullptr);
    ~CNewDevSelectDlg() override;

    // Makes one page per named table; false when not every table got its tab.
    bool SetPagesSize(int count);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg void OnSearchBack();
    afx_msg void OnSearchNext();
    afx_msg void OnListDoubleClick(NMHDR* notice, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void CreatePages();
    void ResizePages();
    CCatalogPageDlg* ActivePage() const;
    void Search(bool forward);

    CString m_kind;
    std::vector<spec::StrTablePair> m_tables;
    std::map<CString, CString>* m_choice;
    CColumnFilter* m_filter;
    CAdUiTab m_tab;
    std::vector<std::unique_ptr<CCatalogPageDlg>> m_pages;
    CEdit m_search;
    CString m_document;
};
