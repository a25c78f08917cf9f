#pragma once
// Tabular reports written through the spreadsheet program's automation into a prepared
// workbook: groups of rows, headed by their names, from a start row of the first sheet down.
// The caller opens the workbook, fills it, then either shows the program with the unsaved
// workbook to the user or closes it unsaved.

#include <functional>
#include <map>
#include <memory>
#include <string>

// The format of one report row. The font, colour, wrap and alignment fields travel with the
// row; the writer applies the fill colour and the merged span.
struct ExcelFormat {
    std::wstring fontName = L"ISOCPEUR";
    int fontSize = 14;
    int fontColor = 0;
    int indent = 0;
    bool wrapText = true;
    bool framed = true;
    int headingAlignment = -4108;
    int cellAlignment = -4131;
    // A palette colour index; -4142 is none.
    int fillColorIndex = -4142;
    // 1-based columns; equal first and last mean no merged span.
    int mergeFirstColumn = 1;
    int mergeLastColumn = 1;
};

struct ExcelRow {
    ExcelFormat format;
    // By 1-based column; columns without an entry are not touched.
    std::map<int, std::wstring> cells;
};

// The rows of one group, in key order; the keys are no sheet rows.
struct ExcellRowsStruct {
    std::map<int, ExcelRow> rows;
};

// Ordered by name; groups of one name keep their order.
using ReportGroups = std::multimap<std::wstring, ExcellRowsStruct>;

class CReportCreator {
public:
    struct ExcelImpl;

    // Starts the program hidden; without it the creator is not valid and says so in a box.
    CReportCreator();
    // A copy drives the same program and sheet.
    CReportCreator(const CReportCreator& other);
    CReportCreator& operator=(const CReportCreator& other);
    // Lets go of the program without closing or quitting it.
    virtual ~CReportCreator();

    // Opens the workbook the report will be written into; false for an empty path or when
    // the program opens none.
    bool OpenTemplate(const std::wstring& path);
    // Writes the groups into the first sheet of the open workbook from `startRow` (1-based);
    // false when there is no sheet or the program fails.
    bool FillTemplate(const ReportGroups& groups, const int& startRow);
    // Closes the workbook unsaved and quits the program.
    bool CloseTemplate();
    // Hands the program with the filled workbook to the user.
    bool ShowExcel();
    bool IsValid() const;
    const ExcelImpl* GetExcel() const { return m_impl.get(); }

protected:
    // The group's heading over as many columns as its first row has cells; `skip` when that
    // row has none, so that the group writes nothing.
    bool FillGroupName(ReportGroups::const_iterator group, int& row, bool& skip);
    bool FillGroupRows(ReportGroups::const_iterator group, int& row, int& unused);
    // Makes the first sheet of the active workbook the one filled; false when there is none.
    // Automation errors are thrown.
    bool OpenFirstSheet();
    using HeadingWriter =
        std::function<bool(ReportGroups::const_iterator group, int& row, bool& skip)>;
    // Each group's heading by `heading`, then its rows unless it skips them; groups without
    // rows are passed over unless `visitEmpty`. Automation errors are told and give false.
    bool FillGroups(const ReportGroups& groups, int startRow, bool visitEmpty,
                    const HeadingWriter& heading);
    // A bold, centred, framed heading merged over columns 1 to `width` of the row, which
    // then moves on.
    bool WriteHeading(const std::wstring& name, int& row, int width);

private:
    std::unique_ptr<ExcelImpl> m_impl;
};
