#pragma once
// Plinth's sortable list over the CAD program's list control: a header click sorts by the
// column at once, reversing on a second click, and the header shows the direction. Columns
// have data types, natural order of texts among them; tips may show a cell's text
// rewritten by a format function of the owner.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/ui/acad/AdUiListCtrl.h"

class CUtlSortListCtrl : public CAdUiListCtrl {
public:
    enum EDataType {
        dtNone = 0,
        dtInteger = 1,
        dtString = 2,
        dtDate = 3,
        dtDouble = 4,
        dtCheck = 5,
        dtNatural = 6  // runs of digits compared as numbers
    };

    CUtlSortListCtrl();
    ~CUtlSortListCtrl() override;

    void SetMinColumnWidth(int width) { m_nMinColumnWidth = width; }
    int GetMinColumnWidth() { return m_nMinColumnWidth; }
    void SetColSizing(bool sizing) { m_bColSizing = sizing; }
    bool GetColSizing() { return m_bColSizing; }
    int GetSortedColumn() const { return m_nSortedColumn; }
    void SetSortedColumn(int column) { m_nSortedColumn = column; }
    void SetColumType(int column, EDataType type) { m_mapColumnTypes[column] = type; }
    EDataType GetColumnType(int column);
    void SetToolTipFormatFunc(void (*format)(CString&)) { m_pfnTipFormat = format; }

    // Sorts by the column in the current direction.
    void SortList(int column);
    static int Compare(LPARAM first, LPARAM second, LPARAM list);
    void SetSortImage(int column, bool ascending);
    void SelectAll();
    int GetSelectedIndex(int& index);
    int DeleteItem(int row);
    // The item data of the deleted rows go into `data` when given.
    int DeleteAllSelectedItems(std::vector<std::int32_t>* data);

    afx_msg void OnHeaderClicked(NMHDR* header, LRESULT* result);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void GetContentExtent(int item, int subItem, const wchar_t* text, int& width,
                          int& height) override;
    BOOL OnDrawTipText(CAdUiDrawTipText& tip) override;

protected:
    DECLARE_MESSAGE_MAP()

    CString m_strTip;
    void (*m_pfnTipFormat)(CString&) = nullptr;
    int m_nSortedColumn = -1;
    bool m_bSortAscending = true;
    int m_nMinColumnWidth = 0;
    bool m_bColSizing = true;
    std::map<int, EDataType> m_mapColumnTypes;
};
