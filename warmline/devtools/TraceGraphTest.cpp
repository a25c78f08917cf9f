#include "warmline/devtools/TraceGraphTest.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/entities/Polyline.h"
#include "platform/ed/CommandLine.h"
#include "platform/ge/Point2d.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/interact/ValuePrompts.h"
#include "warmline/module/App.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

using kest::geometry::CPoint2d;
using Walk = bool (CTraceGraph::*)(std::size_t, std::vector<std::size_t>&) const;

constexpr const wchar_t* kPointPrompt = L"\nУкажите точку: ";

bool PickPoint(const wchar_t* prompt, CPoint2d& picked) {
    AcGePoint2d point;
    if (cmnAcadDB::InputPoint(point, prompt, nullptr) != RTNORM) return false;
    picked.set(point.x, point.y);
    return true;
}

// The path's vertices as a polyline of the given width; colour 0 keeps the drawing's own.
void DrawPath(const CTraceGraph& graph, const std::vector<std::size_t>& path, double width,
              Adesk::UInt16 color) {
    auto polyline = std::make_unique<AcDbPolyline>(static_cast<unsigned>(path.size()));
    polyline->setDatabaseDefaults();
    if (color != 0) polyline->setColorIndex(color);
    for (const std::size_t id : path)
        if (const CVertex* vertex = graph.GetVertex(id))
            polyline->addVertexAt(polyline->numVerts(),
                                  AcGePoint2d(vertex->GetPos().x, vertex->GetPos().y), 0.0, width,
                                  width);
    AcDbObjectId added;
    if (cmnAcadDB::addToModelSpace(polyline.get(), added) == Acad::eOk) polyline.release();
}

void RunWalk(const CTraceGraph& graph, Walk walk, const wchar_t* separator,
             const wchar_t* failure) {
    int start = 0;
    if (!cmnAcadDB::InputInteger(L"\nВведите номер начальной вершины", start, 0, false)) return;
    std::vector<std::size_t> order;
    if (!(graph.*walk)(static_cast<std::size_t>(start), order)) {
        acutPrintf(L"%s", failure);
        return;
    }
    acutPrintf(L"\n");
    for (const std::size_t id : order) acutPrintf(L"%d%s", static_cast<int>(id), separator);
}

struct GraphTest {
    const wchar_t* keyword;
    void (*run)(const CTraceGraph&);
};

constexpr GraphTest kTests[] = {
    {L"наРисовать", &TestDrawGraph},         {L"найтиКисточнику", &TestPathToSource},
    {L"вершиныШирину", &TestWfsVertexWalk},  {L"ребрашИрину", &TestWfsEdgeWalk},
    {L"вершиныГлубину", &TestDfsVertexWalk}, {L"ребрагЛубину", &TestDfsEdgeWalk},
    {L"путьВершины", &TestShortestPath},
};

}  // namespace

void TestTraceGraph() {
    CWLDraft* draft = GetApp()->GetCurrentDraft();
    const CTraceGraph* graph = draft != nullptr ? draft->GetTraceGraph() : nullptr;
    if (graph == nullptr) {
        acutPrintf(L"\nНе удалось получить граф");
        return;
    }
    acutPrintf(L"\nТестирование графа трассы ");
    CString keyword;
    if (!cmnAcadDB::GetKword(L"наРисовать Р найтиКисточнику К вершиныШирину Ш ребрашИрину И "
                             L"вершиныГлубину Г ребрагЛубину Л путьВершины В",
                             L"[наРисовать/найтиКисточнику/вершиныШирину/ребрашИрину/"
                             L"вершиныГлубину/ребрагЛубину/путьВершины]: <наРисовать> ",
                             keyword)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    for (const GraphTest& test : kTests)
        if (keyword == test.keyword) test.run(*graph);
}

void TestDrawGraph(const CTraceGraph& graph) {
    CPoint2d vertex;
    if (!PickPoint(L"\nУкажите вершину трассы:", vertex)) return;
    CPoint2d placement;
    if (!PickPoint(kPointPrompt, placement)) {
        acutPrintf(L"\nПри рисовании графа трасс произошла ошибка!");
        return;
    }
    DrawTraceGraph(graph, vertex, placement);
}

void TestPathToSource(const CTraceGraph& graph) {
    CPoint2d point;
    if (!PickPoint(kPointPrompt, point)) return;
    std::vector<std::size_t> path;
    if (!graph.GetShortestVertexPathToSource(point, path)) {
        acutPrintf(L"Не удалось найти путь!");
        return;
    }
    DrawPath(graph, path, 0.2, 0);
}

void TestWfsVertexWalk(const CTraceGraph& graph) {
    RunWalk(graph, &CTraceGraph::GetWFSVertexPath, L" - ",
            L"\nОшибка при обходе графа в ширину по вершинам!");
}

void TestWfsEdgeWalk(const CTraceGraph& graph) {
    RunWalk(graph, &CTraceGraph::GetWFSEdgePath, L"__",
            L"\nОшибка при обходе графа в ширину по ребрам!");
}

void TestDfsVertexWalk(const CTraceGraph& graph) {
    RunWalk(graph, &CTraceGraph::GetDFSVertexPath, L" - ",
            L"\nОшибка при обходе графа в глубину по вершинам!");
}

void TestDfsEdgeWalk(const CTraceGraph& graph) {
    RunWalk(graph, &CTraceGraph::GetDFSEdgePath, L"__",
            L"\nОшибка при обходе графа в грубину по ребрам!");
}

void TestShortestPath(const CTraceGraph& graph) {
    CPoint2d first;
    if (!PickPoint(kPointPrompt, first)) return;
    CPoint2d second;
    if (!PickPoint(kPointPrompt, second)) return;
    std::vector<std::size_t> path;
    if (!graph.GetShortestPath(first, second, path)) {
        acutPrintf(L"\nНе удалось найти путь или указанные точки не вершины трассы!");
        return;
    }
    DrawPath(graph, path, 0.25, 1);
}

}  // namespace wl
