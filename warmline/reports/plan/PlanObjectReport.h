#pragma once
// A report listing one kind of record of the drawing's full plan model, a row per record in
// the model's order under no group heading. A kind is data: its template, what is said when
// the template cannot be copied, where the model keeps its records and how a row reads.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ed/CommandLine.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/reports/ReportTemplate.h"
#include "warmline/reports/WLReportCreator.h"

namespace wl {

// Builds the current drawing's plan model in full; false when it cannot.
using PlanModelSource = std::function<bool(CPlanModel&)>;

template <class Record>
struct PlanReportKind {
    const wchar_t* templateName;
    const wchar_t* copyFailure;
    // The records of a built model; false, said on the command line, when it has none to give.
    bool (*records)(const CPlanModel&, std::vector<Record>&);
    // Whether the rows read marks from a model of their own.
    bool readsMarks;
    std::optional<ExcelRow> (*row)(const Record&, int number, const CPlanModel& marks);
};

inline constexpr const wchar_t* kPlanModelFailure = L"\nНе удалось собрать полную модель плана!";

template <class Record>
class CPlanObjectReportCreator : public CWLReportCreator {
public:
    // Without a project the template is not copied.
    CPlanObjectReportCreator(const PlanReportKind<Record>& kind, const ProjectEntry* project,
                             PlanModelSource source)
        : CWLReportCreator(2), m_kind(kind), m_project(project), m_source(std::move(source)) {}

protected:
    bool CopyTemplate() override {
        if (m_project != nullptr &&
            CopyReportTemplate(*m_project, m_kind.templateName, m_reportPath, true))
            return true;
        acutPrintf(m_kind.copyFailure);
        return false;
    }

    bool CollectData() override {
        CPlanModel model;
        if (!Build(model)) return false;
        return m_kind.records(model, m_records);
    }

    bool FillReport(ReportGroups& groups) override {
        CPlanModel marks;
        if (m_kind.readsMarks && !Build(marks)) return false;
        ExcellRowsStruct rows;
        int number = 0;
        for (const Record& record : m_records) {
            ++number;
            if (std::optional<ExcelRow> row = m_kind.row(record, number, marks))
                rows.rows.emplace(number, std::move(*row));
        }
        groups.emplace(L"", std::move(rows));
        return true;
    }

private:
    bool Build(CPlanModel& model) const {
        if (m_source(model)) return true;
        acutPrintf(kPlanModelFailure);
        return false;
    }

    const PlanReportKind<Record>& m_kind;
    const ProjectEntry* m_project;
    PlanModelSource m_source;
    std::vector<Record> m_records;
};

}  // namespace wl
