/*
 * Finds where two sets of plan segments cross and lifts each crossing back to a 3D point.
 * MeetShadows tries every pair of pieces through MeetSegments, then takes the height from the
 * first set's piece, so swapping the two sets can change the resulting Z.
 */
#include "platform/db/PlanShadow.h"

namespace platform::db {

// Returns how many entries of found are filled, from 0 to 2; the caller must not read past that
// count. Arcs take up to two crossings, two lines at most one.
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
        // The arc is made the receiver here, so the mixed case uses the same arc-with-line call
        // whichever argument is the arc.
        b.arc().intersectWith(a.line(), count, found[0], found[1]);
        return count;
    }
    return a.line().intersectWith(b.line(), found[0]) ? 1 : 0;
}

void MeetShadows(const std::vector<ShadowPiece>& mine, const std::vector<ShadowPiece>& theirs,
                 AcGePoint3dArray& points) {
    for (const ShadowPiece& piece : mine)
        for (const ShadowPiece& other : theirs) {
            AcGePoint2d found[2];
            const int count = MeetSegments(piece.segment, other.segment, found);
            for (int i = 0; i < count; ++i) {
                const AcGeCurve2d& curve = piece.segment.curve();
                const double fraction = piece.segment.fractionAt(curve.paramOf(found[i]));
                // Height is interpolated along the piece: from startZ 0 to endZ 10, a crossing at
                // fraction 0.25 gets Z 2.5.
                const AcGePoint3d point(found[i].x, found[i].y,
                                        piece.startZ + (piece.endZ - piece.startZ) * fraction);
                // Neighbouring pieces can both report a crossing at their shared joint. Points
                // already in the array on entry count as duplicates too, since it is not cleared.
                if (!points.contains(point)) points.append(point);
            }
        }
}

}  // namespace platform::db
