#pragma once
// The report of the plan's sliding supports as each net passes them: a group per net
// marking, a row per support with the pipe's place and elevations read from the
// cross-section of the support's trace segment.

#include <functional>
#include <map>
#include <vector>

#include "bom/specification/ReportCreator.h"
#include "platform/base/strings/CString.h"
#include "warmline/reports/WLReportCreator.h"
#include "warmline/reports/plan/PlanObjectReport.h"

namespace wl {

struct ProjectEntry;
class CWLDraft;

struct SLSupportRow {
    double posX = 0.0;
    double posY = 0.0;
    double pipeX = 0.0;
    double pipeY = 0.0;
    // kMissingMark when the plan model has none.
    double existingMark = kMissingMark;
    double designMark = kMissingMark;
    double pipeAxis = 0.0;
    double pipeBottom = 0.0;
    // Millimetres.
    double supportHeight = 0.0;
    CString mark;
};

using SLSupportRows = std::map<CString, std::vector<SLSupportRow>>;

// The current drawing; null when there is none.
using DraftSource = std::function<CWLDraft*()>;

// The rows of every support of the model, by net marking. False, said on the command line,
// at the first support that cannot be placed on its nets; a net without a support device in
// the cross-section, or without a pipe axis, is passed over.
bool CollectSLSupportRows(const CPlanModel& model, SLSupportRows& rows);

// Ground marks missing from the model leave their cells out.
ExcelRow SLSupportCells(const SLSupportRow& row, int number);

class CSLSupportReportCreator2 : public CWLReportCreator {
public:
    // Without a project the template is not copied.
    CSLSupportReportCreator2(const ProjectEntry* project, PlanModelSource model, DraftSource draft);

protected:
    bool CopyTemplate() override;
    bool CollectData() override;
    bool FillReport(ReportGroups& groups) override;

private:
    const ProjectEntry* m_project;
    PlanModelSource m_model;
    DraftSource m_draft;
    SLSupportRows m_rows;
};

}  // namespace wl
