#include "warmline/reports/WLReportCreator.h"

namespace wl {

bool CWLReportCreator::CreateReport() {
    try {
        // The rows come first: a report that cannot be made replaces no earlier one.
        ReportGroups groups;
        if (!CollectData() || !FillReport(groups)) return false;
        if (!CopyTemplate() || !OpenTemplate(m_reportPath.str())) return false;
        if (!FillTemplate(groups, m_startRow)) {
            CloseTemplate();
            return false;
        }
        return ShowExcel();
    } catch (...) {
        return false;
    }
}

}  // namespace wl
