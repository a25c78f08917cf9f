/*
 * Turns the chosen keyword into a report creator and runs it. The creator gets its models through
 * callbacks that ask the application when they are called, not while the command sets them up.
 */
#include "warmline/reports/commands/ReportCommand.h"

#include <memory>

#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/interact/ValuePrompts.h"
#include "warmline/module/App.h"
#include "warmline/reports/ReportKinds.h"

namespace wl {

void ReportCommand() {
    acutPrintf(L"\nОтчет по: ");
    CString keyword;
    if (!cmnAcadDB::GetKword(kReportKeywords, kReportPrompt, keyword) || keyword.IsEmpty()) {
        acutPrintf(L"\nКоманда прервана пользователем.");
        return;
    }
    const ProjectEntry* project = GetApp()->GetCurrProject();
    const std::unique_ptr<CWLReportCreator> creator = CreateReportCreator(
        keyword, project, [](CPlanModel& model) { return GetApp()->BuildFullPlanModel(model); },
        [] { return static_cast<const BaseModel::CBaseModel*>(GetApp()->GetBaseModel()); },
        [](CTracingModel& tracing) {
            // Locks the document just for the tracing; the lock goes when the callback returns.
            const cmnAcadDB::CDocLocker lock;
            return GetApp()->TraceProjectModel(tracing);
        },
        [] { return GetApp()->GetCurrentDraft(); });
    // Tested before the project, so a keyword without a creator is reported even when no project
    // is active.
    if (creator == nullptr) {
        acutPrintf(L"\nНулевой создатель отчета!");
        return;
    }
    if (project == nullptr) {
        acutPrintf(L"\nНет активного проекта для формирования отчета!");
        return;
    }
    // Comes after whatever message the failing step has printed itself.
    if (!creator->CreateReport()) acutPrintf(L"\nНе удалось создать отчет!");
}

}  // namespace wl
