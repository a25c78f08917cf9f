/*
 * Builds bodies by extruding, sweeping, revolving, lofting and combining. The first three usually
 * take their profile from ProfileShape, as a face for a solid or a wire for a surface, put it in
 * place and hand it to the modeler; extrusions and sweeps along a line share Prism. Results travel
 * as a Built, a status paired with a shape. Guarded runs the modeling steps and turns the
 * modeler's exceptions into a failed Built, so the helpers it calls may throw. Options with no
 * implementation answer eNotImplementedYet.
 */
#include "platform/solids/imp/ShapeBuilding.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <cmath>
#include <gp_Ax1.hxx>
#include <gp_Quaternion.hxx>
#include <numbers>

#include "platform/db/entities/Line.h"
#include "platform/solids/imp/GeometryBridge.h"
#include "platform/solids/imp/ProfileShapes.h"

namespace platform::solids {

namespace {

Built Failed(Acad::ErrorStatus status) { return {status, TopoDS_Shape()}; }

// A null shape counts as failure even when the modeler raised no error. Combined bypasses this,
// because there an empty result is valid.
Built Made(const TopoDS_Shape& shape) {
    if (shape.IsNull()) return Failed(Acad::eInvalidInput);
    return {Acad::eOk, shape};
}

// The last flag copies the geometry, so the moved shape shares none with its source.
TopoDS_Shape Moved(const TopoDS_Shape& shape, const gp_Trsf& trsf) {
    return BRepBuilderAPI_Transform(shape, trsf, true).Shape();
}

// The profile's area for a solid, its outline for a surface.
std::optional<TopoDS_Shape> ProfileShape(const AcDbEntity& profile, Output output) {
    // Sweeping raises the dimension by one: a face gives a solid, a wire only a shell.
    if (output == Output::kSolid) {
        const std::optional<TopoDS_Face> face = FaceOf(profile);
        if (!face) return std::nullopt;
        return *face;
    }
    const std::optional<TopoDS_Wire> wire = WireOf(profile);
    if (!wire) return std::nullopt;
    return *wire;
}

// The normal of a plane profile: its own where it has one, else that of the plane it lies in.
std::optional<gp_Dir> PlaneNormal(const AcDbEntity& entity, const TopoDS_Shape& profile) {
    if (const std::optional<AcGeVector3d> own = NormalOf(entity)) return ToDir(*own);
    // The tolerance of -1 leaves the choice to the shape's own tolerances, and true limits the
    // search to planes.
    BRepLib_FindSurface found(profile, -1, true);
    if (!found.Found()) return std::nullopt;
    const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(found.Surface());
    if (plane.IsNull()) return std::nullopt;
    return plane->Axis().Direction();
}

// The profile drawn in by `inset` and moved by `offset`: the top of a tapered extrusion.
std::optional<TopoDS_Wire> InsetWire(const TopoDS_Shape& profile, double inset,
                                     const gp_Vec& offset) {
    // Intersection joints extend neighbouring sides until they meet, so corners stay sharp instead
    // of turning into arcs. The profile must be a face, which Prism checks before calling.
    BRepOffsetAPI_MakeOffset drawn(TopoDS::Face(profile), GeomAbs_Intersection);
    // A positive offset grows the outline, hence the sign: an inset of 2 draws it in by 2, and a
    // negative inset widens it.
    drawn.Perform(-inset);
    if (!drawn.IsDone()) return std::nullopt;
    TopExp_Explorer wire(drawn.Shape(), TopAbs_WIRE);
    // An inset that uses up the whole outline leaves no wire.
    if (!wire.More()) return std::nullopt;
    gp_Trsf move;
    move.SetTranslation(offset);
    return TopoDS::Wire(Moved(wire.Current(), move));
}

// The length of direction is the height. Without draft the modeler extrudes directly; with draft
// the body is a loft between the profile and its inset copy at the top.
Built Prism(const TopoDS_Shape& profile, const gp_Vec& direction, double draft) {
    if (direction.Magnitude() <= gp::Resolution()) return Failed(Acad::eInvalidInput);
    if (draft == 0.0) return Made(BRepPrimAPI_MakePrism(profile, direction, true).Shape());
    // A taper needs an area to draw in, so an outline for a surface is refused. The tangent below
    // grows without bound towards a quarter turn, which limits the angle.
    if (profile.ShapeType() != TopAbs_FACE || std::fabs(draft) >= std::numbers::pi / 2)
        return Failed(Acad::eInvalidInput);
    // A height of 10 with a draft of pi/4 insets the top by 10 * tan(pi/4), which is 10.
    const std::optional<TopoDS_Wire> top =
        InsetWire(profile, direction.Magnitude() * std::tan(draft), direction);
    if (!top) return Failed(Acad::eInvalidInput);
    // The first flag asks for a solid, the second for straight sides between the two outlines.
    BRepOffsetAPI_ThruSections loft(true, true);
    // FaceOf makes its faces from a single wire, so the first wire found is the whole boundary.
    TopExp_Explorer bottom(profile, TopAbs_WIRE);
    loft.AddWire(TopoDS::Wire(bottom.Current()));
    loft.AddWire(*top);
    loft.Build();
    if (!loft.IsDone()) return Failed(Acad::eInvalidInput);
    return Made(loft.Shape());
}

// The profile turned about the line through the point by the angle.
TopoDS_Shape Turned(const TopoDS_Shape& profile, const gp_Pnt& point, const gp_Dir& axis,
                    double angle) {
    if (angle == 0.0) return profile;
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(point, axis), angle);
    return Moved(profile, turn);
}

// The start of the path and its direction there.
struct PathStart {
    gp_Pnt point;
    gp_Vec tangent;
};

std::optional<PathStart> StartOf(const TopoDS_Wire& path) {
    // The explorer follows the wire's connections, so its first edge is where the path begins.
    BRepTools_WireExplorer first(path);
    if (!first.More()) return std::nullopt;
    double from = 0.0, to = 0.0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(first.Current(), from, to);
    if (curve.IsNull()) return std::nullopt;
    // A reversed edge runs against its curve, so the path starts at the curve's far end and the
    // tangent flips. For a curve from (0,0) to (5,0) the start becomes (5,0), heading towards
    // negative x.
    const bool reversed = first.Current().Orientation() == TopAbs_REVERSED;
    PathStart start;
    curve->D1(reversed ? to : from, start.point, start.tangent);
    if (reversed) start.tangent.Reverse();
    // Aligning needs a direction, which a vanishing tangent cannot give.
    if (start.tangent.Magnitude() <= gp::Resolution()) return std::nullopt;
    return start;
}

// The profile placed on the path as the options say.
std::optional<TopoDS_Shape> Placed(const AcDbEntity& entity, const TopoDS_Shape& profile,
                                   const PathStart& start, const AcDbSweepOptions& options) {
    const gp_Pnt base = ToPnt(options.basePoint());
    switch (options.align()) {
        // Both leave the profile where it is drawn, and the base point plays no part.
        case AcDbSweepOptions::kNoAlignment:
        case AcDbSweepOptions::kTranslatePathToSweepEntity:
            return profile;
        case AcDbSweepOptions::kTranslateSweepEntityToPath: {
            gp_Trsf move;
            move.SetTranslation(base, start.point);
            return Moved(profile, move);
        }
        case AcDbSweepOptions::kAlignSweepEntityToPath: {
            const std::optional<gp_Dir> normal = PlaneNormal(entity, profile);
            if (!normal) return std::nullopt;
            gp_Trsf turn;
            // The shortest turn taking the normal onto the tangent: from (0,0,1) to (1,0,0) it is
            // a quarter turn about the y axis.
            turn.SetRotation(gp_Quaternion(gp_Vec(*normal), start.tangent));
            gp_Trsf toBase, toPath;
            toBase.SetTranslation(base, gp::Origin());
            toPath.SetTranslation(gp::Origin(), start.point);
            // The product applies from right to left. The turn is about the origin, so the base
            // point has to be brought there first and carried to the path's start afterwards.
            const TopoDS_Shape aligned = Moved(profile, toPath * turn * toBase);
            // This axis passes through the path's start, so the base point stays on it while the
            // profile turns.
            return Turned(aligned, start.point, gp_Dir(start.tangent), options.alignAngle());
        }
    }
    return std::nullopt;
}

// Only a line entity counts. A polyline with one straight side is swept as a pipe and so cannot
// take a draft.
bool IsStraight(const AcDbEntity& path) { return AcDbLine::cast(&path) != nullptr; }

// Guards the modeler's calls: what it throws becomes a failed body.
template <class Make>
Built Guarded(Make make) {
    try {
        return make();
    } catch (const Standard_Failure&) {
        return Failed(Acad::eInvalidInput);
    }
}

// An open profile closed by the lines to the axis and along it.
std::optional<TopoDS_Wire> ClosedToAxis(const AcDbEntity& profile, const gp_Ax1& axis) {
    const std::optional<TopoDS_Wire> wire = WireOf(profile);
    if (!wire) return std::nullopt;
    TopoDS_Vertex first, last;
    TopExp::Vertices(*wire, first, last);
    const gp_Pnt from = BRep_Tool::Pnt(first);
    const gp_Pnt to = BRep_Tool::Pnt(last);
    // The direction has unit length, so the dot product is the distance along the axis. With the z
    // axis through the origin, (3,0,5) has its foot at (0,0,5).
    const auto foot = [&](const gp_Pnt& point) {
        const gp_Vec along(axis.Direction());
        return axis.Location().Translated(along * gp_Vec(axis.Location(), point).Dot(along));
    };
    BRepBuilderAPI_MakeWire closed(*wire);
    // The corners start at the wire's last point and end at its first, so each added edge joins
    // the one before it.
    const gp_Pnt corners[] = {to, foot(to), foot(from), from};
    // An end already on the axis coincides with its foot, and an edge of no length cannot be made.
    for (int i = 0; i < 3; ++i)
        if (corners[i].Distance(corners[i + 1]) > gp::Resolution())
            closed.Add(BRepBuilderAPI_MakeEdge(corners[i], corners[i + 1]).Edge());
    if (!closed.IsDone()) return std::nullopt;
    return closed.Wire();
}

}  // namespace

Built Extruded(const AcDbEntity& profile, const AcGeVector3d& direction,
               const AcDbSweepOptions& options, Output output) {
    if (options.twistAngle() != 0.0 || options.scaleFactor() != 1.0)
        return Failed(Acad::eNotImplementedYet);
    return Guarded([&] {
        std::optional<TopoDS_Shape> shape = ProfileShape(profile, output);
        const bool finite =
            std::isfinite(direction.x) && std::isfinite(direction.y) && std::isfinite(direction.z);
        // Tested before ToDir, which needs a finite direction with some length.
        if (!shape || !finite || direction.isZeroLength()) return Failed(Acad::eInvalidInput);
        // With no path to align to, the angle turns the profile about the extrusion direction
        // through the base point.
        const TopoDS_Shape turned =
            Turned(*shape, ToPnt(options.basePoint()), ToDir(direction), options.alignAngle());
        return Prism(turned, ToVec(direction), options.draftAngle());
    });
}

Built Swept(const AcDbEntity& profile, const AcDbEntity& path, const AcDbSweepOptions& options,
            Output output) {
    if (options.twistAngle() != 0.0 || options.scaleFactor() != 1.0)
        return Failed(Acad::eNotImplementedYet);
    return Guarded([&] {
        const std::optional<TopoDS_Shape> shape = ProfileShape(profile, output);
        const std::optional<TopoDS_Wire> wire = WireOf(path);
        if (!shape || !wire) return Failed(Acad::eInvalidInput);
        const std::optional<PathStart> start = StartOf(*wire);
        if (!start) return Failed(Acad::eInvalidInput);
        const std::optional<TopoDS_Shape> placed = Placed(profile, *shape, *start, options);
        if (!placed) return Failed(Acad::eInvalidInput);
        // A straight path becomes an extrusion, which supports a draft where the pipe below does
        // not. Only the difference of the line's ends is used, so the placing done above decides
        // where the body stands.
        if (IsStraight(path)) {
            const auto* line = AcDbLine::cast(&path);
            return Prism(*placed, ToVec(line->endPoint() - line->startPoint()),
                         options.draftAngle());
        }
        if (options.draftAngle() != 0.0) return Failed(Acad::eNotImplementedYet);
        BRepOffsetAPI_MakePipe pipe(*wire, *placed);
        pipe.Build();
        if (!pipe.IsDone()) return Failed(Acad::eInvalidInput);
        return Made(pipe.Shape());
    });
}

Built Revolved(const AcDbEntity& profile, const AcGePoint3d& axisPoint,
               const AcGeVector3d& axisDirection, double angle, double startAngle,
               const AcDbRevolveOptions& options, Output output) {
    if (options.draftAngle() != 0.0 || options.twistAngle() != 0.0)
        return Failed(Acad::eNotImplementedYet);
    if (axisDirection.isZeroLength() || angle == 0.0) return Failed(Acad::eInvalidInput);
    return Guarded([&] {
        const gp_Ax1 axis(ToPnt(axisPoint), ToDir(axisDirection));
        std::optional<TopoDS_Shape> shape;
        // An open profile has no face of its own, so a solid needs it closed to the axis first.
        // Without closeToAxis it goes to ProfileShape, which finds no area and ends in
        // eInvalidInput.
        if (output == Output::kSolid && !IsClosedProfile(profile) && options.closeToAxis()) {
            const std::optional<TopoDS_Wire> closed = ClosedToAxis(profile, axis);
            if (!closed) return Failed(Acad::eInvalidInput);
            BRepBuilderAPI_MakeFace face(*closed, true);
            // A closed outline that yields no face leaves shape empty, which the test below
            // reports.
            if (face.IsDone()) shape = face.Face();
        } else {
            shape = ProfileShape(profile, output);
        }
        if (!shape) return Failed(Acad::eInvalidInput);
        // The start angle moves the profile before the revolution, so the sweep itself always
        // begins at zero.
        const TopoDS_Shape started = Turned(*shape, axis.Location(), axis.Direction(), startAngle);
        // More than a full turn is cut to one with its direction kept: 7.0 becomes 2 pi, -7.0
        // becomes -2 pi, and 3.0 stays.
        const double turn = std::fabs(angle) >= 2 * std::numbers::pi
                                ? std::copysign(2 * std::numbers::pi, angle)
                                : angle;
        BRepPrimAPI_MakeRevol revolved(started, axis, turn, true);
        if (!revolved.IsDone()) return Failed(Acad::eInvalidInput);
        return Made(revolved.Shape());
    });
}

Built Lofted(const AcArray<AcDbEntity*>& sections, const AcArray<AcDbEntity*>& guides,
             const AcDbEntity* path, const AcDbLoftOptions& options) {
    if (guides.length() > 0 || path != nullptr || options.normal() != AcDbLoftOptions::kNoNormal)
        return Failed(Acad::eNotImplementedYet);
    // A loft spans the space between outlines, so one section is not enough.
    if (sections.length() < 2) return Failed(Acad::eInvalidInput);
    return Guarded([&] {
        BRepOffsetAPI_ThruSections loft(true, options.ruled());
        // The body passes through the sections in array order. One null, open or unusable section
        // fails the whole loft.
        for (int i = 0; i < sections.length(); ++i) {
            if (sections[i] == nullptr || !IsClosedProfile(*sections[i]))
                return Failed(Acad::eInvalidInput);
            const std::optional<TopoDS_Wire> wire = WireOf(*sections[i]);
            if (!wire) return Failed(Acad::eInvalidInput);
            loft.AddWire(*wire);
        }
        loft.Build();
        if (!loft.IsDone()) return Failed(Acad::eInvalidInput);
        return Made(loft.Shape());
    });
}

// The kinds are 0 for union, 1 for intersection and 2 for target minus other. A null shape stands
// for an empty body, in the arguments as in the result.
Built Combined(int kind, const TopoDS_Shape& target, const TopoDS_Shape& other) {
    // Adding or subtracting nothing leaves the target as it is, while intersecting with nothing
    // leaves nothing.
    if (other.IsNull()) return {Acad::eOk, kind == 1 ? TopoDS_Shape() : target};
    // With an empty target only a union has something to give, namely the other body.
    if (target.IsNull()) return {Acad::eOk, kind == 0 ? other : TopoDS_Shape()};
    return Guarded([&] {
        TopoDS_Shape result;
        // Stays false for a kind outside 0 to 2, which therefore fails below.
        bool done = false;
        if (kind == 0) {
            BRepAlgoAPI_Fuse fuse(target, other);
            done = fuse.IsDone();
            result = fuse.Shape();
        } else if (kind == 1) {
            BRepAlgoAPI_Common common(target, other);
            done = common.IsDone();
            result = common.Shape();
        } else if (kind == 2) {
            BRepAlgoAPI_Cut cut(target, other);
            done = cut.IsDone();
            result = cut.Shape();
        }
        if (!done) return Failed(Acad::eInvalidInput);
        // What encloses nothing is no body.
        if (!TopExp_Explorer(result, TopAbs_FACE).More()) result.Nullify();
        // Returned directly, since Made would turn an empty result into an error. Callers must
        // expect a null shape together with eOk.
        return Built{Acad::eOk, result};
    });
}

}  // namespace platform::solids
