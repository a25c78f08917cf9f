#pragma once
// The edits the arranger makes on a profile route, points (station, mark) the pipe runs through.

#include <utility>

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

namespace wl::profile {

// Edits a route in place. While its stations run forward (finite, never decreasing), as a
// route laid by the rules does, an edit finds the points it touches by binary search on the
// stations and removes a run at once; any other route is scanned whole. Both give the same
// points. While an editor lives, the route changes only through it (it keeps whether the
// route runs forward).
class RouteEditor {
public:
    explicit RouteEditor(AcGePoint2dArray& route);

    // Puts a point at the station on every route piece running forward over it: with a mark,
    // a point at the station takes it; without one, a point is inserted inside a piece, more
    // than 1e-6 from its ends, at the piece's mark there. A route of fewer than two points is
    // left alone.
    void SetPoint(double station, const double* mark = nullptr);
    // Removes the points lying more than 1e-6 inside (from, to).
    void RemoveInside(double from, double to);
    // Removes the points lying more than 1e-6 outside [from, to].
    void RemoveOutside(double from, double to);

private:
    // The first and last piece an edit at the station may touch.
    std::pair<int, int> PiecesAt(double station) const;
    void SetOnPiece(int piece, double station, const double* mark);
    // Whether the points from `first` to `last` run forward (the rest did and is unchanged).
    bool RunsForward(int first, int last) const;

    AcGePoint2dArray& m_route;
    bool m_forward;
};

}  // namespace wl::profile
