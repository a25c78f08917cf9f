#pragma once
// The report kinds WL_REPORT offers, by keyword: each full keyword followed in the list by
// its abbreviation (its capitals), which names no kind of its own.

#include <memory>

#include "warmline/reports/consumers/HeatFlowReport.h"
#include "warmline/reports/nets/NetsReport.h"
#include "warmline/reports/plan/PlanObjectReport.h"
#include "warmline/reports/supports/SLDeviceReport.h"
#include "warmline/reports/supports/SLSupportReport.h"

namespace wl {

inline constexpr const wchar_t* kReportKeywords =
    L"Тепловыепотоки Т Участкитрассы У Хт Х Пересечения П Компенсаторы К Неподвижныеопоры Н "
    L"Скользящиеопоры С скОльзящиеопоры2 О сЕти Е кАмерыипавильйоны А";
inline constexpr const wchar_t* kReportPrompt =
    L"[Тепловыепотоки/Участкитрассы/Хт/Пересечения/Компенсаторы/Неподвижныеопоры/"
    L"Скользящиеопоры/скОльзящиеопоры2/сЕти/кАмерыипавильйоны]";

// Null for a keyword of no kind built (exact comparison). The project may be null: such a
// report copies nothing. The plan reports build their model from `source`, the heat flows
// read `baseModel`, the nets take their graphs from `tracing`; the supports' report checks
// its plan model against the `draft`.
std::unique_ptr<CWLReportCreator> CreateReportCreator(const CString& keyword,
                                                      const ProjectEntry* project,
                                                      const PlanModelSource& source,
                                                      const BaseModelSource& baseModel = {},
                                                      const TracingSource& tracing = {},
                                                      const DraftSource& draft = {});

}  // namespace wl
