#pragma once
// What an entity draws on the world XY plane, as plane segments with the heights of their
// ends, and where two such shadows meet.

#include <vector>

#include "platform/db/entities/imp/PlanSegment.h"
#include "platform/ge/Point3d.h"

namespace platform::db {

struct ShadowPiece {
    PlanSegment segment;
    double startZ = 0.0;
    double endZ = 0.0;
    // A construction line runs on past both ends of its piece, a ray past its end.
    bool beyondStart = false;
    bool beyondEnd = false;
    // Whether extending its side runs the piece on past its start and its end: the inner
    // pieces of a chain that stands for one curve stay as they are.
    bool extendsStart = true;
    bool extendsEnd = true;
    // A piece that stands for where a curve runs on past its end, only when extended.
    bool onlyExtended = false;
};

// Up to two points where two plane segments meet; how many.
int MeetSegments(const PlanSegment& a, const PlanSegment& b, AcGePoint2d (&found)[2]);

// The points where the pieces of `mine` meet those of `theirs`, at the heights of `mine`,
// each once. An extended side has its straight pieces run on as lines and its arcs as
// full circles.
void MeetShadows(const std::vector<ShadowPiece>& mine, const std::vector<ShadowPiece>& theirs,
                 bool extendMine, bool extendTheirs, AcGePoint3dArray& points);

}  // namespace platform::db
