#pragma once
// A workbook report of the project: its records collected and turned into rows, its template
// copied into the project's attachments, the copy filled and handed to the user in the
// spreadsheet program, unsaved. The kinds give the three steps of their own.

#include "bom/specification/ReportCreator.h"
#include "platform/base/strings/CString.h"

namespace wl {

class CWLReportCreator : public CReportCreator {
public:
    explicit CWLReportCreator(int startRow) : m_startRow(startRow) {}

    // False at the first step that fails, also for an exception on the way; a copy that
    // cannot be filled is closed unshown.
    bool CreateReport();

protected:
    // Sets the report path; says why not on the command line.
    virtual bool CopyTemplate() = 0;
    virtual bool CollectData() = 0;
    virtual bool FillReport(ReportGroups& groups) = 0;

    CString m_reportPath;

private:
    int m_startRow;
};

}  // namespace wl
