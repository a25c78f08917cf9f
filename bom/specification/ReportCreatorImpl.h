#pragma once
// What a report creator holds of the spreadsheet program, for creators that drive it further.

#include "bom/catalogue/ExcelApplication.h"
#include "bom/specification/ReportCreator.h"

struct CReportCreator::ExcelImpl {
    IDispatchPtr application;  // null when the program did not start
    IDispatchPtr worksheet;    // the sheet being filled
    bool valid = false;
};
