#pragma once
// Small helpers of the model build and its callers: trace directions, turn angles, offsets,
// stations along a path, the supports on a segment and the range of mark groups.

#include <cstddef>
#include <utility>
#include <vector>

#include "geometry/core/Vector2d.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Vector3d.h"
#include "warmline/session/WLDraft.h"

namespace wl {

class CHeatMainSegment;
class CTraceGraph;
class SLSupportInfo;

// The graph's flow direction at the segment's midpoint, else the segment's own.
kest::geometry::CVector2d GetTraceDirection(const CTraceGraph& graph,
                                            const CHeatMainSegment& segment);
// From the first to the second about Z, in (−π, π]: left turns positive.
double GetSignedAngleZ(const AcGeVector3d& from, const AcGeVector3d& to);
// The point moved along the direction by (a − b) metres at the scale 1:N.
AcGePoint2d OffsetPointAlong(const AcGePoint2d& point, const AcGeVector2d& direction, double a,
                             double b, int scale);
// (distance along the path in metres, 0); false off the path.
bool GetPathStation(const CWLDraft& draft, const AcGePoint2d& point, AcGePoint2d& station,
                    const geometry::polyline2d& path);
// (distance in metres, ground mark of the design surface, else the existing one).
bool GetPathStationAndMark(CWLDraft& draft, const geometry::polyline2d& path,
                           const AcGePoint2d& point, AcGePoint2d& station);
// The supports' places by abscissa, so that the supports on one segment are read from its
// strip instead of from every support. The places are those at construction.
class CSupportsByAbscissa {
public:
    explicit CSupportsByAbscissa(const std::vector<SLSupportInfo>& supports);
    // The positions in the vector of the supports on the segment, in no order.
    std::vector<std::size_t> OnSegment(const CHeatMainSegment& segment) const;

private:
    const std::vector<SLSupportInfo>& m_supports;
    std::vector<std::pair<double, std::size_t>> m_byAbscissa;
};
// Widens [low, high] by the marks of every group.
void ExtendMarkRange(const GroundLines& groups, double& low, double& high);
// From 20000 and −20000, widened by both; unchanged without marks.
void GetMarkRange(const GroundLines& natural, const GroundLines& design, double& low, double& high);
// The existing and the design ground lines along the path, each group two marks and some
// length at least; says why not.
bool GetProfileMarks(CWLDraft& draft, const AcGePoint2dArray& path, GroundLines& natural,
                     GroundLines& design);
// Every group has two marks at least and some length; an empty map passes.
bool CheckMarkGroups(const GroundLines& groups);

}  // namespace wl
