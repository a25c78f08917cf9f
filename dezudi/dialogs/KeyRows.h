#pragma once
// The pairs of object type and key of a section's data row as list view rows: a run of
// equal object types is one row, its keys joined by ", " for display. Each row keeps its
// own pairs, so that a key with ", " in it reads back whole.

#include <map>
#include <vector>

#include "controls/SortListCtrl.h"
#include "dezudi/layout/styles/DataKeys.h"

class CKeyRows {
public:
    explicit CKeyRows(kest::controls::CSortListCtrl& list) : m_list(list) {}

    void Fill(const DataKeyList& pairs);
    // Walks the rows as shown; a row without an object type is passed over.
    DataKeyList Pairs() const;
    void Append(const CString& type, const std::vector<CString>& keys);
    void Replace(int row, const CString& type, const std::vector<CString>& keys);
    std::vector<CString> KeysOf(int row) const;

private:
    void SetRow(int row, const std::vector<CString>& keys);

    kest::controls::CSortListCtrl& m_list;
    std::map<DWORD_PTR, std::vector<CString>> m_keys;
    DWORD_PTR m_next = 1;
};
