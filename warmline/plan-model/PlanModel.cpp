/*
 * Keeps the plan model's data and answers look-ups over it by drawing path, profile handle, graph
 * id, section number or plan point. The scale, path, surface marks and trace graph are asked of
 * the attached session at each call, with a neutral result when none is attached. A point query
 * chains these: the graph gives the edge, the edge its section number, and that number the
 * cross-section whose networks are read. Sessions and cross-sections are held as plain pointers
 * the model never deletes, so they must outlive its use of them; the borrowed list tells which
 * sessions those are.
 */
#include "warmline/plan-model/PlanModel.h"

#include <algorithm>

#include "common/text/NumberText.h"
#include "model/network/graph/TraceGraph.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/module/GeConversions.h"
#include "warmline/session/WLDraft.h"
#include "warmline/trace-cuts/SupportHeight.h"
#include "warmline/trace-cuts/TraceCutDevice.h"
#include "warmline/trace-cuts/TraceCutNet.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

namespace {

// Clones the pointed-to value, and a null pointer stays null, so a model without climate data
// copies as one without.
template <class T>
std::unique_ptr<T> CopyOf(const std::unique_ptr<T>& value) {
    return value ? std::make_unique<T>(*value) : nullptr;
}

}  // namespace

// The two unique_ptr members rule out a defaulted copy, so every member is listed by hand: one
// added to the class but not here would be default-initialised in each copy. The session and
// cross-section pointers are copied as pointers, so both models refer to the same objects.
CPlanModel::CPlanModel(const CPlanModel& other)
    : m_draft(other.m_draft),
      m_state(other.m_state),
      m_profileSources(other.m_profileSources),
      m_cityName(CopyOf(other.m_cityName)),
      m_climatData(CopyOf(other.m_climatData)),
      m_intersects(other.m_intersects),
      m_compensators(other.m_compensators),
      m_charPoints(other.m_charPoints),
      m_cameras(other.m_cameras),
      m_abonents(other.m_abonents),
      m_slSupports(other.m_slSupports),
      m_fixedSupports(other.m_fixedSupports),
      m_overfalls(other.m_overfalls),
      m_pumpPlants(other.m_pumpPlants),
      m_sources(other.m_sources),
      m_segments(other.m_segments),
      m_connects(other.m_connects),
      m_valves(other.m_valves),
      m_traceCuts(other.m_traceCuts),
      m_edgeContours(other.m_edgeContours),
      m_vertexMarks(other.m_vertexMarks),
      m_borrowed(other.m_borrowed) {}

CPlanModel& CPlanModel::operator=(const CPlanModel& other) {
    // The full copy is made before the move assignment takes it over, so an exception while
    // copying leaves this model as it was.
    if (this != &other) *this = CPlanModel(other);
    return *this;
}

CPlanModel::~CPlanModel() = default;

// Null detaches the drawing but borrows nothing. Sessions set earlier stay in the borrowed list.
void CPlanModel::SetDraft(CWLDraft* draft) {
    m_draft = draft;
    AddBorrowedDraft(draft);
}

const CTraceGraph* CPlanModel::GetTraceGraph() const {
    return m_draft != nullptr ? m_draft->GetTraceGraph() : nullptr;
}

int CPlanModel::GetScale() const { return m_draft != nullptr ? m_draft->GetScale() : 0; }

CString CPlanModel::GetDrawingPath() const {
    return m_draft != nullptr ? m_draft->GetPath() : CString();
}

bool CPlanModel::GetSurfaceMark(const AcGePoint2d& point, double& mark, int surface) const {
    return m_draft != nullptr && m_draft->GetMark(point, mark, surface != 0);
}

bool CPlanModel::Borrows(const CWLDraft* draft) const {
    return draft != nullptr &&
           std::find(m_borrowed.begin(), m_borrowed.end(), draft) != m_borrowed.end();
}

void CPlanModel::AddBorrowedDraft(const CWLDraft* draft) {
    if (draft != nullptr && !Borrows(draft)) m_borrowed.push_back(draft);
}

void CPlanModel::AddProfileSource(const CString& drawingPath, const CString& handle) {
    // The first handle of a drawing creates its entry. The path is used as given, so lowering its
    // case is up to the caller.
    std::vector<CString>& handles = m_profileSources[drawingPath];
    if (std::find(handles.begin(), handles.end(), handle) == handles.end())
        handles.push_back(handle);
}

void CPlanModel::GetProfileHandles(std::vector<CString>& handles) const {
    handles.clear();
    // A handle recorded under two drawings comes out twice, as handles are unique only within one
    // drawing.
    for (const auto& [path, recorded] : m_profileSources)
        handles.insert(handles.end(), recorded.begin(), recorded.end());
}

bool CPlanModel::GetDrawingProfiles(const CString& drawingPath,
                                    std::vector<CString>& handles) const {
    const auto found = m_profileSources.find(drawingPath);
    // Here a failed look-up leaves the caller's list as it was, not emptied.
    if (found == m_profileSources.end()) return false;
    handles = found->second;
    return true;
}

bool CPlanModel::FindProfileDrawing(const CString& handle, CString& drawingPath) const {
    for (const auto& [path, handles] : m_profileSources) {
        if (std::find(handles.begin(), handles.end(), handle) == handles.end()) continue;
        drawingPath = path;
        return true;
    }
    return false;
}

void CPlanModel::SetClimate(const CString& city, const CClimatData& data) {
    // Replaces both objects, so pointers got earlier from GetCityName or GetClimatData are no
    // longer valid.
    m_cityName = std::make_unique<CString>(city);
    m_climatData = std::make_unique<CClimatData>(data);
}

double CPlanModel::GetVertexMark(std::uint64_t vertex) const {
    const auto found = m_vertexMarks.find(vertex);
    // The fallback of -20000 lies below kMissingMarkLimit, -19999, so the usual test for a missing
    // mark catches it.
    return found != m_vertexMarks.end() ? found->second : kMissingMark;
}

bool CPlanModel::GetEdgeContour(std::uint64_t edge,
                                std::vector<kest::geometry::CPoint3d>& points) const {
    const auto found = m_edgeContours.find(edge);
    if (found == m_edgeContours.end()) return false;
    points = found->second;
    return true;
}

const CTraceCutProject* CPlanModel::FindTraceCut(const CString& sectionNumber) const {
    // Null entries are passed over, and of several cuts with the same number the first is
    // returned.
    const auto found =
        std::find_if(m_traceCuts.begin(), m_traceCuts.end(), [&](const CTraceCutProject* cut) {
            return cut != nullptr && cut->GetProjectNumber() == sectionNumber;
        });
    return found != m_traceCuts.end() ? *found : nullptr;
}

void CPlanModel::UpdateChannelHeight(CHeatMainSegment& segment) const {
    // Reset first, so that each early exit leaves 0 and not a height from an earlier update.
    segment.SetChanelHeight(0.0);
    const int laying = segment.GetLaying();
    if (laying != HeatingMainType::kThroughChannel && laying != HeatingMainType::kNonThroughChannel)
        return;
    for (const CTraceCutProject* cut : m_traceCuts) {
        if (cut == nullptr || cut->GetProjectNumber() != segment.GetSectionNumber()) continue;
        const CTraceCutTable* table = cut->GetMainTable();
        const CTraceCutTableField* height = table ? table->FindField(L"г") : nullptr;
        // A cut without the field does not end the search: a later one with the same number may
        // have it, which FindTraceCut, stopping at the first match, would miss.
        if (height == nullptr) continue;
        // The table's text is in millimetres: "600" gives 0.6.
        segment.SetChanelHeight(cmnCommonFuncs::string2double(height->value) / 1000.0);
        return;
    }
}

bool CPlanModel::GetNetPipesAt(const AcGePoint2d& point,
                               std::map<CString, tracing::PipeInfo>& pipes,
                               double* supportHeight) const {
    // Emptied before the checks, but a failure in the loop below leaves the networks read so far,
    // so the map counts only when the result is true.
    pipes.clear();
    if (m_state != kComplete && m_state != kTraceCuts) return false;
    const CTraceGraph* graph = GetTraceGraph();
    if (graph == nullptr) return false;
    const CEdge* edge = graph->GetEdge(graph->FindEdge(kest::cad::ToKest(point)));
    if (edge == nullptr) return false;
    const CTraceCutProject* cut = FindTraceCut(edge->GetSegment().GetSectionNumber());
    if (cut == nullptr) return false;
    if (supportHeight != nullptr) {
        *supportHeight = 0.0;
        GetProjectSupportHeight(*cut, *supportHeight);
    }
    for (const TraceCutNetProp& net : cut->GetNets()) {
        // Networks failing this test are skipped, while one that passes but has no readable pipe
        // fails the whole query.
        if (!net.IsNotSupport()) continue;
        const TraceCutDevice* pipe = net.FindDevice(L"Труба", L"Труба");
        tracing::PipeInfo info;
        if (pipe == nullptr || !info.SetInfoMap(pipe->parameters)) return false;
        // Networks sharing a marking share one entry, and the last one read stays.
        pipes[net.GetMarking()] = info;
    }
    return true;
}

bool CPlanModel::GetPointAtStation(const AcGePoint2dArray& path, double station,
                                   AcGePoint2d& point) const {
    const int scale = GetScale();
    if (m_state == kEmpty || m_state == kProfile || scale == 0) return false;
    // Metres along the path become drawing units: at scale 500, station 25 lies 25 * 1000 / 500 =
    // 50 units from the start. The scale of 0 refused above would divide by zero here.
    return geometry::polyline2d(path).GetPointAtDist(station * 1000.0 / scale, point);
}

}  // namespace wl
