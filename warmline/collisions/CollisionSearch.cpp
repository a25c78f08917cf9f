/*
 * Builds a plan model of the project, then compares each trace segment with the objects of each
 * rule set. Every object is first reduced to a set of plan points with a bounding box; a segment
 * becomes a closed zone, and only objects that reach into the zone have their points measured.
 * Drawing coordinates and metres are both in play: the model's scale turns metres into drawing
 * units for the zone, and turns measured distances back into metres for the limit.
 */
#include "warmline/collisions/CollisionSearch.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/network/HeatMainSegment.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ui/windows/Wnd.h"
#include "plinth/database/DocLocker.h"
#include "plinth/styles/BoundaryTests.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/collisions/CollisionZone.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-model/builder/PlanModelBuilder.h"
#include "warmline/session/SessionHost.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

namespace {

// Adds to the points already in the array, so the grips of several parts gather in one list; the
// modes and ids are only needed for the call.
void AppendGripPoints(const AcDbEntity& entity, AcGePoint3dArray& points) {
    AcDbIntArray modes;
    AcDbIntArray ids;
    entity.getGripPoints(points, modes, ids);
}

bool IsChannel(HeatingMainType::LAYING laying) {
    return laying == HeatingMainType::kThroughChannel ||
           laying == HeatingMainType::kNonThroughChannel;
}

// Whether the boxes of the zone and the object meet: no point of the object can be in the
// zone otherwise, and the region test is spared.
bool BoxesMeet(const AcGePoint2dArray& ring, const CollisionObject& object) {
    // Starts from the first corner, so the ring must not be empty. The box is parallel to the
    // axes: for a slanted segment it is larger than the zone, and passing this test does not yet
    // prove a hit. Boxes that merely touch count as meeting.
    double left = ring[0].x, right = ring[0].x, bottom = ring[0].y, top = ring[0].y;
    for (const AcGePoint2d& corner : ring) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return object.low.x <= right && object.high.x >= left && object.low.y <= top &&
           object.high.y >= bottom;
}

AcGePoint2d NearestOnSegment(const AcGePoint2d& point, const AcGePoint2d& start,
                             const AcGePoint2d& end) {
    const AcGeVector2d along = end - start;
    const double squared = along.lengthSqrd();
    // A segment of no length would divide by zero below.
    if (squared == 0.0) return start;
    // The clamp keeps the foot of the perpendicular on the segment. From (0, 0) to (10, 0), the
    // point (13, 4) gives 130 / 100 = 1.3, cut to 1, so the nearest point is the end (10, 0) and
    // the distance 5.
    const double t = std::clamp((point - start).dotProduct(along) / squared, 0.0, 1.0);
    return start + along * t;
}

}  // namespace

AcGePoint2dArray CollisionPoints(const AcDbEntity& entity) {
    AcGePoint3dArray grips;
    AcDbVoidPtrArray parts;
    if (entity.explode(parts) != Acad::eOk) {
        AppendGripPoints(entity, grips);
    } else {
        for (void* part : parts) {
            // explode hands over newly created entities that the caller owns; each is deleted once
            // its grips are read.
            const std::unique_ptr<AcDbEntity> owned(static_cast<AcDbEntity*>(part));
            AppendGripPoints(*owned, grips);
        }
    }
    AcGePoint2dArray points;
    for (const AcGePoint3d& grip : grips) {
        const AcGePoint2d flat(grip.x, grip.y);
        // Height is already dropped here, so grips that differ only in z become one point. The
        // comparison is exact, without a tolerance.
        const bool taken = std::any_of(points.begin(), points.end(), [&](const AcGePoint2d& p) {
            return p.x == flat.x && p.y == flat.y;
        });
        if (!taken) points.append(flat);
    }
    return points;
}

std::vector<CollisionObject> CollisionObjects(const CollisionRuleSet& ruleSet) {
    std::vector<CollisionObject> objects;
    for (const AcDbObjectId& id : ruleSet.objects) {
        if (!id.isValid() || id.isErased()) continue;
        std::unique_ptr<AcDbObject> copy;
        {
            // The inner scope closes the drawing's object as soon as it is cloned; exploding and
            // reading grips then work on the copy.
            AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
            if (entity.openStatus() != Acad::eOk) continue;
            copy.reset(entity->clone());
        }
        const AcDbEntity* copied = AcDbEntity::cast(copy.get());
        if (copied == nullptr) continue;
        CollisionObject object;
        object.points = CollisionPoints(*copied);
        // An object without points has no box and nothing to measure; points[0] below relies on
        // this check.
        if (object.points.isEmpty()) continue;
        object.low = object.high = object.points[0];
        for (const AcGePoint2d& point : object.points) {
            object.low.set(std::min(object.low.x, point.x), std::min(object.low.y, point.y));
            object.high.set(std::max(object.high.x, point.x), std::max(object.high.y, point.y));
        }
        objects.push_back(std::move(object));
    }
    return objects;
}

double GetTraceCutHalfWidth(const CPlanModel& model, const CString& sectionNumber) {
    if (model.GetState() != CPlanModel::kTraceCuts) return 0.0;
    const CTraceCutProject* cut = model.FindTraceCut(sectionNumber);
    if (cut == nullptr) return 0.0;
    TraceCutWidths widths;
    cut->MeasureWidths(widths);
    // Both sides are in millimetres: 400 and 650 give 0.65 m. When there is no cut the half-width
    // is 0, and distances count from the segment's axis.
    return std::max(widths.before, widths.from) / 1000.0;
}

void CheckSegmentCollisions(const CPlanModel& model, const CollisionRuleSet& ruleSet,
                            const CHeatMainSegment& segment, int scale,
                            const std::vector<CollisionObject>& objects,
                            std::vector<CollisionResult>& results) {
    const bool channel = IsChannel(segment.GetLaying());
    const double limit = channel ? ruleSet.channelDistance : ruleSet.channellessDistance;
    // A limit of zero or less turns the check off for this kind of laying, so a set can apply to
    // channel segments alone. The scale is a divisor below.
    if (limit <= 0.0 || scale <= 0) return;
    const double halfWidth = GetTraceCutHalfWidth(model, segment.GetSectionNumber());
    // Metres to drawing units: a half-width of 0.6 and a limit of 2 at scale 500 give 2.6 * 1000 /
    // 500 = 5.2. A point 4 units from the axis is then 4 * 500 / 1000 - 0.6 = 1.4 m clear.
    const double zoneDistance = (halfWidth + limit) * 1000.0 / scale;
    AcGePoint2dArray ring;
    if (!BuildCollisionZone(zoneDistance, segment, ring)) return;
    const AcGePoint2d start(segment.GetStart().x, segment.GetStart().y);
    const AcGePoint2d end(segment.GetEnd().x, segment.GetEnd().y);
    for (const CollisionObject& object : objects) {
        if (!BoxesMeet(ring, object) || !cmnAcadDB::IsPointInBounds(ring, object.points)) continue;
        double best = limit;
        int bestIndex = -1;
        for (int i = 0; i < object.points.length(); ++i) {
            const AcGePoint2d& point = object.points[i];
            // A point inside the trace cut is at no clear distance, not at c - d.
            const double clear = std::max(
                point.distanceTo(NearestOnSegment(point, start, end)) * scale / 1000.0 - halfWidth,
                0.0);
            // Starting from the limit, this accepts a point exactly at the limit; among equally
            // near points the last one wins.
            if (best >= clear) {
                best = clear;
                bestIndex = i;
            }
        }
        // The zone has square ends, so its corners lie farther away than the limit. With the
        // numbers above, a point 5.2 units beyond the end and 5.2 aside is 7.35 units away, about
        // 3.1 m clear, and is not a collision.
        if (bestIndex < 0) continue;
        CollisionResult found;
        found.channel = channel;
        found.objectType = ruleSet.objectType;
        found.ruleSetName = ruleSet.name;
        found.x = object.points[bestIndex].x;
        found.y = object.points[bestIndex].y;
        found.limitDistance = limit;
        found.realDistance = best;
        results.push_back(std::move(found));
    }
}

void FindCollisions(const CPlanModel& model, const std::vector<CollisionRuleSet>& ruleSets,
                    std::vector<CollisionResult>& results) {
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    // Cleared before the graph is checked, so a model without a trace graph leaves an empty list
    // and not the previous results.
    results.clear();
    const CTraceGraph* graph = model.GetTraceGraph();
    if (graph == nullptr) return;
    for (const CollisionRuleSet& ruleSet : ruleSets) {
        // Objects are read once per rule set and reused for all edges, as cloning and exploding
        // them for every segment would be costly.
        const std::vector<CollisionObject> objects = CollisionObjects(ruleSet);
        if (objects.empty()) continue;
        for (const auto& [key, edge] : graph->GetEdgeMap())
            CheckSegmentCollisions(model, ruleSet, edge.GetSegment(), model.GetScale(), objects,
                                   results);
    }
}

bool SearchCollisions(CWnd& owner, const std::vector<CollisionRuleSet>& ruleSets,
                      std::vector<CollisionResult>& results) {
    CPlanModel model;
    bool collected = CPlanModelBuilder().BuildWithTraceCuts(model);
    if (!collected) {
        // The second attempt starts from a fresh model, so nothing the failed build put in is
        // carried over.
        model = CPlanModel();
        collected = CPlanModelBuilder().CollectObjects(model);
    }
    // The plan of the project may be another drawing than the current one: its traces
    // against this drawing's objects would mix two drawings.
    ISessionHost* host = GetSessionHost();
    if (!collected || host == nullptr || model.GetDraft() != host->FindCurrentDraft()) {
        owner.MessageBox(L"Не удалось собрать модель проекта для поиска коллизий", nullptr, MB_OK);
        return false;
    }
    // Reached only after all checks, because FindCollisions empties the results at once.
    FindCollisions(model, ruleSets, results);
    return true;
}

}  // namespace wl
