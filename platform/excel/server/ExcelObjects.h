#pragma once
// What the served spreadsheet program holds: its open workbooks, its command bars and its
// window, shared by every object handed out; and the makers of those objects.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/excel/server/DispatchObject.h"
#include "platform/office/SheetEdits.h"
#include "platform/office/Workbook.h"

namespace platform::excel {

using CellFills = std::map<std::pair<int, int>, long>;

struct Book {
    std::wstring name;
    std::filesystem::path path;
    office::Workbook data;
    int activeSheet = 0;  // 0-based
    // What was changed since it was opened, by sheet; saved back into its file.
    std::map<int, office::SheetEdits> edits;
    // The fill colours of the file's cells, by sheet, read when first asked for.
    std::map<int, CellFills> fills;
};

// The change made to a cell, made empty when missing. A report changes its cells in row and
// column order, each several times over: the last cell of the sheet's changes is tried first.
office::CellEdit& EditAt(office::SheetEdits& edits, int row, int column);
// Changes every cell of the span on the sheet.
template <class Change>
void EditCells(Book& book, int sheet, const office::CellSpan& span, Change change) {
    office::SheetEdits& edits = book.edits[sheet];
    for (int row = span.firstRow; row <= span.lastRow; ++row)
        for (int column = span.firstColumn; column <= span.lastColumn; ++column)
            change(EditAt(edits, row, column));
}
// The change made to a cell, or null; the last cell of the sheet's changes tried first.
const office::CellEdit* EditOf(const Book& book, int sheet, int row, int column);

// Writes the book's changes into its file; false, the changes kept, when it cannot.
bool SaveBook(Book& book);
// A cell's fill colour index: the one set since it was opened, else the file's.
long FillColorIndex(Book& book, int sheet, int row, int column);

struct Button {
    std::wstring caption;
    std::wstring tooltip;
    std::wstring tag;
    long style = 0;
    bool enabled = true;
    // The connected event sinks by cookie, each holding a reference.
    std::map<DWORD, IDispatch*> sinks;
    DWORD nextCookie = 1;
};

struct Bar {
    std::wstring name;
    bool visible = false;
    std::vector<std::shared_ptr<Button>> buttons;
};

struct Program {
    bool visible = false;
    bool screenUpdating = true;
    bool interactive = true;
    bool displayAlerts = true;
    std::vector<std::shared_ptr<Book>> books;  // the active one last
    std::vector<std::shared_ptr<Bar>> bars;
    long activeRow = 1;
    long selectedRows = 1;
    long scrollRow = 1;
    HWND window = nullptr;
};
using ProgramPtr = std::shared_ptr<Program>;

// An object of the program, sharing what the program holds.
template <class Self>
class ProgramObject : public DispatchObject<Self> {
public:
    explicit ProgramObject(ProgramPtr program) : m_program(std::move(program)) {}

protected:
    ProgramPtr m_program;
};

// The window's title: the program's name and the active workbook's.
std::wstring Caption(const Program& program);
// Shows or closes the program's window.
void ShowWindowOf(Program& program, bool visible);

IDispatch* MakeWorkbooks(ProgramPtr program);
IDispatch* MakeWorkbook(ProgramPtr program, std::shared_ptr<Book> book);
IDispatch* MakeSheets(ProgramPtr program, std::shared_ptr<Book> book);
IDispatch* MakeWorksheet(ProgramPtr program, std::shared_ptr<Book> book, int sheet);
// The cells of a sheet (Item gives one), one cell, whole rows from a row, all columns, or a
// block of cells (MakeBlock).
enum class RangeKind { Cells, Cell, Rows, Columns, Block };
IDispatch* MakeRange(ProgramPtr program, std::shared_ptr<Book> book, int sheet, RangeKind kind,
                     long row, long column, long count);
// The cells from one corner to the other, 0-based.
IDispatch* MakeBlock(ProgramPtr program, std::shared_ptr<Book> book, int sheet,
                     const office::CellSpan& span);
// The formats of a range's cells: its font, its borders (one edge of them), its interior.
IDispatch* MakeFont(ProgramPtr program, std::shared_ptr<Book> book, int sheet,
                    const office::CellSpan& span);
IDispatch* MakeBorders(ProgramPtr program, std::shared_ptr<Book> book, int sheet,
                       const office::CellSpan& span);
IDispatch* MakeInterior(ProgramPtr program, std::shared_ptr<Book> book, int sheet,
                        const office::CellSpan& span);
IDispatch* MakeWindow(ProgramPtr program);
IDispatch* MakeCommandBars(ProgramPtr program);
// Tells every sink of the button of its click.
void ClickButton(IDispatch* buttonObject, Button& button);
IDispatch* MakeButton(ProgramPtr program, std::shared_ptr<Button> button);

}  // namespace platform::excel
