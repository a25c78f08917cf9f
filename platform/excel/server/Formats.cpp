// The formats of a range of the served program's cells, kept as changes of their workbook
// until it is saved.

#include "platform/excel/server/ExcelObjects.h"
#include "platform/office/XlsxWriting.h"

namespace platform::excel {

// Keeps cell format changes on the workbook until SaveBook writes them to its file. A property put
// on a font, border or interior goes through SpanObject::Format and EditCells to EditAt for each
// cell of the span, while a read looks at the span's first cell through EditOf. Fill colours fall
// back on the file, through a cache in the book. EditAt never resets an existing edit: with (3,2)
// last, asking for (3,2) returns it at once, (3,3) is added at the end, and an earlier place is
// searched for.
office::CellEdit& EditAt(office::SheetEdits& edits, int row, int column) {
    auto& cells = edits.cells;
    const std::pair place{row, column};
    if (!cells.empty() && cells.rbegin()->first == place) return cells.rbegin()->second;
    // A cell past the last one goes in at the end without a search.
    return cells.try_emplace(cells.end(), place)->second;
}

const office::CellEdit* EditOf(const Book& book, int sheet, int row, int column) {
    // Looks up with find rather than the subscript, which would add an empty entry for the sheet.
    // SaveBook takes any entry in edits as something to write.
    const auto edits = book.edits.find(sheet);
    if (edits == book.edits.end()) return nullptr;
    const auto& cells = edits->second.cells;
    const std::pair place{row, column};
    if (!cells.empty() && cells.rbegin()->first == place) return &cells.rbegin()->second;
    const auto cell = cells.find(place);
    return cell != cells.end() ? &cell->second : nullptr;
}

bool SaveBook(Book& book) {
    // With no changes the file is not touched and the save counts as done.
    if (book.edits.empty()) return true;
    if (!office::WriteXlsxEdits(book.path, book.edits)) return false;
    book.edits.clear();
    // The cached colours were read before this write. With the edits gone, FillColorIndex would
    // answer from them with the old colours, so the next question must read the file again.
    book.fills.clear();
    return true;
}

long FillColorIndex(Book& book, int sheet, int row, int column) {
    // An edit that changed only the font or borders has no fill, and the lookup goes on to the
    // file's colour.
    if (const office::CellEdit* edit = EditOf(book, sheet, row, column); edit && edit->fill)
        return edit->fill->colorIndex;
    // The file is read once per sheet. A sheet without fills is cached as well, as an empty map,
    // so it is not read again for every cell.
    auto fills = book.fills.find(sheet);
    if (fills == book.fills.end())
        fills = book.fills.emplace(sheet, office::ReadFillColorIndices(book.path, sheet)).first;
    const auto fill = fills->second.find({row, column});
    return fill != fills->second.end() ? fill->second : office::xl::kNone;
}

namespace {

// An object standing for a format of every cell of a span.
template <class Self>
class SpanObject : public ProgramObject<Self> {
public:
    SpanObject(ProgramPtr program, std::shared_ptr<Book> book, int sheet, office::CellSpan span)
        : ProgramObject<Self>(std::move(program)),
          m_book(std::move(book)),
          m_sheet(sheet),
          m_span(span) {}

protected:
    // Reads the first cell's value, or sets every cell's.
    template <class Value, class Read, class Write>
    HRESULT Format(WORD kind, const Arguments& arguments, VARIANT* result, Read read, Write write) {
        // Starts from the default, false or 0, which is what a read returns when the first cell
        // has no edit. The file's own format is not consulted here.
        Value value{};
        if (const office::CellEdit* edit =
                EditOf(*m_book, m_sheet, m_span.firstRow, m_span.firstColumn))
            value = read(*edit);
        // On a read this hands out the value found above; on a put it replaces that value with the
        // caller's argument, ready for the loop below.
        const HRESULT hr = Property(kind, arguments, result, value);
        // A put whose argument is refused changes no cell. For a span of rows 0 to 1 and columns 0
        // to 2, an accepted one writes the same value into six edits.
        if (kind == DISPATCH_PROPERTYPUT && SUCCEEDED(hr))
            EditCells(*m_book, m_sheet, m_span,
                      [&](office::CellEdit& edit) { write(edit, value); });
        return hr;
    }

    std::shared_ptr<Book> m_book;
    int m_sheet;
    office::CellSpan m_span;
};

class Font final : public SpanObject<Font> {
public:
    using SpanObject::SpanObject;
    static const std::vector<Member<Font>>& Members() {
        static const std::vector<Member<Font>> members{{L"Bold", &Font::Bold}};
        return members;
    }

private:
    HRESULT Bold(WORD kind, const Arguments& arguments, VARIANT* result) {
        return Format<bool>(
            kind, arguments, result,
            [](const office::CellEdit& edit) { return edit.bold.value_or(false); },
            [](office::CellEdit& edit, bool value) { edit.bold = value; });
    }
};

// One edge of the cells' borders.
class Border final : public SpanObject<Border> {
public:
    Border(ProgramPtr program, std::shared_ptr<Book> book, int sheet, office::CellSpan span,
           int edge)
        : SpanObject(std::move(program), std::move(book), sheet, span), m_edge(edge) {}
    static const std::vector<Member<Border>>& Members() {
        static const std::vector<Member<Border>> members{{L"LineStyle", &Border::LineStyle},
                                                         {L"Weight", &Border::Weight}};
        return members;
    }

private:
    // Gives a default line when this edge was not changed, without adding it to the edit, so
    // reading a border never creates a change to save.
    office::BorderLine LineOf(const office::CellEdit& edit) const {
        const auto line = edit.borders.find(m_edge);
        return line != edit.borders.end() ? line->second : office::BorderLine{};
    }
    HRESULT LineStyle(WORD kind, const Arguments& arguments, VARIANT* result) {
        return Format<long>(
            kind, arguments, result,
            [this](const office::CellEdit& edit) { return LineOf(edit).lineStyle; },
            [this](office::CellEdit& edit, long value) { edit.borders[m_edge].lineStyle = value; });
    }
    HRESULT Weight(WORD kind, const Arguments& arguments, VARIANT* result) {
        return Format<long>(
            kind, arguments, result,
            [this](const office::CellEdit& edit) { return LineOf(edit).weight; },
            [this](office::CellEdit& edit, long value) { edit.borders[m_edge].weight = value; });
    }
    int m_edge;
};

class Borders final : public SpanObject<Borders> {
public:
    using SpanObject::SpanObject;
    static const std::vector<Member<Borders>>& Members() {
        static const std::vector<Member<Borders>> members{{L"Item", &Borders::Item}};
        return members;
    }

private:
    HRESULT Item(WORD, const Arguments& arguments, VARIANT* result) {
        long edge = 0;
        // The edge is checked while still a long, so narrowing it to int below cannot alter it.
        // Both ends of the range are accepted.
        if (!LongArgument(arguments, 0, edge)) return DISP_E_PARAMNOTFOUND;
        if (edge < office::xl::kEdgeLeft || edge > office::xl::kEdgeRight) return DISP_E_BADINDEX;
        return ReturnObject(result,
                            new Border(m_program, m_book, m_sheet, m_span, static_cast<int>(edge)));
    }
};

class Interior final : public SpanObject<Interior> {
public:
    using SpanObject::SpanObject;
    static const std::vector<Member<Interior>>& Members() {
        static const std::vector<Member<Interior>> members{
            {L"ColorIndex", &Interior::ColorIndex},
            {L"Pattern", &Interior::Pattern},
            {L"PatternColorIndex", &Interior::PatternColorIndex}};
        return members;
    }

private:
    HRESULT ColorIndex(WORD kind, const Arguments& arguments, VARIANT* result) {
        // Reading takes its own way because Format knows only the edits, while a cell's colour may
        // come from the file. Any kind other than exactly a property put is treated as a read.
        if (kind != DISPATCH_PROPERTYPUT)
            return ReturnLong(
                result, FillColorIndex(*m_book, m_sheet, m_span.firstRow, m_span.firstColumn));
        return FillPart(kind, arguments, result, &office::CellFill::colorIndex);
    }
    HRESULT Pattern(WORD kind, const Arguments& arguments, VARIANT* result) {
        return FillPart(kind, arguments, result, &office::CellFill::pattern);
    }
    HRESULT PatternColorIndex(WORD kind, const Arguments& arguments, VARIANT* result) {
        return FillPart(kind, arguments, result, &office::CellFill::patternColorIndex);
    }
    // Serves the three fill properties with one body; the member pointer says which field of
    // CellFill is read or written.
    HRESULT FillPart(WORD kind, const Arguments& arguments, VARIANT* result,
                     long office::CellFill::*part) {
        return Format<long>(
            kind, arguments, result,
            [part](const office::CellEdit& edit) {
                return edit.fill.value_or(office::CellFill{}).*part;
            },
            [part](office::CellEdit& edit, long value) {
                // The fill is created only when the edit has none. Putting Pattern after
                // ColorIndex therefore keeps the colour already set.
                if (!edit.fill) edit.fill = office::CellFill{};
                edit.fill.value().*part = value;
            });
    }
};

}  // namespace

// The span is copied into the new object, so the caller's need not outlive the call.
IDispatch* MakeFont(ProgramPtr program, std::shared_ptr<Book> book, int sheet,
                    const office::CellSpan& span) {
    return new Font(std::move(program), std::move(book), sheet, span);
}
IDispatch* MakeBorders(ProgramPtr program, std::shared_ptr<Book> book, int sheet,
                       const office::CellSpan& span) {
    return new Borders(std::move(program), std::move(book), sheet, span);
}
IDispatch* MakeInterior(ProgramPtr program, std::shared_ptr<Book> book, int sheet,
                        const office::CellSpan& span) {
    return new Interior(std::move(program), std::move(book), sheet, span);
}

}  // namespace platform::excel
