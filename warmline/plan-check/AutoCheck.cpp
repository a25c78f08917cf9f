/*
 * Turns the state of a drawing's trace graph into entries for the session host's error list. The
 * command refreshes the current draft's traces, takes its graph and runs three passes over it:
 * segments without a section, short ends, then vertices without edges. The entries are added in
 * that order. Without a host the findings are dropped, but the closing message is still printed.
 */
#include "warmline/plan-check/AutoCheck.h"

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "platform/ge/Extents.h"
#include "warmline/plan-check/ShortEnds.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

using row_kinds::kError;
using row_kinds::kNote;

// The fixed part of an entry. The texts are string literals, so the pointers stay valid for the
// whole run.
struct Finding {
    int kind;
    const wchar_t* title;
    const wchar_t* text;
};

constexpr Finding kNoGraph{
    kError, L"Не удалось построить трассу",
    L"При анализе сегментов сетей на чертеже произошла ошибка. Попробуйте перезапустить "
    L"приложение, если ошибка продолжит повторять обратитесь в техническую поддержку."};
constexpr Finding kNoSection{
    kNote, L"Для сегмента трассы не задано сечение",
    L"Чтобы программа построила модель сетей нужно задать сегментам номер сечения. Просмотреть "
    L"участки трассы и номера сечений можно в Редактор трассы. Расставить сечения можно "
    L"автоматически или вручную. Обратите внимание на то, что в настройках программы задается "
    L"минимальная длина участка трассы, для которого будет наноситься обозначение с номером "
    L"сечения"};
constexpr Finding kUnreadableVertex{
    kError, L"Ошибка в структуре данных программы",
    L"Перезапустите программу и повторите команду. Если ошибка повториться обратитесь в службу "
    L"технической поддержки."};
constexpr Finding kShortEnd{
    kError, L"Недотянутый сегмент трассы",
    L"Для исправления ошибки сделайте двойной щелчок по ошибке в списке выше, и программа "
    L"отцентрирует на чертеже точку некорректного соединения сегментов трассы. Соедините их "
    L"правильно с помощью привязки и перепроверьте чертеж чтобы убедится, что ошибка "
    L"исправлена."};
constexpr Finding kLoneVertex{
    kError, L"Ошибка в структуре данных трассы",
    L"В структуре трассы найдена ошибка, перезапустите программу и повторите команду проверки. "
    L"Если ошибка повториться обратитесь в службу технической поддержки."};

// The size of the area a short end's finding zooms to.
constexpr double kEndArea = 2.5;

void Report(const Finding& finding) {
    if (ISessionHost* host = GetSessionHost())
        host->AddError(finding.title, finding.text, finding.kind);
}

// For findings that have a place in the drawing; the area is what the list entry zooms to.
void Report(const Finding& finding, const AcDbExtents& area) {
    if (ISessionHost* host = GetSessionHost())
        host->AddError(finding.title, finding.text, area, finding.kind);
}

AcGePoint3d Flat(const kest::geometry::CPoint2d& point) { return {point.x, point.y, 0.0}; }

}  // namespace

void CheckTraceGraph(const CTraceGraph& graph) {
    for (const auto& [id, edge] : graph.GetEdgeMap()) {
        const CHeatMainSegment& segment = edge.GetSegment();
        const wchar_t* section = segment.GetSectionNumber();
        // A null pointer and an empty text both count as no section.
        if (section != nullptr && *section != 0) continue;
        // Adding both ends orders the corners: a segment from (100, 100) to (90, 120) gives (90,
        // 100) to (100, 120).
        AcDbExtents area;
        area.addPoint(Flat(segment.GetStart()));
        area.addPoint(Flat(segment.GetEnd()));
        Report(kNoSection, area);
    }
    for (const ShortEnd& end : FindShortEnds(graph)) {
        // There is no segment to point at here, so the entry goes out without an area.
        if (end.edge == CTraceGraph::kNone) {
            Report(kUnreadableVertex);
            continue;
        }
        const AcGePoint3d corner = Flat(graph.GetVertex(end.vertex)->GetPos());
        // The vertex is the area's lower left corner, not its centre: an end at (4, 0.0005) gives
        // (4, 0.0005) to (6.5, 2.5005).
        Report(kShortEnd, AcDbExtents(corner, corner + AcGeVector3d(kEndArea, kEndArea, 0.0)));
    }
    for (const auto& incidences : graph.GetAdjList())
        if (incidences.empty()) Report(kLoneVertex);
}

void AutoCheckCommand() {
    ISessionHost* host = GetSessionHost();
    CWLDraft* draft = host != nullptr ? host->GetCurrentDraft() : nullptr;
    // Comes before the graph is fetched, so the graph checked is the one the draft holds after
    // this call.
    if (draft != nullptr) draft->CheckTraces();
    // A missing host, draft or graph ends in the same branch. An empty graph is not missing and
    // gives no finding.
    if (const CTraceGraph* graph = draft != nullptr ? draft->GetTraceGraph() : nullptr)
        CheckTraceGraph(*graph);
    else
        Report(kNoGraph);
    acutPrintf(L"\nПроверка завершена.");
}

}  // namespace wl
