#include "warmline/reports/WLReportCreator.h"

namespace wl {

bool CWLReportCreator::CreateReport() {
    try {
        if (!CopyTemplate() || !CollectData()) return false;
        ReportGroups groups;
        if (!FillReport(groups) || !OpenTemplate(m_reportPath.str())) return false;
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
