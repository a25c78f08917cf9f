/*
 * Builds arcs from construction instructions, with one creator for each way of fixing an arc. A
 * creator reads the normal, then the points and any scalar from the markup, has a geometry
 * function compute the shape and passes it to FinishArc() with the entity and settings. The
 * variants with a centre share ArcToEnd() and ArcByValue(), which differ in what ends the arc. The
 * creators are registered by instruction name during static initialisation and keep no data of an
 * instruction in this code.
 */
#include "bom/construction/creators/CurveCreators.h"
#include "common/text/MathDefs.h"

namespace {

using namespace construct_geometry;

// The creators are defined above the registration table because objects of one source file are
// initialised in order of definition, so each row receives a finished creator.
CCreateArc3p g_arc3p;
CCreateArcSCE g_arcSCE;
CCreateArcSCA g_arcSCA;
CCreateAcrSCL g_arcSCL;
CCreateArcSEA g_arcSEA;
CCreateArcSED g_arcSED;
CCreateArcSER g_arcSER;
CCreateArcCSA g_arcCSA;
CCreateArcCSE g_arcCSE;
CCreateArcCSL g_arcCSL;
// Each name is the key of one creator in the registry. A new arc instruction needs its object
// above and its row here.
const CStepRegistration<CEntityCreator> g_registrations[] = {
    {ConstructCreators(), L"arc3p", g_arc3p},   {ConstructCreators(), L"arcSCE", g_arcSCE},
    {ConstructCreators(), L"arcSCA", g_arcSCA}, {ConstructCreators(), L"arcSCL", g_arcSCL},
    {ConstructCreators(), L"arcSEA", g_arcSEA}, {ConstructCreators(), L"arcSED", g_arcSED},
    {ConstructCreators(), L"arcSER", g_arcSER}, {ConstructCreators(), L"arcCSA", g_arcCSA},
    {ConstructCreators(), L"arcCSE", g_arcCSE}, {ConstructCreators(), L"arcCSL", g_arcCSL},
};

// Instructions give angles in degrees and the shape functions take radians: 90 becomes about
// 1.5708.
double Radians(double degrees) { return cmnMathDefs::degreesToRadiands(degrees); }

// Lets a length pass through the same convert step as an angle without being changed.
double AsGiven(double value) { return value; }

// Which of the start and the centre an instruction names first.
constexpr bool kStartFirst = false;
constexpr bool kCenterFirst = true;

// The value that, with the start and the centre, fixes an arc.
struct CenteredArcValue {
    // The tag and attribute say where ReadScalar() finds the number; convert then brings it to the
    // unit that build expects. A further kind of value needs only another constant of this type.
    const wchar_t* tag;
    const wchar_t* attribute;
    double (*convert)(double);
    ArcShape (*build)(const AcGePoint2d&, const AcGePoint2d&, double);
};

constexpr CenteredArcValue kByAngle{L"angle", L"a", Radians, ByStartCenterAngle};
constexpr CenteredArcValue kByChord{L"length", L"l", AsGiven, ByStartCenterChord};

// The flag changes only the order in which the two points are asked for. Each lands in its own
// variable either way, so the callers build the shape without regard to the order.
bool ReadStartAndCenter(const CCreateXXX& creator, bool centerFirst, CMarkup& markup,
                        AcGePoint2d& start, AcGePoint2d& center, CInstructionContext& context) {
    if (centerFirst)
        return creator.ReadPoints2d(markup, {{L"center", &center}, {L"start", &start}}, context);
    return creator.ReadPoints2d(markup, {{L"start", &start}, {L"center", &center}}, context);
}

bool ArcToEnd(const CCreateXXX& creator, bool centerFirst, CMarkup& markup,
              std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
              CInstructionContext& context) {
    const AcGeVector3d normal = creator.ReadNormal(markup, AcGeVector3d::kZAxis);
    AcGePoint2d start;
    AcGePoint2d center;
    AcGePoint2d end;
    // The chain runs from left to right and stops at the first failure. The end point is therefore
    // read only after the other two, and the shape is computed only from points that were all
    // read.
    return ReadStartAndCenter(creator, centerFirst, markup, start, center, context) &&
           creator.ReadPoints2d(markup, {{L"end", &end}}, context) &&
           creator.FinishArc(markup, normal, ByStartCenterEnd(start, center, end), entity, settings,
                             context);
}

// For an arcSCA with the angle 180, the points are read first, then 180 is converted to pi and
// passed to ByStartCenterAngle(). With kByChord the number reaches ByStartCenterChord() as
// written.
bool ArcByValue(const CCreateXXX& creator, bool centerFirst, const CenteredArcValue& kind,
                CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) {
    const AcGeVector3d normal = creator.ReadNormal(markup, AcGeVector3d::kZAxis);
    AcGePoint2d start;
    AcGePoint2d center;
    double value = 0.0;
    return ReadStartAndCenter(creator, centerFirst, markup, start, center, context) &&
           creator.ReadScalar(markup, kind.tag, kind.attribute, value, context) &&
           creator.FinishArc(markup, normal, kind.build(start, center, kind.convert(value)), entity,
                             settings, context);
}

}  // namespace

bool CCreateArc3p::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                          const CEntOptItem* settings, CInstructionContext& context) {
    const AcGeVector3d normal = ReadNormal(markup, AcGeVector3d::kZAxis);
    std::array<AcGePoint2d, 3> points;
    if (!ReadThreePoints(markup, points, context)) return false;
    // The shape is optional because three points on one line, such as (0,0), (1,1) and (2,2), lie
    // on no circle. It must be tested before it is dereferenced for FinishArc().
    const auto shape = ByThreePoints(points[0], points[1], points[2]);
    if (!shape) return context.SetError(construct_error::kCollinearPoints, 0);
    return FinishArc(markup, normal, *shape, entity, settings, context);
}

bool CCreateArcSCE::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                           const CEntOptItem* settings, CInstructionContext& context) {
    // Start, centre, end; arcCSE below yields the same shape from the same points and differs only
    // in the reading order.
    return ArcToEnd(*this, kStartFirst, markup, entity, settings, context);
}

bool CCreateArcCSE::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                           const CEntOptItem* settings, CInstructionContext& context) {
    return ArcToEnd(*this, kCenterFirst, markup, entity, settings, context);
}

bool CCreateArcSCA::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                           const CEntOptItem* settings, CInstructionContext& context) {
    // The scalar is the angle of the arc at its centre, read after both points.
    return ArcByValue(*this, kStartFirst, kByAngle, markup, entity, settings, context);
}

bool CCreateArcCSA::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                           const CEntOptItem* settings, CInstructionContext& context) {
    return ArcByValue(*this, kCenterFirst, kByAngle, markup, entity, settings, context);
}

bool CCreateAcrSCL::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                           const CEntOptItem* settings, CInstructionContext& context) {
    // The scalar is the chord, the straight distance between the arc's ends, not the length along
    // the curve.
    return ArcByValue(*this, kStartFirst, kByChord, markup, entity, settings, context);
}

bool CCreateArcCSL::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                           const CEntOptItem* settings, CInstructionContext& context) {
    return ArcByValue(*this, kCenterFirst, kByChord, markup, entity, settings, context);
}

bool CCreateArcSEA::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                           const CEntOptItem* settings, CInstructionContext& context) {
    const AcGeVector3d normal = ReadNormal(markup, AcGeVector3d::kZAxis);
    AcGePoint2d start;
    AcGePoint2d end;
    double angle = 0.0;
    // No centre is given here, so the shape follows from both ends and the angle. The conversion
    // to radians is made in place, because this creator does not go through ArcByValue().
    return ReadPoints2d(markup, {{L"start", &start}, {L"end", &end}}, context) &&
           ReadScalar(markup, L"angle", L"a", angle, context) &&
           FinishArc(markup, normal, ByStartEndAngle(start, end, Radians(angle)), entity, settings,
                     context);
}

bool CCreateArcSED::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                           const CEntOptItem* settings, CInstructionContext& context) {
    const AcGeVector3d normal = ReadNormal(markup, AcGeVector3d::kZAxis);
    AcGePoint2d start;
    AcGePoint2d end;
    AcGePoint2d tangent;
    // The third entry is read like a point but used as a direction: asVector() takes it from the
    // origin, so (1,0) means along the X axis and not towards the point (1,0).
    return ReadPoints2d(markup, {{L"start", &start}, {L"end", &end}, {L"tangent-dir", &tangent}},
                        context) &&
           FinishArc(markup, normal, ByStartEndTangent(start, end, tangent.asVector()), entity,
                     settings, context);
}

bool CCreateArcSER::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                           const CEntOptItem* settings, CInstructionContext& context) {
    const AcGeVector3d normal = ReadNormal(markup, AcGeVector3d::kZAxis);
    AcGePoint2d start;
    AcGePoint2d end;
    double radius = 0.0;
    // The radius is a length and goes on as read, without the conversion that the angles need.
    // Both ends must have been read before it, as the chain stops at the first failure.
    return ReadPoints2d(markup, {{L"start", &start}, {L"end", &end}}, context) &&
           ReadScalar(markup, L"radius", L"r", radius, context) &&
           FinishArc(markup, normal, ByStartEndRadius(start, end, radius), entity, settings,
                     context);
}
