/*
 * Runs the hydraulic calculation on the drawing's model and turns the results into an Excel
 * report. HydroCalcCommand builds the plan model, CalculateFromFirstSource makes the records from
 * the first source's vertex, and RunHydroCalc sends them through the exchange file and the dialog
 * and reads them back into the same variable. CalculateFromFirstSource prints its own reasons for
 * failure, so the command returns after it without another message.
 */
#include "warmline/hydraulics/commands/HydroCalc.h"

#include "converters/hydroui/dialog/HydroUiEntry.h"
#include "converters/zulu/HydroObjHolder.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "warmline/hydraulics/HydroReport.h"
#include "warmline/module/App.h"
#include "warmline/plan-model/ModelReports.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/reports/ReportTemplate.h"

namespace wl {

namespace {

// Stands in the file as the calculation's error until the runner replaces it, so a run that
// never ends normally still reads as failed.
constexpr const wchar_t* kNotFinished = L"Фатальная ошибка! Запуск расчета завершился ошибкой.";
// The one dialog result after which the file is read back; any other is taken as a cancel.
constexpr std::intptr_t kReport = 1;

}  // namespace

// An entry with empty text and no entry at all look the same to the caller.
CString GetHydroCalcError(const HydroRecord& system) {
    const auto found = system.find(CString(zuluRunner::CHydroObjHolder::errorKey.c_str()));
    return found != system.end() ? found->second : CString();
}

bool RunHydroCalc(HydroRecords& records, const zuluRunner::termo::TaskConditions& conditions,
                  bool lockKind, CString& message) {
    CString path;
    if (!GetHydroExchangePath(path)) {
        message = L"Не удалось сохранить модель расчета!";
        return false;
    }
    const zuluRunner::CHydroObjHolder holder(path);
    HydroRecord task;
    conditions.ToMap(task);
    // message is lent here to carry the placeholder error into the system record; each way out
    // below sets it anew.
    message = kNotFinished;
    HydroRecord system;
    holder.FormSysMap(system, task, message, -1);
    if (!holder.Save(records, system)) {
        message = L"Не удалось сохранить модель расчета!";
        return false;
    }
    if (zulu::ShowCalcModelDlg(path, lockKind, nullptr) != kReport) {
        message = L"Команда отменена пользователем!";
        return false;
    }
    // Read into a separate list so that a failed load leaves the caller's records as they were.
    HydroRecords calculated;
    HydroRecord result;
    if (!holder.Load(calculated, result)) {
        message = L"Не удалось считать модель расчета!";
        return false;
    }
    // Handed over before the error check, so the caller has what was calculated even when an error
    // is reported.
    records = std::move(calculated);
    if (!GetHydroCalcError(result).IsEmpty()) {
        message = L"Произошла ошибка при выполнении расчета!";
        return false;
    }
    message.Empty();
    return true;
}

bool CalculateFromFirstSource(const CPlanModel& model, const wchar_t* noSources, bool lockKind,
                              HydroRecords& records) {
    if (model.GetSources().empty()) {
        acutPrintf(L"%s", noSources);
        return false;
    }
    const CTraceGraph* graph = model.GetTraceGraph();
    if (graph == nullptr) {
        acutPrintf(L"\nОшибка графа!");
        return false;
    }
    const std::size_t start = graph->FindVertex(model.GetSources().front().GetPos());
    // The number from FindVertex is not proof of a vertex at the source's position; only this
    // lookup shows whether there is one.
    if (graph->GetVertex(start) == nullptr) {
        acutPrintf(L"\nИсточник не является вершиной трассы!");
        return false;
    }
    if (!CHydroModelBuilder(start, &model).Build(records)) {
        acutPrintf(L"\nНе удалось собрать модель гидравлического расчета!");
        return false;
    }
    // Both lists are warnings and do not stop the run. They are made now, while records still hold
    // the input, since RunHydroCalc replaces the contents.
    for (const CString& line : ObjectsLeftOut(model, records))
        acutPrintf(L"\n%s", line.GetString());
    for (const CString& line : ConsumersConnectedTwice(records))
        acutPrintf(L"\n%s", line.GetString());
    zuluRunner::termo::TaskConditions conditions;
    conditions.task = 2;
    conditions.RoObr = 1.0;
    conditions.RoPod = 1.0;
    conditions.StartID = 0;
    CString message;
    if (!RunHydroCalc(records, conditions, lockKind, message)) {
        acutPrintf(L"\n%s", message.GetString());
        return false;
    }
    return true;
}

void HydroCalcCommand() {
    CPlanModel model;
    if (!GetApp()->BuildFullPlanModel(model)) {
        acutPrintf(L"\nНе удалось собрать полную модель!");
        return;
    }
    // The nodes' heights come from the profiles' marks.
    ReportSegmentsWithoutProfile(model);
    HydroRecords records;
    if (!CalculateFromFirstSource(model, L"\nНа чертеже не найдено источников!", false, records))
        return;
    // Borrowed from model, which as a local of this command outlives the report made below.
    const CTraceGraph* graph = model.GetTraceGraph();
    const ProjectEntry* project = GetApp()->GetCurrProject();
    if (project == nullptr) {
        acutPrintf(L"\nНе удалось получить путь к указанному проекту.");
        return;
    }
    CString reportPath;
    // The copy says on the command line why it failed.
    if (!CopyReportTemplate(*project, L"Гидравлический расчет.xls", reportPath, true)) return;
    if (!CHydroReportCreator(&reportPath, &records, graph).Create())
        acutPrintf(L"\nНе удалось сформировать отчет расчета в MS Excel!");
}

}  // namespace wl
