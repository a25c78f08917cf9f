#pragma once
// The choice of a place's building climatology: a normative document (changed from the
// system menu), a country, a region and a place, each filtered by what its edit holds; the
// place's climate is shown as it is chosen; the editor, from the system menu too, changes the
// climate list in place and has it saved to the climate file. The list is not owned.

#include <vector>

#include "controls/SortListCtrl.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "warmline/project/climate-ui/ClimatPages.h"

namespace wl {

class CClimatDialog : public CDialogEx {
public:
    CClimatDialog(std::vector<CClimatDocument>& climatList, const CString& docName,
                  const CString& climatFile, CWnd* parent = nullptr);

    // The place chosen at OK into the record; a name the list lacks leaves it unchanged.
    // False when nothing was copied.
    bool GetChosenClimat(CClimatInfo& info) const;
    void ShowClimat(const CClimatData& data);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg void OnCountryFilterChange();
    afx_msg void OnCountrySelChange();
    afx_msg void OnRegionFilterChange();
    afx_msg void OnRegionSelChange();
    afx_msg void OnPlaceFilterChange();
    afx_msg void OnPlaceSelChange();
    DECLARE_MESSAGE_MAP()

private:
    const CClimatDocument* FindDocument() const;
    // Null when a name is not a key of its level.
    const CClimatRegions* FindCountry(const CString& country) const;
    const CClimatData* FindPlace(const CString& country, const CString& region,
                                 const CString& place) const;
    std::vector<CString> GetCountryNames() const;
    std::vector<CString> GetRegionNames() const;
    std::vector<CString> GetPlaceNames() const;
    void RefillCountries();
    void ShowPlaceClimat();
    void SelectDocument();
    void EditClimat();
    void ClearPages();
    CString Text(const CEdit& edit) const;

    std::vector<CClimatDocument>& m_climatList;
    CString m_docName;
    CString m_climatFile;
    CString m_countryName;
    CString m_regionName;
    CString m_placeName;
    CEdit m_country;
    CEdit m_region;
    CEdit m_place;
    CListBox m_countries;
    CListBox m_regions;
    CListBox m_places;
    CEdit m_midT;
    CEdit m_midP;
    kest::controls::CSortListCtrl m_months;
    CTabCtrlEx m_tabs;
    CTabPageClimat m_cold;
    CTabPageClimat m_hot;
};

// Fills the list box with the names containing the filter, letter case aside; an empty
// filter lets every name through.
void FillNameList(CListBox& list, const std::vector<CString>& names, const CString& filter);

}  // namespace wl
