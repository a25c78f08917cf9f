/*
 * Turns a plan path into ground marks on one surface: the path's vertices first, then its
 * crossings with the face sides, then whatever the task's steps add, drop or move. MarksAlongPath
 * drives this on a list of its own. The crossed faces, copied layer by layer, feed the sampling,
 * clustering and composition, and later supply the corners for the sensitive radius, so they must
 * stay alive and unchanged until the steps are done. The shared steps reach the path through the
 * callbacks of a LineWalk.
 */
#include "terrain/path/PathMarks.h"

#include <omp.h>

#include <algorithm>

#include "platform/ed/StatusBarProgress.h"
#include "plinth/interact/PointForms.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/path/CornerFinder.h"
#include "terrain/path/PathFaces.h"
#include "terrain/path/PathSteps.h"

namespace dtm {

namespace {

// Kinds of the marks along a path.
constexpr int kVertexMark = 2;
constexpr int kCrossingMark = 4;
constexpr int kStepMark = 8;
constexpr int kOverfallMark = 16;
constexpr int kFacesPerThreadWake = 65536;

// The returned function holds the path by reference, so the index must outlive it.
DistanceAt DistanceAlong(const geometry::PolylineIndex& path) {
    return [&path](const AcGePoint2d& point) -> std::optional<double> {
        double distance = 0.0;
        if (!path.GetDistAtPoint(point, distance)) return std::nullopt;
        return distance;
    };
}

// The faces of one layer the path crosses, in face order, and where they are crossed;
// each face is intersected on its own, on as many threads as there are once the faces near
// the path are many enough to repay waking them.
void CrossLayer(const SurfaceLayer& layer, const geometry::polyline2d& path,
                SurfaceLayer& crossedLayer, AcGePoint2dArray& crossings) {
    const std::vector<FaceNearPath> candidates = FacesNearPath(layer, path);
    const int count = static_cast<int>(candidates.size());
    // Each candidate writes to its own slot, so the threads share no array, and the serial loop
    // after them joins the slots in face order whatever the schedule was.
    std::vector<AcGePoint2dArray> found(candidates.size());
    omp_set_num_threads(omp_get_max_threads());
#pragma omp parallel for schedule(dynamic, 256) if (count >= kFacesPerThreadWake)
    for (int i = 0; i < count; ++i)
        CrossFace(layer.faces[candidates[i].face], path, candidates[i], found[i]);
    for (int i = 0; i < count; ++i) {
        // Being near the path is only a first guess; a face whose sides the path does not meet
        // adds nothing.
        if (found[i].isEmpty()) continue;
        crossings.append(found[i]);
        crossedLayer.faces.push_back(layer.faces[candidates[i].face]);
    }
    // Comes after the last face is in, since a face added later would not be indexed.
    IndexLayer(crossedLayer);
}

std::vector<PathSample> SamplesOnFaces(const SurfaceLayer& crossedLayer,
                                       const AcGePoint2dArray& points,
                                       const geometry::PolylineIndex& path, bool hideProgress) {
    if (!hideProgress)
        acedSetStatusBarProgressMeter(languagePack::txtCollectSurface + crossedLayer.name, 0,
                                      static_cast<int>(crossedLayer.faces.size()));
    const std::vector<std::vector<int>> near = PointsNearFaces(crossedLayer, points);
    std::vector<PathSample> samples;
    int position = 0;
    for (std::size_t f = 0; f < crossedLayer.faces.size(); ++f) {
        const FaceTriangle& face = crossedLayer.faces[f];
        // The indexes in near[f] refer to `points`; they are only candidates, which IsNearFace
        // then tests exactly.
        for (const int i : near[f]) {
            if (!IsNearFace(face, points[i])) continue;
            const std::optional<double> height = FaceHeight(points[i], face);
            // The height is read at the point itself, but the sample's plan place and distance
            // come from the closest point on the path.
            AcGePoint2d closest;
            double distance = 0.0;
            if (height && path.getClosestPointTo(points[i], closest) &&
                path.GetDistAtPoint(closest, distance))
                samples.push_back(PathSample{AcGePoint3d(closest.x, closest.y, *height), distance});
        }
        if (!hideProgress) acedSetStatusBarProgressMeterPos(++position);
    }
    // A point on a side shared by two faces gives a sample for each at the same distance; thinning
    // keeps at most one, that of the earlier face.
    SortAndThinSamples(samples);
    return samples;
}

void CollectCrossingMarks(const Surface& surface, const geometry::polyline2d& path,
                          const geometry::PolylineIndex& index, std::vector<MarkPoint>& marks,
                          Surface& crossed, std::vector<LayerCover>& composition, bool isProject,
                          bool hideProgress) {
    std::vector<LayerSamples> samples;
    CrossFacesWithPath(crossed, samples, surface, path, index, hideProgress);
    std::vector<LayerClusters> clusters;
    FindClusters(crossed, samples, clusters, hideProgress);
    if (clusters.empty()) return;
    // Trims the clusters in place, so the marks must be taken from them afterwards, or stretches
    // supplied by another layer would be marked too.
    ComposeGround(index.GetLength(), DistanceAlong(index), clusters, composition);
    AppendClusterMarks(clusters, kCrossingMark, isProject, marks);
}

void ReplaceInSensitiveRadius(const geometry::PolylineIndex& path,
                              const std::vector<FaceCorner>& corners, int mask, double radius,
                              std::vector<MarkPoint>& marks, bool isProject, bool hideProgress) {
    if (!hideProgress)
        acedSetStatusBarProgressMeter(languagePack::txtReplaceInRadius, 0,
                                      static_cast<int>(marks.size()));
    const CornerFinder finder(corners, radius);
    int position = 0;
    for (MarkPoint& mark : marks) {
        if (!hideProgress) acedSetStatusBarProgressMeterPos(++position);
        // Marks of the other project setting, or of a kind the mask does not release, keep their
        // place.
        if (mark.isProject != isProject || !IsReplaceable(mark.kind, mask)) continue;
        const FaceCorner* corner = finder.Within(cmnAcadDB::As2d(mark.point));
        AcGePoint2d closest;
        if (corner == nullptr || !path.getClosestPointTo(cmnAcadDB::As2d(corner->corner), closest))
            continue;
        // The mark moves to the path's closest point to the corner, not to the corner itself, so
        // it stays on the path. Its height comes from the corner's face, or is -1.0 where that
        // face gives none.
        mark.point =
            AcGePoint3d(closest.x, closest.y, FaceHeight(closest, *corner->face).value_or(-1.0));
        // This kind matches none of the bits IsReplaceable tests, so a moved mark no longer counts
        // as replaceable.
        mark.kind = kVertexMark;
        double station = 0.0;
        mark.station = path.GetParamAtPoint(closest, station) ? station : 0.0;
    }
}

}  // namespace

void CrossFacesWithPath(Surface& crossed, std::vector<LayerSamples>& samples,
                        const Surface& surface, const geometry::polyline2d& path,
                        const geometry::PolylineIndex& index, bool hideProgress) {
    AcGePoint2dArray points;
    // The list starts with the path's vertices and then gathers the crossings of every layer.
    path.getPoints(points);
    if (!hideProgress)
        acedSetStatusBarProgressMeter(languagePack::txtAnalyseSurface, 0,
                                      static_cast<int>(surface.size()));
    crossed.clear();
    int position = 0;
    for (const SurfaceLayer& layer : surface) {
        SurfaceLayer crossedLayer{layer.name, {}, {}};
        CrossLayer(layer, path, crossedLayer, points);
        crossed.push_back(std::move(crossedLayer));
        if (!hideProgress) acedSetStatusBarProgressMeterPos(++position);
    }
    // Sampling waits until all layers are crossed, so that each layer is also sampled where the
    // path crosses the faces of the others.
    for (const SurfaceLayer& crossedLayer : crossed)
        samples.push_back(LayerSamples{crossedLayer.name,
                                       SamplesOnFaces(crossedLayer, points, index, hideProgress)});
}

void RegularPointsAlongPath(double step, const geometry::PolylineIndex& path,
                            AcGePoint2dArray& points) {
    AcGePoint2d point;
    // The failing lookup past the path's end stops the loop, so the step must be above zero. A
    // path 25 long with a step of 10 gives points at 0, 10 and 20, and none at its end.
    for (double distance = 0.0; path.GetPointAtDist(distance, point); distance += step)
        points.append(point);
}

double StationOnPath(const geometry::PolylineIndex& path, const AcGePoint3d& point) {
    double station = 0.0;
    // The call's result is not checked; if it writes nothing, the station stays 0.0.
    path.GetParamAtPoint(cmnAcadDB::As2d(point), station);
    return station;
}

void MarksAlongPath(const Surface& surface, const CDTMTask& task, const geometry::polyline2d& path,
                    std::vector<MarkPoint>& marks, bool isProject, bool hideProgress) {
    if (surface.empty()) return;
    const geometry::PolylineIndex index(path);
    // The steps sort, thin and move the whole list they are given, so this surface's marks are
    // kept apart from those already in `marks`.
    std::vector<MarkPoint> own;
    AcGePoint2dArray vertices;
    path.getPoints(vertices);
    MarksAtPoints(surface, vertices, kVertexMark, own, isProject);
    Surface crossed;
    std::vector<LayerCover> composition;
    CollectCrossingMarks(surface, path, index, own, crossed, composition, isProject, hideProgress);
    const LineWalk walk{
        kStepMark, kOverfallMark,
        [&index](const AcGePoint3d& point) { return StationOnPath(index, point); },
        [&index](double step, AcGePoint2dArray& points) {
            RegularPointsAlongPath(step, index, points);
        },
        [&](const std::vector<FaceCorner>& corners, std::vector<MarkPoint>& running) {
            ReplaceInSensitiveRadius(index, corners, task.GetBitNotRemove(), task.GetRadius(),
                                     running, isProject, hideProgress);
        }};
    ApplyTaskSteps(surface, task, crossed, composition, walk, own, isProject);
    marks.insert(marks.end(), own.begin(), own.end());
}

}  // namespace dtm
