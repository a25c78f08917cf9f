/*
 * Reports the sliding supports found among the 3D devices of the working drawing. CollectData
 * loads the devices and groups the supports by net into m_devices; FillReport then builds a plan
 * model for the design marks and turns the groups into rows. CollectData therefore has to run
 * before FillReport. The grouping and the row layout are free functions that need neither a
 * drawing nor a plan model.
 */
#include "warmline/reports/supports/SLDeviceReport.h"

#include <utility>

#include "bom/specification/SpecDevicesHolder.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/CommandLine.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/reports/NetGroups.h"
#include "warmline/reports/ReportCells.h"
#include "warmline/reports/ReportTemplate.h"

namespace wl {

namespace {

// Only the first anchor places the support. The empty test has to come before the indexing, as a
// device may give no anchors.
std::optional<AcGePoint3d> FirstAnchor(const spec::CSpecDevice& device) {
    AcArray<AcGePoint3d> anchors;
    device.GetAnchors(anchors);
    if (anchors.isEmpty()) return std::nullopt;
    return anchors[0];
}

}  // namespace

void GroupSLSupportDevices(const std::vector<spec::CSpecDevice>& devices, SLSupportDevices& nets) {
    for (const spec::CSpecDevice& device : devices) {
        // A device without a net has no group to go to, so it is passed over before its name is
        // asked for.
        if (device.GetNet().IsEmpty()) continue;
        CString name;
        device.GetDeviceInfo(name);
        // The device is copied into its group, so the groups outlive the list they were made from.
        // The first device of a net creates that net's entry, and a net without supports gets
        // none.
        if (name == tracing::SupportInfo::s_DevName) nets[device.GetNet()].push_back(device);
    }
}

ExcelRow SLDeviceCells(const CString& net, const CString& mark,
                       const std::optional<AcGePoint3d>& anchor,
                       const std::optional<double>& designMark, int number) {
    ExcelRow row;
    row.cells = {{1, cells::Number(number)}, {2, net.GetString()}, {3, mark.GetString()}};
    // Without an anchor columns 4 to 7 are absent from the row. With an anchor but no design mark,
    // column 7 is present and MarkText decides its text.
    if (anchor) {
        row.cells[4] = cells::Real(anchor->x);
        row.cells[5] = cells::Real(anchor->y);
        row.cells[6] = cells::Real(anchor->z);
        row.cells[7] = cells::MarkText(designMark);
    }
    return row;
}

CSLSupportReportCreator::CSLSupportReportCreator(const ProjectEntry* project, PlanModelSource marks,
                                                 DraftSource draft)
    : CWLReportCreator(2),
      m_project(project),
      m_marks(std::move(marks)),
      m_draft(std::move(draft)) {}

bool CSLSupportReportCreator::CopyTemplate() {
    // The null test must stay on the left, since the project is dereferenced in the call after it.
    if (m_project != nullptr &&
        CopyReportTemplate(*m_project, L"Скользящие опоры.xls", m_reportPath, true))
        return true;
    acutPrintf(L"\nНе удалось скопировать файл шаблона отчета по подвижных опорах!");
    return false;
}

bool CSLSupportReportCreator::CollectData() {
    spec::CSpecDevicesHolder holder;
    std::vector<spec::CSpecDevice> devices;
    // A missing draft and a failed load both leave the list empty, so they end in the same message
    // as a drawing without devices. The draft is only tested for presence; the devices come from
    // the working database.
    if (m_draft && m_draft() != nullptr &&
        holder.Load(acdbHostApplicationServices()->workingDatabase()))
        holder.GetRealDevices(devices);
    if (devices.empty()) {
        acutPrintf(L"\nНе удалось найти 3D-модель на чертеже!");
        return false;
    }
    GroupSLSupportDevices(devices, m_devices);
    return true;
}

bool CSLSupportReportCreator::FillReport(ReportGroups& groups) {
    CPlanModel marks;
    // An empty source is tested before it is called, because calling an empty std::function
    // throws.
    if (!m_marks || !m_marks(marks)) {
        acutPrintf(kPlanModelFailure);
        return false;
    }
    FillNetGroups(m_devices, groups,
                  [&marks](const CString& net, const spec::CSpecDevice& device, int number) {
                      const std::optional<AcGePoint3d> anchor = FirstAnchor(device);
                      const std::optional<double> design =
                          anchor ? cells::SurfaceMark(marks, AcGePoint2d(anchor->x, anchor->y),
                                                      cells::kDesignSurface)
                                 : std::nullopt;
                      return SLDeviceCells(net, device.GetDraftDeviceParam(L"Марка"), anchor,
                                           design, number);
                  });
    return true;
}

}  // namespace wl
