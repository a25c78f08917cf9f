/*
 * Holds the stages that turn samples on crossed faces into marks, and the task's steps that then
 * rework those marks. Samples are sorted by distance, split into clusters where the line leaves a
 * layer's faces, and trimmed so that an earlier layer wins over a later one. The marks made from
 * the clusters then pass through turn angle, regular step, overfall and sensitive radius, in that
 * order. Whatever depends on the kind of line comes in through DistanceAt and LineWalk. Each stage
 * relies on the order the one before it leaves.
 */
#include "terrain/path/PathSteps.h"

#include <algorithm>
#include <cmath>

#include "platform/ed/StatusBarProgress.h"
#include "platform/ge/Vector3d.h"
#include "plinth/interact/PointForms.h"
#include "plinth/view/PolylineQueries.h"
#include "terrain/language/DtmLanguage.h"

namespace dtm {

namespace {

constexpr double kBoxMargin = 0.001;
constexpr double kSideDistanceSquared = 1e-6;
constexpr double kSampleGap = 1e-9;
constexpr double kBoundTolerance = 1e-9;
constexpr double kJoinedIntervals = 1e-6;

// Projects p onto the side, with t as the fraction from a to b, and measures to the nearer end
// when t falls outside 0 to 1. For a (0,0), b (10,0) and p (5,3), t is 0.5 and the result is 34 -
// 0.25 * 100 = 9. A side of zero length makes t not a number, both comparisons fail, and the
// distance to b is returned, which is then also the distance to a.
double SquaredDistanceToSide(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b) {
    const AcGeVector2d side = b - a;
    const AcGeVector2d toPoint = p - a;
    const double lengthSquared = side.dotProduct(side);
    const double t = toPoint.dotProduct(side) / lengthSquared;
    if (t < 0.0) return toPoint.dotProduct(toPoint);
    if (t <= 1.0) return toPoint.dotProduct(toPoint) - t * t * lengthSquared;
    return (p - b).dotProduct(p - b);
}

// Both ends count, with a tolerance, so a point where one layer hands over to another is kept by
// both.
bool Within(double from, double to, double d) {
    return (from < d || std::fabs(from - d) < kBoundTolerance) &&
           (d < to || std::fabs(d - to) < kBoundTolerance);
}

// The ends do not count. ComposeGround asks this of the middles of stretches, and an interval
// whose first end is not below its second holds none.
bool HoldsStrictly(const std::pair<double, double>& interval, double value) {
    return interval.first < value && value < interval.second;
}

// The pointer refers into the vector and is void once a cover is added to it.
LayerCover* FirstNamed(std::vector<LayerCover>& covers, const CString& name) {
    for (LayerCover& cover : covers)
        if (cover.name.Compare(name) == 0) return &cover;
    return nullptr;
}

void AddToComposition(std::vector<LayerCover>& composition, const CString& name,
                      std::pair<double, double> clipped) {
    LayerCover* cover = FirstNamed(composition, name);
    if (cover == nullptr) {
        // A layer is entered when it supplies its first stretch. The layer ComposeGround starts
        // with may be present with no intervals, which is why emptiness is tested before back()
        // below.
        composition.push_back(LayerCover{name, {clipped}});
    } else if (!cover->intervals.empty() &&
               std::fabs(cover->intervals.back().second - clipped.first) < kJoinedIntervals) {
        // Only the last interval is tried for a join, as ComposeGround hands over its stretches by
        // rising distance. With (0, 10) in place, a stretch (10, 14) makes it (0, 14).
        cover->intervals.back().second = clipped.second;
    } else {
        cover->intervals.push_back(clipped);
    }
}

// The cluster of the first cluster's points within the interval, for the first cluster
// that has any.
std::optional<AcArray<AcGePoint3d>> ClusterWithin(const std::vector<AcArray<AcGePoint3d>>& clusters,
                                                  const std::pair<double, double>& interval,
                                                  const DistanceAt& distanceAt) {
    for (const AcArray<AcGePoint3d>& cluster : clusters) {
        AcArray<AcGePoint3d> kept;
        for (int i = 0; i < cluster.length(); ++i) {
            const std::optional<double> d = distanceAt(cmnAcadDB::As2d(cluster[i]));
            // A point with no distance along the line is dropped.
            if (d && Within(interval.first, interval.second, *d)) kept.append(cluster[i]);
        }
        if (kept.length() > 0) return kept;
    }
    return std::nullopt;
}

void TrimClusters(std::vector<LayerClusters>& clusters, std::vector<LayerCover>& composition,
                  const DistanceAt& distanceAt) {
    // Layers that supply nothing go first; the loop below dereferences FirstNamed without a test
    // and depends on this.
    std::erase_if(clusters, [&](const LayerClusters& record) {
        return FirstNamed(composition, record.name) == nullptr;
    });
    for (LayerClusters& record : clusters) {
        const LayerCover& cover = *FirstNamed(composition, record.name);
        // One cluster at most comes from each interval, so a cluster that spans two intervals is
        // cut in two, and the part between them is lost to the layer that supplies it.
        std::vector<AcArray<AcGePoint3d>> trimmed;
        for (const auto& interval : cover.intervals)
            if (auto kept = ClusterWithin(record.clusters, interval, distanceAt))
                trimmed.push_back(std::move(*kept));
        record.clusters = std::move(trimmed);
    }
}

}  // namespace

bool IsNearFace(const FaceTriangle& face, const AcGePoint2d& point) {
    const double x0 = face.corners[0].x, y0 = face.corners[0].y;
    const double x1 = face.corners[1].x, y1 = face.corners[1].y;
    const double x2 = face.corners[2].x, y2 = face.corners[2].y;
    const double px = point.x, py = point.y;
    // The box is widened by the margin so that a point just outside a side still reaches the
    // distance test below.
    if (px < std::min({x0, x1, x2}) - kBoxMargin || px > std::max({x0, x1, x2}) + kBoxMargin ||
        py < std::min({y0, y1, y2}) - kBoxMargin || py > std::max({y0, y1, y2}) + kBoxMargin)
        return false;
    // Each sign tells on which side of one edge the point lies. Three equal signs mean it is
    // inside, whichever way the corners run. A zero product counts as true, so for
    // counter-clockwise corners a point exactly on an edge fails here and is accepted by the
    // distance test instead.
    const bool b1 = (px - x1) * (y0 - y1) - (x0 - x1) * (py - y1) <= 0.0;
    const bool b2 = (px - x2) * (y1 - y2) - (py - y2) * (x1 - x2) <= 0.0;
    const bool b3 = (px - x0) * (y2 - y0) - (py - y0) * (x2 - x0) <= 0.0;
    if (b1 == b2 && b2 == b3) return true;
    for (int i = 0; i < 3; ++i) {
        const AcGePoint3d& a = face.corners[i];
        const AcGePoint3d& b = face.corners[(i + 1) % 3];
        if (SquaredDistanceToSide(point, AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y)) <=
            kSideDistanceSquared)
            return true;
    }
    return false;
}

void SortAndThinSamples(std::vector<PathSample>& samples) {
    // The sort is stable, so of samples at the same distance the one added first survives the
    // thinning.
    std::stable_sort(samples.begin(), samples.end(), [](const PathSample& a, const PathSample& b) {
        return a.distance < b.distance;
    });
    std::vector<PathSample> kept;
    kept.reserve(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (i == 0 || samples[i].distance - samples[i - 1].distance >= kSampleGap)
            kept.push_back(samples[i]);
    samples = std::move(kept);
}

// Needs each layer's samples in order of distance, since only neighbours are compared. With
// samples at 0, 4, 9 and 12 and no face under the middle of 4 and 9, the clusters are {0, 4} and
// {9, 12}. The records keep the layer order of `crossed`, which ComposeGround takes as precedence.
void FindClusters(const Surface& crossed, const std::vector<LayerSamples>& samples,
                  std::vector<LayerClusters>& clusters, bool hideProgress) {
    const std::size_t pairs = std::min(crossed.size(), samples.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        // The two lists are matched by place, and a pair whose names differ is skipped.
        if (crossed[i].name.Compare(samples[i].name) != 0) continue;
        const std::vector<PathSample>& layerSamples = samples[i].samples;
        const int n = static_cast<int>(layerSamples.size());
        if (n == 0) continue;
        if (!hideProgress)
            acedSetStatusBarProgressMeter(languagePack::txtContourSurface + crossed[i].name, 0,
                                          n - 1);
        LayerClusters record{crossed[i].name, {}};
        AcArray<AcGePoint3d> current;
        for (int v = 0; v + 1 < n; ++v) {
            const AcGePoint2d middle = cmnAcadDB::As2d(
                cmnAcadDB::GetMiddlePoint(layerSamples[v].point, layerSamples[v + 1].point));
            // Sample v is added before the verdict on the gap after it, so it closes its own
            // cluster when that gap is off the layer.
            current.append(layerSamples[v].point);
            const bool onLayer = AnyFaceNear(crossed[i], middle, [&](const FaceTriangle& face) {
                return IsNearFace(face, middle);
            });
            if (!onLayer) {
                record.clusters.push_back(current);
                current = AcArray<AcGePoint3d>();
            }
            if (!hideProgress) acedSetStatusBarProgressMeterPos(v + 1);
        }
        // The loop stops one short, so the last sample is added here; a layer with a single sample
        // gets a cluster of one point.
        current.append(layerSamples[n - 1].point);
        record.clusters.push_back(current);
        clusters.push_back(std::move(record));
    }
}

// With a length of 100, a first layer on (0, 40) and (60, 100) and a second on (30, 80), the
// breakpoints are 0, 30, 40, 60, 80 and 100. The first layer keeps both its intervals, and only
// the stretch 40 to 60 is open, so the second layer supplies just (40, 60). A stretch no layer
// holds stays a gap.
void ComposeGround(double length, const DistanceAt& distanceAt,
                   std::vector<LayerClusters>& clusters, std::vector<LayerCover>& composition) {
    composition.clear();
    if (clusters.empty()) return;
    std::vector<LayerCover> covers;
    std::vector<double> breakpoints{0.0, length};
    for (const LayerClusters& record : clusters) {
        LayerCover cover{record.name, {}};
        for (const AcArray<AcGePoint3d>& cluster : record.clusters) {
            // A single point has no length to cover, so it gives no interval.
            if (cluster.length() < 2) continue;
            // An end with no distance along the line counts as -1.0; as the far end, that leaves
            // an interval which holds no middle.
            const double from = distanceAt(cmnAcadDB::As2d(cluster.first())).value_or(-1.0);
            const double to = distanceAt(cmnAcadDB::As2d(cluster.last())).value_or(-1.0);
            cover.intervals.emplace_back(from, to);
            breakpoints.push_back(from);
            breakpoints.push_back(to);
        }
        covers.push_back(std::move(cover));
    }
    std::sort(breakpoints.begin(), breakpoints.end());
    breakpoints.erase(std::unique(breakpoints.begin(), breakpoints.end()), breakpoints.end());

    // The first layer has precedence everywhere, so its intervals go in whole and the others only
    // fill what it leaves open.
    composition.push_back(covers.front());
    for (std::size_t i = 0; i + 1 < breakpoints.size(); ++i) {
        const double a = breakpoints[i], b = breakpoints[i + 1];
        // All interval ends are breakpoints, so none lies inside a stretch and its middle speaks
        // for the whole of it.
        const double middle = (a + b) / 2.0;
        const bool covered =
            std::any_of(composition.begin(), composition.end(), [&](const auto& c) {
                return std::any_of(
                    c.intervals.begin(), c.intervals.end(),
                    [&](const auto& interval) { return HoldsStrictly(interval, middle); });
            });
        if (covered) continue;
        for (const LayerCover& cover : covers) {
            const auto last =
                std::find_if(cover.intervals.rbegin(), cover.intervals.rend(),
                             [&](const auto& interval) { return HoldsStrictly(interval, middle); });
            if (last == cover.intervals.rend()) continue;
            AddToComposition(composition, cover.name,
                             {std::max(a, last->first), std::min(b, last->second)});
            // Covers stand in layer order, so the first that holds the stretch takes it.
            break;
        }
    }
    TrimClusters(clusters, composition, distanceAt);
}

void AppendClusterMarks(const std::vector<LayerClusters>& clusters, int kind, bool isProject,
                        std::vector<MarkPoint>& marks) {
    for (const LayerClusters& record : clusters)
        for (const AcArray<AcGePoint3d>& cluster : record.clusters)
            for (int i = 0; i < cluster.length(); ++i) {
                MarkPoint mark;
                mark.point = cluster[i];
                mark.surface = record.name;
                mark.kind = kind;
                mark.isProject = isProject;
                marks.push_back(mark);
            }
}

void MarksAtPoints(const Surface& surface, const AcGePoint2dArray& points, int kind,
                   std::vector<MarkPoint>& marks, bool isProject) {
    for (int i = 0; i < points.length(); ++i) {
        double height = 0.0;
        CString layer;
        // A point for which the surface gives no mark is passed over, so there may be fewer marks
        // than points.
        if (!MarkAtPoint(surface, points[i], height, layer)) continue;
        MarkPoint mark;
        mark.point = AcGePoint3d(points[i].x, points[i].y, height);
        mark.surface = layer;
        mark.kind = kind;
        mark.isProject = isProject;
        marks.push_back(mark);
    }
}

// The angle is in radians and measured in space, so a change of slope counts as a turn. Marks at
// (0,0,0), (10,0,0) and (20,0,1) turn by about 0.0997 at the middle one, which goes if the angle
// is 0.2. The first and last marks have one neighbour only and are never flagged.
void FilterByTurnAngle(double angle, std::vector<MarkPoint>& marks) {
    if (marks.size() < 3) return;
    // Flags are set for the whole list before anything is removed, so every turn is measured
    // between the original neighbours.
    std::vector<bool> straight(marks.size(), false);
    for (std::size_t i = 1; i + 1 < marks.size(); ++i) {
        const AcGeVector3d incoming = marks[i].point - marks[i - 1].point;
        const AcGeVector3d outgoing = marks[i + 1].point - marks[i].point;
        if (incoming.isZeroLength() || outgoing.isZeroLength()) continue;
        straight[i] = incoming.angleTo(outgoing) < angle;
    }
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (straight[i]) marks[i].kind = -1;
    std::erase_if(marks, [](const MarkPoint& mark) { return mark.kind == -1; });
}

void OverfallPoints(double overfall, const std::vector<MarkPoint>& marks,
                    AcGePoint2dArray& points) {
    for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
        const AcGePoint3d& p = marks[i].point;
        const AcGePoint3d& q = marks[i + 1].point;
        const double rise = std::fabs(q.z - p.z);
        if (rise <= overfall) continue;
        // A rise of 2.5 with an overfall of 1 gives 3 parts, with points at 0, 1/3 and 2/3 of the
        // way: the first mark's place is included, the second's is not. The overfall must be above
        // zero, as it divides the rise. Only plan places are made here; the heights come later
        // from the surface.
        const int parts = static_cast<int>(std::ceil(rise / overfall));
        for (int k = 0; k < parts; ++k)
            points.append(
                AcGePoint2d(p.x + (q.x - p.x) * k / parts, p.y + (q.y - p.y) * k / parts));
    }
}

void CollectFaceCorners(const Surface& crossed, const std::vector<LayerCover>& composition,
                        std::vector<FaceCorner>& corners) {
    for (const LayerCover& cover : composition) {
        const auto layer = std::find_if(crossed.begin(), crossed.end(), [&](const SurfaceLayer& l) {
            return l.name.Compare(cover.name) == 0;
        });
        if (layer == crossed.end()) continue;
        // The records point to the faces inside `crossed`, which must not change or go away while
        // the corners are in use.
        for (const FaceTriangle& face : layer->faces)
            for (const AcGePoint3d& corner : face.corners)
                corners.push_back(FaceCorner{corner, &face});
    }
    // By x, then y: ordering by both at once would not be a strict weak order.
    std::stable_sort(corners.begin(), corners.end(), [](const FaceCorner& a, const FaceCorner& b) {
        if (a.corner.x != b.corner.x) return a.corner.x < b.corner.x;
        return a.corner.y < b.corner.y;
    });
    std::vector<FaceCorner> kept;
    // Corners of different faces at one place all stay, in the order of the composed layers,
    // because each brings its own face for the height.
    for (const FaceCorner& corner : corners)
        if (kept.empty() || kept.back().face != corner.face ||
            !kept.back().corner.isEqualTo(corner.corner))
            kept.push_back(corner);
    corners = std::move(kept);
}

// A set bit releases the kind of the same value: mask 4 lets kind 4 be replaced but not kind 8.
// Kinds 2 and 16 match no tested bit, so they are never replaced.
bool IsReplaceable(int kind, int mask) {
    return kind == (mask & 1) || kind == (mask & 4) || kind == (mask & 8);
}

namespace {

// Positions are worked out once per mark, and marks at the same position keep the order they were
// collected in.
void SortAlong(const LineWalk& walk, std::vector<MarkPoint>& marks) {
    std::vector<std::pair<double, MarkPoint>> keyed;
    for (const MarkPoint& mark : marks) keyed.emplace_back(walk.position(mark.point), mark);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < marks.size(); ++i) marks[i] = keyed[i].second;
}

}  // namespace

void ApplyTaskSteps(const Surface& surface, const CDTMTask& task, const Surface& crossed,
                    const std::vector<LayerCover>& composition, const LineWalk& walk,
                    std::vector<MarkPoint>& marks, bool isProject) {
    // The turn filter runs first, so it cannot remove the marks that the step and the overfall add
    // afterwards.
    if (task.IsAngleProcessing()) {
        SortAlong(walk, marks);
        FilterByTurnAngle(task.GetAngel(), marks);
    }
    if (task.IsStepProcessing()) {
        AcGePoint2dArray points;
        walk.regularPoints(task.GetStep(), points);
        MarksAtPoints(surface, points, walk.stepKind, marks, isProject);
    }
    if (task.IsOverfallProcessing()) {
        // Step marks were appended at the end, so the list is sorted again; otherwise rises would
        // be measured between marks that are not neighbours on the line.
        SortAlong(walk, marks);
        AcGePoint2dArray points;
        OverfallPoints(task.GetOverfall(), marks, points);
        MarksAtPoints(surface, points, walk.overfallKind, marks, isProject);
    }
    // Comes last so that it also sees the step marks. Nothing sorts the list afterwards, so added
    // marks may stand out of line order.
    if (task.IsSensitiveRadiusProcessing()) {
        std::vector<FaceCorner> corners;
        CollectFaceCorners(crossed, composition, corners);
        walk.replace(corners, marks);
    }
}

}  // namespace dtm
