/*
 * Joins two models into one list of pipes: the tracing model gives the edges, the plan model the
 * design surface marks at their ends. CollectData keeps the net graphs, and FillReport then builds
 * the plan model and walks them. Both run before the template is copied, so a failure in either
 * leaves an earlier workbook as it was.
 */
#include "warmline/reports/nets/NetsReport.h"

#include <utility>

#include "platform/ed/CommandLine.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/reports/ReportCells.h"
#include "warmline/reports/ReportTemplate.h"

namespace wl {

namespace {

std::wstring PipeText(const tracing::PipeInfo& pipe) {
    CString format;
    // The drawing code %%c becomes the character Ø: a format "%%c108x4" reads "Труба Ø108x4"
    // followed by the GOST.
    if (!pipe.GetFormatString(format)) return L"";
    CString diameter;
    diameter.Format(L"%c", 216);
    format.Replace(L"%%c", diameter);
    return (L"Труба " + format + L" " + pipe.GetGOST()).GetString();
}

// Looks the mark up by plan position alone; the point's own height plays no part.
std::wstring DesignMark(const CPlanModel& marks, const AcGePoint3d& point) {
    return cells::MarkText(
        cells::SurfaceMark(marks, AcGePoint2d(point.x, point.y), cells::kDesignSurface));
}

}  // namespace

ExcelRow NetEdgeRow(const CString& net, const tracing::CNetEdge& edge, int number,
                    const CPlanModel& marks) {
    const AcGePoint3d& start = edge.GetPipeStart();
    const AcGePoint3d& end = edge.GetPipeEnd();
    ExcelRow row;
    // Keys are the template's columns. Columns 5 and 8 hold the pipe's own heights, 12 and 13 the
    // surface marks above the same ends.
    row.cells = {{1, cells::Number(number)},
                 {2, net.GetString()},
                 {3, cells::Real(start.x)},
                 {4, cells::Real(start.y)},
                 {5, cells::Real(start.z)},
                 {6, cells::Real(end.x)},
                 {7, cells::Real(end.y)},
                 {8, cells::Real(end.z)},
                 {9, cells::Real(edge.GetPlanEdgeLen())},
                 {10, PipeText(edge.GetPipeInfo())},
                 {11, cells::Real(edge.GetCoverInfo().GetThickness())},
                 {12, DesignMark(marks, start)},
                 {13, DesignMark(marks, end)}};
    return row;
}

CNetsReportCreator::CNetsReportCreator(const ProjectEntry* project, TracingSource tracing,
                                       PlanModelSource marks)
    : CWLReportCreator(2),
      m_project(project),
      m_tracing(std::move(tracing)),
      m_marks(std::move(marks)) {}

bool CNetsReportCreator::CopyTemplate() {
    if (m_project != nullptr && CopyReportTemplate(*m_project, L"Сети.xls", m_reportPath, true))
        return true;
    acutPrintf(L"\nНе удалось скопировать файл шаблона отчета по сетях!");
    return false;
}

bool CNetsReportCreator::CollectData() {
    CTracingModel tracing;
    // An empty source would throw when called, and CreateReport would then fail without this
    // message.
    if (!m_tracing || !m_tracing(tracing)) {
        acutPrintf(L"\nНе удалось собрать модель сетей!");
        return false;
    }
    // The tracing model ends with this call, so the graphs are kept for FillReport.
    m_graphs = tracing.GetGraphs();
    return true;
}

bool CNetsReportCreator::FillReport(ReportGroups& groups) {
    // Built once and shared by all rows.
    CPlanModel marks;
    if (!m_marks || !m_marks(marks)) {
        acutPrintf(kPlanModelFailure);
        return false;
    }
    // Declared outside the loop: nets of three and two edges get rows 1 to 3 and 4 to 5. A net
    // without edges still adds an empty group.
    int number = 0;
    for (auto& [net, graph] : m_graphs) {
        ExcellRowsStruct rows;
        for (const auto& [id, edge] : graph.GetEdgesMap4M()) {
            ++number;
            rows.rows.emplace(number, NetEdgeRow(net, edge, number, marks));
        }
        groups.emplace(net.GetString(), std::move(rows));
    }
    return true;
}

}  // namespace wl
