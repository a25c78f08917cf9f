/*
 * Finds where the faces of a layered surface meet a plan contour made of line and arc pieces, and
 * turns those places into marks with heights. MarksAlongContour runs the whole process: it
 * collects crossing marks, then hands the task's further steps three callbacks that measure,
 * divide and adjust along this contour. The crossing stage intersects face sides in plan, samples
 * every layer at all the points found, and groups the samples into clusters. The small geometry
 * helpers convert between points and lengths along the contour. Several of them use -1.0 for a
 * value that cannot be had.
 */
#include "terrain/contour/ContourMarks.h"

#include <algorithm>
#include <cmath>

#include "platform/ge/CircArc2d.h"
#include "plinth/interact/PointForms.h"
#include "terrain/path/CornerFinder.h"
#include "terrain/path/PathSteps.h"

namespace dtm {

namespace {

// Kinds of the marks along a contour.
constexpr int kCrossingMark = 1;
// The kinds are separate bits, so one mask can name several of them: 5 covers crossing and step
// marks.
constexpr int kReplacedMark = 2;
constexpr int kStepMark = 4;
constexpr int kOverfallMark = 8;
// Past this many points along the contour a scan of the faces is cheaper than the grid.
constexpr double kMostContourSamples = 1 << 22;

std::vector<const AcGeCurve2d*> Pieces(const AcGeCompositeCurve2d& contour) {
    AcGeVoidPointerArray list;
    contour.getCurveList(list);
    std::vector<const AcGeCurve2d*> pieces;
    for (int i = 0; i < list.length(); ++i)
        pieces.push_back(static_cast<const AcGeCurve2d*>(list[i]));
    return pieces;
}

// Checks the type before the cast and gives null for a null piece or another kind of curve, so
// callers can test and use the result in one condition.
const AcGeLineSeg2d* AsSegment(const AcGeCurve2d* piece) {
    return piece != nullptr && piece->type() == AcGe::kLineSeg2d
               ? static_cast<const AcGeLineSeg2d*>(piece)
               : nullptr;
}

const AcGeCircArc2d* AsArc(const AcGeCurve2d* piece) {
    return piece != nullptr && piece->type() == AcGe::kCircArc2d
               ? static_cast<const AcGeCircArc2d*>(piece)
               : nullptr;
}

// Leaves `point` unchanged and returns false for a piece that is neither a segment nor an arc.
bool EndOf(const AcGeCurve2d* piece, bool start, AcGePoint2d& point) {
    if (const AcGeLineSeg2d* segment = AsSegment(piece)) {
        point = start ? segment->startPoint() : segment->endPoint();
        return true;
    }
    if (const AcGeCircArc2d* arc = AsArc(piece)) {
        point = start ? arc->startPoint() : arc->endPoint();
        return true;
    }
    return false;
}

DistanceAt LengthAlong(const AcGeCompositeCurve2d& contour) {
    // Holds the contour by reference, so the returned function must not outlive it.
    return [&contour](const AcGePoint2d& point) { return ContourLengthAt(contour, point); };
}

double PieceLength(const AcGeCurve2d* piece) {
    double from = 0.0, to = 0.0;
    piece->getInterval(from, to);
    return piece->length(from, to);
}

// Points along a piece no farther apart along it than `step`, both ends included.
std::vector<AcGePoint2d> PointsAlong(const AcGeCurve2d* piece, double step) {
    std::vector<AcGePoint2d> points;
    // Rounding up keeps the gaps within `step`: a length of 10 with step 4 gives 3 parts, so 4
    // points about 3.33 apart. The minimum of 1 avoids a division by zero for a piece of no
    // length, which yields its two coinciding ends.
    const int parts = std::max(1, static_cast<int>(std::ceil(PieceLength(piece) / step)));
    if (const AcGeLineSeg2d* segment = AsSegment(piece)) {
        for (int i = 0; i <= parts; ++i)
            points.push_back(segment->startPoint() + (segment->endPoint() - segment->startPoint()) *
                                                         (static_cast<double>(i) / parts));
    } else if (const AcGeCircArc2d* arc = AsArc(piece)) {
        // The arc is divided by angle, which on a circle also divides it evenly by length.
        const double sweep = arc->endAng() - arc->startAng();
        for (int i = 0; i <= parts; ++i)
            points.push_back(
                arc->evalPoint(arc->startAng() + sweep * (static_cast<double>(i) / parts)));
    }
    return points;
}

std::vector<int> AllFaces(const SurfaceLayer& layer) {
    std::vector<int> faces(layer.faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f) faces[f] = static_cast<int>(f);
    return faces;
}

// The faces of the layer, in face order, whose grid cells lie within a cell of points a
// cell apart along the contour: every face a piece can meet is among them. A layer without
// a grid, or a contour far longer than its cells can follow, gives all its faces.
std::vector<int> FacesNearContour(const SurfaceLayer& layer,
                                  const std::vector<const AcGeCurve2d*>& pieces) {
    // The grid is asked whether it serves this number of faces; if not, the plain scan of every
    // face takes its place.
    if (!layer.grid.Serves(layer.faces.size())) return AllFaces(layer);
    const double step = layer.grid.Cell();
    double length = 0.0;
    for (const AcGeCurve2d* piece : pieces) length += PieceLength(piece);
    // Written as a negated "less than" so that odd quotients also go to the full scan: a zero cell
    // gives infinity, or NaN when the length is zero too, and neither passes. PointsAlong then
    // never divides by a zero step.
    if (!(length / step < kMostContourSamples)) return AllFaces(layer);
    std::vector<AcGePoint2d> along;
    for (const AcGeCurve2d* piece : pieces) {
        const std::vector<AcGePoint2d> points = PointsAlong(piece, step);
        along.insert(along.end(), points.begin(), points.end());
    }
    std::vector<int> faces;
    layer.grid.NearPoints(along, step, faces);
    // Neighbouring points can report the same face, and a repeated face would have its sides
    // intersected again. Sorting also restores the face order that AllFaces gives, so both routes
    // visit faces alike.
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    return faces;
}

// The samples on the layer's faces at the points, face by face and in point order on each.
std::vector<PathSample> SamplesOnLayer(const SurfaceLayer& layer, const AcGePoint2dArray& points,
                                       const AcGeCompositeCurve2d& contour) {
    // Holds, for each face, the indices of the points near it, so `near` runs parallel to the
    // layer's faces.
    const std::vector<std::vector<int>> near = PointsNearFaces(layer, points);
    std::vector<PathSample> samples;
    for (std::size_t f = 0; f < layer.faces.size(); ++f)
        for (const int i : near[f]) {
            // The lists only narrow the search; this test and FaceHeight decide whether a point
            // really gets a sample on the face.
            if (!IsNearFace(layer.faces[f], points[i])) continue;
            if (const std::optional<double> height = FaceHeight(points[i], layer.faces[f]))
                samples.push_back(PathSample{AcGePoint3d(points[i].x, points[i].y, *height),
                                             ContourLengthAt(contour, points[i]).value_or(-1.0)});
        }
    // The samples were gathered face by face, which is not their order along the contour, so they
    // must be sorted before clusters are sought.
    SortAndThinSamples(samples);
    return samples;
}

// Works in two passes. The first gathers the crossings of all layers into one list, and the second
// samples each layer at that whole list. With 10 points from one layer and 4 from another, both
// are tested at all 14, which lets layers be compared at the same places. Merging the loops would
// leave the earlier layers without the later layers' points.
void CrossFacesWithContour(Surface& crossed, std::vector<LayerSamples>& samples,
                           const Surface& surface, const AcGeCompositeCurve2d& contour) {
    const std::vector<const AcGeCurve2d*> pieces = Pieces(contour);
    AcGePoint2dArray points;
    for (const SurfaceLayer& layer : surface) {
        for (const int f : FacesNearContour(layer, pieces))
            for (int i = 0; i < 3; ++i) {
                // The sides run 0-1, 1-2 and 2-0, the remainder closing the triangle. Heights are
                // dropped here, since the crossing is sought in plan and heights are computed
                // later from the faces.
                const AcGePoint3d& a = layer.faces[f].corners[i];
                const AcGePoint3d& b = layer.faces[f].corners[(i + 1) % 3];
                // Must be new for each side: ContourIntersections reports whether the array holds
                // anything, so points left from an earlier side would count as a hit.
                AcGePoint2dArray found;
                if (ContourIntersections(
                        contour, AcGeLineSeg2d(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y)),
                        found))
                    points.append(found);
            }
        // Every layer is copied, even one the contour does not meet, which keeps `crossed` and
        // `samples` matching index by index.
        crossed.push_back(layer);
    }
    for (const SurfaceLayer& layer : crossed)
        samples.push_back(LayerSamples{layer.name, SamplesOnLayer(layer, points, contour)});
}

void CollectContourCrossingMarks(const Surface& surface, const AcGeCompositeCurve2d& contour,
                                 std::vector<MarkPoint>& marks, Surface& crossed,
                                 std::vector<LayerCover>& composition, bool isProject,
                                 bool hideProgress) {
    Surface ownCrossed;
    std::vector<LayerSamples> samples;
    CrossFacesWithContour(ownCrossed, samples, surface, contour);
    std::vector<LayerClusters> clusters;
    FindClusters(ownCrossed, samples, clusters, hideProgress);
    // Without clusters the function returns before writing to `marks`, `crossed` or `composition`,
    // so they stay as the caller passed them.
    if (clusters.empty()) return;
    ComposeGround(ContourLength(contour), LengthAlong(contour), clusters, composition);
    crossed = std::move(ownCrossed);
    AppendClusterMarks(clusters, kCrossingMark, isProject, marks);
}

void ReplaceInSensitiveRadiusOnContour(const AcGeCompositeCurve2d& contour,
                                       const std::vector<FaceCorner>& corners, int mask,
                                       double radius, std::vector<MarkPoint>& marks,
                                       bool isProject) {
    // Built once for all marks, with the radius fixed for every lookup.
    const CornerFinder finder(corners, radius);
    for (MarkPoint& mark : marks) {
        // Only marks of the requested side, existing or project, and of a kind the mask lets go
        // are moved.
        if (mark.isProject != isProject || !IsReplaceable(mark.kind, mask)) continue;
        const FaceCorner* corner = finder.Within(cmnAcadDB::As2d(mark.point));
        if (corner == nullptr) continue;
        // The mark does not jump to the corner itself but to the contour's nearest point to it, so
        // it stays on the line. Its height is then taken from the corner's face at that point, or
        // -1.0 when the face gives none.
        const AcGePoint2d closest = contour.closestPointTo(cmnAcadDB::As2d(corner->corner));
        mark.point =
            AcGePoint3d(closest.x, closest.y, FaceHeight(closest, *corner->face).value_or(-1.0));
        mark.kind = kReplacedMark;
        mark.station = contour.paramOf(closest);
    }
}

}  // namespace

bool ContourStartPoint(const AcGeCompositeCurve2d& contour, AcGePoint2d& point) {
    const std::vector<const AcGeCurve2d*> pieces = Pieces(contour);
    // An empty contour is caught first, because front() on an empty list is undefined.
    return !pieces.empty() && EndOf(pieces.front(), true, point);
}

bool ContourEndPoint(const AcGeCompositeCurve2d& contour, AcGePoint2d& point) {
    const std::vector<const AcGeCurve2d*> pieces = Pieces(contour);
    return !pieces.empty() && EndOf(pieces.back(), false, point);
}

double ContourLength(const AcGeCompositeCurve2d& contour) {
    AcGePoint2d start, end;
    // A contour that is empty, or that begins or ends with a piece of another kind, has no usable
    // ends and gives -1.0.
    if (!ContourStartPoint(contour, start) || !ContourEndPoint(contour, end)) return -1.0;
    return contour.length(contour.paramOf(start), contour.paramOf(end));
}

std::optional<double> ContourLengthAt(const AcGeCompositeCurve2d& contour,
                                      const AcGePoint2d& point) {
    AcGePoint2d start;
    double param = 0.0;
    // isOn both tests the point and supplies its parameter. A point off the contour gives no
    // value, which callers here turn into -1.0.
    if (!ContourStartPoint(contour, start) || !contour.isOn(point, param)) return std::nullopt;
    return contour.length(contour.paramOf(start), param);
}

// Walks the pieces and adds up their lengths until one contains the wanted length. With segments
// of 10 and 5, length 12 passes the first and lands on the second at (12 - 10) / 5 = 0.4. A length
// of exactly 10 belongs to the first piece, at its end. Past the last piece the result is false
// and `point` is unchanged.
bool PointAtContourLength(const AcGeCompositeCurve2d& contour, double length, AcGePoint2d& point) {
    double walked = 0.0;
    for (const AcGeCurve2d* piece : Pieces(contour)) {
        double from = 0.0, to = 0.0;
        piece->getInterval(from, to);
        const double pieceLength = piece->length(from, to);
        if (const AcGeLineSeg2d* segment = AsSegment(piece);
            segment != nullptr && length <= walked + pieceLength) {
            // A piece of zero length gives its start point instead of dividing by zero.
            const double fraction = pieceLength > 0.0 ? (length - walked) / pieceLength : 0.0;
            point =
                segment->startPoint() + (segment->endPoint() - segment->startPoint()) * fraction;
            return true;
        }
        // The arc's parameter is its angle, which runs from its start angle.
        if (const AcGeCircArc2d* arc = AsArc(piece);
            arc != nullptr && length <= walked + pieceLength) {
            const double fraction = pieceLength > 0.0 ? (length - walked) / pieceLength : 0.0;
            point = arc->evalPoint(arc->startAng() + fraction * (arc->endAng() - arc->startAng()));
            return true;
        }
        walked += pieceLength;
    }
    return false;
}

// Appends the crossings of one side with every piece. The result speaks of the whole array, not
// just of what this call added. A piece that is neither segment nor arc ends the search with
// false, even if earlier pieces already added points.
bool ContourIntersections(const AcGeCompositeCurve2d& contour, const AcGeLineSeg2d& side,
                          AcGePoint2dArray& points) {
    const std::vector<const AcGeCurve2d*> pieces = Pieces(contour);
    for (const AcGeCurve2d* piece : pieces) {
        if (const AcGeLineSeg2d* segment = AsSegment(piece)) {
            AcGePoint2d point;
            if (segment->intersectWith(side, point)) points.append(point);
        } else if (const AcGeCircArc2d* arc = AsArc(piece)) {
            int count = 0;
            AcGePoint2d first, second;
            if (arc->intersectWith(side, count, first, second)) {
                points.append(first);
                // A side can meet an arc once or twice; `second` is used only when the count says
                // it was set.
                if (count == 2) points.append(second);
            }
        } else {
            return false;
        }
    }
    return !points.isEmpty();
}

void RegularPointsAlongContour(double step, const AcGeCompositeCurve2d& contour,
                               AcGePoint2dArray& points) {
    AcGePoint2d point;
    // The loop ends when PointAtContourLength runs past the contour, so `step` must be above zero.
    // A contour of length 25 with step 10 gets points at 0, 10 and 20; its end is included only
    // when a step falls exactly on it.
    for (double length = 0.0; PointAtContourLength(contour, length, point); length += step)
        points.append(point);
}

void MarksAlongContour(const Surface& surface, const CDTMTask& task, std::vector<MarkPoint>& marks,
                       bool isProject, bool hideProgress) {
    if (surface.empty()) return;
    const AcGeCompositeCurve2d& contour = task.GetGeometry();
    // Collected apart from the caller's marks, so the later steps change only the marks of this
    // call.
    std::vector<MarkPoint> own;
    Surface crossed;
    std::vector<LayerCover> composition;
    // Has to come before the task's steps, which take the crossed layers and the composition it
    // fills.
    CollectContourCrossingMarks(surface, contour, own, crossed, composition, isProject,
                                hideProgress);
    // Gives the shared steps what they need to know about this line: the two mark kinds, a measure
    // of length, a divider and the corner replacement. The callbacks refer to the contour and the
    // task, so this object is for use within this call only.
    const LineWalk walk{
        kStepMark, kOverfallMark,
        [&contour](const AcGePoint3d& point) {
            return ContourLengthAt(contour, cmnAcadDB::As2d(point)).value_or(-1.0);
        },
        [&contour](double step, AcGePoint2dArray& points) {
            RegularPointsAlongContour(step, contour, points);
        },
        [&](const std::vector<FaceCorner>& corners, std::vector<MarkPoint>& running) {
            // The mask and the radius come from the task, while `isProject` limits the replacement
            // to the side being processed.
            ReplaceInSensitiveRadiusOnContour(contour, corners, task.GetBitNotRemove(),
                                              task.GetRadius(), running, isProject);
        }};
    ApplyTaskSteps(surface, task, crossed, composition, walk, own, isProject);
    // Added at the end, so marks already in the caller's list keep their places.
    marks.insert(marks.end(), own.begin(), own.end());
}

}  // namespace dtm
