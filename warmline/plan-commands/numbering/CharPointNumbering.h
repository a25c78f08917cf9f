#pragma once
// Characteristic points on the ends, turns and nodes of the trace graph: put where none is
// yet, or renumbered, along a walk from a start vertex or one by one as the user picks them.

#include <cstddef>

#include "geometry/core/Point2d.h"
#include "warmline/plan-commands/numbering/CharPointKinds.h"

namespace wl::plan {

class CCharPoint;

// The "Расставить" and "Нумеровать" branches of the characteristic points' command.
void ArrangeCharPointsCommand();
void NumberCharPointsCommand();

// The points placed (renumbered) along the walk; -1 without a graph, for a walk the options
// do not give, on the dialog's Cancel or a vertex missing from the graph.
int ArrangeCharPoints(std::size_t start);
int NumberCharPoints(std::size_t start);
// The user picks the points until he stops; the dialog first gives the counters.
void NumberCharPointsByHand();
// The point numbered as the kind of the vertex under it, with that kind's next number.
void RenumberCharPoint(CCharPoint& point, CharPointCounters& counters);

// A new point of the kind at the position, where none stands yet.
bool PlaceCharPointOfKind(CharPointKind kind, const kest::geometry::CPoint2d& position,
                          double angle, int number);
// The point renamed and turned as the kind; its block stays, its ordinate text follows the
// kind's when "auto-ord-update" is on.
bool NumberCharPointAs(CharPointKind kind, CCharPoint& point,
                       const kest::geometry::CPoint2d& position, double angle, int number);

}  // namespace wl::plan
