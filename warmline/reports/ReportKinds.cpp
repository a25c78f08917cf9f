/*
 * Finds the report creator for a keyword. CreateReportCreator goes through a fixed table, and the
 * maker beside the matching keyword builds the creator. All makers share one signature with every
 * source a report could need, and each passes on just those its creator takes. Reports on plan
 * objects differ only in a PlanReportKind constant, from which the PlanReport template makes the
 * maker; the other reports have a function each.
 */
#include "warmline/reports/ReportKinds.h"

#include <functional>

#include "model/network/graph/TraceGraph.h"
#include "warmline/reports/consumers/HeatFlowReport.h"
#include "warmline/reports/plan/PlanReportRows.h"

namespace wl {

namespace {

// The segments of the model's trace graph by edge.
bool TraceSegments(const CPlanModel& model, std::vector<CHeatMainSegment>& segments) {
    const CTraceGraph* graph = model.GetTraceGraph();
    // Without a graph the reason goes to the command line and the result is false, with the
    // segments left as they came.
    if (graph == nullptr) {
        acutPrintf(L"\nНе удалось получить граф трасс!");
        return false;
    }
    // Adds to the vector without clearing it, so it should come in empty.
    for (const auto& [id, edge] : graph->GetEdgeMap()) segments.push_back(edge.GetSegment());
    return true;
}

// One of the lists the model keeps, in its order.
template <class Record, const std::vector<Record>& (CPlanModel::*List)() const>
bool ListOf(const CPlanModel& model, std::vector<Record>& records) {
    // Replaces what the vector held with a copy of the model's list. An empty list is a success
    // too, unlike a missing trace graph.
    records = (model.*List)();
    return true;
}

// The makers in the table keep references to this constant and those below, so they must stay
// objects that live as long as the table.
const PlanReportKind<CHeatMainSegment> kSegments{
    L"Участки трассы.xls", L"\nНе удалось скопировать файл шаблона отчета по участках трассы!",
    &TraceSegments, true, &SegmentRow};
const PlanReportKind<CharPointInfo> kCharPoints{
    L"Характерные точки.xls",
    L"\nНе удалось скопировать файл шаблона отчета по характерным точкам!",
    &ListOf<CharPointInfo, &CPlanModel::GetCharPoints>, true, &CharPointRow};
const PlanReportKind<IntersectInfo> kIntersects{
    L"Пересечения.xls", L"\nНе удалось скопировать файл шаблона отчета по пересечениях!",
    &ListOf<IntersectInfo, &CPlanModel::GetIntersects>, true, &IntersectRow};
const PlanReportKind<CompensatorInfo> kCompensators{
    L"Компенсаторы.xls", L"\nНе удалось скопировать файл шаблона отчета по компенсаторах!",
    &ListOf<CompensatorInfo, &CPlanModel::GetCompensators>, false, &CompensatorRow};
const PlanReportKind<FixedSupportInfo> kFixedSupports{
    L"Неподвижные опоры.xls",
    L"\nНе удалось скопировать файл шаблона отчета по неподвижных опорах!",
    &ListOf<FixedSupportInfo, &CPlanModel::GetFixedSupports>, true, &FixedSupportRow};
const PlanReportKind<CameraInfo> kCameras{
    L"Камеры и павильйоны.xls",
    L"\nНе удалось скопировать файл шаблона отчета по камерах и павильйонах!",
    &ListOf<CameraInfo, &CPlanModel::GetCameras>, true, &CameraRow};

using MakeReport = std::function<std::unique_ptr<CWLReportCreator>(
    const ProjectEntry*, const PlanModelSource&, const BaseModelSource&, const TracingSource&,
    const DraftSource&)>;

template <class Record>
MakeReport PlanReport(const PlanReportKind<Record>& kind) {
    // Captures the kind by reference: a temporary passed here would be gone before the maker is
    // called.
    return [&kind](const ProjectEntry* project, const PlanModelSource& source,
                   const BaseModelSource&, const TracingSource&, const DraftSource&) {
        return std::make_unique<CPlanObjectReportCreator<Record>>(kind, project, source);
    };
}

std::unique_ptr<CWLReportCreator> HeatFlowReport(const ProjectEntry* project,
                                                 const PlanModelSource&,
                                                 const BaseModelSource& model, const TracingSource&,
                                                 const DraftSource&) {
    // Works from the base model alone and leaves the plan model source unused.
    return std::make_unique<CHeatFlowReportCreator>(project, model);
}

std::unique_ptr<CWLReportCreator> NetsReport(const ProjectEntry* project,
                                             const PlanModelSource& source, const BaseModelSource&,
                                             const TracingSource& tracing, const DraftSource&) {
    // This creator takes the tracing source before the plan source, the reverse of the order in
    // the signature.
    return std::make_unique<CNetsReportCreator>(project, tracing, source);
}

std::unique_ptr<CWLReportCreator> SLSupportReport2(const ProjectEntry* project,
                                                   const PlanModelSource& source,
                                                   const BaseModelSource&, const TracingSource&,
                                                   const DraftSource& draft) {
    return std::make_unique<CSLSupportReportCreator2>(project, source, draft);
}

std::unique_ptr<CWLReportCreator> SLSupportReport(const ProjectEntry* project,
                                                  const PlanModelSource& source,
                                                  const BaseModelSource&, const TracingSource&,
                                                  const DraftSource& draft) {
    return std::make_unique<CSLSupportReportCreator>(project, source, draft);
}

struct ReportKind {
    const wchar_t* keyword;
    MakeReport make;
};

// Keywords have no spaces and are compared letter for letter, capitals included:
// "скользящиеопоры2" in small letters finds nothing.
const ReportKind kKinds[] = {
    {L"Тепловыепотоки", &HeatFlowReport},
    {L"Участкитрассы", PlanReport(kSegments)},
    {L"Хт", PlanReport(kCharPoints)},
    {L"Пересечения", PlanReport(kIntersects)},
    {L"Компенсаторы", PlanReport(kCompensators)},
    {L"Неподвижныеопоры", PlanReport(kFixedSupports)},
    {L"кАмерыипавильйоны", PlanReport(kCameras)},
    {L"Скользящиеопоры", &SLSupportReport},
    {L"скОльзящиеопоры2", &SLSupportReport2},
    {L"сЕти", &NetsReport},
};

}  // namespace

std::unique_ptr<CWLReportCreator> CreateReportCreator(
    const CString& keyword, const ProjectEntry* project, const PlanModelSource& source,
    const BaseModelSource& baseModel, const TracingSource& tracing, const DraftSource& draft) {
    for (const ReportKind& kind : kKinds)
        if (keyword == kind.keyword) return kind.make(project, source, baseModel, tracing, draft);
    // A keyword not in the table gives null, so the caller has to check before using the creator.
    return nullptr;
}

}  // namespace wl
