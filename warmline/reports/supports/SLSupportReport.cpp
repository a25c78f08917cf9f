/*
 * Builds the sliding support report from the plan model and the trace cross-sections. For each
 * support the path runs from its position to the trace segment, from there to the section number
 * and the cut, and then to the pipe axes and the support devices of the nets in that cut.
 * CollectData gathers these rows into m_rows, and FillReport only formats them, so it needs
 * CollectData to have succeeded. A failure on the way prints its reason and ends the report.
 */
#include "warmline/reports/supports/SLSupportReport.h"

#include <utility>

#include "bom/tracing/devices/DeviceKinds.h"
#include "common/text/NumberText.h"
#include "model/base/Net.h"
#include "platform/ed/CommandLine.h"
#include "warmline/plan-commands/pickers/ObjectPickers.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/reports/NetGroups.h"
#include "warmline/reports/ReportCells.h"
#include "warmline/reports/ReportTemplate.h"
#include "warmline/session/WLDraft.h"
#include "warmline/trace-cuts/PipeAxes.h"
#include "warmline/trace-cuts/SupportHeight.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

namespace {

// Folds a missing ground mark into the sentinel kept in the row; MarkCell later tests for that
// same value, so the two must agree.
double SurfaceOrMissing(const CPlanModel& model, const AcGePoint2d& point, int surface) {
    return cells::SurfaceMark(model, point, surface).value_or(kMissingMark);
}

// The support as each net of the cross-section passes it.
bool CollectSupport(const CPlanModel& model, const SLSupportInfo& support, SLSupportRows& rows) {
    const kest::geometry::CPoint2d& position = support.GetPos();
    CHeatMainSegment segment;
    // The segment found here supplies both the section number and the direction, so nothing below
    // can be worked out without it.
    if (!plan::GetTraceSegnemt(position, segment)) {
        acutPrintf(L"\nНе удалось найти сегмент трассы, на котором установлена выбранная опора.");
        return false;
    }
    const CString section = segment.GetSectionNumber();
    if (section.IsEmpty()) {
        acutPrintf(L"\nДля сегмента трассы, на котором установлена опора не заданно сечение.");
        return false;
    }
    const kest::geometry::CVector2d direction = segment.GetDirection();
    // The trace direction turned a quarter clockwise in plan: a trace running along (1, 0) gives
    // (0, -1). Swapping the signs would mirror the pipes to the other side of the axis.
    const AcGeVector3d across(direction.y, -direction.x, 0.0);
    const CTraceCutProject* cut = model.FindTraceCut(section);
    if (cut == nullptr) {
        acutPrintf(L"\nНе удалось получить информацию из разреза трассы %s по текущему чертежу.",
                   section.GetString());
        return false;
    }
    const AcGePoint2d plan(position.x, position.y);
    double traceMark = 0.0;
    // Unlike the two ground marks below, the trace mark is required, because the pipe elevations
    // are calculated from it.
    if (!model.GetMarkAt(plan, traceMark)) {
        acutPrintf(L"\nНе удалось получить отметку на оси трассы в точке установки опоры!");
        return false;
    }
    const double design = SurfaceOrMissing(model, plan, cells::kDesignSurface);
    const double existing = SurfaceOrMissing(model, plan, cells::kExistingSurface);
    std::map<CString, AcGePoint3d> axes;
    // The axes come back keyed by net marking, which is how the loop below finds them. The scale
    // is passed as 1000 divided by the model's scale, so a scale of 500 gives a factor of 2.
    if (!CalcPipeAxes(AcGePoint3d(position.x, position.y, 0.0), across, traceMark,
                      1000.0 / model.GetScale(), *cut, axes)) {
        acutPrintf(L"\nНе удалось получить положения сетей по разрезу трассы.");
        return false;
    }
    for (const TraceCutNetProp& net : cut->GetNets()) {
        const TraceCutDevice* device =
            net.FindDevice(tracing::SupportInfo::s_DevName, tracing::SupportInfo::s_DevName);
        if (device == nullptr) continue;
        // The support is rebuilt from the device's parameters, so that the height lookup and the
        // reading of its mark below work on the same data.
        tracing::SupportInfo info;
        info.SetName(tracing::SupportInfo::s_DevName);
        info.SetInfoMap(device->parameters);
        double height = 0.0;
        // An unknown height fails the report even if the net would turn out to have no axis, since
        // the axis is looked up later.
        if (!GetSupportHeight(info, height)) {
            acutPrintf(L"\nНе удалось определить высоту опоры из каталога данных!");
            return false;
        }
        const BaseModel::CNet* baseNet = net.GetNet();
        if (baseNet == nullptr) {
            acutPrintf(L"\nОшибка при обращении к сети на разрезе!");
            return false;
        }
        const CString marking = baseNet->GetMarking().c_str();
        const auto axis = axes.find(marking);
        if (axis == axes.end()) continue;
        const AcGePoint3d& pipe = axis->second;
        // The values follow the field order of SLSupportRow, so a field added or moved there must
        // be matched here. The pipe bottom is the axis less half the diameter, brought from
        // millimetres: an axis at 100.0 and a diameter of 219 give 100.0 - 0.1095 = 99.8905.
        rows[marking].push_back({position.x, position.y, pipe.x, pipe.y, existing, design, pipe.z,
                                 pipe.z - net.GetPipeDiameter() / 1000.0 * 0.5, height,
                                 info.GetParam(L"Марка")});
    }
    return true;
}

// Compared exactly: only the model's own word for a missing mark leaves the cell out.
void MarkCell(ExcelRow& row, int column, double mark) {
    if (mark != kMissingMark) row.cells[column] = cells::Real(mark);
}

}  // namespace

bool CollectSLSupportRows(const CPlanModel& model, SLSupportRows& rows) {
    for (const SLSupportInfo& support : model.GetSLSupports()) {
        if (CollectSupport(model, support, rows)) continue;
        // One support fails the whole report: the line telling why is followed by which.
        acutPrintf(L"\nОтчет не составлен из-за скользящей опоры в точке (%.2f, %.2f).",
                   support.GetPos().x, support.GetPos().y);
        // Rows gathered before the failure stay in the map, so a caller must not use it after
        // false.
        return false;
    }
    return true;
}

ExcelRow SLSupportCells(const SLSupportRow& support, int number) {
    ExcelRow row;
    // Columns 6 and 7 are left for the ground marks, which may be absent. Column 12 is the
    // underside of the support: a pipe bottom at 99.8905 and a height of 150 give 99.7405.
    row.cells = {
        {1, cells::Number(number)},
        {2, cells::Real(support.posX)},
        {3, cells::Real(support.posY)},
        {4, cells::Real(support.pipeX)},
        {5, cells::Real(support.pipeY)},
        {8, cells::Real(support.pipeAxis)},
        {9, cells::Real(support.pipeBottom)},
        {10, support.mark.GetString()},
        {11,
         cmnCommonFuncs::double2string(support.supportHeight, 0, 0.0, false, false).GetString()},
        {12, cells::Real(support.pipeBottom - support.supportHeight / 1000.0)}};
    MarkCell(row, 6, support.existingMark);
    MarkCell(row, 7, support.designMark);
    return row;
}

CSLSupportReportCreator2::CSLSupportReportCreator2(const ProjectEntry* project,
                                                   PlanModelSource model, DraftSource draft)
    : CWLReportCreator(2),
      m_project(project),
      m_model(std::move(model)),
      m_draft(std::move(draft)) {}

bool CSLSupportReportCreator2::CopyTemplate() {
    if (m_project != nullptr &&
        CopyReportTemplate(*m_project, L"Скользящие опоры - новый.xls", m_reportPath, true))
        return true;
    acutPrintf(L"\nНе удалось скопировать файл шаблона отчета по опорам!");
    return false;
}

bool CSLSupportReportCreator2::CollectData() {
    CPlanModel model;
    if (!m_model || !m_model(model)) {
        acutPrintf(L"\nНе удалось собрать модель данных.");
        return false;
    }
    // An empty source counts the same as having no drawing, and is not called.
    const CWLDraft* draft = m_draft ? m_draft() : nullptr;
    if (draft == nullptr) {
        acutPrintf(L"\nНе удалось получить текущий чертеж!");
        return false;
    }
    CString modelPath = model.GetDrawingPath();
    CString draftPath = draft->GetPath();
    // Both paths are upper-cased in place, on local copies, so that a difference in letter case
    // alone does not reject the drawing. The check comes before the collecting, so no support is
    // looked up while another drawing is current.
    modelPath.MakeUpper();
    draftPath.MakeUpper();
    if (modelPath != draftPath) {
        acutPrintf(L"\nЗапускать команду нужно на чертеже плана!");
        return false;
    }
    return CollectSLSupportRows(model, m_rows);
}

bool CSLSupportReportCreator2::FillReport(ReportGroups& groups) {
    FillNetGroups(m_rows, groups, [](const CString&, const SLSupportRow& support, int number) {
        return SLSupportCells(support, number);
    });
    return true;
}

}  // namespace wl
