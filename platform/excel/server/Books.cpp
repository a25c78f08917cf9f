// The workbooks of the served program, their sheets and their cells.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/strings/Utf8.h"
#include "platform/com/ComError.h"
#include "platform/excel/server/ExcelObjects.h"

namespace platform::excel {

namespace {

// Opens files into the shared list of the Program. A new book goes to the end of the list, which
// makes it the active one.
class Workbooks final : public ProgramObject<Workbooks> {
public:
    using ProgramObject::ProgramObject;
    static const std::vector<Member<Workbooks>>& Members() {
        static const std::vector<Member<Workbooks>> members{{L"Open", &Workbooks::Open}};
        return members;
    }

private:
    HRESULT Open(WORD, const Arguments& arguments, VARIANT* result) {
        std::wstring path;
        if (!TextArgument(arguments, 0, path)) return DISP_E_PARAMNOTFOUND;
        auto book = std::make_shared<Book>();
        // A path as the product writes it, with backslashes.
        const std::filesystem::path file(DiskPath(path));
        // A file that does not load or has no sheet is turned away before it joins the list, so an
        // open book has at least the sheet with index 0.
        if (!book->data.Load(file) || book->data.SheetCount() == 0) return E_FAIL;
        // The name is the last part of the path as the caller wrote it and ends up in the window's
        // caption, while the path kept is the form used on disk.
        book->name = std::wstring(SplitPath(path).name);
        book->path = file;
        m_program->books.push_back(book);
        return ReturnObject(result, MakeWorkbook(m_program, book));
    }
};

// A handle on one book. The book is shared, so this object and the sheets and ranges made from it
// stay usable after the book has left the program's list. "Sheets" and "Worksheets" lead to the
// same handler.
class Workbook final : public ProgramObject<Workbook> {
public:
    Workbook(ProgramPtr program, std::shared_ptr<Book> book)
        : ProgramObject(std::move(program)), m_book(std::move(book)) {}
    static const std::vector<Member<Workbook>>& Members() {
        static const std::vector<Member<Workbook>> members{
            {L"Close", &Workbook::Close},
            {L"Sheets", &Workbook::Sheets},
            {L"Worksheets", &Workbook::Sheets},
            {L"ActiveSheet", &Workbook::ActiveSheet}};
        return members;
    }

private:
    // Saved first when the caller asks for it; a book that cannot be saved stays open.
    HRESULT Close(WORD, const Arguments& arguments, VARIANT*) {
        // A missing argument, or one that is no bool, leaves this false and the book closes
        // without being saved.
        bool save = false;
        if (BoolArgument(arguments, 0, save) && save && !SaveBook(*m_book)) return E_FAIL;
        // Removes by pointer, so another book with the same name stays, and closing a book a
        // second time removes nothing and still succeeds.
        std::erase(m_program->books, m_book);
        return S_OK;
    }
    HRESULT Sheets(WORD, const Arguments&, VARIANT* result) {
        return ReturnObject(result, MakeSheets(m_program, m_book));
    }
    HRESULT ActiveSheet(WORD, const Arguments&, VARIANT* result) {
        return ReturnObject(result, MakeWorksheet(m_program, m_book, m_book->activeSheet));
    }
    std::shared_ptr<Book> m_book;
};

// The sheets of one book, counted from 1 for the caller and from 0 inside.
class Sheets final : public ProgramObject<Sheets> {
public:
    Sheets(ProgramPtr program, std::shared_ptr<Book> book)
        : ProgramObject(std::move(program)), m_book(std::move(book)) {}
    static const std::vector<Member<Sheets>>& Members() {
        static const std::vector<Member<Sheets>> members{{L"Item", &Sheets::Item},
                                                         {L"Count", &Sheets::Count}};
        return members;
    }

private:
    HRESULT Item(WORD, const Arguments& arguments, VARIANT* result) {
        long index = 0;
        if (!LongArgument(arguments, 0, index)) return DISP_E_PARAMNOTFOUND;
        // With three sheets 1 to 3 pass, and 0 and 4 give DISP_E_BADINDEX. The test comes before
        // the number is narrowed to int, so a huge index cannot wrap into the valid range.
        if (index < 1 || index > m_book->data.SheetCount()) return DISP_E_BADINDEX;
        return ReturnObject(result, MakeWorksheet(m_program, m_book, static_cast<int>(index - 1)));
    }
    HRESULT Count(WORD, const Arguments&, VARIANT* result) {
        return ReturnLong(result, m_book->data.SheetCount());
    }
    std::shared_ptr<Book> m_book;
};

// Holds the book and the index of the sheet and looks the sheet up when it is needed. Cells and
// Range lead on to the ranges that read and edit it.
class Worksheet final : public ProgramObject<Worksheet> {
public:
    Worksheet(ProgramPtr program, std::shared_ptr<Book> book, int sheet)
        : ProgramObject(std::move(program)), m_book(std::move(book)), m_sheet(sheet) {}
    static const std::vector<Member<Worksheet>>& Members() {
        static const std::vector<Member<Worksheet>> members{{L"Activate", &Worksheet::Activate},
                                                            {L"Index", &Worksheet::Index},
                                                            {L"Name", &Worksheet::Name},
                                                            {L"Cells", &Worksheet::Cells},
                                                            {L"Range", &Worksheet::Range}};
        return members;
    }

private:
    HRESULT Activate(WORD, const Arguments&, VARIANT*) {
        // Changes which sheet is active within this book; which book is active stays as it was.
        m_book->activeSheet = m_sheet;
        return S_OK;
    }
    HRESULT Index(WORD, const Arguments&, VARIANT* result) {
        return ReturnLong(result, m_sheet + 1);
    }
    HRESULT Name(WORD, const Arguments&, VARIANT* result) {
        return ReturnText(result, m_book->data.Sheet(m_sheet)->Name());
    }
    HRESULT Cells(WORD, const Arguments&, VARIANT* result) {
        // The range starts at row 1 and column 1, so the offsets that its Item takes are the
        // sheet's own row and column numbers.
        return ReturnObject(result,
                            MakeRange(m_program, m_book, m_sheet, RangeKind::Cells, 1, 1, 1));
    }
    // The block between two cells of the sheet, given in either order.
    HRESULT Range(WORD, const Arguments& arguments, VARIANT* result) {
        // Only the form with two cells is served; an address given as text is refused by the
        // count.
        if (arguments.size() != 2) return DISP_E_BADPARAMCOUNT;
        long corners[2][2] = {};
        try {
            for (std::size_t index = 0; index < 2; ++index) {
                // The corners are asked for Row and Column by name, as any client would ask, so
                // they need not be objects of the class defined below.
                IDispatch* cell = com::DispatchOf(*arguments[index]);
                for (std::size_t part = 0; part < 2; ++part) {
                    COleVariant value = com::DispatchCall(cell, DISPATCH_PROPERTYGET,
                                                          part == 0 ? L"Row" : L"Column");
                    if (FAILED(value.ChangeType(VT_I4))) return DISP_E_TYPEMISMATCH;
                    corners[index][part] = value.lVal;
                }
            }
        } catch (const _com_error& error) {
            // The exception is turned into its result code here, so it does not leave a method
            // that answers with an HRESULT.
            return error.Error();
        }
        // Takes the smaller and larger number of each direction and moves them to a base of 0.
        // Cells 5,3 and 2,7 give rows 2 to 5 and columns 3 to 7, stored as 1, 2, 4, 6 with both
        // ends included.
        const office::CellSpan span{static_cast<int>(std::min(corners[0][0], corners[1][0]) - 1),
                                    static_cast<int>(std::min(corners[0][1], corners[1][1]) - 1),
                                    static_cast<int>(std::max(corners[0][0], corners[1][0]) - 1),
                                    static_cast<int>(std::max(corners[0][1], corners[1][1]) - 1)};
        return ReturnObject(result, MakeBlock(m_program, m_book, m_sheet, span));
    }
    std::shared_ptr<Book> m_book;
    int m_sheet;
};

// The largest sheet of the program.
constexpr long kRows = 65536;
constexpr long kColumns = 256;

// Numbers as the program shows them in a general format.
std::wstring NumberText(double value) {
    // Ten significant digits without trailing zeros: 2.50 gives "2.5", a third gives
    // "0.3333333333", and 12345678901 no longer fits and gives "1.23456789e+10".
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return Utf8ToWide(text);
}

// One class for single cells, whole rows, whole columns, the full sheet and blocks, told apart by
// the kind. Reads look first at the edits made since the book was opened and then at the loaded
// cells, while writes go to the edits alone. The position is kept twice: as a starting cell
// counted from 1 for callers, and as a span counted from 0 for the edits.
class Range final : public ProgramObject<Range> {
public:
    // The span covers just the starting cell, whatever the count says. That is enough, since the
    // kinds that reach further cannot be formatted or given a value.
    Range(ProgramPtr program, std::shared_ptr<Book> book, int sheet, RangeKind kind, long row,
          long column, long count)
        : ProgramObject(std::move(program)),
          m_book(std::move(book)),
          m_sheet(sheet),
          m_kind(kind),
          m_row(row),
          m_column(column),
          m_count(count),
          m_span{static_cast<int>(row - 1), static_cast<int>(column - 1), static_cast<int>(row - 1),
                 static_cast<int>(column - 1)} {}
    // The other constructor sets the starting cell, hence the + 1 back to numbers from 1, and
    // leaves a span of one cell; the real span must therefore be assigned after it.
    Range(ProgramPtr program, std::shared_ptr<Book> book, int sheet, const office::CellSpan& span)
        : Range(std::move(program), std::move(book), sheet, RangeKind::Block, span.firstRow + 1,
                span.firstColumn + 1, 1) {
        m_span = span;
    }
    static const std::vector<Member<Range>>& Members() {
        static const std::vector<Member<Range>> members{
            {L"Item", &Range::Item},
            {L"Count", &Range::Count},
            {L"Rows", &Range::Rows},
            {L"Row", &Range::Row},
            {L"Column", &Range::Column},
            {L"Text", &Range::Text},
            {L"Value", &Range::Value},
            {L"Value2", &Range::Value},
            {L"NumberFormat", &Range::NumberFormat},
            {L"HorizontalAlignment", &Range::HorizontalAlignment},
            {L"Merge", &Range::Merge},
            {L"Font", &Range::Font},
            {L"Borders", &Range::Borders},
            {L"Interior", &Range::Interior}};
        return members;
    }

private:
    // Row and column count from the range's own start, with 1,1 as its first cell. In a range that
    // starts at row 4, column 2, item 3,2 is the cell at row 6, column 3. The limits apply to the
    // two numbers given, not to their sum with the start.
    HRESULT Item(WORD, const Arguments& arguments, VARIANT* result) {
        long row = 0;
        long column = 0;
        if (!LongArgument(arguments, 0, row) || !LongArgument(arguments, 1, column))
            return DISP_E_PARAMNOTFOUND;
        if (row < 1 || row > kRows || column < 1 || column > kColumns) return DISP_E_BADINDEX;
        return ReturnObject(result, MakeRange(m_program, m_book, m_sheet, RangeKind::Cell,
                                              m_row + row - 1, m_column + column - 1, 1));
    }
    // What is counted depends on the kind: columns for the Columns kind, rows for the Cells kind,
    // cells for a block, and the stored count otherwise. A block over rows 2 to 5 and columns 3 to
    // 7 has 4 * 5 = 20.
    HRESULT Count(WORD, const Arguments&, VARIANT* result) {
        switch (m_kind) {
            case RangeKind::Columns:
                return ReturnLong(result, kColumns);
            case RangeKind::Cells:
                return ReturnLong(result, kRows);
            case RangeKind::Block:
                return ReturnLong(result, (m_span.lastRow - m_span.firstRow + 1) *
                                              (m_span.lastColumn - m_span.firstColumn + 1));
            default:
                return ReturnLong(result, m_count);
        }
    }
    HRESULT Rows(WORD, const Arguments&, VARIANT* result) {
        // The full sheet stands for all its rows, while a selection passes on its own count, so
        // the Rows of three selected rows also count 3.
        const long count = m_kind == RangeKind::Cells ? kRows : m_count;
        return ReturnObject(
            result, MakeRange(m_program, m_book, m_sheet, RangeKind::Rows, m_row, 1, count));
    }
    // Row and Column give the starting cell counted from 1. Worksheet's Range relies on these two
    // names when it reads its corners.
    HRESULT Row(WORD, const Arguments&, VARIANT* result) { return ReturnLong(result, m_row); }
    HRESULT Column(WORD, const Arguments&, VARIANT* result) { return ReturnLong(result, m_column); }

    // The starting cell as it was loaded, without any edit. Null covers a missing book and a
    // missing sheet as well, and the callers treat it as an empty cell.
    const office::Cell* CellOf() const {
        const office::Worksheet* sheet = m_book ? m_book->data.Sheet(m_sheet) : nullptr;
        return sheet != nullptr
                   ? sheet->CellAt(static_cast<int>(m_row - 1), static_cast<int>(m_column - 1))
                   : nullptr;
    }
    // The value given since the workbook was opened.
    const std::optional<std::wstring>* GivenValue() const {
        // The first cell of the span answers for the whole block. An edit that only changed a
        // format holds no value, and then the loaded cell still counts.
        const office::CellEdit* edit =
            m_book ? EditOf(*m_book, m_sheet, m_span.firstRow, m_span.firstColumn) : nullptr;
        return edit != nullptr && edit->value ? &edit->value : nullptr;
    }
    HRESULT Text(WORD, const Arguments&, VARIANT* result) {
        // A value given later hides the loaded one, here and in Value, so a caller reads back what
        // it wrote.
        if (const auto* given = GivenValue()) return ReturnText(result, **given);
        const office::Cell* cell = CellOf();
        if (cell == nullptr) return ReturnText(result, L"");
        switch (cell->type) {
            case office::CellType::Integer:
                return ReturnText(result, std::to_wstring(cell->integer));
            case office::CellType::Double:
            // A formula is shown by the number stored with it; nothing is calculated here.
            case office::CellType::Formula:
                return ReturnText(result, NumberText(cell->number));
            case office::CellType::Text:
                return ReturnText(result, cell->text);
            case office::CellType::Undefined:
                break;
        }
        return ReturnText(result, L"");
    }
    HRESULT Value(WORD kind, const Arguments& arguments, VARIANT* result) {
        if (kind == DISPATCH_PROPERTYPUT) {
            std::wstring text;
            // Tested before the argument, so a put on whole rows or without a book fails with
            // E_FAIL whatever value came with it.
            if (!m_book || !Formattable()) return E_FAIL;
            if (!TextArgument(arguments, 0, text)) return DISP_E_TYPEMISMATCH;
            // Every cell of the span gets the same text. Numbers are kept as text too: after
            // putting 5, Value returns the string "5" and not a number.
            EditCells(*m_book, m_sheet, m_span, [&](office::CellEdit& edit) { edit.value = text; });
            return S_OK;
        }
        if (const auto* given = GivenValue()) return ReturnText(result, **given);
        const office::Cell* cell = CellOf();
        // An empty cell succeeds and leaves the result as it came in. That and the direct writes
        // below need a result that is empty on entry, since nothing is cleared here.
        if (cell == nullptr) return S_OK;
        switch (cell->type) {
            case office::CellType::Integer:
                // Whole numbers are returned as doubles too, so a caller meets one numeric type
                // whatever the cell stores.
                result->vt = VT_R8;
                result->dblVal = static_cast<double>(cell->integer);
                return S_OK;
            case office::CellType::Double:
            case office::CellType::Formula:
                result->vt = VT_R8;
                result->dblVal = cell->number;
                return S_OK;
            case office::CellType::Text:
                return ReturnText(result, cell->text);
            case office::CellType::Undefined:
                break;
        }
        return S_OK;
    }

    // Formats are set on single cells and blocks, not on whole rows or columns.
    bool Formattable() const { return m_kind == RangeKind::Cell || m_kind == RangeKind::Block; }
    // Shared by the formats that are a single field of an edit. It works on a copy: the value of
    // the first cell, or `empty` when none was given, goes through Property, which either returns
    // it or replaces it. Only after a successful put is the copy written to every cell of the
    // span, so an unsuitable argument changes nothing.
    template <class Value, class Field>
    HRESULT FormatProperty(WORD kind, const Arguments& arguments, VARIANT* result, Field field,
                           Value empty) {
        if (!m_book || !Formattable()) return E_FAIL;
        const office::CellEdit* edit =
            EditOf(*m_book, m_sheet, m_span.firstRow, m_span.firstColumn);
        Value value = edit != nullptr ? (edit->*field).value_or(empty) : empty;
        const HRESULT hr = Property(kind, arguments, result, value);
        if (kind == DISPATCH_PROPERTYPUT && SUCCEEDED(hr))
            EditCells(*m_book, m_sheet, m_span,
                      [&](office::CellEdit& cell) { cell.*field = value; });
        return hr;
    }
    // The default also fixes the type of the value, so it has to be a std::wstring; a bare literal
    // would match none of the Property overloads.
    HRESULT NumberFormat(WORD kind, const Arguments& arguments, VARIANT* result) {
        return FormatProperty(kind, arguments, result, &office::CellEdit::numberFormat,
                              std::wstring(L"General"));
    }
    // Written as a long for the same reason: an int could not be bound to the reference that
    // Property takes.
    HRESULT HorizontalAlignment(WORD kind, const Arguments& arguments, VARIANT* result) {
        return FormatProperty(kind, arguments, result, &office::CellEdit::horizontalAlignment,
                              long{1});
    }
    HRESULT Merge(WORD, const Arguments&, VARIANT*) {
        if (!m_book || m_kind != RangeKind::Block) return E_FAIL;
        // A block of one cell has nothing to join, so the call succeeds without recording a merge.
        if (m_span.firstRow != m_span.lastRow || m_span.firstColumn != m_span.lastColumn)
            m_book->edits[m_sheet].merges.push_back(m_span);
        return S_OK;
    }
    // Shared by Font, Borders and Interior: each passes the function that makes its object, and
    // the check for a book and a suitable kind is made once, here. The span goes along, so the
    // object knows which cells it stands for.
    template <class Maker>
    HRESULT FormatObject(VARIANT* result, Maker make) {
        if (!m_book || !Formattable()) return E_FAIL;
        return ReturnObject(result, make(m_program, m_book, m_sheet, m_span));
    }
    HRESULT Font(WORD, const Arguments&, VARIANT* result) { return FormatObject(result, MakeFont); }
    HRESULT Borders(WORD, const Arguments&, VARIANT* result) {
        return FormatObject(result, MakeBorders);
    }
    HRESULT Interior(WORD, const Arguments&, VARIANT* result) {
        return FormatObject(result, MakeInterior);
    }

    std::shared_ptr<Book> m_book;
    int m_sheet;
    // Decides what Count means and whether values and formats may be set.
    RangeKind m_kind;
    // The starting cell, counted from 1 as callers see it.
    long m_row;
    long m_column;
    long m_count;
    // The cells that edits apply to, counted from 0 with the last row and column included; its
    // first cell matches m_row and m_column less 1.
    office::CellSpan m_span;
};

}  // namespace

// The classes above are local to this source, so the other objects get them through these
// functions and see only an IDispatch. The caller owns the reference returned, and ReturnObject
// passes it on to the client.
IDispatch* MakeWorkbooks(ProgramPtr program) { return new Workbooks(std::move(program)); }
IDispatch* MakeWorkbook(ProgramPtr program, std::shared_ptr<Book> book) {
    return new Workbook(std::move(program), std::move(book));
}
IDispatch* MakeSheets(ProgramPtr program, std::shared_ptr<Book> book) {
    return new Sheets(std::move(program), std::move(book));
}
IDispatch* MakeWorksheet(ProgramPtr program, std::shared_ptr<Book> book, int sheet) {
    return new Worksheet(std::move(program), std::move(book), sheet);
}
IDispatch* MakeRange(ProgramPtr program, std::shared_ptr<Book> book, int sheet, RangeKind kind,
                     long row, long column, long count) {
    return new Range(std::move(program), std::move(book), sheet, kind, row, column, count);
}
// Takes a span counted from 0, while MakeRange takes a row and column counted from 1.
IDispatch* MakeBlock(ProgramPtr program, std::shared_ptr<Book> book, int sheet,
                     const office::CellSpan& span) {
    return new Range(std::move(program), std::move(book), sheet, span);
}

}  // namespace platform::excel
