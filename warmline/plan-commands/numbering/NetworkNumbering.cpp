/*
 * Numbers thermal units, compensators and fixed supports with one set of templates, each family
 * being described by a NumberedKind constant that holds its collection, name format, line search
 * and messages. The automatic way takes the objects in collection order or along an edge walk, as
 * the family's "graph-mode" says; the contour way walks edges the user picks. Both edge ways meet
 * in NumberAlongEdges, which first lists the objects in order and only then has NumberInTurn
 * rename them. By hand, each picked object is renamed at once. A negative count stands for
 * failure, and Report words it.
 */
#include "warmline/plan-commands/numbering/NetworkNumbering.h"

#include <algorithm>

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/entities/Texts.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/interact/ValuePrompts.h"
#include "plinth/module/GeConversions.h"
#include "plinth/view/EntityPicking.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-commands/KeywordChoice.h"
#include "warmline/plan-commands/StartVertex.h"
#include "warmline/plan-model/TracePath.h"
#include "warmline/plan-nodes/PlanNodeCollections.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// One kind of the family: where its objects are, how its numbers read, what it says.
template <class Collection>
struct NumberedKind {
    using Pointer = typename Collection::Pointer;

    // A pointer to the draft's getter rather than to a collection, so the constants below need no
    // draft; it is applied to the current draft at each use.
    Collection& (CWLDraft::*collection)();
    // The group of its "graph-mode".
    const wchar_t* group;
    // Builds the whole name from the number. A plain function pointer, so the lambdas given here
    // cannot capture.
    CString (*format)(int number);
    // Its objects on the two-point line, appended.
    void (*onLine)(typename Collection::Places& objects, const AcGePoint2dArray& line,
                   std::vector<Pointer>& found);
    // Told when the graph gives no edge walk from the start vertex.
    const wchar_t* walkFailure;
    // Told once for each object whose update is refused; the numbering goes on after it.
    const wchar_t* updateFailure;
    // Used as a format with the count, so it must hold exactly one %d.
    const wchar_t* result;
    const wchar_t* failure;
    const wchar_t* pickPrompt;
    const wchar_t* wrongPick;
    // Compensators start from a number the user gives, before anything else.
    bool asksFirstNumber;
    // Thermal units end a numbering by hand with their count and say why they cannot begin.
    bool countsByHand;
};

// The prefix and number are joined with nothing between: "К-" and 7 give "К-7", an empty prefix
// gives plain "7".
CString Numbered(const wchar_t* prefix, int number) {
    CString text;
    text.Format(L"%s%d", prefix, number);
    return text;
}

// By distance along the line, one object a distance.
template <class Collection>
void ObjectsAlongPath(typename Collection::Places& objects, const AcGePoint2dArray& line,
                      std::vector<typename Collection::Pointer>& found) {
    // Gathered apart and then added at the end, so that `found` only grows, as onLine requires.
    std::vector<typename Collection::Pointer> along;
    objects.GetObjectsOnPath(line, along);
    found.insert(found.end(), along.begin(), along.end());
}

const NumberedKind<CCameraCollection> kThermalUnits{
    &CWLDraft::GetCameraCollection,
    L"thermal-unit-opt",
    [](int number) { return Numbered(L"", number); },
    [](CCameraCollection::Places& units, const AcGePoint2dArray& line, auto& found) {
        // The answer of the search is not needed: when nothing lies on the line, `found` simply
        // stays as it was.
        units.FindOnPath(line, found);
    },
    L"\nОшибка при нумерации колодцев!",
    L"\nНе удалось задать номер колодца!",
    L"\nПронумеровано %d тепловых узлов.",
    L"\nПри нумерации тепловых узлов возникли ошибки!",
    L"\nУкажите тепловой узел:",
    L"\nУказанный объект не является камерой!",
    false,
    true,
};

const NumberedKind<CCompensatorCollection> kCompensators{
    &CWLDraft::GetCompensatorCollection,
    L"p-compensator-opt",
    // The numbering's prefix is its own, whatever the placement's option says.
    [](int number) { return Numbered(L"К-", number); },
    &ObjectsAlongPath<CCompensatorCollection>,
    L"\nОшибка при нумерации компенсаторов!",
    L"\nНе удалось задать номер компенсатора!",
    L"\nПронумеровано %d компенсаторов.",
    L"\nПри нумерации компенсаторов возникли ошибки!",
    L"\nУкажите компенсатор:",
    L"\nУказанный объект не является компенсатором!",
    true,
    false,
};

const NumberedKind<CFixedSupportCollection> kFixedSupports{
    &CWLDraft::GetFixedSupportCollection,
    L"fixed-support-opt",
    [](int number) {
        // The option is read anew for every number.
        return Numbered(OptionValue<CString>(L"fixed-support-opt", L"fixed-support-prefix"),
                        number);
    },
    &ObjectsAlongPath<CFixedSupportCollection>,
    L"\nОшибка при нумерации опор!",
    L"\nНе удалось задать номер опоры!",
    L"\nПронумеровано %d неподвижных опор.",
    L"\nПри нумерации неподвижных опор возникли ошибки!",
    L"\nУкажите неподвижную опору:",
    L"\nУказанный объект не является неподвижной опорой!",
    false,
    false,
};

// 1 when the object took the number, 0 when its update was refused, which is told.
template <class Collection, class Object>
int GiveNumber(const NumberedKind<Collection>& kind, Collection& objects, Object& object,
               int number) {
    // A copy of the object's data with only the name replaced, so its other properties go back
    // unchanged.
    auto info = object.GetInfo();
    info.SetName(kind.format(number));
    if (objects.UpdateInfo(object, info)) return 1;
    acutPrintf(L"%s", kind.updateFailure);
    return 0;
}

// Every number is used up, also one whose update failed; the objects numbered, which the
// result tells, are those whose update did not.
template <class Collection, class Objects>
int NumberInTurn(const NumberedKind<Collection>& kind, Collection& objects, const Objects& list,
                 int first) {
    // With first = 5 and three objects, the second refused, the numbers tried are 5, 6 and 7; 5
    // and 7 are given and the result is 2.
    int number = first;
    int numbered = 0;
    for (const auto& object : list) numbered += GiveNumber(kind, objects, *object, number++);
    return numbered;
}

// Needs no graph: the numbers follow the order in which the collection lists its objects.
template <class Collection>
int NumberInOrder(const NumberedKind<Collection>& kind, CWLDraft& draft, int first) {
    Collection& objects = (draft.*kind.collection)();
    // A copy, as the updates go through the collection.
    const auto list = objects.GetObjects();
    return NumberInTurn(kind, objects, list, first);
}

// Works in two passes. The first goes through the walk and lists the objects edge by edge, each
// edge from its end nearer the start vertex; the second numbers the list. Every return of -1 lies
// in the first pass, so a failure leaves the old numbers untouched.
template <class Collection>
int NumberAlongEdges(const NumberedKind<Collection>& kind, const CTraceGraph& graph,
                     const std::vector<std::size_t>& walk, std::size_t start, int first) {
    // An empty walk is no failure: nothing is numbered and the count is 0, even without a draft.
    if (walk.empty()) return 0;
    CWLDraft* draft = CurrentDraft();
    const CVertex* startVertex = graph.GetVertex(start);
    if (draft == nullptr || startVertex == nullptr) return -1;
    // The end with fewer vertices on the shortest path from the start is the near one.
    std::vector<std::size_t> pathCounts;
    // The counts are asked for the index FindVertex gives for the start's position, the same
    // lookup that pathCount uses for the ends of the edges.
    if (const std::size_t from = graph.FindVertex(startVertex->GetPos());
        from == CTraceGraph::kNone || !graph.GetShortestPathVertexCounts(from, pathCounts))
        return -1;
    const auto pathCount = [&](const kest::geometry::CPoint2d& point) -> std::size_t {
        const std::size_t vertex = graph.FindVertex(point);
        // An index outside the table gives 0, which the loop below takes as "no path" and answers
        // with -1.
        return vertex < pathCounts.size() ? pathCounts[vertex] : 0;
    };
    Collection& objects = (draft->*kind.collection)();
    // Nothing moves until every edge is walked.
    typename Collection::Places places(objects);
    std::vector<typename Collection::Pointer> list;
    for (const std::size_t edge : walk) {
        const CEdge* walked = graph.GetEdge(edge);
        if (walked == nullptr) return -1;
        const CHeatMainSegment& segment = walked->GetSegment();
        const std::size_t toStart = pathCount(segment.GetStart());
        const std::size_t toEnd = pathCount(segment.GetEnd());
        if (toStart == 0 || toEnd == 0) return -1;
        // With counts 4 at the segment's start and 3 at its end, the end is near and the line runs
        // from end to start. With 3 and 3 the comparison is false and the start counts as near.
        const bool endIsNear = toStart > toEnd;
        const AcGePoint2d nearEnd =
            kest::cad::ToAcGe(endIsNear ? segment.GetEnd() : segment.GetStart());
        AcGePoint2dArray line;
        // The near end goes first, so the line leads away from the start vertex whichever way the
        // segment was drawn.
        line.append(nearEnd);
        line.append(kest::cad::ToAcGe(endIsNear ? segment.GetStart() : segment.GetEnd()));
        std::vector<typename Collection::Pointer> found;
        kind.onLine(places, line, found);
        // Orders by straight distance from the near end, whatever order the search gave: objects
        // 12 and 5 away come out as 5, 12. The stable sort keeps the search order for objects
        // equally far.
        std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
            return kest::cad::ToAcGe(a->GetInfo().GetPos()).distanceTo(nearEnd) <
                   kest::cad::ToAcGe(b->GetInfo().GetPos()).distanceTo(nearEnd);
        });
        // An object at a vertex shared by two edges can be found on both. If the first edge gives
        // A, B and the next B, C, the list becomes A, B, C, and B is numbered once, by its first
        // place.
        AppendMissing(list, found);
    }
    return NumberInTurn(kind, objects, list, first);
}

// Null in two cases, but told only in one: a draft without a graph gives the message, no draft at
// all stays silent.
const CTraceGraph* SessionGraph() {
    CWLDraft* draft = CurrentDraft();
    const CTraceGraph* graph = draft == nullptr ? nullptr : draft->GetTraceGraph();
    if (draft != nullptr && graph == nullptr) acutPrintf(L"\nНе удалось получить граф");
    return graph;
}

template <class Collection>
int NumberByWalk(const NumberedKind<Collection>& kind, std::size_t start, int first,
                 bool depthFirst) {
    const CTraceGraph* graph = SessionGraph();
    if (graph == nullptr) return -1;
    std::vector<std::size_t> walk;
    // On failure the walk's own message comes first; the -1 then makes Report add the family's
    // general one.
    if (!(depthFirst ? graph->GetDFSEdgePath(start, walk) : graph->GetWFSEdgePath(start, walk))) {
        acutPrintf(L"%s", kind.walkFailure);
        return -1;
    }
    return NumberAlongEdges(kind, *graph, walk, start, first);
}

// Only the two walk modes use the start vertex; mode 0 ignores it.
template <class Collection>
int NumberAutomatically(const NumberedKind<Collection>& kind, std::size_t start, int first) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return -1;
    switch (OptionValue<int>(kind.group, L"graph-mode")) {
        case 0:
            return NumberInOrder(kind, *draft, first);
        case 1:
            return NumberByWalk(kind, start, first, true);
        case 2:
            return NumberByWalk(kind, start, first, false);
        default:
            acutPrintf(L"\nОшибка в настройках команды");
            return -1;
    }
}

template <class Collection>
void Report(const NumberedKind<Collection>& kind, int numbered) {
    if (numbered < 0)
        acutPrintf(L"%s", kind.failure);
    else
        acutPrintf(kind.result, numbered);
}

bool AskFirstNumber(int& first) {
    return cmnAcadDB::InputInteger(L"\nВведите начальный номер компенсатора", first, 1, false);
}

template <class Collection>
void NumberFromStartVertex(const NumberedKind<Collection>& kind) {
    // Families that do not ask begin at 1.
    int first = 1;
    if (kind.asksFirstNumber && !AskFirstNumber(first)) return;
    std::size_t start = 0;
    // Asked before the mode is read, so the user picks a start vertex also when the objects are
    // then numbered in collection order.
    if (!PickStartVertex(start)) return;
    Report(kind, NumberAutomatically(kind, start, first));
}

// Along a path of vertices the user picks, from its first vertex.
void NumberThermalUnitsByContour() {
    const CTraceGraph* graph = SessionGraph();
    if (graph == nullptr) return;
    std::vector<std::size_t> edges;
    AcArray<AcGePoint2d> points;
    if (!PickTracePath(*graph, edges, points)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    // The first picked point is the start. The test for an empty array comes first because
    // points[0] must not be read then; both an empty path and a point off the graph end as kNone.
    const std::size_t start =
        points.isEmpty() ? CTraceGraph::kNone : graph->FindVertex(kest::cad::ToKest(points[0]));
    if (start == CTraceGraph::kNone) {
        acutPrintf(L"%s", kThermalUnits.failure);
        return;
    }
    // The picked edges set the order of the edges only; within an edge the objects still run from
    // the end nearer the start vertex. Numbers begin at 1.
    Report(kThermalUnits, NumberAlongEdges(kThermalUnits, *graph, edges, start, 1));
}

template <class Collection>
void NumberByHand(const NumberedKind<Collection>& kind) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) {
        // Only thermal units say why the numbering cannot begin; the other families return
        // silently.
        if (kind.countsByHand) acutPrintf(L"%s", kind.failure);
        return;
    }
    int first = 1;
    if (kind.asksFirstNumber && !AskFirstNumber(first)) return;
    Collection& objects = (draft->*kind.collection)();
    int number = first;
    // A refused update uses its number up, as in the automatic numbering.
    int numbered = 0;
    for (;;) {
        AcDbObjectId id;
        // Any status but eOk ends the picking, and the closing message below follows.
        if (cmnAcadDB::selectEntity(kind.pickPrompt, id) != Acad::eOk) break;
        // Find sets the object that GetCurrent returns below. A wrong pick is told and takes no
        // number.
        if (!objects.Find(id)) {
            acutPrintf(L"%s", kind.wrongPick);
            continue;
        }
        if (auto* object = objects.GetCurrent(); object != nullptr) {
            // The object is renamed at once, so stopping later does not undo it. Picking the same
            // object again gives it the next number.
            numbered += GiveNumber(kind, objects, *object, number++);
        }
    }
    // With countsByHand, three picks of which one update was refused report 2. The other families,
    // and thermal units with nothing numbered, end with the abort message however many picks were
    // made.
    if (kind.countsByHand && numbered > 0)
        acutPrintf(kind.result, numbered);
    else
        cmnAcadDB::PrintUserAbort();
}

struct Branch {
    const wchar_t* keyword;
    void (*run)();
};

void Choose(const wchar_t* opening, const wchar_t* keywords, const wchar_t* prompt,
            std::initializer_list<Branch> branches) {
    CString chosen;
    if (!ChooseKeyword(opening, keywords, prompt, L"Автоматически", chosen)) return;
    // The keyword must equal the branch's text exactly, so the long forms in the keyword list and
    // in the branches have to be changed together. An answer without a branch runs nothing.
    for (const Branch& branch : branches)
        if (chosen == branch.keyword) branch.run();
}

}  // namespace

// This and the two functions below open the file-local template to other callers, each bound to
// its own kind.
int NumberThermalUnitsAlongEdges(const CTraceGraph& graph, const std::vector<std::size_t>& walk,
                                 std::size_t start, int first) {
    return NumberAlongEdges(kThermalUnits, graph, walk, start, first);
}

int NumberCompensatorsAlongEdges(const CTraceGraph& graph, const std::vector<std::size_t>& walk,
                                 std::size_t start, int first) {
    return NumberAlongEdges(kCompensators, graph, walk, start, first);
}

int NumberFixedSupportsAlongEdges(const CTraceGraph& graph, const std::vector<std::size_t>& walk,
                                  std::size_t start, int first) {
    return NumberAlongEdges(kFixedSupports, graph, walk, start, first);
}

// The only one of the three commands with a contour branch, since the contour numbering is tied to
// kThermalUnits.
void ThermalUnitNumCmd() {
    Choose(L"\nНумерация тепловых узлов: ", L"Автоматически А поКонтуру К Вручную В",
           L"[Автоматически/поКонтуру/Вручную]: <Автоматически> ",
           {{L"Автоматически", [] { NumberFromStartVertex(kThermalUnits); }},
            {L"поКонтуру", &NumberThermalUnitsByContour},
            {L"Вручную", [] { NumberByHand(kThermalUnits); }}});
}

// Both branches ask for the first number before anything is picked, as the kind has
// asksFirstNumber set.
void CompNumCmd() {
    Choose(L"\nНумерация компенсаторов: ", L"Автоматически А Вручную В",
           L"[Автоматически/Вручную]: <Автоматически> ",
           {{L"Автоматически", [] { NumberFromStartVertex(kCompensators); }},
            {L"Вручную", [] { NumberByHand(kCompensators); }}});
}

void FixSupNumCmd() {
    Choose(L"\nНумерация неподвижных опор: ", L"Автоматически А Вручную В",
           L"[Автоматически/Вручную]: <Автоматически> ",
           {{L"Автоматически", [] { NumberFromStartVertex(kFixedSupports); }},
            {L"Вручную", [] { NumberByHand(kFixedSupports); }}});
}

}  // namespace wl::plan
