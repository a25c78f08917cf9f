#pragma once
// The Delaunay triangulation of plan points, grown one point at a time: the new point is
// found by walking from a triangle near it, and the triangles whose closed circles hold it
// give way to a fan around it. Outside the hull, each hull side closes a ghost triangle with
// one vertex at infinity, whose circle is the open half-plane beyond that side (and the side
// itself): a point beyond the hull replaces the ghosts it sees, however flat the triangles it
// makes there, and no frame of finite points can take a wide circle's triangle away.

#include <array>
#include <vector>

#include "terrain/delaunay/ExactPredicates.h"

namespace dtm {

class DelaunayMesh {
public:
    using Corners = std::array<int, 3>;

    // Points that are not yet in the mesh; the vertex at infinity has the index one past them.
    explicit DelaunayMesh(std::vector<PlanPoint> points);

    // Starts the mesh with three of the points not on one line, in either turn.
    void Start(int a, int b, int c);

    // Adds a point not yet in the mesh; the walk to it starts at `near`, a point in it.
    void Insert(int point, int near);

    // Turns the sides inside each group of triangles that share one circle so that they all
    // meet at the group's last point by `rank`, as adding the points in that order leaves them.
    void FanShared(const std::vector<int>& rank);

    const PlanPoint& Point(int point) const { return m_points[point]; }

    // Each triangle of the points, counter-clockwise; the ghosts are left out.
    template <class Visit>
    void ForEachTriangle(Visit visit) const {
        for (const Triangle& t : m_triangles)
            if (t.corners[0] != kFree && !IsGhost(t)) visit(t.corners);
    }

private:
    static constexpr int kFree = -1;
    static constexpr int kNone = -1;

    // Counter-clockwise, the vertex at infinity taken to lie beyond the hull; neighbour i lies
    // across the side opposite corner i.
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

    bool IsGhost(const Triangle& t) const;
    int InfiniteCorner(const Triangle& t) const;
    int Locate(int point, int start) const;
    bool Takes(int triangle, int point);
    bool GhostTakes(const Triangle& ghost, int point) const;
    void Dig(int point, int first);
    static int Opposite(const Triangle& t, int from, int to);
    bool TurnsToLater(int triangle, int corner, const std::vector<int>& rank) const;
    void Flip(int triangle, int corner);
    int Allocate();
    void Link(int outside, int from, int to, int inner);

    std::vector<PlanPoint> m_points;
    // The index of the vertex at infinity.
    int m_infinite;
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
