#pragma once
// The two copies between the plan model of the project and the model of one profile, kind
// by kind, along the profile's contour in the plan. Each kind is matched by name or replaced
// whole; stations and contour distances convert through the plan model's scale 1:N
// (station = N × d / 1000). Drops are not synchronised. No state: one per call, the models,
// the contour and the profile geometry are the caller's and change in place.

#include <vector>

#include "model/network/records/ConnectInfo.h"
#include "platform/ge/Array.h"
#include "plinth/geometry2d/Polyline2d.h"

class CProfInfo;

namespace wl {

class CPlanModel;

class CSynchronizer {
public:
    // Segments, characteristic points, compensators, consumers, fixed supports,
    // intersections, chambers, sources, pump stations, connections, sliding supports and the
    // profile geometry, in that order; every step runs, true when all succeeded.
    bool SyncToProfile(const AcGePoint2dArray& contour, CPlanModel& planModel,
                       CPlanModel& profileModel, CProfInfo& profile);
    // The nine record kinds back into the plan model; every step runs, true when all
    // succeeded.
    bool SyncToProject(const AcGePoint2dArray& contour, CPlanModel& profileModel,
                       CPlanModel& planModel);

    // Profile records onto the contour points of their stations, matched by name with the
    // plan records on the contour; plan records off it stay. False, with the target list
    // kept, when a station lies beyond the contour.
    template <class Record>
    bool CopyMatchedToProject(const geometry::polyline2d& contour, int scale,
                              const std::vector<Record>& source, std::vector<Record>& target);
    // The plan records on the contour replaced by the profile's.
    template <class Record>
    bool CopyAllToProject(const geometry::polyline2d& contour, int scale,
                          const std::vector<Record>& source, std::vector<Record>& target);
    // The plan records on the contour at their stations, each taking the drawing point and
    // mark of the first profile record of its name.
    template <class Record>
    bool CopyMatchedToProfile(const geometry::polyline2d& contour, int scale,
                              const std::vector<Record>& source, std::vector<Record>& target);
    // The plan records on the contour at their stations and marks, drawn anew.
    template <class Record>
    bool CopyAllToProfile(const geometry::polyline2d& contour, int scale,
                          const std::vector<Record>& source, std::vector<Record>& target,
                          const CProfInfo& profile);

    // The plan edges along the contour laid again through the old pipe line, with their
    // section numbers; the profile's segments change only when the whole lay succeeded.
    bool SyncSegments(const geometry::polyline2d& contour, CPlanModel& planModel,
                      CProfInfo& profile, CPlanModel& profileModel);
    // The branches leaving the contour's vertices.
    bool SyncConnections(const geometry::polyline2d& contour, CPlanModel& planModel,
                         std::vector<ConnectInfo>& connects);
    // Leg lengths, turn angles and both ground lines along the contour.
    bool SyncProfileGeometry(const geometry::polyline2d& contour, CPlanModel& planModel,
                             CProfInfo& profile);
};

}  // namespace wl
