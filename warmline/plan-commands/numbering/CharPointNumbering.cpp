/*
 * Walks the trace graph from a start vertex and puts a characteristic point on each free vertex,
 * or renumbers the points already there. Both operations hand WalkCharPoints a visitor; the walk
 * sorts each vertex into a kind by its neighbour count, and the visitor draws that kind's next
 * number from the shared counters only when it has something to do. Numbering by hand skips the
 * walk and feeds picked points to RenumberCharPoint with one set of counters. A count below zero
 * means the walk failed, and Report turns the count into the closing message.
 */
#include "warmline/plan-commands/numbering/CharPointNumbering.h"

#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/entities/Texts.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/module/GeConversions.h"
#include "plinth/view/EntityPicking.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-commands/KeywordChoice.h"
#include "warmline/plan-commands/StartVertex.h"
#include "warmline/plan-commands/numbering/CharPointNumOptDlg.h"
#include "warmline/plan-nodes/PlanNodeCollections.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-nodes/thermal/CameraCollection.h"
#include "warmline/plan-traces/PlanCollections.h"
#include "warmline/plan-traces/charpoint/CharPointCollection.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

bool CharPointFlag(const wchar_t* key) { return OptionValue<bool>(L"char-point-opt", key); }

// What a vertex of the walk is: its place, the trace's angle there and its kind.
struct WalkVertex {
    kest::geometry::CPoint2d position;
    double angle;
    // How many vertices adjoin this one; KindByNeighbours derives the kind from this count alone.
    std::size_t neighbours;
};

// Falls back to 0.0 when the graph has no direction at the position, so the point is still made,
// unturned.
double AngleAt(const CTraceGraph& graph, const kest::geometry::CPoint2d& position) {
    kest::geometry::CVector2d direction;
    return graph.GetDirection(position, direction) ? direction.angle() : 0.0;
}

// Dereferences the vertex unchecked, so callers must know that it exists: the walk tests GetVertex
// first, and RenumberCharPoint tests FindVertex against kNone.
WalkVertex VertexAt(const CTraceGraph& graph, std::size_t vertex) {
    const kest::geometry::CPoint2d& position = graph.GetVertex(vertex)->GetPos();
    std::vector<std::size_t> neighbours;
    graph.GetAdjacentVertexes(vertex, neighbours);
    return {position, AngleAt(graph, position), neighbours.size()};
}

CCharPoint* CharPointAt(CCharPointCollection::Places& points,
                        const kest::geometry::CPoint2d& position) {
    return points.AtPoint(kest::cad::ToAcGe(position));
}

// What may already stand at a vertex, read once for the walk: it asks at every vertex.
struct VertexPlaces {
    explicit VertexPlaces(CWLDraft& draft)
        : charPoints(draft.GetCharPointCollection()),
          units(draft.GetCameraCollection()),
          supports(draft.GetFixedSupportCollection()) {}

    // A characteristic point, thermal unit or fixed support stands there.
    bool Occupied(const kest::geometry::CPoint2d& point) {
        if (CharPointAt(charPoints, point) != nullptr) return true;
        // FindOnPath searches along a line, so a single place is asked for as a line whose two
        // ends coincide.
        AcGePoint2dArray degenerate;
        degenerate.append(kest::cad::ToAcGe(point));
        degenerate.append(kest::cad::ToAcGe(point));
        // Only the yes or no of the search counts here; the objects found are dropped.
        std::vector<CCameraCollection::Pointer> onUnits;
        if (units.FindOnPath(degenerate, onUnits)) return true;
        std::vector<CFixedSupportCollection::Pointer> onSupports;
        return supports.FindOnPath(degenerate, onSupports);
    }

    CCharPointCollection::Places charPoints;
    CCameraCollection::Places units;
    CFixedSupportCollection::Places supports;
};

// Visits the vertices of the walk "arr-mode" names; false counts the vertex out. -1 as the
// operations answer it.
template <class Visit>
int WalkCharPoints(std::size_t start, const Visit& visit) {
    // A visitor that returns false leaves the vertex out of the result but does not stop the walk.
    CWLDraft* draft = CurrentDraft();
    const CTraceGraph* graph = draft == nullptr ? nullptr : draft->GetTraceGraph();
    if (graph == nullptr) return -1;
    std::vector<std::size_t> path;
    switch (OptionValue<int>(L"char-point-opt", L"arr-mode")) {
        case 0:
            graph->GetDFSVertexPath(start, path);
            break;
        case 1:
            graph->GetWFSVertexPath(start, path);
            break;
        // Nothing fills the path here, so the empty-path test below turns a wrong mode into -1
        // before the dialog can open.
        default:
            acutPrintf(L"\nОшибка в настройках команды!");
            break;
    }
    if (path.empty()) return -1;
    // One set of counters serves the whole walk, so numbers run on across it and start afresh with
    // the next one. Without the dialog they keep their default values.
    CharPointCounters counters;
    if (CharPointFlag(L"show-num-dlg") && !ShowCharPointNumOptDlg(counters)) return -1;
    int done = 0;
    for (const std::size_t vertex : path) {
        if (graph->GetVertex(vertex) == nullptr) return -1;
        const WalkVertex at = VertexAt(*graph, vertex);
        const CharPointKind kind = KindByNeighbours(at.neighbours);
        // Skipped before the visitor runs, so an end point left out takes no number. With the
        // option on, a path of four vertices whose first and last are end points calls the visitor
        // twice, and the result is at most 2.
        if (kind == kEndPoint && CharPointFlag(L"miss-end-point")) continue;
        if (visit(at, kind, counters)) ++done;
    }
    return done;
}

// The result or the failure of a walk.
void Report(int done, const wchar_t* result, const wchar_t* failure) {
    // The result text is itself the format and must hold exactly one %d; the failure text goes
    // through %s and is printed as it stands.
    if (done < 0)
        acutPrintf(L"%s", failure);
    else
        acutPrintf(result, done);
}

}  // namespace

// Everything but the place, angle and number follows from the kind. False without a draft or when
// the collection refuses the point.
bool PlaceCharPointOfKind(CharPointKind kind, const kest::geometry::CPoint2d& position,
                          double angle, int number) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return false;
    CharPointInfo info;
    info.SetPos(position);
    info.SetName(FormatNumberedName(KindPrefix(kind), number));
    info.SetOrdinateText(KindOrdinate(kind));
    info.SetBlockName(KindBlock(kind));
    info.SetAngle(angle);
    info.SetInsType(kind);
    return draft->GetCharPointCollection().CreateCharPoint(info);
}

bool NumberCharPointAs(CharPointKind kind, CCharPoint& point,
                       const kest::geometry::CPoint2d& position, double angle, int number) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return false;
    // Starts from a copy of the point's own data, so whatever is not set below, the block name
    // included, survives the update.
    CharPointInfo info = point.GetInfo();
    info.SetPos(position);
    info.SetName(FormatNumberedName(KindPrefix(kind), number));
    // With the option off the point keeps the ordinate text it already has.
    if (CharPointFlag(L"auto-ord-update")) info.SetOrdinateText(KindOrdinate(kind));
    info.SetAngle(angle);
    info.SetInsType(kind);
    return draft->GetCharPointCollection().UpdateInfo(point, info);
}

int ArrangeCharPoints(std::size_t start) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return -1;
    VertexPlaces places(*draft);
    return WalkCharPoints(
        start, [&](const WalkVertex& at, CharPointKind kind, CharPointCounters& counters) {
            // Returns before Take, so an occupied vertex leaves no gap. With three vertices of one
            // kind, the middle one occupied and the next number 1, the outer two get 1 and 2.
            if (places.Occupied(at.position)) return false;
            // Only the points made are counted; the collection has said why one was not.
            return PlaceCharPointOfKind(kind, at.position, at.angle, counters.Take(kind));
        });
}

int NumberCharPoints(std::size_t start) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return -1;
    CCharPointCollection::Places points(draft->GetCharPointCollection());
    return WalkCharPoints(
        start, [&](const WalkVertex& at, CharPointKind kind, CharPointCounters& counters) {
            CCharPoint* point = CharPointAt(points, at.position);
            // A vertex without a point is passed over before Take and uses up no number.
            if (point == nullptr) return false;
            // Only the points numbered are counted; the number of one refused is used up.
            return NumberCharPointAs(kind, *point, at.position, at.angle, counters.Take(kind));
        });
}

void RenumberCharPoint(CCharPoint& point, CharPointCounters& counters) {
    CWLDraft* draft = CurrentDraft();
    const CTraceGraph* graph = draft == nullptr ? nullptr : draft->GetTraceGraph();
    const kest::geometry::CPoint2d position = point.GetInfo().GetPos();
    // These defaults stay when there is no graph or no vertex under the point; the kind is then
    // the one KindByNeighbours gives for 0 neighbours.
    std::size_t neighbours = 0;
    double angle = 0.0;
    if (graph != nullptr) {
        if (const std::size_t vertex = graph->FindVertex(position); vertex != CTraceGraph::kNone)
            neighbours = VertexAt(*graph, vertex).neighbours;
        // Asked by position and outside the vertex test, so a point lying between vertices can
        // still be turned along the trace.
        angle = AngleAt(*graph, position);
    }
    const CharPointKind kind = KindByNeighbours(neighbours);
    NumberCharPointAs(kind, point, position, angle, counters.Take(kind));
}

void NumberCharPointsByHand() {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    CharPointCounters counters;
    // The dialog opens here whatever "show-num-dlg" says; its Cancel ends the command before any
    // pick.
    if (!ShowCharPointNumOptDlg(counters)) return;
    CCharPointCollection& points = draft->GetCharPointCollection();
    for (;;) {
        AcDbObjectId id;
        // Any status but eOk ends the picking. Points numbered so far keep their numbers, as each
        // is updated at once.
        if (cmnAcadDB::selectEntity(L"\nУкажите ХТ:", id) != Acad::eOk) return;
        // Find makes the picked object the current one, which GetCurrent then hands out, so the
        // two calls belong together. A wrong pick takes no number and the loop asks again.
        if (!points.Find(id) || points.GetCurrent() == nullptr) {
            acutPrintf(L"\nУказанный объект не является ХТ!");
            continue;
        }
        // "miss-end-point" is not consulted on this way: an end point the user picks is numbered
        // like the others.
        RenumberCharPoint(*points.GetCurrent(), counters);
    }
}

void ArrangeCharPointsCommand() {
    acutPrintf(L"\nАвтоматическая расстановка ХТ по углам и узлам трассы.");
    std::size_t start = 0;
    if (!PickStartVertex(start, L"char-point-opt", L"OsMode")) return;
    Report(ArrangeCharPoints(start), L"\nРасставлено %d характерных точек.",
           L"\nПри расстановке ХТ возникли ошибки!");
}

void NumberCharPointsCommand() {
    CString chosen;
    if (!ChooseKeyword(L"\nНумерация ХТ: ", L"Автоматически А Вручную В",
                       L"[Автоматически/Вручную]: <Автоматически> ", L"Автоматически", chosen))
        return;
    if (chosen == L"Вручную") {
        NumberCharPointsByHand();
        return;
    }
    // Only the two keywords lead anywhere; another answer ends the command silently.
    if (chosen != L"Автоматически") return;
    std::size_t start = 0;
    if (!PickStartVertex(start, L"char-point-opt", L"OsMode")) return;
    Report(NumberCharPoints(start), L"\nПронумеровано %d характерных точек.",
           L"\nПри нумерации ХТ возникли ошибки!");
}

}  // namespace wl::plan
