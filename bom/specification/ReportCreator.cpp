/*
 * Drives Excel through late-bound automation to write grouped rows into the first sheet of a
 * workbook. Get and Put wrap DispatchCall, and ObjectOf turns results into object pointers.
 * OpenTemplate must come first: it keeps no workbook pointer, and FillTemplate takes the active
 * workbook through OpenFirstSheet, which sets the worksheet the writers share. FillGroups then
 * passes one sheet row number by reference through headings and rows, so each block lands under
 * the one before. CloseTemplate or ShowExcel ends the work.
 */
#include "bom/specification/ReportCreator.h"

#include <vector>

#include "bom/specification/ReportCreatorImpl.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/WinFormat.h"
#include "platform/com/ComError.h"

namespace {

using platform::com::DispatchCall;

// The program's constants the report sets.
constexpr long kCenter = -4108;
constexpr long kAutomaticColor = -4105;
constexpr long kContinuous = 1;
constexpr long kThin = 2;
constexpr long kSolid = 1;
constexpr long kUpdateLinksNever = 2;
constexpr long kEdgeLeft = 7;
constexpr long kEdgeTop = 8;
constexpr long kEdgeBottom = 9;
constexpr long kEdgeRight = 10;
constexpr wchar_t kTextFormat[] = L"@";

// The box holds the program until the user answers it. The cast prints the signed error code as
// eight hex digits, for example 80020005.
void ReportAutomationError(const _com_error& error) {
    AfxMessageBox(
        platform::FormatWin(L"\nSYS:>Аварийное завершение %s\n_com_error:\nError       : "
                            L"%08lX\nErrorMessage: %s\nDescription : %s\nSource      : %s\n",
                            L"Excel Str Formater", static_cast<unsigned long>(error.Error()),
                            error.ErrorMessage(), error.Description().GetString(),
                            error.Source().GetString())
            .c_str(),
        MB_OK);
}

COleVariant Get(IDispatch* object, const wchar_t* member, std::vector<COleVariant> arguments = {}) {
    return DispatchCall(object, DISPATCH_PROPERTYGET, member, std::move(arguments));
}

void Put(IDispatch* object, const wchar_t* member, COleVariant value) {
    DispatchCall(object, DISPATCH_PROPERTYPUT, member, {std::move(value)});
}

// COleVariant stores a nonzero short given as VT_BOOL as VARIANT_TRUE, which is -1, so true does
// not go out as the number 1.
COleVariant Flag(bool value) { return COleVariant(static_cast<short>(value), VT_BOOL); }
COleVariant Number(long value) { return COleVariant(value); }

// The object a call gave, or null when it gave none.
IDispatchPtr ObjectOf(const COleVariant& value) {
    // The smart pointer adds a reference of its own, so the object outlives the variant it came
    // in.
    return value.vt == VT_DISPATCH ? IDispatchPtr(value.pdispVal) : IDispatchPtr();
}

// The local VARIANT only borrows the pointer: it is not cleared, so no reference is released for
// it, while the returned COleVariant is a copy holding its own reference.
COleVariant ObjectArgument(IDispatch* object) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_DISPATCH;
    value.pdispVal = object;
    return COleVariant(value);
}

IDispatchPtr Cell(IDispatch* cells, int row, int column) {
    return ObjectOf(Get(cells, L"Item", {Number(row), Number(column)}));
}

// The cells of one sheet row from one column to another.
IDispatchPtr RowSpan(IDispatch* sheet, IDispatch* cells, int row, int first, int last) {
    const IDispatchPtr from = Cell(cells, row, first);
    const IDispatchPtr to = Cell(cells, row, last);
    if (!from || !to) return nullptr;
    return ObjectOf(Get(sheet, L"Range", {ObjectArgument(from), ObjectArgument(to)}));
}

// Thin continuous edges: top and bottom as asked, left and right always. An automation error
// here is reported and the report goes on.
bool Frame(IDispatch* range, bool top, bool bottom) {
    try {
        std::vector<long> edges;
        if (top) edges.push_back(kEdgeTop);
        if (bottom) edges.push_back(kEdgeBottom);
        edges.insert(edges.end(), {kEdgeLeft, kEdgeRight});
        const IDispatchPtr borders = ObjectOf(Get(range, L"Borders"));
        for (const long edge : edges) {
            const IDispatchPtr border =
                borders ? ObjectOf(Get(borders, L"Item", {Number(edge)})) : nullptr;
            // A missing border object gives false and stops the caller, unlike a thrown error,
            // which is reported and still gives true.
            if (!border) return false;
            Put(border, L"LineStyle", Number(kContinuous));
            Put(border, L"Weight", Number(kThin));
        }
    } catch (const _com_error& error) {
        ReportAutomationError(error);
    }
    return true;
}

// A cell already of the colour is left alone, its pattern with it.
bool Fill(IDispatch* cell, long colorIndex) {
    try {
        const IDispatchPtr interior = ObjectOf(Get(cell, L"Interior"));
        COleVariant current = Get(interior, L"ColorIndex");
        // A colour that cannot be read as a number counts as different and is written over. With
        // the default index -4142 an unfilled cell already matches, so nothing is put.
        if (SUCCEEDED(current.ChangeType(VT_I4)) && current.lVal == colorIndex) return true;
        Put(interior, L"ColorIndex", Number(colorIndex));
        Put(interior, L"Pattern", Number(kSolid));
        Put(interior, L"PatternColorIndex", Number(kAutomaticColor));
    } catch (const _com_error& error) {
        ReportAutomationError(error);
    }
    return true;
}

// Text format, centred and merged.
void MergeCentred(IDispatch* range) {
    // Callers set this before they write the text, so that Excel keeps a name such as 007 as it
    // stands instead of turning it into the number 7.
    Put(range, L"NumberFormat", COleVariant(kTextFormat));
    Put(range, L"HorizontalAlignment", Number(kCenter));
}

}  // namespace

CReportCreator::CReportCreator() : m_impl(std::make_unique<ExcelImpl>()) {
    m_impl->application = StartExcelApplication();
    m_impl->valid = static_cast<bool>(m_impl->application);
    if (!m_impl->valid) AfxMessageBox(L"Не удалось найти Microsoft Excel на компьютере!", MB_OK);
}

CReportCreator::CReportCreator(const CReportCreator& other)
    : m_impl(std::make_unique<ExcelImpl>(*other.m_impl)) {}

CReportCreator& CReportCreator::operator=(const CReportCreator& other) {
    *m_impl = *other.m_impl;
    return *this;
}

// Defined here because the header only declares ExcelImpl, and unique_ptr needs the complete type
// to delete it.
CReportCreator::~CReportCreator() = default;

bool CReportCreator::IsValid() const { return m_impl->valid; }

bool CReportCreator::OpenTemplate(const std::wstring& path) {
    if (path.empty()) return false;
    try {
        const IDispatchPtr workbooks = ObjectOf(Get(m_impl->application, L"Workbooks"));
        if (!workbooks) return false;
        const COleVariant book =
            DispatchCall(workbooks, DISPATCH_METHOD, L"Open",
                         {COleVariant(path.c_str()), Number(kUpdateLinksNever)});
        // The workbook is not stored; once opened it is Excel's active workbook, and
        // OpenFirstSheet and CloseTemplate reach it that way.
        return static_cast<bool>(ObjectOf(book));
    } catch (const _com_error& error) {
        // No workbook is open after a failed call.
        ReportAutomationError(error);
        return false;
    }
}

bool CReportCreator::OpenFirstSheet() {
    const IDispatchPtr book = ObjectOf(Get(m_impl->application, L"ActiveWorkbook"));
    const IDispatchPtr sheets = book ? ObjectOf(Get(book, L"Worksheets")) : nullptr;
    if (!sheets) return false;
    COleVariant count = Get(sheets, L"Count");
    // The count may arrive in another numeric type, hence the conversion before lVal is read.
    // Worksheets leaves chart sheets out, so item 1 is a sheet with cells.
    if (FAILED(count.ChangeType(VT_I4)) || count.lVal < 1) return false;
    m_impl->worksheet = ObjectOf(Get(sheets, L"Item", {Number(1)}));
    return static_cast<bool>(m_impl->worksheet);
}

bool CReportCreator::FillTemplate(const ReportGroups& groups, const int& startRow) {
    return FillGroups(groups, startRow, false,
                      [this](ReportGroups::const_iterator group, int& row, bool& skip) {
                          return FillGroupName(group, row, skip);
                      });
}

bool CReportCreator::FillGroups(const ReportGroups& groups, int startRow, bool visitEmpty,
                                const HeadingWriter& heading) {
    if (groups.empty()) return true;
    try {
        if (!OpenFirstSheet()) return false;
        int row = startRow;
        for (auto group = groups.begin(); group != groups.end(); ++group) {
            if (!visitEmpty && group->second.rows.empty()) continue;
            bool skip = false;
            // The heading moves the row on when it writes one. With a start row of 5, a named
            // group of three rows takes sheet row 5 for its name and 6 to 8 for its rows, and the
            // next group begins at 9.
            heading(group, row, skip);
            int unused = 0;
            if (!skip) FillGroupRows(group, row, unused);
        }
        return true;
    } catch (const _com_error& error) {
        ReportAutomationError(error);
        return false;
    }
}

bool CReportCreator::FillGroupName(ReportGroups::const_iterator group, int& row, bool& skip) {
    // An unnamed group gets no heading and the row stays put, so its rows follow straight on.
    if (group->first.empty()) return true;
    const auto& rows = group->second.rows;
    if (rows.empty() || rows.begin()->second.cells.empty()) {
        skip = true;
        return true;
    }
    // The width is the number of entries, which equals the last column only when the columns run
    // from 1 without a gap: columns 1 to 4 give a heading over four columns.
    return WriteHeading(group->first, row, static_cast<int>(rows.begin()->second.cells.size()));
}

bool CReportCreator::WriteHeading(const std::wstring& name, int& row, int width) {
    IDispatch* sheet = m_impl->worksheet;
    const IDispatchPtr cells = ObjectOf(Get(sheet, L"Cells"));
    if (!cells) return false;
    const IDispatchPtr heading = RowSpan(sheet, cells, row, 1, width);
    if (!heading) return false;
    MergeCentred(heading);
    Put(ObjectOf(Get(heading, L"Font")), L"Bold", Flag(true));
    DispatchCall(heading, DISPATCH_METHOD, L"Merge");
    if (!Frame(heading, true, true)) return false;
    // A merged range shows the value of its upper-left cell, so the name goes into column 1.
    Put(Cell(cells, row, 1), L"Value2", COleVariant(name.c_str()));
    ++row;
    return true;
}

bool CReportCreator::FillGroupRows(ReportGroups::const_iterator group, int& row, int&) {
    IDispatch* sheet = m_impl->worksheet;
    const auto& rows = group->second.rows;
    if (rows.empty()) return true;
    const IDispatchPtr cells = ObjectOf(Get(sheet, L"Cells"));
    if (!cells) return false;
    // Keys only order the rows: keys 10 and 20 still fill adjoining sheet rows, and the row of key
    // 20, being the last, gets the bottom edge.
    const int lastKey = rows.rbegin()->first;
    for (const auto& [key, line] : rows) {
        const ExcelFormat& format = line.format;
        if (format.mergeFirstColumn != format.mergeLastColumn) {
            const IDispatchPtr merged =
                RowSpan(sheet, cells, row, format.mergeFirstColumn, format.mergeLastColumn);
            if (!merged) return false;
            MergeCentred(merged);
            // Merged before the texts are written, as Excel keeps only the upper-left value of the
            // cells it merges.
            DispatchCall(merged, DISPATCH_METHOD, L"Merge");
            if (!Frame(merged, true, true)) return false;
            if (line.cells.empty()) return false;
            // Bold runs from column 1 to the last column with an entry, not just over the merged
            // span: a span of 2 to 4 in a row filled up to column 6 makes 1 to 6 bold.
            const IDispatchPtr bold = RowSpan(sheet, cells, row, 1, line.cells.rbegin()->first);
            if (!bold) return false;
            Put(ObjectOf(Get(bold, L"Font")), L"Bold", Flag(true));
        }
        for (const auto& [column, text] : line.cells) {
            const IDispatchPtr cell = Cell(cells, row, column);
            if (!cell || !Frame(cell, false, key == lastKey)) return false;
            Put(cell, L"Value2", COleVariant(text.c_str()));
            if (!Fill(cell, format.fillColorIndex)) return false;
        }
        ++row;
    }
    return true;
}

bool CReportCreator::CloseTemplate() {
    try {
        for (const wchar_t* member : {L"Visible", L"ScreenUpdating", L"Interactive"})
            Put(m_impl->application, member, Flag(false));
        const IDispatchPtr book = ObjectOf(Get(m_impl->application, L"ActiveWorkbook"));
        // The argument is SaveChanges. Left out, Excel would ask about the changed workbook, and
        // its window was hidden just above.
        DispatchCall(book, DISPATCH_METHOD, L"Close", {Flag(false)});
        DispatchCall(m_impl->application, DISPATCH_METHOD, L"Quit");
    } catch (const _com_error& error) {
        ReportAutomationError(error);
    }
    return true;
}

bool CReportCreator::ShowExcel() {
    try {
        // While Interactive is false Excel takes no keyboard or mouse input, so it is set along
        // with Visible.
        for (const wchar_t* member : {L"Visible", L"ScreenUpdating", L"Interactive"})
            Put(m_impl->application, member, Flag(true));
    } catch (const _com_error& error) {
        ReportAutomationError(error);
    }
    return true;
}
