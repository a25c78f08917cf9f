/*
 * Turns a body of flat polygons into the linked records of a boundary model: body, lump, shell,
 * faces, loops, coedges, edges and vertices. Records point to each other by their place in the
 * list, often to places not yet filled, so Layout works out the places first. The Add functions
 * then emit the records in just that order; a record added, dropped or moved in one of them needs
 * the same change in Layout.
 */
#include "platform/db/entities/imp/FacetedBodySat.h"

#include <algorithm>
#include <map>
#include <utility>

namespace platform::db {

namespace {

// The values are places in the record list: body 0, lump 1, shell 2, and the first face at 3.
enum Record { kBody, kLump, kShell, kFirstFace };
// A face takes three records in a row, so face 2 starts at 3 + 3 * 2 = 9, its loop is 10 and its
// surface 11.
enum FaceRecord { kFace, kLoop, kSurface, kPerFace };

// Newell's normal of a polygon, whatever its number of corners.
AcGeVector3d PolygonNormal(const FacetedBody& body, const std::vector<int>& polygon) {
    // For the unit square (0, 0), (1, 0), (1, 1), (0, 1) at z 0 the sum is (0, 0, 2), twice its
    // area, which normalises to (0, 0, 1). Corners that run counter-clockwise as seen from one
    // side give a normal towards that side.
    AcGeVector3d normal(0, 0, 0);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const AcGePoint3d& a = body.points[polygon[i]];
        const AcGePoint3d& b = body.points[polygon[(i + 1) % polygon.size()]];
        normal += AcGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                               (a.x - b.x) * (a.y + b.y));
    }
    return normal.normal();
}

// Where each record lies: the faces, then the coedges face by face, then an edge and its
// curve per side, then a vertex and its point per corner.
class Layout {
public:
    // A tetrahedron has 4 faces, 12 coedges and 6 edges: its coedges start at 3 + 3 * 4 = 15, its
    // edges at 15 + 12 = 27 and its vertices at 27 + 2 * 6 = 39.
    explicit Layout(const FacetedBody& body) {
        size_t coedges = 0;
        for (const std::vector<int>& polygon : body.polygons) {
            m_firstCoedge.push_back(coedges);
            for (size_t i = 0; i < polygon.size(); ++i) {
                const int from = polygon[i];
                const int to = polygon[(i + 1) % polygon.size()];
                // The smaller corner comes first, so a side walked from 2 to 5 by one face and
                // from 5 to 2 by its neighbour is one edge. The edge keeps the direction of the
                // face that came first.
                const auto key = std::minmax(from, to);
                const auto [at, added] = m_edgeOf.try_emplace(key, m_edges.size());
                if (added) m_edges.push_back({from, to, {}});
                m_edges[at->second].coedges.push_back(coedges);
                m_coedgeEdge.push_back(at->second);
                m_coedgeFrom.push_back(from);
                ++coedges;
            }
        }
        m_coedgeBase = kFirstFace + kPerFace * body.polygons.size();
        m_edgeBase = m_coedgeBase + coedges;
        m_vertexBase = m_edgeBase + 2 * m_edges.size();
        m_vertexEdge.assign(body.points.size(), 0);
        for (size_t e = 0; e < m_edges.size(); ++e) {
            m_vertexEdge[m_edges[e].from] = e;
            m_vertexEdge[m_edges[e].to] = e;
        }
    }

    struct Edge {
        int from;
        int to;
        // Running numbers counted from 0 over all faces, not places in the record list; adding
        // coedgeBase() gives the place.
        std::vector<size_t> coedges;
    };

    size_t face(size_t f, FaceRecord record) const { return kFirstFace + kPerFace * f + record; }
    size_t coedge(size_t f, size_t i) const { return m_coedgeBase + m_firstCoedge[f] + i; }
    size_t edgeRecord(size_t e) const { return m_edgeBase + 2 * e; }
    size_t vertexRecord(int v) const { return m_vertexBase + 2 * static_cast<size_t>(v); }
    const std::vector<Edge>& edges() const { return m_edges; }
    size_t edgeOf(size_t coedge) const { return m_coedgeEdge[coedge]; }
    int fromOf(size_t coedge) const { return m_coedgeFrom[coedge]; }
    size_t vertexEdge(int v) const { return m_vertexEdge[v]; }
    size_t coedgeBase() const { return m_coedgeBase; }

    // The next coedge of the same edge, round the edge's faces.
    size_t partner(size_t coedge) const {
        // With coedges 4 and 9 on an edge, 4 gives 9 and 9 gives 4. A coedge alone on its edge
        // gives itself, which AddCoedges writes as no partner.
        const std::vector<size_t>& all = m_edges[edgeOf(coedge)].coedges;
        const auto at = std::find(all.begin(), all.end(), coedge);
        const auto next = at + 1 == all.end() ? all.begin() : at + 1;
        return *next;
    }

private:
    std::vector<size_t> m_firstCoedge;
    std::map<std::pair<int, int>, size_t> m_edgeOf;
    std::vector<Edge> m_edges;
    std::vector<size_t> m_coedgeEdge;
    std::vector<int> m_coedgeFrom;
    std::vector<size_t> m_vertexEdge;
    size_t m_coedgeBase = 0;
    size_t m_edgeBase = 0;
    size_t m_vertexBase = 0;
};

void AddFaces(ModelerRecords& records, const FacetedBody& body, const Layout& layout) {
    const size_t faces = body.polygons.size();
    for (size_t f = 0; f < faces; ++f) {
        const std::vector<int>& polygon = body.polygons[f];
        std::vector<ModelerValue> face = {
            f + 1 < faces ? Pointer(layout.face(f + 1, kFace)) : NoPointer(),
            Pointer(layout.face(f, kLoop)),
            Pointer(kShell),
            NoPointer(),
            Pointer(layout.face(f, kSurface)),
            Word("forward")};
        // The faces of an open body are marked double-sided, those of a closed one single-sided.
        if (body.open) {
            face.push_back(Word("double", true));
            face.push_back(Word("out"));
        } else {
            face.push_back(Word("single"));
        }
        records.add("face", std::move(face));
        records.add("loop",
                    {NoPointer(), Pointer(layout.coedge(f, 0)), Pointer(layout.face(f, kFace))});
        const AcGePoint3d& origin = body.points[polygon[0]];
        // The plane's u direction follows the first side, so the first two corners must differ.
        const AcGeVector3d u = (body.points[polygon[1]] - origin).normal();
        records.add("plane-surface",
                    {Location(origin), Direction(PolygonNormal(body, polygon)), Direction(u),
                     Word("forward_v"), Word("I"), Word("I"), Word("I"), Word("I")});
    }
}

void AddCoedges(ModelerRecords& records, const FacetedBody& body, const Layout& layout) {
    for (size_t f = 0; f < body.polygons.size(); ++f) {
        const size_t count = body.polygons[f].size();
        for (size_t i = 0; i < count; ++i) {
            const size_t own = layout.coedge(f, i) - layout.coedgeBase();
            const size_t e = layout.edgeOf(own);
            const size_t partner = layout.partner(own);
            // Reversed when this face walks the edge against the direction stored from its first
            // face.
            const bool reversed = layout.edges()[e].from != layout.fromOf(own);
            // Adding count before subtracting 1 keeps the unsigned index from wrapping: with 4
            // corners the coedge before 0 is 3.
            records.add(
                "coedge",
                {Pointer(layout.coedge(f, (i + 1) % count)),
                 Pointer(layout.coedge(f, (i + count - 1) % count)),
                 partner == own ? NoPointer() : Pointer(layout.coedgeBase() + partner),
                 Pointer(layout.edgeRecord(e)), reversed ? Word("reversed", true) : Word("forward"),
                 Pointer(layout.face(f, kLoop)), BinaryOnly(0), NoPointer()});
        }
    }
}

void AddEdges(ModelerRecords& records, const FacetedBody& body, const Layout& layout) {
    for (size_t e = 0; e < layout.edges().size(); ++e) {
        const Layout::Edge& edge = layout.edges()[e];
        const AcGePoint3d& from = body.points[edge.from];
        const AcGePoint3d& to = body.points[edge.to];
        // The curve's direction has unit length, so the parameters of the edge run from 0 to the
        // distance between its ends.
        records.add("edge", {Pointer(layout.vertexRecord(edge.from)), Number(0.0),
                             Pointer(layout.vertexRecord(edge.to)), Number(from.distanceTo(to)),
                             Pointer(layout.coedgeBase() + edge.coedges.front()),
                             Pointer(layout.edgeRecord(e) + 1), Word("forward"), Text("unknown")});
        records.add("straight-curve",
                    {Location(from), Direction((to - from).normal()), Word("I"), Word("I")});
    }
}

void AddVertices(ModelerRecords& records, const FacetedBody& body, const Layout& layout) {
    for (size_t v = 0; v < body.points.size(); ++v) {
        const auto index = static_cast<int>(v);
        // A vertex takes two records, itself and its point, hence the 1 added to its place.
        records.add("vertex", {Pointer(layout.edgeRecord(layout.vertexEdge(index))), BinaryOnly(1),
                               Pointer(layout.vertexRecord(index) + 1)});
        records.add("point", {Location(body.points[v])});
    }
}

}  // namespace

std::vector<ModelerRecord> FacetedBodyRecords(const FacetedBody& body) {
    const Layout layout(body);
    ModelerRecords records;
    records.add("body", {Pointer(kLump), NoPointer(), NoPointer()});
    records.add("lump", {NoPointer(), Pointer(kShell), Pointer(kBody)});
    records.add("shell",
                {NoPointer(), NoPointer(), body.empty() ? NoPointer() : Pointer(kFirstFace),
                 NoPointer(), Pointer(kLump)});
    AddFaces(records, body, layout);
    AddCoedges(records, body, layout);
    AddEdges(records, body, layout);
    AddVertices(records, body, layout);
    return records.records();
}

}  // namespace platform::db
