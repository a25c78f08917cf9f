// The tests of WL_TEST_CMDS that work on the drawing: reactors between picks, the plan and
// tracing models, the trace graph's vertex numbers and the section mark.

#include <map>
#include <memory>
#include <vector>

#include "common/text/NumberText.h"
#include "model/network/graph/TraceGraph.h"
#include "notes/KestSection/KestSection.h"
#include "platform/db/entities/MText.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/interact/ValuePrompts.h"
#include "warmline/devtools/TestCommands.h"
#include "warmline/model-views/TracingModelDrawing.h"
#include "warmline/module/App.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/session/WLDraft.h"
#include "warmline/tracing/TracingModel.h"

namespace wl {

namespace {

bool PickOnTrace(const wchar_t* prompt, AcGePoint2d& point) {
    if (cmnAcadDB::InputPoint(point, prompt, nullptr) == RTNORM) return true;
    cmnAcadDB::PrintUserAbort();
    return false;
}

bool BuildTracing(CPlanModel& model, CTracingModel& tracing) {
    if (!GetApp()->BuildFullPlanModel(model)) {
        acutPrintf(L"\nНе удалось собрать полную модель!");
        return false;
    }
    if (!GetApp()->TraceProjectModel(tracing)) {
        acutPrintf(L"\nНе удалось собрать модель сетей!");
        return false;
    }
    return true;
}

void TestNetworkGraphs(CPlanModel& model) {
    CTracingModel tracing;
    if (BuildTracing(model, tracing)) DrawTracingModel(tracing);
}

void TestTracing(CPlanModel& model) {
    CTracingModel tracing;
    if (BuildTracing(model, tracing) && !tracing.RunTracing())
        acutPrintf(L"\nНе удалось выполнить трассировку!");
}

void TestTraceNetworks(CPlanModel& model) {
    if (!GetApp()->CollectPlanModel(model)) {
        acutPrintf(L"\nНе удалось собрать модель сечений!");
        return;
    }
    AcGePoint2d point;
    if (!PickOnTrace(L"\nУкажите точку на трассе:", point)) return;
    std::map<CString, tracing::PipeInfo> pipes;
    if (!model.GetNetPipesAt(point, pipes)) acutPrintf(L"\nНе удалось получить сети с трассы!");
}

void TestUserMarks(CPlanModel& model) {
    if (!GetApp()->BuildPlanModel(model)) {
        acutPrintf(L"\nНе удалось собрать модель плана и профилей!");
        return;
    }
    AcGePoint2d first;
    AcGePoint2d second;
    if (!PickOnTrace(L"\nУкажите точку на трассе:", first) ||
        !PickOnTrace(L"\nУкажите вторую точку на трассе:", second))
        return;
    const CTraceGraph* graph = model.GetTraceGraph();
    const std::size_t edge =
        graph != nullptr ? graph->FindEdge(kest::geometry::CPoint2d(first.x, first.y)) : 0;
    double startMark = 0.0;
    double endMark = 0.0;
    if (graph == nullptr || !model.GetEdgeMarks(edge, first, second, startMark, endMark))
        acutPrintf(L"\nОшибка при поиске отметок по двум точкмам!");
    acutPrintf(L"\nStartMark: %.6f", startMark);
    acutPrintf(L"\nEndMark: %.6f", endMark);
}

struct GraphTest {
    const wchar_t* answer;
    void (*run)(CPlanModel&);
};

constexpr GraphTest kGraphTests[] = {
    {L"тестГрафасетей", &TestNetworkGraphs},
    {L"тестТрасировки", &TestTracing},
    {L"тестСетейтрассы", &TestTraceNetworks},
    {L"тестПользовательский", &TestUserMarks},
};

// The vertex's number at its place, as a developer reads it off the drawing.
std::unique_ptr<AcDbMText> VertexText(std::size_t number, const CVertex& vertex) {
    auto text = std::make_unique<AcDbMText>();
    text->setDatabaseDefaults();
    text->setTextHeight(2.0);
    text->setColorIndex(6);
    text->setAttachment(AcDbMText::kMiddleCenter);
    text->setRotation(0.0);
    if (text->setLocation(AcGePoint3d(vertex.GetPos().x, vertex.GetPos().y, 0.0)) != Acad::eOk)
        acutPrintf(L"\nНе удалось задать точку тексту!!");
    const CString contents =
        cmnCommonFuncs::double2string(static_cast<double>(number), 0, 0.0, false, false);
    text->setContents(contents);
    return text;
}

}  // namespace

void TestPointInput() {
    AcGePoint2d point;
    while (cmnAcadDB::InputPoint(point, L"\nУкажите первою точку:", nullptr) == RTNORM &&
           cmnAcadDB::InputPoint(point, L"\nУкажите вторую точку:", nullptr) == RTNORM) {
    }
    acutPrintf(L"\nКоманда перервана пользователем.");
}

void TestGraphs() {
    CString answer;
    const bool answered = cmnAcadDB::GetKword(
        L"тестГрафасетей Г тестТрасировки Т тестСетейтрассы С тестПользовательский П",
        L"[тестГрафасетей/тестТрасировки/тестСетейтрассы/тестПользовательский]", answer);
    CPlanModel model;
    if (!answered) return;
    for (const GraphTest& test : kGraphTests)
        if (answer == test.answer) test.run(model);
}

void TestPrintVertices() {
    CWLDraft* draft = GetApp()->GetCurrentDraft();
    const CTraceGraph* graph = draft != nullptr ? draft->GetTraceGraph() : nullptr;
    if (graph == nullptr) return;
    AcArray<AcDbObjectId> added;
    for (const auto& [number, vertex] : graph->GetVertexMap()) {
        std::unique_ptr<AcDbMText> text = VertexText(number, vertex);
        AcDbObjectId id;
        if (cmnAcadDB::addToModelSpace(text.get(), id) != Acad::eOk) break;
        text.release();
        added.append(id);
    }
    cmnAcadDB::getAnyPoint();
    if (!cmnAcadDB::EraseEntitys(added)) acutPrintf(L"\nНе удалось удалить надписи по вершинах!");
}

void TestSection() {
    CWLDraft* draft = GetApp()->GetCurrentDraft();
    if (draft == nullptr) return;
    auto section =
        std::make_unique<KestSection>(L"scale", AcGePoint2d(0.0, 0.0), 0.0, 2.5, 18.0, 2.5, 0.15,
                                      5.0, 10.0, 0.25, 1.5, 2.5, AcDbObjectId::kNull);
    draft->ScaleEntity(section.get(), AcGePoint2d(0.0, 0.0));
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(section.get(), id) == Acad::eOk) section.release();
}

}  // namespace wl
