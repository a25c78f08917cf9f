/*
 * Turns a modeler shape into the triangles of a faceted body. The shape is meshed within a
 * deflection taken from its own size, which leaves a triangulation on its faces; these are then
 * read face by face, put in place and joined through one point index for the whole body. A null
 * shape, one without extent or one the mesher fails on gives a body without points or polygons,
 * with `open` still set.
 */
#include "platform/solids/imp/ShapeFacets.h"

#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <cmath>
#include <map>
#include <tuple>

namespace platform::solids {

namespace {

constexpr double kSizeFraction = 1e-3;
constexpr double kTurn = 0.1;

// The diagonal of the box: for 10 by 20 by 5 about 22.9, so a deflection of about 0.023.
double SizeOf(const TopoDS_Shape& shape) {
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    if (box.IsVoid()) return 0.0;
    return std::sqrt(box.SquareExtent());
}

class PointIndex {
public:
    explicit PointIndex(platform::db::FacetedBody& body) : m_body(body) {}
    int of(const gp_Pnt& point) {
        // Corners join where their coordinates are exactly equal; there is no tolerance.
        const auto key = std::make_tuple(point.X(), point.Y(), point.Z());
        const auto [at, added] = m_index.try_emplace(key, static_cast<int>(m_body.points.size()));
        if (added) m_body.points.emplace_back(point.X(), point.Y(), point.Z());
        return at->second;
    }

private:
    platform::db::FacetedBody& m_body;
    std::map<std::tuple<double, double, double>, int> m_index;
};

void AddFacets(const TopoDS_Shape& shape, platform::db::FacetedBody& body) {
    const double size = SizeOf(shape);
    if (size <= 0.0) return;
    BRepMesh_IncrementalMesh mesh(shape, size * kSizeFraction, false, kTurn);
    PointIndex index(body);
    for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next()) {
        TopLoc_Location location;
        const Handle(Poly_Triangulation) triangles =
            BRep_Tool::Triangulation(TopoDS::Face(face.Current()), location);
        if (triangles.IsNull()) continue;
        // A reversed face has its normal turned against its surface, so two corners change places
        // to keep the triangle outward.
        const bool reversed = face.Current().Orientation() == TopAbs_REVERSED;
        const gp_Trsf place = location.Transformation();
        // Triangles and nodes are counted from 1.
        for (int t = 1; t <= triangles->NbTriangles(); ++t) {
            int a = 0, b = 0, c = 0;
            triangles->Triangle(t).Get(a, b, c);
            if (reversed) std::swap(b, c);
            const int corners[3] = {index.of(triangles->Node(a).Transformed(place)),
                                    index.of(triangles->Node(b).Transformed(place)),
                                    index.of(triangles->Node(c).Transformed(place))};
            // Corners that became one point leave no area.
            if (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2])
                continue;
            body.polygons.push_back({corners[0], corners[1], corners[2]});
        }
    }
}

}  // namespace

platform::db::FacetedBody FacetsOf(const TopoDS_Shape& shape, bool open) {
    platform::db::FacetedBody body;
    body.open = open;
    if (shape.IsNull()) return body;
    // A body the mesher cannot take is written without faces rather than not at all.
    try {
        AddFacets(shape, body);
    } catch (const Standard_Failure&) {
        // Facets added before the failure go too, so no partial body gets out.
        body.points.clear();
        body.polygons.clear();
    }
    return body;
}

}  // namespace platform::solids
