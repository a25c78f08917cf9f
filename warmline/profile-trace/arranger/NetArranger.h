#pragma once
// The pipe arrangers of a profile: each lays the route of one operation and is discarded.

#include <memory>
#include <vector>

#include "model/network/HeatMainSegment.h"
#include "model/network/records/AbonentInfo.h"
#include "model/network/records/CameraInfo.h"
#include "model/network/records/IntersectInfo.h"
#include "model/network/records/OverfallInfo.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "warmline/profile-trace/ProfTrace.h"

class CProfInfo;

namespace wl {
class CPlanModel;
}

namespace wl::profile {

class CNetArranger {
public:
    // Arrangers are held and destroyed through the base.
    virtual ~CNetArranger() = default;
    virtual bool Arrange() = 0;
};

// Lays the profile's pipe by the depth rules or through given points, with the approaches to
// consumers and sources, the breaks at wells and segment ends and the passes around crossings
// worked in; or straight through forced points.
class CForcingNetArranger : public CNetArranger {
public:
    CForcingNetArranger(CPlanModel* model, CProfInfo* profile);
    ~CForcingNetArranger() override;
    CForcingNetArranger(const CForcingNetArranger&) = delete;
    CForcingNetArranger& operator=(const CForcingNetArranger&) = delete;

    // The start when start > end (nothing changes); otherwise the end in force.
    double SetRange(double start, double end);
    void GetRange(double& start, double& end) const;
    // Drawing points the route runs through.
    void SetPoints(const AcGePoint2dArray& points);
    bool Arrange() override;
    // Traces exactly through the drawing points, nothing worked in.
    bool SetForcedPoints(const AcGePoint2dArray& points);
    // The traces with their segments' channel heights.
    std::vector<std::shared_ptr<CProfTrace>>& GetArrangedTraces();
    // The first working segment whose profile stations enclose the station; null for none.
    CHeatMainSegment* FindSegmentAt(double station);
    // The route: the given points, after a run the profile points (station, mark).
    const AcGePoint2dArray& GetRoute() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace wl::profile
