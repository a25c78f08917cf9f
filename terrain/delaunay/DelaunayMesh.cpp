#include "terrain/delaunay/DelaunayMesh.h"

#include <algorithm>
#include <utility>

namespace dtm {

DelaunayMesh::DelaunayMesh(std::vector<PlanPoint> points, const Corners& frame)
    : m_points(std::move(points)),
      m_cornerOf(m_points.size(), kNone),
      m_startingAt(m_points.size(), kNone) {
    m_triangles.push_back(Triangle{frame, {kNone, kNone, kNone}});
    m_dugFor.push_back(kNone);
    for (const int corner : frame) m_cornerOf[corner] = 0;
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

// A walk towards the point, leaving each triangle by a side the point lies beyond; in a
// Delaunay triangulation such a walk never circles.
int DelaunayMesh::Locate(int point, int start) const {
    const PlanPoint& p = m_points[point];
    int current = start;
    int came = kNone;
    for (;;) {
        const Triangle& t = m_triangles[current];
        int next = kNone;
        for (int i = 0; i < 3 && next == kNone; ++i) {
            const int across = t.neighbours[i];
            if (across == came || across == kNone) continue;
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
    const Corners& c = m_triangles[triangle].corners;
    const int sign = InCircleSign(m_points[c[0]], m_points[c[1]], m_points[c[2]], m_points[point]);
    m_sharedCircle = m_sharedCircle || sign == 0;
    return sign >= 0;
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
            if (across != kNone && m_dugFor[across] == point) continue;
            if (across != kNone && Takes(across, point)) {
                m_dugFor[across] = point;
                m_hole.push_back(across);
                continue;
            }
            m_sides.push_back(HoleSide{t.corners[(i + 1) % 3], t.corners[(i + 2) % 3], across});
        }
    }
}

void DelaunayMesh::FillHull(int frame) {
    std::vector<int> framed;
    for (std::size_t t = 0; t < m_triangles.size(); ++t) {
        const Corners& c = m_triangles[t].corners;
        if (c[0] != kFree && (c[0] >= frame || c[1] >= frame || c[2] >= frame))
            framed.push_back(static_cast<int>(t));
    }
    for (bool flipped = true; flipped;) {
        flipped = false;
        for (const int t : framed)
            for (int i = 0; i < 3; ++i)
                if (m_triangles[t].corners[i] >= frame && FillsHull(t, i, frame)) {
                    Flip(t, (i + 1) % 3);
                    flipped = true;
                    break;
                }
        std::erase_if(framed, [&](int t) {
            const Corners& c = m_triangles[t].corners;
            return c[0] < frame && c[1] < frame && c[2] < frame;
        });
    }
}

void DelaunayMesh::FanShared(int frame, const std::vector<int>& rank) {
    for (bool flipped = m_sharedCircle; flipped;) {
        flipped = false;
        for (std::size_t t = 0; t < m_triangles.size(); ++t)
            for (int i = 0; i < 3; ++i)
                if (TurnsToLater(static_cast<int>(t), i, frame, rank)) {
                    Flip(static_cast<int>(t), i);
                    flipped = true;
                }
    }
}

// The side opposite corner a of (a, b, c), shared with (d, c, b): turned to a d when d or a
// comes after both b and c by rank and the four points lie on one circle.
bool DelaunayMesh::TurnsToLater(int triangle, int corner, int frame,
                                const std::vector<int>& rank) const {
    const Triangle& t = m_triangles[triangle];
    const int other = t.neighbours[corner];
    if (t.corners[0] == kFree || other == kNone || other < triangle) return false;
    const int a = t.corners[corner];
    const int b = t.corners[(corner + 1) % 3];
    const int c = t.corners[(corner + 2) % 3];
    const Triangle& u = m_triangles[other];
    const int d = u.corners[Opposite(u, b, c)];
    if (std::max({a, b, c, d}) >= frame || std::max(rank[a], rank[d]) < std::max(rank[b], rank[c]))
        return false;
    return InCircleSign(m_points[a], m_points[b], m_points[c], m_points[d]) == 0;
}

// The triangle (f, p, q) with the frame corner f at `corner`, and its neighbour (f, q, r)
// across q f: p q r is a hull triangle when all three are points of the survey, the four
// make a convex quadrilateral and no point across p q or q r lies inside its circle.
bool DelaunayMesh::FillsHull(int triangle, int corner, int frame) {
    const Triangle& t = m_triangles[triangle];
    const int f = t.corners[corner];
    const int p = t.corners[(corner + 1) % 3];
    const int q = t.corners[(corner + 2) % 3];
    const int next = t.neighbours[(corner + 1) % 3];
    if (p >= frame || q >= frame || next == kNone) return false;
    const Triangle& u = m_triangles[next];
    const int at = Opposite(u, f, q);
    const int r = u.corners[at];
    if (r >= frame) return false;
    const auto point = [&](int i) { return m_points[i]; };
    if (OrientationSign(point(p), point(q), point(r)) <= 0 ||
        OrientationSign(point(f), point(p), point(r)) <= 0)
        return false;
    for (const auto& [side, from] :
         {std::pair{t.neighbours[corner], &t}, std::pair{u.neighbours[(at + 1) % 3], &u}}) {
        if (side == kNone) continue;
        const Triangle& beyond = m_triangles[side];
        const Triangle& near = *from;
        int shared[2] = {kNone, kNone};
        int k = 0;
        for (const int c : near.corners)
            if (c != f && k < 2) shared[k++] = c;
        const int w = beyond.corners[Opposite(beyond, shared[0], shared[1])];
        if (w >= frame) continue;
        const int sign = InCircleSign(point(p), point(q), point(r), point(w));
        if (sign > 0) return false;
        m_sharedCircle = m_sharedCircle || sign == 0;
    }
    return true;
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
    if (outside == kNone) return;
    Triangle& t = m_triangles[outside];
    t.neighbours[Opposite(t, from, to)] = inner;
}

}  // namespace dtm
