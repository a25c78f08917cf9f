/*
 * Turns imported utility lines into intersections on the draft's traces. ImportTopoIntersections
 * gathers the objects, drops those that are unclassified or not usable lines, and crosses the rest
 * with the traces in plan. For each crossing it clears the spot and calls CreateTopoIntersection,
 * which takes name and diameter from the object's attributes, the clearance from the rules and the
 * angle from the trace graph. The trace graph must therefore already cover the traces when the
 * import runs.
 */
#include "warmline/plan-commands/topo/TopoIntersections.h"

#include <cwchar>
#include <memory>

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/options/holders/IntersectOptXML.h"
#include "warmline/plan-commands/topo/TopoClassifier.h"
#include "warmline/plan-commands/topo/TopoImport.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr wchar_t kNameAttribute[] = L"Описание объекта";
constexpr wchar_t kDiameterAttribute[] = L"Диаметр";
// Without a "Диаметр" attribute, in millimetres.
constexpr double kDefaultDiameter = 200.0;
// Without a clearance rule for the class, in metres.
constexpr double kDefaultClearance = 0.5;
// Lower bound on a line's length: two equal points such as 5,0 and 5,0 give length 0, and the
// object is skipped.
constexpr double kShortestLine = 1e-6;

bool IsCable(const CString& topoClass) {
    return topoClass == L"Кабели силовые" || topoClass == L"Кабели связи";
}

// The pointer leads into the caller's map, so it holds only as long as that map is alive and the
// entry is not erased. Null means the attribute is absent, which is different from an empty text.
const CString* Attribute(const TopoAttributes& attributes, const wchar_t* key) {
    const auto found = attributes.find(key);
    return found != attributes.end() ? &found->second : nullptr;
}

// The leading number of the text; 0 when it starts with none.
double Diameter(const TopoAttributes& attributes, const CString& topoClass) {
    // The class is tested before the attribute, so a cable with "Диаметр" 100 still gets 0. For
    // other classes "300" gives 300, "abc" gives 0, and no attribute at all gives 200.
    if (IsCable(topoClass)) return 0.0;
    const CString* text = Attribute(attributes, kDiameterAttribute);
    return text != nullptr ? std::wcstod(text->GetString(), nullptr) : kDefaultDiameter;
}

double Clearance(bool traceInChannel, const CString& topoClass) {
    // Starts at the fallback, which stands when no rule set is available. FindRule looks up by
    // laying as well as class, so one class can have different clearances in and out of a channel.
    double distance = kDefaultClearance;
    if (const CIntersectOptXML* rules = IntersectRules())
        rules->FindRule(traceInChannel, topoClass, distance);
    return distance;
}

bool InChannel(const CHeatMainSegment& segment) {
    const auto laying = segment.GetLaying();
    return laying == HeatingMainType::kThroughChannel ||
           laying == HeatingMainType::kNonThroughChannel;
}

// The object's points as a plan line; false for a line of no length.
bool PlanLine(const TopoObject& object, geometry::polyline2d& line) {
    // Heights are dropped here, so a line passing above or below a trace still counts as crossing
    // it.
    AcGePoint2dArray points;
    for (const AcGePoint3d& point : object.points) points.append(AcGePoint2d(point.x, point.y));
    line.setPoints(points);
    return line.GetLength() >= kShortestLine;
}

}  // namespace

bool CreateTopoIntersection(const AcGePoint2d& position, const CString& topoClass,
                            const TopoAttributes& attributes, bool traceInChannel) {
    IntersectInfo info;
    info.SetIntersectType(topoClass);
    info.SetTraceIsInCanal(traceInChannel);
    const CString* name = Attribute(attributes, kNameAttribute);
    // An object without a description is named after its class.
    info.SetName(name != nullptr ? name->GetString() : topoClass.GetString());
    info.SetDiameter(Diameter(attributes, topoClass));
    info.SetMinDistanceInLight(Clearance(traceInChannel, topoClass));
    info.SetDepth(0.0);
    info.SetDepthHeightMark(ProfInfoType::kDepth);
    info.SetProfileType(ProfInfoType::kDesignSurface);
    info.SetDiameterCase(0.0);
    info.SetPos(kest::geometry::CPoint2d(position.x, position.y));
    CWLDraft* draft = CurrentDraft();
    const CTraceGraph* graph = draft != nullptr ? draft->GetTraceGraph() : nullptr;
    kest::geometry::CVector2d direction;
    // A null draft leaves the graph null, so this one test also covers the use of the draft below.
    // A point for which the graph has no direction is refused before anything is created.
    if (graph == nullptr || !graph->GetDirection(info.GetPos(), direction)) return false;
    info.SetAngle(direction.angle());
    return draft->GetIntersectCollection().CreateObject(std::make_shared<CPlnIntersect>(info));
}

void ImportTopoIntersections() {
    TopoClassifier classifier;
    FillIntersectClassifier(classifier);
    TopoImportResult imported;
    if (!ImportTopoObjects(imported)) {
        acutPrintf(L"\n%s", imported.GetError().GetString());
        return;
    }
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    CIntersectCollection& intersects = draft->GetIntersectCollection();
    const CTraceCollection& traces = draft->GetTraceCollection();
    int placed = 0;
    for (const TopoObject& object : imported.GetObjects()) {
        CString topoClass;
        if (!FindTopoClass(classifier, object.code, topoClass)) continue;
        geometry::polyline2d line;
        // The empty check comes before PlanLine, so a polyline is built only from an object that
        // has points.
        if (object.metricType != emtLine || object.points.empty() || !PlanLine(object, line))
            continue;
        for (const auto& trace : traces.GetObjects()) {
            AcGePoint2dArray ends;
            trace->GetPoints(ends);
            AcGePoint2dArray crossings;
            if (!line.intersectWith(geometry::polyline2d(ends), crossings)) continue;
            // Laying belongs to the trace, not to the utility line, so one line crossing two
            // traces can get two different clearances.
            const bool inChannel = InChannel(trace->GetSegment());
            for (const AcGePoint2d& crossing : crossings) {
                // Erasing must come before creating, or the new intersection would be removed as
                // well. It also lets a repeated import replace what stands at the point.
                intersects.EraseAtPoint(crossing);
                if (CreateTopoIntersection(crossing, topoClass, object.attributes, inChannel))
                    ++placed;
                else
                    acutPrintf(L"Не удалось создать пересечение!");
            }
        }
    }
    acutPrintf(L"\nРасставлено %d пересечений.", placed);
}

}  // namespace wl::plan
