#pragma once
// WL_REPORT: one of the project's workbook reports, chosen by keyword, filled in a copy of
// its template and left open in the spreadsheet program.

namespace wl {

void ReportCommand();

}  // namespace wl
