#pragma once
// The steps a mark collection along a path and along a contour share.

#include <vector>

#include "plinth/geometry2d/Polyline2d.h"
#include "terrain/marks/MarkPoint.h"
#include "terrain/path/PathRecords.h"
#include "terrain/task/DtmTask.h"

namespace dtm {

// On the face in plan, or within 1e-3 of its box and 1e-3 (squared 1e-6) of a side.
bool IsNearFace(const FaceTriangle& face, const AcGePoint2d& point);

// Sorts the samples by distance and drops each one less than 1e-9 beyond the one before.
void SortAndThinSamples(std::vector<PathSample>& samples);

// Splits each layer's samples where the midpoint of two neighbours lies on none of the
// layer's crossed faces.
void FindClusters(const Surface& crossed, const std::vector<LayerSamples>& samples,
                  std::vector<LayerClusters>& clusters, bool hideProgress);

// Chooses, stretch by stretch, the first layer in load order that covers it, and trims the
// clusters to the stretches their layer supplies.
void ComposeGround(double length, const DistanceAt& distanceAt,
                   std::vector<LayerClusters>& clusters, std::vector<LayerCover>& composition);

// One mark per point of every cluster, record by record and cluster by cluster.
void AppendClusterMarks(const std::vector<LayerClusters>& clusters, int kind, bool isProject,
                        std::vector<MarkPoint>& marks);

// One mark per point that lies on a face.
void MarksAtPoints(const Surface& surface, const AcGePoint2dArray& points, int kind,
                   std::vector<MarkPoint>& marks, bool isProject);

// Removes the marks where the ground line turns by less than the angle; a mark with a
// neighbour at its own place has no turn to measure and stays.
void FilterByTurnAngle(double angle, std::vector<MarkPoint>& marks);

// Plan points that divide each rise steeper than the overfall between neighbours.
void OverfallPoints(double overfall, const std::vector<MarkPoint>& marks, AcGePoint2dArray& points);

// The corners of the crossed faces of the composed layers, by x then y, a corner repeated
// by its own face kept once.
void CollectFaceCorners(const Surface& crossed, const std::vector<LayerCover>& composition,
                        std::vector<FaceCorner>& corners);

// Whether the sensitive radius may replace a mark of this kind.
bool IsReplaceable(int kind, int mask);

// What a collection along a path or a contour does its own way in the task's steps.
struct LineWalk {
    int stepKind;
    int overfallKind;
    // Where a mark lies along the line, for ordering neighbours.
    std::function<double(const AcGePoint3d&)> position;
    std::function<void(double step, AcGePoint2dArray& points)> regularPoints;
    std::function<void(const std::vector<FaceCorner>& corners, std::vector<MarkPoint>& marks)>
        replace;
};

// The steps the task switches on, after the crossing marks: turn angle, regular step,
// overfall and sensitive radius. The turn and the overfall take the running surface's
// marks in order along the line as neighbours.
void ApplyTaskSteps(const Surface& surface, const CDTMTask& task, const Surface& crossed,
                    const std::vector<LayerCover>& composition, const LineWalk& walk,
                    std::vector<MarkPoint>& marks, bool isProject);

}  // namespace dtm
