#pragma once
// The plan Delaunay triangulation of a survey: the whole hull tiled, its flattest triangles
// too, and no vertex strictly inside a triangle's circle. Its triangles come out as the sweep
// over the vertices in x order, which retires each one once its circle lies behind the
// vertices, hands them out. Only x and y take part; z rides along with each vertex.

#include <set>

class PointF {
public:
    PointF() = default;
    PointF(double x, double y, double z) : x(x), y(y), z(z) {}

    PointF operator+(const PointF& other) const;
    PointF operator-(const PointF& other) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

class vertex {
public:
    vertex() = default;
    explicit vertex(const PointF& point) : m_point(point) {}
    vertex(double x, double y, double z) : m_point(x, y, z) {}
    vertex(int x, int y, int z) : m_point(x, y, z) {}

    double GetX() const { return m_point.x; }
    double GetY() const { return m_point.y; }
    double GetZ() const { return m_point.z; }
    void SetX(double x) { m_point.x = x; }
    void SetY(double y) { m_point.y = y; }
    void SetZ(double z) { m_point.z = z; }
    const PointF& GetPoint() const { return m_point; }

    // By x, then y, exactly; z is not compared.
    bool operator<(const vertex& other) const;
    bool operator==(const vertex& other) const;

private:
    PointF m_point;
};

using vertexSet = std::set<vertex>;
using vertexIterator = vertexSet::const_iterator;

class triangle {
public:
    triangle(const vertex* p0, const vertex* p1, const vertex* p2);
    // Three consecutive vertices of an array.
    explicit triangle(const vertex* p);

    const vertex* GetVertex(int i) const { return m_vertices[i]; }
    const PointF& GetCenter() const { return m_center; }
    double GetRadius() const { return m_radius; }

    // By circumcentre x, then y.
    bool operator<(const triangle& other) const;
    // The whole circumcircle, taken a little wider against rounding, lies left of the vertex.
    bool IsLeftOf(vertexIterator it) const;
    // The vertex lies in the closed circumcircle.
    bool CCEncompasses(vertexIterator it) const;
    // The three corners lie on one line, or so nearly that the circumcircle is not finite.
    bool IsDegenerate() const;

    // The circle through three plan points as a triangle of them in this order has it.
    static void CircumCircle(const PointF& a, const PointF& b, const PointF& c, PointF& center,
                             double& radiusSquared);

protected:
    void SetCircumCircle();

private:
    friend class Delaunay;
    // With the circle its corners give, found before.
    triangle(const vertex* p0, const vertex* p1, const vertex* p2, const PointF& center,
             double radiusSquared);

    const vertex* m_vertices[3];
    PointF m_center;
    double m_radius = 0.0;
    double m_radiusSquared = 0.0;
};

class edge {
public:
    edge(const vertex* p0, const vertex* p1) : m_p0(p0), m_p1(p1) {}

    const vertex* First() const { return m_p0; }
    const vertex* Second() const { return m_p1; }
    // By the second vertices when both start at the same vertex, else by the first.
    bool operator<(const edge& other) const;

private:
    const vertex* m_p0;
    const vertex* m_p1;
};

using triangleSet = std::multiset<triangle>;
using edgeSet = std::set<edge>;

class Delaunay {
public:
    Delaunay() = default;
    Delaunay(const Delaunay&) = default;
    Delaunay& operator=(const Delaunay&) { return *this; }

    // Adds the triangles of the vertices to `output`, which keeps what it held. The
    // triangles point into `vertices`, which must outlive them. Fewer than three vertices
    // give none; no triangle of collinear corners is made.
    void Triangulate(const vertexSet& vertices, triangleSet& output);
    // Adds every distinct edge of the triangles, smaller vertex first.
    void TrianglesToEdges(const triangleSet& triangles, edgeSet& edges);

protected:
    void HandleEdge(const vertex* p0, const vertex* p1, edgeSet& edges);
};
