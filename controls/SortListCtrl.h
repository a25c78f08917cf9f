#pragma once
// The report list that sorts by a click on a column header (a second click reverses the
// order) and shows the direction with the sort arrow. Each column has a data type; a
// comparer of the owner may take over columns. Columns keep a minimum width, can be hidden
// and shown, and their resizing can be forbidden. The owner is asked (notice 1026) before
// a header click sorts; a zero answer cancels the sort. A cell whose text does not fit
// shows it in a tip, which a format function of the owner may rewrite.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/ui/acad/AdUiListCtrl.h"

namespace kest::controls {

// The notice the owner answers before a header click sorts.
inline constexpr UINT kListAboutToSort = 1026;

class ICustomComparer {
public:
    ICustomComparer() = default;
    ICustomComparer(const ICustomComparer&) {}
    ICustomComparer& operator=(const ICustomComparer&) { return *this; }
    virtual ~ICustomComparer() = default;

    virtual bool IsCustomColumn(int column) const = 0;
    // The order is 1 ascending, -1 descending; the result is used as it is.
    virtual int CompareTexts(const CString& first, const CString& second, short order) const = 0;
};

class CSortListCtrl : public CAdUiListCtrl {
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

    CSortListCtrl();
    ~CSortListCtrl() override;

    void SetMinColumnWidth(int width) { m_nMinColumnWidth = width; }
    int GetMinColumnWidth() { return m_nMinColumnWidth; }
    void SetColSizing(bool sizing) { m_bColSizing = sizing; }
    bool GetColSizing() { return m_bColSizing; }
    bool IsSortAscending() { return m_bSortAscending; }
    int GetSortedColumn() const { return m_nSortedColumn; }
    void SetSortedColumn(int column) { m_nSortedColumn = column; }
    // Not owned: the comparer must outlive every sort.
    void SetComparer(const ICustomComparer* comparer) { m_pComparer = comparer; }
    void SetColumType(int column, EDataType type);
    EDataType GetColumnType(int column);
    void SetToolTipFormatFunc(void (*format)(CString&)) { m_pfnTipFormat = format; }

    virtual void SortList();
    static int Compare(LPARAM first, LPARAM second, LPARAM list);
    void SetSortArrow(int column, bool ascending);
    void HideColumn(int column);
    void ShowColumn(int column, int width);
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

    int m_nSortedColumn = -1;
    bool m_bSortAscending = true;
    int m_nMinColumnWidth = 0;
    bool m_bColSizing = true;
    std::map<int, EDataType> m_mapColumnTypes;
    const ICustomComparer* m_pComparer = nullptr;
    CString m_strTip;
    void (*m_pfnTipFormat)(CString&) = nullptr;

private:
    int CompareRows(int first, int second) const;
};

}  // namespace kest::controls
