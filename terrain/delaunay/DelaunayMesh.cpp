#include "terrain/delaunay/DelaunayMesh.h"

#include <algorithm>
#include <utility>

namespace dtm {

DelaunayMesh::DelaunayMesh(std::vector<PlanPoint> points)
    : m_points(std::move(points)),
      m_infinite(static_cast<int>(m_points.size())),
      m_cornerOf(m_points.size() + 1, kNone),
      m_startingAt(m_points.size() + 1, kNone) {}

void DelaunayMesh::Start(int a, int b, int c) {
    if (OrientationSign(m_points[a], m_points[b], m_points[c]) < 0) std::swap(b, c);
    const int f = m_infinite;
    // The triangle, then the ghosts beyond its sides b c, c a and a b.
    m_triangles = {Triangle{{a, b, c}, {1, 2, 3}}, Triangle{{c, b, f}, {3, 2, 0}},
                   Triangle{{a, c, f}, {1, 3, 0}}, Triangle{{b, a, f}, {2, 1, 0}}};
    m_dugFor.assign(m_triangles.size(), kNone);
    m_cornerOf[a] = m_cornerOf[b] = m_cornerOf[c] = 0;
    m_cornerOf[f] = 1;
}

void DelaunayMesh::Insert(int point, int near) {
    Dig(point, Locate(point, m_cornerOf[near]));
    for (const int old : m_hole) {
        m_triangles[old].corners[0] = kFree;
        m_free.push_back(old);
    }
    for (const HoleSide& side : m_sides) {
        const int made = Allocate();
        m_triangles[made] = Triangle{{side.from, side.to, point}, {kNone, kNone, side.outside}};
        m_startingAt[side.from] = made;
        m_cornerOf[side.from] = made;
        Link(side.outside, side.from, side.to, made);
    }
    for (const HoleSide& side : m_sides) {
        const int made = m_startingAt[side.from];
        const int next = m_startingAt[side.to];
        m_triangles[made].neighbours[0] = next;
        m_triangles[next].neighbours[1] = made;
    }
    m_cornerOf[point] = m_startingAt[m_sides.front().from];
}

bool DelaunayMesh::IsGhost(const Triangle& t) const { return InfiniteCorner(t) != kNone; }

int DelaunayMesh::InfiniteCorner(const Triangle& t) const {
    for (int i = 0; i < 3; ++i)
        if (t.corners[i] == m_infinite) return i;
    return kNone;
}

// A walk towards the point, leaving each triangle by a side the point lies beyond; in a
// Delaunay triangulation such a walk never circles. It ends in the triangle that holds the
// point or in the ghost beyond the hull side the point lies past.
int DelaunayMesh::Locate(int point, int start) const {
    const PlanPoint& p = m_points[point];
    int current = start;
    if (const int infinite = InfiniteCorner(m_triangles[current]); infinite != kNone)
        current = m_triangles[current].neighbours[infinite];
    int came = kNone;
    for (;;) {
        const Triangle& t = m_triangles[current];
        if (IsGhost(t)) return current;
        int next = kNone;
        for (int i = 0; i < 3 && next == kNone; ++i) {
            const int across = t.neighbours[i];
            if (across == came) continue;
            if (OrientationSign(m_points[t.corners[(i + 1) % 3]], m_points[t.corners[(i + 2) % 3]],
                                p) < 0)
                next = across;
        }
        if (next == kNone) return current;
        came = current;
        current = next;
    }
}

bool DelaunayMesh::Takes(int triangle, int point) {
    const Triangle& t = m_triangles[triangle];
    if (IsGhost(t)) return GhostTakes(t, point);
    const Corners& c = t.corners;
    const int sign = InCircleSign(m_points[c[0]], m_points[c[1]], m_points[c[2]], m_points[point]);
    m_sharedCircle = m_sharedCircle || sign == 0;
    return sign >= 0;
}

// A ghost's circle is the open half-plane beyond its hull side and the open side itself: a
// point on the side's line beyond its ends leaves the ghost to the next one round the hull.
bool DelaunayMesh::GhostTakes(const Triangle& ghost, int point) const {
    const int infinite = InfiniteCorner(ghost);
    const PlanPoint& u = m_points[ghost.corners[(infinite + 1) % 3]];
    const PlanPoint& v = m_points[ghost.corners[(infinite + 2) % 3]];
    const PlanPoint& p = m_points[point];
    if (const int side = OrientationSign(u, v, p); side != 0) return side > 0;
    const auto between = [](double from, double at, double to) {
        return std::min(from, to) < at && at < std::max(from, to);
    };
    return u.x != v.x ? between(u.x, p.x, v.x) : between(u.y, p.y, v.y);
}

// The triangles joined by sides to the one that holds the point whose closed circles hold
// it, and the sides of the hole they leave.
void DelaunayMesh::Dig(int point, int first) {
    m_hole.assign(1, first);
    m_sides.clear();
    m_dugFor[first] = point;
    for (std::size_t k = 0; k < m_hole.size(); ++k) {
        const Triangle t = m_triangles[m_hole[k]];
        for (int i = 0; i < 3; ++i) {
            const int across = t.neighbours[i];
            if (m_dugFor[across] == point) continue;
            if (Takes(across, point)) {
                m_dugFor[across] = point;
                m_hole.push_back(across);
                continue;
            }
            m_sides.push_back(HoleSide{t.corners[(i + 1) % 3], t.corners[(i + 2) % 3], across});
        }
    }
}

void DelaunayMesh::FanShared(const std::vector<int>& rank) {
    for (bool flipped = m_sharedCircle; flipped;) {
        flipped = false;
        for (std::size_t t = 0; t < m_triangles.size(); ++t)
            for (int i = 0; i < 3; ++i)
                if (TurnsToLater(static_cast<int>(t), i, rank)) {
                    Flip(static_cast<int>(t), i);
                    flipped = true;
                }
    }
}

// The side opposite corner a of (a, b, c), shared with (d, c, b): turned to a d when d or a
// comes after both b and c by rank and the four points lie on one circle.
bool DelaunayMesh::TurnsToLater(int triangle, int corner, const std::vector<int>& rank) const {
    const Triangle& t = m_triangles[triangle];
    const int other = t.neighbours[corner];
    if (t.corners[0] == kFree || other < triangle || IsGhost(t)) return false;
    const Triangle& u = m_triangles[other];
    if (IsGhost(u)) return false;
    const int a = t.corners[corner];
    const int b = t.corners[(corner + 1) % 3];
    const int c = t.corners[(corner + 2) % 3];
    const int d = u.corners[Opposite(u, b, c)];
    if (std::max(rank[a], rank[d]) < std::max(rank[b], rank[c])) return false;
    return InCircleSign(m_points[a], m_points[b], m_points[c], m_points[d]) == 0;
}

// Turns the side opposite `corner` of the triangle to join the two corners it did not.
void DelaunayMesh::Flip(int triangle, int corner) {
    const Triangle t = m_triangles[triangle];
    const int other = t.neighbours[corner];
    const Triangle u = m_triangles[other];
    const int a = t.corners[corner];
    const int b = t.corners[(corner + 1) % 3];
    const int c = t.corners[(corner + 2) % 3];
    const int at = Opposite(u, b, c);
    const int d = u.corners[at];
    const int beyondBd = u.neighbours[(at + 1) % 3];
    const int beyondDc = u.neighbours[(at + 2) % 3];
    const int beyondAb = t.neighbours[(corner + 2) % 3];
    const int beyondCa = t.neighbours[(corner + 1) % 3];
    m_triangles[triangle] = Triangle{{a, b, d}, {beyondBd, other, beyondAb}};
    m_triangles[other] = Triangle{{d, c, a}, {beyondCa, triangle, beyondDc}};
    Link(beyondBd, b, d, triangle);
    Link(beyondCa, c, a, other);
    m_cornerOf[a] = m_cornerOf[b] = m_cornerOf[d] = triangle;
    m_cornerOf[c] = other;
}

int DelaunayMesh::Opposite(const Triangle& t, int from, int to) {
    for (int i = 0; i < 3; ++i)
        if (t.corners[i] != from && t.corners[i] != to) return i;
    return kNone;
}

int DelaunayMesh::Allocate() {
    if (!m_free.empty()) {
        const int slot = m_free.back();
        m_free.pop_back();
        return slot;
    }
    m_triangles.emplace_back();
    m_dugFor.push_back(kNone);
    return static_cast<int>(m_triangles.size()) - 1;
}

void DelaunayMesh::Link(int outside, int from, int to, int inner) {
    Triangle& t = m_triangles[outside];
    t.neighbours[Opposite(t, from, to)] = inner;
}

}  // namespace dtm
