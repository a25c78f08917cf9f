#include "warmline/reports/ReportKinds.h"

#include <functional>

#include "warmline/reports/plan/PlanReportRows.h"

namespace wl {

namespace {

const PlanReportKind<CharPointInfo> kCharPoints{
    L"Характерные точки.xls",
    L"\nНе удалось скопировать файл шаблона отчета по характерным точкам!",
    &CPlanModel::GetCharPoints, true, &CharPointRow};
const PlanReportKind<IntersectInfo> kIntersects{
    L"Пересечения.xls", L"\nНе удалось скопировать файл шаблона отчета по пересечениях!",
    &CPlanModel::GetIntersects, true, &IntersectRow};
const PlanReportKind<CompensatorInfo> kCompensators{
    L"Компенсаторы.xls", L"\nНе удалось скопировать файл шаблона отчета по компенсаторах!",
    &CPlanModel::GetCompensators, false, &CompensatorRow};
const PlanReportKind<FixedSupportInfo> kFixedSupports{
    L"Неподвижные опоры.xls",
    L"\nНе удалось скопировать файл шаблона отчета по неподвижных опорах!",
    &CPlanModel::GetFixedSupports, true, &FixedSupportRow};
const PlanReportKind<CameraInfo> kCameras{
    L"Камеры и павильйоны.xls",
    L"\nНе удалось скопировать файл шаблона отчета по камерах и павильйонах!",
    &CPlanModel::GetCameras, true, &CameraRow};

template <class Record>
std::function<std::unique_ptr<CWLReportCreator>(const ProjectEntry*, const PlanModelSource&)>
PlanReport(const PlanReportKind<Record>& kind) {
    return [&kind](const ProjectEntry* project, const PlanModelSource& source) {
        return std::make_unique<CPlanObjectReportCreator<Record>>(kind, project, source);
    };
}

struct ReportKind {
    const wchar_t* keyword;
    std::function<std::unique_ptr<CWLReportCreator>(const ProjectEntry*, const PlanModelSource&)>
        make;
};

const ReportKind kKinds[] = {
    {L"Хт", PlanReport(kCharPoints)},
    {L"Пересечения", PlanReport(kIntersects)},
    {L"Компенсаторы", PlanReport(kCompensators)},
    {L"Неподвижныеопоры", PlanReport(kFixedSupports)},
    {L"кАмерыипавильйоны", PlanReport(kCameras)},
};

}  // namespace

std::unique_ptr<CWLReportCreator> CreateReportCreator(const CString& keyword,
                                                      const ProjectEntry* project,
                                                      const PlanModelSource& source) {
    for (const ReportKind& kind : kKinds)
        if (keyword == kind.keyword) return kind.make(project, source);
    return nullptr;
}

}  // namespace wl
