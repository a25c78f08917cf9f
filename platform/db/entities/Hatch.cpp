/*
 * Holds a hatch as typed fields and moves them to and from DXF groups through ordered field tables
 * that serve both reading and writing. Both kinds of filing pass through the same pair of
 * routines, so a drawing file stores the hatch as the list of groups a DXF file would have. Groups
 * that do not follow the expected order are kept whole in m_unread, and from then on that list is
 * what gets written and transformed, while pattern edits are refused. Unknown groups after the
 * last expected one are kept in m_trailing and written back behind the fields. Transforming works
 * in the hatch's own plane, through a map from old plane coordinates to new ones.
 */
#include "platform/db/entities/Hatch.h"

#include <cmath>
#include <cwchar>
#include <functional>
#include <numbers>

#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/imp/ForeignTransform.h"
#include "platform/db/entities/imp/HatchStretch.h"
#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/filing/imp/DxfFields.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/ge/Matrix2d.h"

ACDB_DEFINE_CLASS(AcDbHatch, AcDbEntity, L"HATCH")

namespace {

using namespace platform::db;

// The counts are taken from the lists at the moment of writing, so a number in the file agrees
// with the entries that follow it.
template <class Record, class List>
Adesk::Int32 CountOf(const List& list) {
    return static_cast<Adesk::Int32>(list.size());
}

Adesk::Int32 LoopCount(const HatchFields& f) { return CountOf<HatchFields>(f.loops); }
// Group 93 counts vertices in a polyline loop and edges in any other, so the same function serves
// both loop tables.
Adesk::Int32 MemberCount(const HatchLoop& l) {
    return l.isPolyline() ? CountOf<HatchLoop>(l.vertices) : CountOf<HatchLoop>(l.edges);
}
Adesk::Int32 SourceCount(const HatchLoop& l) { return CountOf<HatchLoop>(l.sources); }
Adesk::Int32 KnotCount(const HatchEdge& e) { return CountOf<HatchEdge>(e.knots); }
Adesk::Int32 ControlCount(const HatchEdge& e) { return CountOf<HatchEdge>(e.controlPoints); }
Adesk::Int32 FitCount(const HatchEdge& e) { return CountOf<HatchEdge>(e.fitPoints); }
Adesk::Int32 LineCount(const HatchFields& f) { return CountOf<HatchFields>(f.patternLines); }
Adesk::Int32 DashCount(const PatternLine& l) { return CountOf<PatternLine>(l.dashes); }
Adesk::Int32 SeedCount(const HatchFields& f) { return CountOf<HatchFields>(f.seeds); }

// The order of entries in this and the following tables is the order of groups in the file. The
// loop count stands last here because the loops come straight after it.
constexpr DxfField<HatchFields> kHead[] = {
    {10, &HatchFields::elevationPoint}, {AcDb::kDxfNormalX, &HatchFields::normal, DxfForm::kUnit},
    {2, &HatchFields::patternName},     {70, &HatchFields::solidFill},
    {71, &HatchFields::associative},    {91, &LoopCount},
};
constexpr DxfField<HatchLoop> kLoopFlags[] = {{92, &HatchLoop::flags}};
constexpr DxfField<HatchLoop> kPolylineLoop[] = {
    {72, &HatchLoop::hasBulges}, {73, &HatchLoop::closed}, {93, &MemberCount}};
constexpr DxfField<HatchLoop> kEdgeLoop[] = {{93, &MemberCount}};
constexpr DxfField<HatchLoop> kSources[] = {{97, &SourceCount}, {330, &HatchLoop::sources}};
// The bulge stands only in loops that say they have bulges.
constexpr DxfField<HatchVertex> kBulgedVertex[] = {{10, &HatchVertex::point},
                                                   {42, &HatchVertex::bulge}};
// The type is kept out of the edge tables because it must be read first: it decides which of them
// describes the rest of the edge.
constexpr DxfField<HatchEdge> kEdgeType[] = {{72, &HatchEdge::type}};
constexpr DxfField<HatchEdge> kLine[] = {{10, &HatchEdge::point}, {11, &HatchEdge::second}};
constexpr DxfField<HatchEdge> kArc[] = {{10, &HatchEdge::point},
                                        {40, &HatchEdge::size},
                                        {50, &HatchEdge::startAngle},
                                        {51, &HatchEdge::endAngle},
                                        {73, &HatchEdge::counterClockwise}};
constexpr DxfField<HatchEdge> kEllipse[] = {
    {10, &HatchEdge::point},      {11, &HatchEdge::second},   {40, &HatchEdge::size},
    {50, &HatchEdge::startAngle}, {51, &HatchEdge::endAngle}, {73, &HatchEdge::counterClockwise}};
// The table stops at the knots, since the control points that follow may each be paired with a
// weight, which one list field cannot express. They are written and read one by one, and
// kSplineEnd takes up after them.
constexpr DxfField<HatchEdge> kSpline[] = {{94, &HatchEdge::degree},   {73, &HatchEdge::rational},
                                           {74, &HatchEdge::periodic}, {95, &KnotCount},
                                           {96, &ControlCount},        {40, &HatchEdge::knots}};
constexpr DxfField<HatchEdge> kSplineEnd[] = {
    {97, &FitCount},
    {11, &HatchEdge::fitPoints},
    {12, &HatchEdge::startTangent, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {13, &HatchEdge::endTangent, DxfForm::kAsIs, DxfOmit::kWhenZero}};
// The two last values of the pattern type entry are the lowest and highest type, the same range
// that setPattern accepts.
constexpr DxfField<HatchFields> kStyle[] = {
    {75, &HatchFields::style},
    {76, &HatchFields::patternType, DxfForm::kAsIs, DxfOmit::kNever, AcDbHatch::kUserDefined,
     AcDbHatch::kCustomDefined}};
constexpr DxfField<HatchFields> kPattern[] = {{52, &HatchFields::patternAngle},
                                              {41, &HatchFields::patternScale},
                                              {77, &HatchFields::patternDouble},
                                              {78, &LineCount}};
constexpr DxfField<PatternLine> kPatternLine[] = {
    {53, &PatternLine::angle},   {43, &PatternLine::baseX},   {44, &PatternLine::baseY},
    {45, &PatternLine::offsetX}, {46, &PatternLine::offsetY}, {79, &DashCount},
    {49, &PatternLine::dashes}};
constexpr DxfField<HatchFields> kSeeds[] = {
    {47, &HatchFields::pixelSize, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {98, &SeedCount},
    {10, &HatchFields::seeds}};

// A spline edge's control points, each followed by its weight when the spline is rational.
struct WeightedPoint {
    AcGePoint2d point;
    double weight = 1.0;
};
constexpr DxfField<WeightedPoint> kWeightedPoint[] = {{10, &WeightedPoint::point},
                                                      {42, &WeightedPoint::weight}};

// The default stands for type 4, the spline. ReadEdge turns away numbers outside 1 to 4 before it
// asks for a table.
std::span<const DxfField<HatchEdge>> EdgeFields(Adesk::Int16 type) {
    switch (type) {
        case 1:
            return kLine;
        case 2:
            return kArc;
        case 3:
            return kEllipse;
        default:
            return kSpline;
    }
}

void WriteEdge(AcDbDxfFiler* out, const HatchEdge& edge) {
    WriteFields<HatchEdge>(out, edge, kEdgeType);
    WriteFields(out, edge, EdgeFields(edge.type));
    if (edge.type != 4) return;
    for (size_t i = 0; i < edge.controlPoints.size(); ++i) {
        // A control point without a weight of its own counts as weight 1: with three points and
        // two weights, the third is written with 1.0. The weight group itself goes out only for a
        // rational spline.
        const WeightedPoint control{edge.controlPoints[i],
                                    i < edge.weights.size() ? edge.weights[i] : 1.0};
        WriteFields(out, control,
                    DxfFields<WeightedPoint>(kWeightedPoint).first(edge.rational ? 2 : 1));
    }
    WriteFields<HatchEdge>(out, edge, kSplineEnd);
}

void WriteLoop(AcDbDxfFiler* out, const HatchLoop& loop) {
    WriteFields<HatchLoop>(out, loop, kLoopFlags);
    if (loop.isPolyline()) {
        WriteFields<HatchLoop>(out, loop, kPolylineLoop);
        for (const HatchVertex& vertex : loop.vertices)
            WriteFields(out, vertex,
                        DxfFields<HatchVertex>(kBulgedVertex).first(loop.hasBulges ? 2 : 1));
    } else {
        WriteFields<HatchLoop>(out, loop, kEdgeLoop);
        for (const HatchEdge& edge : loop.edges) WriteEdge(out, edge);
    }
    WriteFields<HatchLoop>(out, loop, kSources);
}

// ReadHatch expects these sections in exactly this order, so a section moved or added here has to
// be moved or added there too.
void WriteHatch(AcDbDxfFiler* out, const HatchFields& f) {
    WriteFields<HatchFields>(out, f, kHead);
    for (const HatchLoop& loop : f.loops) WriteLoop(out, loop);
    WriteFields<HatchFields>(out, f, kStyle);
    // The pattern section is left out as a whole, its line count included, and ReadHatch tells
    // from the next group's code whether it is there.
    if (f.hasPattern) {
        WriteFields<HatchFields>(out, f, kPattern);
        for (const PatternLine& line : f.patternLines)
            WriteFields<PatternLine>(out, line, kPatternLine);
    }
    WriteFields<HatchFields>(out, f, kSeeds);
}

bool ReadEdge(AcDbDxfFiler* in, HatchEdge& edge) {
    ReadInOrder<HatchEdge>(in, edge, kEdgeType);
    // An unknown type leaves no way to tell which groups belong to the edge, so the whole hatch is
    // given up as fields and kept as raw groups by the caller.
    if (edge.type < 1 || edge.type > 4) return false;
    ReadInOrder(in, edge, EdgeFields(edge.type));
    if (edge.type != 4) return true;
    edge.controlPoints.clear();
    edge.weights.clear();
    // The next group's code ends the list, not the count read earlier: each 10 starts another
    // control point, and the first other code belongs to what follows the points. A weight is kept
    // only for a rational spline, so there the two lists stay equally long.
    while (NextCode(in) == 10) {
        WeightedPoint control;
        ReadInOrder<WeightedPoint>(in, control, kWeightedPoint);
        edge.controlPoints.push_back(control.point);
        if (edge.rational) edge.weights.push_back(control.weight);
    }
    ReadInOrder<HatchEdge>(in, edge, kSplineEnd);
    return true;
}

bool ReadLoop(AcDbDxfFiler* in, HatchLoop& loop) {
    ReadInOrder<HatchLoop>(in, loop, kLoopFlags);
    if (loop.isPolyline()) {
        ReadInOrder<HatchLoop>(in, loop, kPolylineLoop);
        while (NextCode(in) == 10)
            ReadInOrder<HatchVertex>(in, loop.vertices.emplace_back(), kBulgedVertex);
    } else {
        ReadInOrder<HatchLoop>(in, loop, kEdgeLoop);
        // Each edge opens with its type in group 72, so the loop of edges ends at the first group
        // with another code, normally the 97 that counts the source objects.
        while (NextCode(in) == 72)
            if (!ReadEdge(in, loop.edges.emplace_back())) return false;
    }
    ReadInOrder<HatchLoop>(in, loop, kSources);
    return true;
}

// The codes of the groups the layer reads; one of them among the rest means the groups were
// not in the order the format gives.
bool IsReadCode(int code) {
    // Holds the codes of the tables above together with the y and z codes of their points, such as
    // 20 and 30 for 10. A code added to a table belongs here too, or a misplaced group of that
    // kind would be taken for an unknown one and kept as trailing.
    for (const int read : {10, 20, 30, 11, 21, 12, 22, 13, 23, 2,  40, 41,  42,  43,  44,
                           45, 46, 47, 49, 50, 51, 52, 53, 70, 71, 72, 73,  74,  75,  76,
                           77, 78, 79, 91, 92, 93, 94, 95, 96, 97, 98, 210, 220, 230, 330})
        if (code == read) return true;
    return false;
}

// False when the groups do not follow the format's order.
bool ReadHatch(AcDbDatabase* database, const DxfPairs& pairs, HatchFields& f, DxfPairs& trailing) {
    DxfPairFiler in(database, pairs.data(), pairs.data() + pairs.size(), nullptr);
    // Starting from fresh fields keeps loops, seeds and pattern lines of an earlier reading from
    // mixing with the new ones, as the lists are appended to below.
    f = HatchFields();
    ReadInOrder<HatchFields>(&in, f, kHead);
    while (NextCode(&in) == 92)
        if (!ReadLoop(&in, f.loops.emplace_back())) return false;
    ReadInOrder<HatchFields>(&in, f, kStyle);
    const int next = NextCode(&in);
    // Any one of the four heading codes is enough, so a pattern section that lacks its angle, for
    // example, is still recognised by its scale.
    f.hasPattern = next == 52 || next == 41 || next == 77 || next == 78;
    if (f.hasPattern) {
        ReadInOrder<HatchFields>(&in, f, kPattern);
        while (NextCode(&in) == 53)
            ReadInOrder<PatternLine>(&in, f.patternLines.emplace_back(), kPatternLine);
    }
    ReadInOrder<HatchFields>(&in, f, kSeeds);
    trailing.clear();
    resbuf item;
    // What is left over decides the outcome. A leftover 450 is no code of the tables and goes to
    // the trailing groups; a leftover 41 means that a known group stood out of its place, and the
    // reading fails.
    while (in.readItem(&item) == Acad::eOk) {
        if (IsReadCode(item.restype)) return false;
        KeepLastGroup(&in, trailing);
    }
    return in.filerStatus() == Acad::eOk;
}

// Arcs and elliptical arcs: the file gives a clockwise edge's angles as 360 less the
// counter-clockwise ones, swapped. Mirroring turns the direction of travel round.
void TransformArcAngles(HatchEdge& edge, const PlaneMap& map) {
    // The work is done on counter-clockwise angles and turned back at the end. A clockwise edge
    // stored as 270 to 360 becomes 0 to 90 here.
    const bool ccw = edge.counterClockwise != 0;
    double start = ccw ? edge.startAngle : 360.0 - edge.endAngle;
    double end = ccw ? edge.endAngle : 360.0 - edge.startAngle;
    const bool full = std::abs(std::abs(end - start) - 360.0) < 1e-9;
    // An ellipse's parameters are measured from its major axis, which turns with it.
    auto turn = [&](double a) { return edge.type == 2 ? map.angle(a) : map.mirrors ? -a : a; };
    // Both ends of a full turn point the same way, so turned separately they might come out equal
    // and the sweep would be lost. One end is turned and the other set 360 further on.
    if (full) {
        start = turn(start);
        end = start + 360.0;
    } else if (map.mirrors) {
        // A mirrored arc runs the other way, so its old end becomes its new start. An ellipse from
        // 30 to 90 becomes -90 to -30, and the old start must still be unchanged when the new end
        // is made from it.
        const double newStart = turn(end);
        end = turn(start);
        start = newStart;
    } else {
        start = turn(start);
        end = turn(end);
    }
    // Turning may carry the end past 360 while the start stays below it: 350 to 10 becomes 350 to
    // 370, so the sweep stays positive.
    if (!full && end < start) end += 360.0;
    const bool newCcw = map.mirrors ? !ccw : ccw;
    edge.counterClockwise = newCcw ? 1 : 0;
    // Going back to the stored form undoes the first step. The mirrored ellipse at -90 to -30 is
    // now clockwise and is stored as 390 to 450, which reads back as -90 to -30.
    edge.startAngle = newCcw ? start : 360.0 - end;
    edge.endAngle = newCcw ? end : 360.0 - start;
}

void TransformEdge(HatchEdge& edge, const PlaneMap& map) {
    edge.point = map.point(edge.point);
    switch (edge.type) {
        case 1:
            edge.second = map.point(edge.second);
            break;
        case 2:
            // A single factor for the radius holds only where circles stay circles; subTransformBy
            // sends arcs elsewhere when they do not.
            edge.size *= map.scale;
            TransformArcAngles(edge, map);
            break;
        case 3:
            // The second point of an ellipse is the end of its major axis relative to the centre,
            // so it moves as a vector, without the shift. The ratio of the axes in size stays as
            // it is.
            edge.second = AcGePoint2d::kOrigin + map.vector(edge.second.asVector());
            TransformArcAngles(edge, map);
            break;
        default:
            // Moving the control points moves the whole curve, so knots and weights need no
            // change. The tangents are directions and take no shift.
            for (AcGePoint2d& point : edge.controlPoints) point = map.point(point);
            for (AcGePoint2d& point : edge.fitPoints) point = map.point(point);
            edge.startTangent = map.vector(edge.startTangent);
            edge.endTangent = map.vector(edge.endTangent);
            break;
    }
}

}  // namespace

// An index out of range throws std::out_of_range; a negative one turns into a huge unsigned number
// and throws as well.
const HatchLoop& AcDbHatch::loopAt(int index) const {
    return m_fields.loops.at(static_cast<size_t>(index));
}

// While raw groups are held they are what gets written, so a change to the fields would never
// reach the file. The pattern setters therefore stop here with eNotApplicable.
Acad::ErrorStatus AcDbHatch::assertPatternEditable() {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    return m_unread.empty() ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType type, const ACHAR* name) {
    if (name == nullptr || *name == 0 || type < kUserDefined || type > kCustomDefined)
        return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertPatternEditable(); es != Acad::eOk) return es;
    HatchFields& f = m_fields;
    const bool solid = wcscasecmp(name, L"SOLID") == 0;
    // The stored lines describe the old pattern, so a new name or type drops them. This comparison
    // minds upper and lower case, unlike the test for SOLID above it.
    if (f.patternName != name || f.patternType != type) f.patternLines.clear();
    f.patternName = name;
    f.patternType = static_cast<Adesk::Int16>(type);
    f.solidFill = solid ? 1 : 0;
    // A hatch that already has a pattern section keeps it when it turns solid; one without gains
    // it only for a pattern that is not solid.
    f.hasPattern = f.hasPattern || !solid;
    return Acad::eOk;
}

double AcDbHatch::patternAngle() const { return m_fields.patternAngle * std::numbers::pi / 180.0; }

Acad::ErrorStatus AcDbHatch::setPatternAngle(double angle) {
    if (!std::isfinite(angle)) return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertPatternEditable(); es != Acad::eOk) return es;
    HatchFields& f = m_fields;
    // The stored lines are already turned by the current angle, so only the difference is applied.
    // With 30 degrees stored and a right angle asked for, the turn is 60, and a line at 75 goes to
    // 135.
    const double turn = angle * 180.0 / std::numbers::pi - f.patternAngle;
    const AcGeMatrix2d rotation = AcGeMatrix2d::rotation(turn * std::numbers::pi / 180.0);
    for (PatternLine& line : f.patternLines) {
        line.angle += turn;
        const AcGePoint2d base = AcGePoint2d(line.baseX, line.baseY).transformBy(rotation);
        const AcGeVector2d offset = AcGeVector2d(line.offsetX, line.offsetY).transformBy(rotation);
        line.baseX = base.x;
        line.baseY = base.y;
        line.offsetX = offset.x;
        line.offsetY = offset.y;
    }
    f.patternAngle += turn;
    f.hasPattern = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternScale(double scale) {
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // scales.
    if (!(scale > 0.0) || !std::isfinite(scale)) return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertPatternEditable(); es != Acad::eOk) return es;
    HatchFields& f = m_fields;
    // The lines are stored already scaled, so they take the ratio of new to old: from 2 to 3 the
    // factor is 1.5 and a dash of 0.5 becomes 0.75. When the stored scale is not positive there is
    // no ratio to take, and the lines keep their lengths.
    const double factor = f.patternScale > 0.0 ? scale / f.patternScale : 1.0;
    for (PatternLine& line : f.patternLines) {
        for (double* length : {&line.baseX, &line.baseY, &line.offsetX, &line.offsetY})
            *length *= factor;
        for (double& dash : line.dashes) dash *= factor;
    }
    f.patternScale = scale;
    f.hasPattern = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::subTransformBy(const AcGeMatrix3d& matrix) {
    if (!m_unread.empty())
        return TransformForeignGroups(L"HATCH", m_unread, matrix) ? Acad::eOk
                                                                  : Acad::eNotApplicable;
    HatchFields& f = m_fields;
    const AcGeVector3d normal = f.normal;
    const AcGeVector3d moved = MovedNormal(normal, matrix);
    // This return comes before any field is changed, so a refused transformation leaves the hatch
    // as it was.
    if (moved.isZeroLength()) return Acad::eCannotScaleNonUniformly;
    const double elevation = f.elevationPoint.z;
    PlaneMap map;
    map.place = [&](const AcGePoint2d& p) {
        return MovedInOcs(AcGePoint3d(p.x, p.y, elevation), normal, matrix, moved);
    };
    // Taking away the image of the origin removes the shift, which leaves the images of the two
    // unit axes: the linear part of the map.
    const AcGePoint2d origin = map.point(AcGePoint2d::kOrigin);
    map.xImage = map.point({1, 0}) - origin;
    map.yImage = map.point({0, 1}) - origin;
    // The determinant is the signed change of area: its sign tells a mirroring, and the root of
    // its size is the length factor of an even scaling. Axis images (-2, 0) and (0, 2) give -4, so
    // the map mirrors and scales by 2.
    const double det = map.xImage.x * map.yImage.y - map.xImage.y * map.yImage.x;
    map.mirrors = det < 0.0;
    map.scale = std::sqrt(std::abs(det));
    const bool keepsCircles = KeepsCircles(map);
    // A bulge can describe only a circular arc. Where circles do not stay circles, the loops go
    // through this conversion before any point is moved.
    if (!keepsCircles) LoopsToEdges(f.loops);

    for (HatchLoop& loop : f.loops) {
        for (HatchVertex& vertex : loop.vertices) {
            vertex.point = map.point(vertex.point);
            // The sign of a bulge says to which side the arc bends, and mirroring swaps the sides.
            if (map.mirrors) vertex.bulge = -vertex.bulge;
        }
        for (HatchEdge& edge : loop.edges) {
            // Lines and splines stay what they are under any such map, since moving their points
            // is enough. Arcs and ellipses do so here only while circles are kept, and otherwise
            // take the other path.
            if (keepsCircles || edge.type == 1 || edge.type == 4)
                TransformEdge(edge, map);
            else
                MapCurvedEdge(edge, map);
        }
    }
    for (AcGePoint2d& seed : f.seeds) seed = map.point(seed);
    // The pattern lines are the pattern as laid, so they turn and scale with the hatch.
    f.patternAngle = map.angle(f.patternAngle);
    f.patternScale *= map.scale;
    for (PatternLine& line : f.patternLines) {
        // Dashes run along the line, stretched as its direction is.
        const double radians = line.angle * std::numbers::pi / 180.0;
        // This has to come before the line's angle is replaced, as it measures the stretch along
        // the old direction. With x stretched by 3 and y unchanged, dashes of a line at 0 degrees
        // grow threefold and those at 90 degrees keep their length.
        const double along = map.vector({std::cos(radians), std::sin(radians)}).length();
        line.angle = map.angle(line.angle);
        // The base is a point and takes the shift along, while the offset between neighbouring
        // lines is a vector and does not.
        const AcGePoint2d base = map.point({line.baseX, line.baseY});
        line.baseX = base.x;
        line.baseY = base.y;
        const AcGeVector2d offset = map.vector({line.offsetX, line.offsetY});
        line.offsetX = offset.x;
        line.offsetY = offset.y;
        for (double& dash : line.dashes) dash *= along;
    }
    // The new elevation is the height of the moved plane origin in the new coordinate system. The
    // map works from local copies of the old elevation and normal, so these two fields can be
    // replaced last.
    f.elevationPoint.set(0.0, 0.0, map.place(AcGePoint2d::kOrigin).z);
    f.normal = moved;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    bool any = false;
    auto add = [&](const AcGePoint2d& p, double reach) {
        // The four corners of the square are turned into world coordinates one by one, because a
        // tilted normal can make any of them the outermost. With a reach of 0 they are the same
        // point.
        for (const double dx : {-reach, reach})
            for (const double dy : {-reach, reach})
                extents.addPoint(OcsToWcs(
                    AcGePoint3d(p.x + dx, p.y + dy, m_fields.elevationPoint.z), m_fields.normal));
        any = true;
    };
    for (const HatchLoop& loop : m_fields.loops) {
        for (const HatchVertex& vertex : loop.vertices) add(vertex.point, 0.0);
        for (const HatchEdge& edge : loop.edges) {
            if (edge.type == 1) add(edge.second, 0.0);
            // Arcs and ellipses count with the full square round their centre, whatever part they
            // cover: a quarter arc of radius 2 about (5, 5) adds (3, 3) to (7, 7). For an ellipse
            // the reach is the length of its major half-axis.
            const double reach = edge.type == 2   ? edge.size
                                 : edge.type == 3 ? edge.second.asVector().length()
                                                  : 0.0;
            add(edge.point, reach);
            for (const AcGePoint2d& point : edge.controlPoints) add(point, 0.0);
        }
    }
    return any ? Acad::eOk : Acad::eInvalidExtents;
}

Acad::ErrorStatus AcDbHatch::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    // The fields are first written to a filer in memory, which turns them into the same groups a
    // DXF file would get; that list is then stored in the drawing.
    DxfPairFiler own(database());
    if (m_unread.empty()) {
        WriteHatch(&own, m_fields);
        PutPairs(&own, m_trailing);
    }
    WritePairs(filer, m_unread.empty() ? own.pairs() : m_unread);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbHatch::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    DxfPairs pairs;
    ReadPairs(filer, pairs);
    m_unread.clear();
    AcDbDatabase* into = filer->database() != nullptr ? filer->database() : database();
    // The pairs are given away only after ReadHatch has finished with them, as it reads straight
    // from their storage. On failure the fields may be partly filled, and a list in m_unread that
    // is not empty marks the raw groups as the ones that count.
    if (!ReadHatch(into, pairs, m_fields, m_trailing)) m_unread = std::move(pairs);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbHatch::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    // The marker is written here and is not among the stored groups, so it stands once in front of
    // either form.
    filer->writeString(AcDb::kDxfSubclass, L"AcDbHatch");
    if (!m_unread.empty()) {
        PutPairs(filer, m_unread);
    } else {
        WriteHatch(filer, m_fields);
        PutPairs(filer, m_trailing);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbHatch::dxfInFields(AcDbDxfFiler* filer) {
    AcDbEntity::dxfInFields(filer);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    filer->atSubclassData(L"AcDbHatch");
    DxfPairs pairs;
    resbuf item;
    // Reading stops before the extended data, which is no part of the hatch's own groups. Each
    // item is kept directly after it is read, because KeepLastGroup takes the group the filer read
    // last.
    while (!filer->atEndOfObject() && !filer->atExtendedData() &&
           filer->readItem(&item) == Acad::eOk)
        KeepLastGroup(filer, pairs);
    m_unread.clear();
    if (!ReadHatch(filer->database(), pairs, m_fields, m_trailing)) m_unread = std::move(pairs);
    return filer->filerStatus();
}
