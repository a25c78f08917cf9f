/*
 * Lists consumers with their loads as numbered workbook rows. CreateReport calls CollectData, then
 * FillReport, and CopyTemplate only after both, so a project without consumers never touches an
 * earlier report.
 */
#include "warmline/reports/consumers/HeatFlowReport.h"

#include <array>
#include <utility>

#include "platform/ed/CommandLine.h"
#include "warmline/reports/ReportTemplate.h"
#include "warmline/reports/consumers/ConsumerLoads.h"

namespace wl {

CHeatFlowReportCreator::CHeatFlowReportCreator(const ProjectEntry* project, BaseModelSource model)
    : CWLReportCreator(3), m_project(project), m_model(std::move(model)) {}

bool CHeatFlowReportCreator::CopyTemplate() {
    // The null test must come first, as the project is dereferenced for the call. The last
    // argument makes the copy ask before replacing a file.
    if (m_project != nullptr &&
        CopyReportTemplate(*m_project, L"Расчетные тепловые потоки.xls", m_reportPath, true))
        return true;
    acutPrintf(L"\nНе удалось скопировать файл шаблона отчета по расчетных тепловых потоках!");
    return false;
}

bool CHeatFlowReportCreator::CollectData() {
    // Calling an empty std::function would throw, so a missing source is treated like a missing
    // model.
    const BaseModel::CBaseModel* model = m_model ? m_model() : nullptr;
    if (model == nullptr) {
        acutPrintf(L"\nНе удалось получить модель данных проекта.");
        return false;
    }
    // Copied into the member, so FillReport does not need the model again.
    m_consumers = model->GetConsumerTable();
    if (m_consumers.empty()) {
        acutPrintf(L"\nВ модели проекта не удалось найти потребителей!");
        return false;
    }
    return true;
}

bool CHeatFlowReportCreator::FillReport(ReportGroups& groups) {
    ExcellRowsStruct rows;
    int number = 0;
    for (const BaseModel::CConsumer& consumer : m_consumers) {
        const std::array<CString, 7> texts = ConsumerTexts(consumer, L" (");
        // The increment comes first, so row keys start at 1; the first consumer's seven texts go
        // to cells 1 to 7 of row 1.
        ExcelRow& row = rows.rows[++number];
        for (int column = 0; column < static_cast<int>(texts.size()); ++column)
            row.cells[column + 1] = texts[column].GetString();
    }
    groups.emplace(L"", std::move(rows));
    return true;
}

}  // namespace wl
