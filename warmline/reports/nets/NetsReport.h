#pragma once
// The report of the nets' pipes: a group per net of the project's tracing model, in name
// order, with a row per edge of its graph; the running number goes on across the groups.

#include <functional>
#include <optional>

#include "bom/specification/ReportCreator.h"
#include "bom/tracing/graph/NetEdge.h"
#include "warmline/reports/WLReportCreator.h"
#include "warmline/reports/plan/PlanObjectReport.h"
#include "warmline/tracing/TracingModel.h"

namespace wl {

struct ProjectEntry;

// Builds the project's tracing model with its fitting choice; false when it cannot.
using TracingSource = std::function<bool(CTracingModel&)>;

// The pipe text is "" when the pipe gives no format.
ExcelRow NetEdgeRow(const CString& net, const tracing::CNetEdge& edge, int number,
                    const CPlanModel& marks);

class CNetsReportCreator : public CWLReportCreator {
public:
    // Without a project the template is not copied; the marks' plan model is built by `marks`.
    CNetsReportCreator(const ProjectEntry* project, TracingSource tracing, PlanModelSource marks);

protected:
    bool CopyTemplate() override;
    bool CollectData() override;
    bool FillReport(ReportGroups& groups) override;

private:
    const ProjectEntry* m_project;
    TracingSource m_tracing;
    PlanModelSource m_marks;
    CTracingModel::Graphs m_graphs;
};

}  // namespace wl
