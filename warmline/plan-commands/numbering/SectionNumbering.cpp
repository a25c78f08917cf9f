/*
 * Writes section numbers and section directions into trace segments. On the graph ways,
 * AssignSectionNumbers first maps the edges of a walk to numbers, with consecutive edges of one
 * run sharing a number, and ApplySectionNumbers then writes the map to the segment objects.
 * Collection order gives each segment its own number instead, and by hand one number goes to all
 * selected segments. Every way ends in SetSectionNumber, which also works out the direction from
 * the graph.
 */
#include "warmline/plan-commands/numbering/SectionNumbering.h"

#include <numbers>

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/ValuePrompts.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-commands/KeywordChoice.h"
#include "warmline/plan-commands/StartVertex.h"
#include "warmline/plan-model/TracePath.h"
#include "warmline/plan-traces/editor/EntityView.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// Sections are alike when both the laying and the drainage flag agree; a difference in either
// starts a new number.
bool IsSameSectionKind(const CEdge& a, const CEdge& b) {
    return a.GetSegment().GetLaying() == b.GetSegment().GetLaying() &&
           a.GetSegment().GetIsDrainage() == b.GetSegment().GetIsDrainage();
}

// The run goes on through the vertex the two edges share when it is a plain one; false when
// the graph cannot give an edge of such a pair.
enum class Continues { kYes, kNo, kUnknown };

Continues RunContinues(const CTraceGraph& graph, std::size_t before, std::size_t edge) {
    std::size_t shared = CTraceGraph::kNone;
    // Neighbours in the walk need not touch: after finishing a branch it may jump elsewhere, and
    // the edge it lands on then begins a new run.
    if (!graph.GetAdjacentVertex(before, edge, shared)) return Continues::kNo;
    std::vector<std::size_t> neighbours;
    graph.GetAdjacentVertexes(shared, neighbours);
    // More than two neighbours make the shared vertex a node, where a run ends even if both edges
    // are alike.
    if (neighbours.size() > 2) return Continues::kNo;
    const CEdge* a = graph.GetEdge(before);
    const CEdge* b = graph.GetEdge(edge);
    if (a == nullptr || b == nullptr) return Continues::kUnknown;
    return IsSameSectionKind(*a, *b) ? Continues::kYes : Continues::kNo;
}

bool NumberAlongEdges(const CTraceGraph& graph, const std::vector<std::size_t>& walk, int first,
                      CTraceCollection& traces) {
    SectionMap sections;
    // If the assignment stops early, the map covers only the beginning of the walk;
    // ApplySectionNumbers writes that part and returns false at the first edge without an entry.
    AssignSectionNumbers(graph, walk, first, sections);
    return ApplySectionNumbers(graph, walk, sections, traces);
}

// The session's graph, or why there is none.
const CTraceGraph* SessionGraph(CWLDraft& draft) {
    const CTraceGraph* graph = draft.GetTraceGraph();
    if (graph == nullptr) acutPrintf(L"\nНе удалось получить граф");
    return graph;
}

// Neither the graph nor the likeness of segments plays a part in the order: three alike segments
// in a row get 1, 2 and 3. A refused update uses its number up.
void NumberSectionsInOrder(CTraceCollection& traces) {
    int number = 1;
    // A copy, as the updates go through the collection.
    const auto segments = traces.GetObjects();
    for (const auto& segment : segments) SetSectionNumber(traces, *segment, number++, false);
}

void NumberSectionsByWalk(std::size_t start, bool depthFirst) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    const CTraceGraph* graph = SessionGraph(*draft);
    if (graph == nullptr) return;
    std::vector<std::size_t> walk;
    // The graph refused the walk, so nothing has been written yet.
    if (!(depthFirst ? graph->GetDFSEdgePath(start, walk) : graph->GetWFSEdgePath(start, walk))) {
        acutPrintf(L"\nОшибка при нумерации разрезов трассы!");
        return;
    }
    NumberAlongEdges(*graph, walk, 1, draft->GetTraceCollection());
}

void NumberSections(std::size_t start) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    // Mode 0 ignores the start vertex; 1 walks the edges depth first, 2 takes the graph's other
    // walk.
    switch (OptionValue<int>(L"trace-section", L"arrange-mode")) {
        case 0:
            NumberSectionsInOrder(draft->GetTraceCollection());
            return;
        case 1:
            NumberSectionsByWalk(start, true);
            return;
        case 2:
            NumberSectionsByWalk(start, false);
            return;
        default:
            acutPrintf(L"\nОшибка в настройках команды");
    }
}

void NumberSectionsAutomatically() {
    std::size_t start = 0;
    // The start vertex is asked before the mode is read, so also for collection order. Cancelling
    // the pick changes nothing.
    if (PickStartVertex(start)) NumberSections(start);
}

// Along a path of vertices the user picks, from the number asked after it.
void NumberSectionsByContour() {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    const CTraceGraph* graph = SessionGraph(*draft);
    if (graph == nullptr) return;
    std::vector<std::size_t> edges;
    AcArray<AcGePoint2d> points;
    int first = 1;
    // The number is asked only after a path was picked; giving up at either prompt leaves all
    // sections as they were.
    if (!PickTracePath(*graph, edges, points) ||
        !cmnAcadDB::InputInteger(L"\nУкажите начальный номер: ", first, 1, true)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    NumberAlongEdges(*graph, edges, first, draft->GetTraceCollection());
}

void NumberSectionsByHand() {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    CTraceCollection& traces = draft->GetTraceCollection();
    for (;;) {
        std::vector<AcDbObjectId> ids;
        // Set back to 1 in each round; the number does not run on from the one given before.
        int number = 1;
        // The only way out of the loop: a failed or empty selection, or no number. The abort
        // message therefore also closes a round of successful numbering.
        if (SelectTraceSegments(L"\nУкажите трассу:", ids) != ArxDbgSelSet::kSsOk || ids.empty() ||
            !cmnAcadDB::InputInteger(L"\nУкажите номер: ", number, 1, true)) {
            cmnAcadDB::PrintUserAbort();
            return;
        }
        // All selected segments get the same number. An id the collection does not know is passed
        // over without a message.
        for (const AcDbObjectId& id : ids)
            if (traces.Find(id) && traces.GetCurrent() != nullptr)
                SetSectionNumber(traces, *traces.GetCurrent(), number, false);
    }
}

}  // namespace

// With first = 5 and four touching edges without nodes between them, of which the first two are
// alike and the last two are alike in another way, the numbers are 5, 5, 6, 6. On false, the
// entries made so far stay in the map.
bool AssignSectionNumbers(const CTraceGraph& graph, const std::vector<std::size_t>& walk, int first,
                          SectionMap& sections) {
    int number = first;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        // The first edge has nothing before it to compare with and takes `first` itself.
        if (i > 0) {
            const Continues continues = RunContinues(graph, walk[i - 1], walk[i]);
            if (continues == Continues::kUnknown) return false;
            if (continues == Continues::kNo) ++number;
        }
        // An edge that occurs twice in the walk keeps the number of its last occurrence.
        sections[walk[i]] = number;
    }
    return true;
}

bool ApplySectionNumbers(const CTraceGraph& graph, const std::vector<std::size_t>& walk,
                         const SectionMap& sections, CTraceCollection& traces) {
    bool written = true;
    for (const std::size_t edge : walk) {
        const auto number = sections.find(edge);
        const CEdge* walked = graph.GetEdge(edge);
        // Stops at once, and segments written before this edge keep their new numbers.
        if (number == sections.end() || walked == nullptr) return false;
        // An edge without a segment object is skipped and does not count as a failure. The call
        // stands left of && so that it still runs after an earlier update has failed.
        if (CTraceSegmentObject* segment = traces.FindBySegment(walked->GetSegment()))
            written = SetSectionNumber(traces, *segment, number->second, true) && written;
    }
    return written;
}

// True when the section looks the way the segment was drawn, from its start to its end; also the
// answer when there is no graph or no direction to compare with.
bool GetSectionDir(const CTraceGraph* graph, const CTraceSegmentObject& segment) {
    if (graph == nullptr) return true;
    const CHeatMainSegment& record = segment.GetSegment();
    // The direction is asked at the middle because an end may be shared with other edges that run
    // another way.
    const kest::geometry::CPoint2d middle((record.GetStart().x + record.GetEnd().x) / 2.0,
                                          (record.GetStart().y + record.GetEnd().y) / 2.0);
    kest::geometry::CVector2d along;
    if (!graph->GetDirection(middle, along)) return true;
    // Up to and including a right angle counts as the same way: an angle of 0 gives true, one of
    // pi gives false.
    return record.GetDirection().angleTo(along) <= std::numbers::pi / 2.0;
}

bool SetSectionNumber(CTraceCollection& traces, CTraceSegmentObject& segment, int number,
                      bool rebuilt) {
    CWLDraft* draft = CurrentDraft();
    CString text;
    text.Format(L"%d", number);
    const bool fromStart =
        GetSectionDir(draft == nullptr ? nullptr : draft->GetTraceGraph(), segment);
    // A copy of the record is changed and set back whole, so its other data is kept.
    CHeatMainSegment record = segment.GetSegment();
    segment.SetShowSection(true);
    record.SetSectionNumber(text);
    record.SetSectionDir(fromStart);
    segment.SetSegment(record);
    // The walk and contour ways pass true here; collection order and numbering by hand pass false.
    if (rebuilt) segment.SetChanged(true);
    if (traces.UpdateObject(&segment)) return true;
    acutPrintf(L"\nНе удалось задать сечение!");
    return false;
}

void SectionsCmd() {
    CString chosen;
    if (!ChooseKeyword(
            L"\nЗадание номера разреза сегменту трассы: ", L"Автоматически А поКонтуру К Вручную В",
            L"[Автоматически/поКонтуру/Вручную]: <Автоматически> ", L"Автоматически", chosen))
        return;
    if (chosen == L"Автоматически")
        NumberSectionsAutomatically();
    else if (chosen == L"поКонтуру")
        NumberSectionsByContour();
    else if (chosen == L"Вручную")
        NumberSectionsByHand();
}

}  // namespace wl::plan
