#pragma once
// The report of the consumers' design heat flows: a row per consumer of the project's base
// model, in its table's order, under the template's two heading rows.

#include <functional>
#include <vector>

#include "model/base/BaseModel.h"
#include "warmline/reports/WLReportCreator.h"

namespace wl {

struct ProjectEntry;

// The project's base model; null when it has none.
using BaseModelSource = std::function<const BaseModel::CBaseModel*()>;

class CHeatFlowReportCreator : public CWLReportCreator {
public:
    // Without a project the template is not copied.
    CHeatFlowReportCreator(const ProjectEntry* project, BaseModelSource model);

protected:
    bool CopyTemplate() override;
    bool CollectData() override;
    bool FillReport(ReportGroups& groups) override;

private:
    const ProjectEntry* m_project;
    BaseModelSource m_model;
    std::vector<BaseModel::CConsumer> m_consumers;
};

}  // namespace wl
