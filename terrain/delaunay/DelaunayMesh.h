#pragma once
// The Delaunay triangulation of plan points inside a frame triangle that holds them all,
// grown one point at a time: the new point is found by walking from a triangle near it, and
// the triangles whose closed circles hold it give way to a fan around it.

#include <array>
#include <vector>

#include "terrain/delaunay/ExactPredicates.h"

namespace dtm {

class DelaunayMesh {
public:
    using Corners = std::array<int, 3>;

    // `frame` names three of the points, counter-clockwise, whose triangle holds the others.
    DelaunayMesh(std::vector<PlanPoint> points, const Corners& frame);

    // Adds a point not yet in the mesh; the walk to it starts at `near`, a point in it.
    void Insert(int point, int near);

    // Adds the hull triangles of the points before `frame` whose circles, wider than the
    // frame, took a frame corner: each takes the place of two triangles that share that
    // corner and the hull vertex between them.
    void FillHull(int frame);

    // Turns the sides inside each group of triangles of the points before `frame` that share
    // one circle so that they all meet at the group's last point by `rank`, as adding the
    // points in that order leaves them.
    void FanShared(int frame, const std::vector<int>& rank);

    const PlanPoint& Point(int point) const { return m_points[point]; }

    template <class Visit>
    void ForEachTriangle(Visit visit) const {
        for (const Triangle& t : m_triangles)
            if (t.corners[0] != kFree) visit(t.corners);
    }

private:
    static constexpr int kFree = -1;
    static constexpr int kNone = -1;

    // Counter-clockwise; neighbour i lies across the side opposite corner i.
    struct Triangle {
        Corners corners;
        Corners neighbours;
    };
    // A side of the hole a point makes, counter-clockwise seen from inside it, with the
    // triangle outside.
    struct HoleSide {
        int from;
        int to;
        int outside;
    };

    int Locate(int point, int start) const;
    bool Takes(int triangle, int point);
    void Dig(int point, int first);
    static int Opposite(const Triangle& t, int from, int to);
    bool FillsHull(int triangle, int corner, int frame);
    bool TurnsToLater(int triangle, int corner, int frame, const std::vector<int>& rank) const;
    void Flip(int triangle, int corner);
    int Allocate();
    void Link(int outside, int from, int to, int inner);

    std::vector<PlanPoint> m_points;
    std::vector<Triangle> m_triangles;
    std::vector<int> m_free;
    // Per point, a live triangle it is a corner of.
    std::vector<int> m_cornerOf;
    // Per triangle, the last point whose hole it joined.
    std::vector<int> m_dugFor;
    // Per point, the new triangle whose hole side starts there.
    std::vector<int> m_startingAt;
    std::vector<int> m_hole;
    std::vector<HoleSide> m_sides;
    // Whether two triangles may share a circle: only then may a group need fanning.
    bool m_sharedCircle = false;
};

}  // namespace dtm
