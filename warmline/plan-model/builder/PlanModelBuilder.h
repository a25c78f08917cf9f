#pragma once
// Fills a plan model in stages from the drawings of the current project: one builder per
// request, which runs one stage and goes. What it points to belongs to the drawing sessions
// of the application, which outlive the command.

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Vector2d.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "warmline/plan-model/PlanModel.h"

class CProfInfo;

namespace wl {

class CTraceCutProject;
class CWLDraft;
class VertexMarkWriter;

namespace plan {
class CCharPointCollection;
class CCompensatorCollection;
class CConsumerPointCollection;
class CFixedSupportCollection;
class CIntersectCollection;
class COverfallCollection;
class CCameraCollection;
class CPumpPlantCollection;
class CSLSupportCollection;
class CSourcePointCollection;
}  // namespace plan

// A profile of the project: the drawing it is drawn in (lower case) and its handle text.
// Handles are unique only within one drawing.
using ProfileKey = std::pair<CString, CString>;

// The objects of each profile, by kind.
template <class Record>
using PerProfile = std::map<ProfileKey, std::vector<Record>>;

class CPlanModelBuilder {
public:
    // State 1: the climate and the plan drawing's records.
    bool CollectObjects(CPlanModel& model);
    // State 2: the objects, then the vertex marks and edge contours the profiles give.
    bool BuildGraph(CPlanModel& model);
    // State 3: the graph, then the trace cuts and the sliding supports' heights by section.
    bool BuildFullModel(CPlanModel& model);
    // State 5: the objects and the trace cuts; false without any trace cut.
    bool BuildWithTraceCuts(CPlanModel& model);
    // State 4 on the profile model: along the picked path's edges.
    bool BuildProfileModel(const CPlanModel& complete, const std::vector<std::size_t>& pathEdges,
                           const AcGePoint2dArray& pathPoints, CPlanModel& profile,
                           CProfInfo& info);

    // The pipe contour of one edge from the profile's segments (stations and elevations in
    // metres) between the path distances (drawing units); false for a scale of 0 or less.
    static bool BuildEdgeContour(const std::vector<CHeatMainSegment>& segments,
                                 const std::vector<CompensatorInfo>* compensators,
                                 const kest::geometry::CPoint2d& first,
                                 const kest::geometry::CVector2d& edge,
                                 const kest::geometry::CVector2d& direction, double startDistance,
                                 double endDistance, int scale,
                                 std::vector<kest::geometry::CPoint3d>& contour);
    // The four points of a U-shaped compensator's loop lying in the plan across the trace.
    static void AddPlanLoop(const CompensatorInfo& compensator,
                            const kest::geometry::CPoint2d& first,
                            const kest::geometry::CVector2d& edge,
                            const kest::geometry::CVector2d& direction, int scale,
                            const kest::geometry::CVector2d& profile, double startStation,
                            double turn, std::vector<kest::geometry::CPoint3d>& points);
    // The same, the loop lying in the profile's plane.
    static void AddProfileLoop(const CompensatorInfo& compensator,
                               const kest::geometry::CPoint2d& first,
                               const kest::geometry::CVector2d& edge, int scale,
                               const kest::geometry::CVector2d& profile, double startStation,
                               double turn, std::vector<kest::geometry::CPoint3d>& points);

    // Reads the project's drawings; false without a project or when its file is unreadable.
    bool GatherObjects();
    void Clear();
    void AddProfileSource(const CString& drawingPath, const CString& handle);

    const CPlanModel::ProfileSources& GetProfileSources() const { return m_profileSources; }
    CWLDraft* GetPlanDraft() const { return m_planDraft; }
    const CString& GetProjectData() const { return m_projectData; }
    const std::vector<ProfileKey>& GetProfiles() const { return m_profiles; }
    const PerProfile<CHeatMainSegment>& GetProfileSegments() const { return m_segments; }
    const PerProfile<AbonentInfo>& GetProfileConsumers() const { return m_abonents; }
    const PerProfile<AbonentInfo>& GetProfileSourcePoints() const { return m_sources; }
    const PerProfile<CharPointInfo>& GetProfileCharPoints() const { return m_charPoints; }
    const PerProfile<SLSupportInfo>& GetProfileSLSupports() const { return m_slSupports; }
    const std::vector<CTraceCutProject*>& GetTraceCuts() const { return m_traceCuts; }

private:
    void GatherDrawing(CWLDraft& draft);
    void GatherProfiles(CWLDraft& draft);
    void CopyPlanRecords(CPlanModel& model) const;
    bool BuildProfileContours(CPlanModel& model, const ProfileKey& profile,
                              const std::vector<std::size_t>& path, VertexMarkWriter& marks) const;
    void CarryProfileData(CPlanModel& model, const ProfileKey& profile,
                          const AcGePoint2dArray& line) const;
    void SetSupportHeights(CPlanModel& model) const;
    CString ProfileName(const ProfileKey& profile) const;

    CPlanModel::ProfileSources m_profileSources;
    // Whether the project's drawings were read: a model without a plan tells the user why.
    bool m_projectRead = false;
    CWLDraft* m_planDraft = nullptr;
    // Drawings of the project with traces that a later one replaced as the plan.
    std::vector<CString> m_leftPlans;
    CString m_projectData;
    plan::CCharPointCollection* m_charPointCollection = nullptr;
    plan::CCompensatorCollection* m_compensatorCollection = nullptr;
    plan::CConsumerPointCollection* m_consumerCollection = nullptr;
    plan::CFixedSupportCollection* m_fixedSupportCollection = nullptr;
    plan::CIntersectCollection* m_intersectCollection = nullptr;
    plan::COverfallCollection* m_overfallCollection = nullptr;
    plan::CCameraCollection* m_cameraCollection = nullptr;
    plan::CPumpPlantCollection* m_pumpPlantCollection = nullptr;
    plan::CSLSupportCollection* m_slSupportCollection = nullptr;
    plan::CSourcePointCollection* m_sourceCollection = nullptr;
    std::vector<ProfileKey> m_profiles;
    // What the user calls each profile, for the messages that name it.
    std::map<ProfileKey, CString> m_profileNames;
    PerProfile<CHeatMainSegment> m_segments;
    PerProfile<AbonentInfo> m_abonents;
    PerProfile<AbonentInfo> m_sources;
    PerProfile<CameraInfo> m_cameras;
    PerProfile<CharPointInfo> m_charPoints;
    PerProfile<CompensatorInfo> m_compensators;
    PerProfile<FixedSupportInfo> m_fixedSupports;
    PerProfile<IntersectInfo> m_intersects;
    PerProfile<PumpPlantInfo> m_pumpPlants;
    PerProfile<SLSupportInfo> m_slSupports;
    PerProfile<ProfValveInfo> m_valves;
    std::vector<CTraceCutProject*> m_traceCuts;
    // The sessions the trace cuts belong to, for the model to record.
    std::vector<const CWLDraft*> m_cutDrafts;
};

}  // namespace wl
