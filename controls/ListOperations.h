#pragma once
// What the sortable and editable lists of both list sets do alike, on any report list:
// typed cell comparison, selection and deletion helpers, the grid's menu and styles, the
// focus-cell geometry and the questions and notices to the owner.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/menus/Menu.h"

namespace kest::controls {

// The column types every sortable list knows, with the values both sets give them.
// Natural: runs of digits compared as numbers.
enum class CellType {
    None = 0,
    Integer = 1,
    String = 2,
    Date = 3,
    Double = 4,
    Check = 5,
    Natural = 6
};

// -1, 0 or 1 as the first row's cell sorts before, with or after the second's in ascending
// order of the type; texts that are not numbers read as 0, and a date that does not parse
// makes the pair equal.
int CompareCells(const CListCtrl& list, int column, CellType type, int first, int second);

// Header notices that carry a width the list may raise to its minimum, and those that start
// a user's resizing.
bool IsWidthGuarded(UINT code);
bool IsSizingAction(UINT code);
// The item data a header item carries; 0 when it cannot be read.
LPARAM HeaderItemData(const CListCtrl& list, int column);

void SelectAllRows(CListCtrl& list);
// The first selected row, -1 when none.
int FirstSelectedRow(const CListCtrl& list);
// Deletes the row and selects the one now at its index, or the new last row.
BOOL DeleteRowKeepingSelection(CListCtrl& list, int row);
// Deletes the selected rows (their item data, cut to 32 bits, go into `data` when given);
// the row where the last deletion took place, or the new last row; -1 when none was selected.
int DeleteSelectedRows(CListCtrl& list, std::vector<std::int32_t>* data);

// Sends the owner (else the parent) a list-view notice about a cell; its answer, or 0
// without an owner.
LRESULT NotifyOwner(CListCtrl& list, UINT code, int row, int column);

// The grid's menu of add, delete and edit, its styles, and the header's height.
int PrepareGrid(CListCtrl& list, CMenu& menu, const CString& add, const CString& remove,
                const CString& modify);
// A copy of the list's font, null when it has none.
std::unique_ptr<CFont> CopyFontOf(const CWnd& window);
// Scrolls sideways so the column shows, whole or (when `partialOk`) in part.
bool ScrollColumnIntoView(CListCtrl& list, int column, bool partialOk);
// The row (-1 off the rows) and column under a point.
void HitCell(const CListCtrl& list, const CPoint& point, int& row, int& column);
// Repaints a row now unless it lies above the header's height.
void RepaintRow(CListCtrl& list, int row, int headerHeight);
// Moves an editor's window onto the cell, shown and enabled.
void PlaceEditor(CListCtrl& list, CWnd& editor, int row, int column);
// The focus goes to the next or previous window beside the list, round at the ends.
void FocusNeighbour(CWnd& list, bool previous);
// The menu opens below right of the focus cell, if that cell is below the header.
void TrackGridMenu(CListCtrl& list, CMenu& menu, int focusColumn, int headerHeight);
// "Delete the record?" with No as the default answer.
bool ConfirmRowDelete(CWnd& list);
// Adds an empty row at the end, focused, selected and shown; its index, -1 on failure.
int AppendFocusedRow(CListCtrl& list);

// The check-box list's custom draw: rows with a clear box in `unchecked`.
LRESULT DrawCheckRows(const CListCtrl& list, NMLVCUSTOMDRAW& draw, COLORREF unchecked);
// Erases the background column by column in the window colour.
void EraseColumnStrips(const CListCtrl& list, CDC& dc);
void ShowCheckboxes(CListCtrl& list, int on);

}  // namespace kest::controls
