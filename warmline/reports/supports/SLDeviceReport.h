#pragma once
// The report of the sliding supports drawn as 3D devices: a group per net, a row per support
// at its first anchor point.

#include <map>
#include <optional>
#include <vector>

#include "bom/specification/ReportCreator.h"
#include "bom/specification/SpecDevice.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Point3d.h"
#include "warmline/reports/WLReportCreator.h"
#include "warmline/reports/plan/PlanObjectReport.h"
#include "warmline/reports/supports/SLSupportReport.h"

namespace wl {

struct ProjectEntry;

using SLSupportDevices = std::map<CString, std::vector<spec::CSpecDevice>>;

// The supports among the drawn devices that belong to a net, by net, in the devices' order.
void GroupSLSupportDevices(const std::vector<spec::CSpecDevice>& devices, SLSupportDevices& nets);

// A device without an anchor point gives only its net and mark.
ExcelRow SLDeviceCells(const CString& net, const CString& mark,
                       const std::optional<AcGePoint3d>& anchor,
                       const std::optional<double>& designMark, int number);

class CSLSupportReportCreator : public CWLReportCreator {
public:
    // Without a project the template is not copied.
    CSLSupportReportCreator(const ProjectEntry* project, PlanModelSource marks, DraftSource draft);

protected:
    bool CopyTemplate() override;
    bool CollectData() override;
    bool FillReport(ReportGroups& groups) override;

private:
    const ProjectEntry* m_project;
    PlanModelSource m_marks;
    DraftSource m_draft;
    SLSupportDevices m_devices;
};

}  // namespace wl
