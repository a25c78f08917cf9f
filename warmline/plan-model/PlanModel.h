#pragma once
// The picture of the project's heat network that exports, reports, profiles and checks work
// from: copies of the plan records, the pipe marks and contours the profiles give the trace
// graph, and the cross-sections. A builder fills it stage by stage; the model never reads the
// drawings again.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bom/tracing/devices/PipeInfo.h"
#include "geometry/core/Point3d.h"
#include "model/network/HeatMainSegment.h"
#include "model/network/records/AbonentInfo.h"
#include "model/network/records/CameraInfo.h"
#include "model/network/records/CharPointInfo.h"
#include "model/network/records/CompensatorInfo.h"
#include "model/network/records/ConnectInfo.h"
#include "model/network/records/FixedSupportInfo.h"
#include "model/network/records/IntersectInfo.h"
#include "model/network/records/OverfallInfo.h"
#include "model/network/records/ProfValveInfo.h"
#include "model/network/records/PumpPlantInfo.h"
#include "model/network/records/SLSupportInfo.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/climate/ClimatData.h"

namespace wl {

class CTraceGraph;
class CTraceCutProject;
class CWLDraft;

// A missing elevation; values not above kMissingMarkLimit count as missing.
inline constexpr double kMissingMark = -20000.0;
inline constexpr double kMissingMarkLimit = -19999.0;
// The station of a plan record the model carried a profile's values to: such a record is
// shown on a profile.
inline constexpr double kCarriedFromProfile = -1.0;

class CPlanModel {
public:
    // 0 empty, 1 objects, 2 marks and contours, 3 complete, 4 along a profile path, 5 objects
    // with trace cuts.
    enum State : std::int32_t {
        kEmpty = 0,
        kObjects = 1,
        kGraph = 2,
        kComplete = 3,
        kProfile = 4,
        kTraceCuts = 5
    };
    // Drawing path (lower case) to the handles of the profiles it gave.
    using ProfileSources = std::map<CString, std::vector<CString>>;
    using EdgeContours = std::map<std::uint64_t, std::vector<kest::geometry::CPoint3d>>;
    using VertexMarks = std::map<std::uint64_t, double>;

    CPlanModel() = default;
    // A copy owns its own place name and climate.
    CPlanModel(const CPlanModel& other);
    CPlanModel& operator=(const CPlanModel& other);
    CPlanModel(CPlanModel&&) noexcept = default;
    CPlanModel& operator=(CPlanModel&&) noexcept = default;
    ~CPlanModel();

    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    CWLDraft* GetDraft() const { return m_draft; }
    void SetDraft(CWLDraft* draft);
    // Null without drawing or graph.
    const CTraceGraph* GetTraceGraph() const;
    // 0 without drawing.
    int GetScale() const;
    // Empty without drawing.
    CString GetDrawingPath() const;
    // False without drawing.
    bool GetSurfaceMark(const AcGePoint2d& point, double& mark, int surface) const;

    // Whether the model refers to that session's graph or to its trace cuts.
    bool Borrows(const CWLDraft* draft) const;
    // The sessions whose trace cuts it holds, beside the plan drawing's.
    void AddBorrowedDraft(const CWLDraft* draft);

    void AddProfileSource(const CString& drawingPath, const CString& handle);
    const ProfileSources& GetProfileSources() const { return m_profileSources; }
    // Every handle, drawing by drawing in path order.
    void GetProfileHandles(std::vector<CString>& handles) const;
    bool GetDrawingProfiles(const CString& drawingPath, std::vector<CString>& handles) const;
    // The first drawing in path order that gave the profile.
    bool FindProfileDrawing(const CString& handle, CString& drawingPath) const;

    const CString* GetCityName() const { return m_cityName.get(); }
    const CClimatData* GetClimatData() const { return m_climatData.get(); }
    void SetClimate(const CString& city, const CClimatData& data);

    double GetVertexMark(std::uint64_t vertex) const;
    VertexMarks& GetVertexMarks() { return m_vertexMarks; }
    const VertexMarks& GetVertexMarks() const { return m_vertexMarks; }
    EdgeContours& GetEdgeContours() { return m_edgeContours; }
    const EdgeContours& GetEdgeContours() const { return m_edgeContours; }
    bool GetEdgeContour(std::uint64_t edge, std::vector<kest::geometry::CPoint3d>& points) const;

    // Exact comparison of the section number with the project numbers.
    const CTraceCutProject* FindTraceCut(const CString& sectionNumber) const;
    // A channel's height, in metres, from the "г" of its section's cut main table; 0 for any
    // other laying or without that value.
    void UpdateChannelHeight(CHeatMainSegment& segment) const;
    // The pipe of each network of the cut of the point's section and, when asked, the cut's
    // support height; states 3 and 5 only.
    bool GetNetPipesAt(const AcGePoint2d& point, std::map<CString, tracing::PipeInfo>& pipes,
                       double* supportHeight = nullptr) const;
    // The plan point at a station along the path.
    bool GetPointAtStation(const AcGePoint2dArray& path, double station, AcGePoint2d& point) const;

    // The pipe elevation at a vertex, else on the edge through the point; states 2 and 3.
    bool GetMarkAt(const AcGePoint2d& point, double& mark) const;
    // The elevations at two points of the edge; at one point, those before and after a step.
    bool GetEdgeMarks(std::size_t edge, const AcGePoint2d& first, const AcGePoint2d& second,
                      double& firstMark, double& secondMark) const;
    // The pipe's 3D points along the vertices: each vertex with its mark, the edges' contours
    // between them.
    bool GetPathPoints(const std::vector<std::size_t>& vertices,
                       std::vector<kest::geometry::CPoint3d>& points) const;
    bool GetEdgeMarkAt(const AcGePoint2d& point, std::size_t edge, double& mark) const;
    // An edge's pipe path, built once to answer the marks at many points: its points and the
    // plan lengths of its segments.
    struct EdgePath {
        std::span<const kest::geometry::CPoint3d> points;
        std::span<const double> chords;
    };
    // The paths asked so far, all in one buffer, by edge; kept only while the model does not
    // change.
    class EdgePaths {
    public:
        // How many edges of the graph have been asked.
        std::size_t size() const { return m_asked; }

    private:
        friend class CPlanModel;
        // Where an edge's points lie in the buffer; an empty range for an edge without a path.
        struct Range {
            std::size_t begin = kUnasked;
            std::size_t end = kUnasked;
        };
        static constexpr std::size_t kUnasked = static_cast<std::size_t>(-1);

        std::vector<Range> m_ranges;
        std::vector<kest::geometry::CPoint3d> m_points;
        std::vector<double> m_chords;
        std::size_t m_asked = 0;
    };
    // The edge's path in `paths`, built at its first asking; valid until `paths` is asked for
    // an edge it has not built yet.
    std::optional<EdgePath> FindEdgePath(std::size_t edge, EdgePaths& paths) const;
    // GetMarkAt for a point of the edge whose path is given, for many points of one edge;
    // `vertex` is the trace graph's FindVertex of the point, found with those of the others.
    bool GetMarkAt(const AcGePoint2d& point, std::size_t vertex,
                   const std::optional<EdgePath>& path, double& mark) const;
    // The two elevations of a vertical step at the point, in the segment's direction.
    bool GetDropMarks(const AcGePoint2d& point, double& first, double& second,
                      const std::size_t* edge = nullptr) const;
    // Appends the model's pump stations lying on the segment.
    void GetPumpPlantsOnSegment(const AcGePoint2d& start, const AcGePoint2d& end,
                                std::vector<const PumpPlantInfo*>& plants) const;

    // Appends a connection for every edge at the vertex that is neither on the path nor
    // taken yet, and takes it; a vertex off the path line gives none.
    bool GetBranchConnections(const std::vector<std::size_t>& pathEdges,
                              const geometry::polyline2d& path, std::size_t vertex,
                              std::vector<ConnectInfo>& connects,
                              std::vector<std::size_t>& taken) const;
    // The pipe elevation of the edge at one of its ends: the model's marks, else the first
    // profile whose trace covers the point.
    bool GetEdgeEndMark(std::size_t edge, const AcGePoint2d& point, double& mark) const;

    // Where a profile begins: the first edge in id order that starts it, and the point.
    struct ProfileStart {
        std::size_t edge;
        kest::geometry::CPoint2d point;
    };
    using ProfileStarts = std::map<std::wstring, ProfileStart>;
    // The start of every profile on the graph, in one pass over its edges.
    ProfileStarts GetProfileStarts() const;
    // The profile's vertices through the trace graph from its start.
    bool GetProfilePath(const CString& handle, std::vector<std::size_t>& vertices) const;
    // The same from a start of GetProfileStarts, the handle's if it has one.
    bool GetProfilePath(const ProfileStarts& starts, const CString& handle,
                        std::vector<std::size_t>& vertices) const;
    // Appends the positions of the profile path's vertices.
    bool GetProfilePoints(const CString& handle, AcGePoint2dArray& points) const;
    // Appends the positions of the vertices.
    bool GetVertexPoints(const std::vector<std::size_t>& vertices, AcGePoint2dArray& points) const;
    // The plan objects on the contour written from the model's records, kind by kind, in the
    // model's drawing; the drawing current before is current again afterwards. The first kind
    // that fails says so on the command line and ends the update.
    bool UpdatePlanObjects(const AcGePoint2dArray& contour) const;

    std::vector<IntersectInfo>& GetIntersects() { return m_intersects; }
    std::vector<CompensatorInfo>& GetCompensators() { return m_compensators; }
    std::vector<CharPointInfo>& GetCharPoints() { return m_charPoints; }
    std::vector<CameraInfo>& GetCameras() { return m_cameras; }
    std::vector<AbonentInfo>& GetAbonents() { return m_abonents; }
    std::vector<SLSupportInfo>& GetSLSupports() { return m_slSupports; }
    std::vector<FixedSupportInfo>& GetFixedSupports() { return m_fixedSupports; }
    std::vector<OverfallInfo>& GetOverfalls() { return m_overfalls; }
    std::vector<PumpPlantInfo>& GetPumpPlants() { return m_pumpPlants; }
    std::vector<AbonentInfo>& GetSources() { return m_sources; }
    std::vector<CHeatMainSegment>& GetSegments() { return m_segments; }
    std::vector<ConnectInfo>& GetConnects() { return m_connects; }
    std::vector<ProfValveInfo>& GetValves() { return m_valves; }
    std::vector<CTraceCutProject*>& GetTraceCuts() { return m_traceCuts; }
    const std::vector<IntersectInfo>& GetIntersects() const { return m_intersects; }
    const std::vector<CompensatorInfo>& GetCompensators() const { return m_compensators; }
    const std::vector<CharPointInfo>& GetCharPoints() const { return m_charPoints; }
    const std::vector<CameraInfo>& GetCameras() const { return m_cameras; }
    const std::vector<AbonentInfo>& GetAbonents() const { return m_abonents; }
    const std::vector<SLSupportInfo>& GetSLSupports() const { return m_slSupports; }
    const std::vector<FixedSupportInfo>& GetFixedSupports() const { return m_fixedSupports; }
    const std::vector<OverfallInfo>& GetOverfalls() const { return m_overfalls; }
    const std::vector<PumpPlantInfo>& GetPumpPlants() const { return m_pumpPlants; }
    const std::vector<AbonentInfo>& GetSources() const { return m_sources; }
    const std::vector<CHeatMainSegment>& GetSegments() const { return m_segments; }
    const std::vector<ConnectInfo>& GetConnects() const { return m_connects; }
    const std::vector<ProfValveInfo>& GetValves() const { return m_valves; }
    const std::vector<CTraceCutProject*>& GetTraceCuts() const { return m_traceCuts; }

private:
    // GetPathPoints over vertices in place, such as an edge's two ends, in place of the points
    // from `from` on.
    bool PathPoints(std::span<const std::size_t> vertices,
                    std::vector<kest::geometry::CPoint3d>& points, std::size_t from = 0) const;
    // The edge's path in place of the points from `from` on.
    bool EdgePathPoints(std::size_t edge, std::vector<kest::geometry::CPoint3d>& points,
                        std::size_t from = 0) const;
    static bool MarkOnPath(const EdgePath& path, const AcGePoint2d& point, double& mark);

    CWLDraft* m_draft = nullptr;
    std::int32_t m_state = kEmpty;
    ProfileSources m_profileSources;
    std::unique_ptr<CString> m_cityName;
    std::unique_ptr<CClimatData> m_climatData;
    std::vector<IntersectInfo> m_intersects;
    std::vector<CompensatorInfo> m_compensators;
    std::vector<CharPointInfo> m_charPoints;
    std::vector<CameraInfo> m_cameras;
    std::vector<AbonentInfo> m_abonents;
    std::vector<SLSupportInfo> m_slSupports;
    std::vector<FixedSupportInfo> m_fixedSupports;
    std::vector<OverfallInfo> m_overfalls;
    std::vector<PumpPlantInfo> m_pumpPlants;
    std::vector<AbonentInfo> m_sources;
    std::vector<CHeatMainSegment> m_segments;
    std::vector<ConnectInfo> m_connects;
    std::vector<ProfValveInfo> m_valves;
    std::vector<CTraceCutProject*> m_traceCuts;
    EdgeContours m_edgeContours;
    VertexMarks m_vertexMarks;
    // The sessions whose graph and trace cuts the model refers to, so that a model kept
    // across commands can be let go when one of them closes.
    std::vector<const CWLDraft*> m_borrowed;
};

}  // namespace wl
