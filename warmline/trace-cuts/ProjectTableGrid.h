#pragma once
// The grid of a table page: one group of the table's fields; an input field edited makes
// the computed fields follow at once.

#include "warmline/trace-cuts/ProjectGrid.h"
#include "warmline/trace-cuts/TraceCutTables.h"

namespace wl {

class CProjectTableGrid : public CProjectGrid {
public:
    // The page's copy of the table; borrowed.
    void SetTable(CTraceCutTable* table) { m_table = table; }

    void Init() override;
    BOOL EditItem(CMFCPropertyGridProperty* row, LPPOINT click = nullptr) override;
    BOOL EndEditItem(BOOL update = TRUE) override;
    bool ApplyPropertyChange(CMFCPropertyGridProperty* row) override;
    void FillTable();

private:
    CTraceCutTable* m_table = nullptr;
    CMFCPropertyGridProperty* m_edited = nullptr;
};

}  // namespace wl
