/*
 * Finds where two sets of plane segments cross and gives each crossing its height on the first
 * set. Pieces that stop at their ends are intersected directly. If either piece of a pair runs on,
 * both are intersected as unbounded lines or full circles, and a candidate counts only where both
 * pieces reach it. The height follows the first piece alone, so swapping the two sets can change
 * the heights. Points are added to the caller's array, and those already in it count as
 * duplicates.
 */
#include "platform/db/entities/imp/PlanShadow.h"

#include <cmath>

namespace platform::db {

int MeetSegments(const PlanSegment& a, const PlanSegment& b, AcGePoint2d (&found)[2]) {
    int count = 0;
    if (a.isArc()) {
        if (b.isArc())
            a.arc().intersectWith(b.arc(), count, found[0], found[1]);
        else
            a.arc().intersectWith(b.line(), count, found[0], found[1]);
        return count;
    }
    if (b.isArc()) {
        b.arc().intersectWith(a.line(), count, found[0], found[1]);
        return count;
    }
    return a.line().intersectWith(b.line(), found[0]) ? 1 : 0;
}

namespace {

// A single piece that runs on sends its pair through the unbounded carriers, so Reaches must then
// hold the other piece to its own ends.
bool Runs(const ShadowPiece& piece, bool extended) {
    return (extended && (piece.extendsStart || piece.extendsEnd)) || piece.beyondStart ||
           piece.beyondEnd;
}

// Up to two points where the unbounded carriers meet: the lines and full circles.
int MeetCarriers(const PlanSegment& a, const PlanSegment& b, AcGePoint2d (&found)[2]) {
    int count = 0;
    auto circle = [](const PlanSegment& s) {
        return AcGeCircArc2d(s.arc().center(), s.arc().radius());
    };
    auto line = [](const PlanSegment& s) {
        return AcGeLine2d(s.line().startPoint(), s.line().endPoint());
    };
    if (a.isArc() && b.isArc())
        circle(a).intersectWith(circle(b), count, found[0], found[1]);
    else if (a.isArc())
        circle(a).intersectWith(line(b), count, found[0], found[1]);
    else if (b.isArc())
        circle(b).intersectWith(line(a), count, found[0], found[1]);
    else if (line(a).intersectWith(line(b), found[0]))
        count = 1;
    return count;
}

// The point lies on the piece, or where the piece runs on.
bool Reaches(const ShadowPiece& piece, const AcGePoint2d& point, bool extended) {
    const PlanSegment& segment = piece.segment;
    if (segment.isArc()) return extended || segment.arc().isOn(point);
    const AcGeVector2d along = segment.line().endPoint() - segment.line().startPoint();
    const double squared = along.lengthSqrd();
    if (squared == 0.0) return false;
    // The position along the line as a fraction of its length: from (0,0) to (4,0), the point
    // (6,0) gives 24 / 16 = 1.5, which counts only if the piece runs on past its end.
    const double t = (point - segment.line().startPoint()).dotProduct(along) / squared;
    // The tolerance is a distance while t is a fraction, so it is divided by the length to allow
    // the same distance on short and long pieces.
    const double slack = AcGeContext::gTol.equalPoint() / std::sqrt(squared);
    return (t >= -slack || (extended && piece.extendsStart) || piece.beyondStart) &&
           (t <= 1.0 + slack || (extended && piece.extendsEnd) || piece.beyondEnd);
}

}  // namespace

void MeetShadows(const std::vector<ShadowPiece>& mine, const std::vector<ShadowPiece>& theirs,
                 bool extendMine, bool extendTheirs, AcGePoint3dArray& points) {
    for (const ShadowPiece& piece : mine)
        for (const ShadowPiece& other : theirs) {
            if ((piece.onlyExtended && !extendMine) || (other.onlyExtended && !extendTheirs))
                continue;
            AcGePoint2d found[2];
            int count = 0;
            if (!Runs(piece, extendMine) && !Runs(other, extendTheirs)) {
                count = MeetSegments(piece.segment, other.segment, found);
            } else {
                AcGePoint2d candidates[2];
                const int candidateCount = MeetCarriers(piece.segment, other.segment, candidates);
                for (int i = 0; i < candidateCount; ++i)
                    if (Reaches(piece, candidates[i], extendMine) &&
                        Reaches(other, candidates[i], extendTheirs))
                        found[count++] = candidates[i];
            }
            for (int i = 0; i < count; ++i) {
                const AcGeCurve2d& curve = piece.segment.curve();
                const double fraction = piece.segment.fractionAt(curve.paramOf(found[i]));
                // Where the piece runs on, the fraction may leave 0 to 1 and the height continues
                // at the same slope: from 0 to 10, a fraction of 1.5 gives 15.
                const AcGePoint3d point(found[i].x, found[i].y,
                                        piece.startZ + (piece.endZ - piece.startZ) * fraction);
                // A crossing at the joint of two pieces is found once for each of them. The
                // comparison includes z, so one plan point at two heights is kept twice.
                if (!points.contains(point)) points.append(point);
            }
        }
}

}  // namespace platform::db
