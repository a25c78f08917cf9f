// The 2D frame, exercised through a small curve kind of the test's own.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/core/Matrix2d.h"
#include "geometry/curves/BoundBlock2d.h"
#include "geometry/curves/Curve2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/imp/EntityFactory.h"
#include "geometry/curves/imp/ImpCurve2d.h"

namespace kest::geometry {
namespace {

// Supports evaluation, a point test and equality; everything else is left to the base.
class ProbeImp : public CImpCurve2d {
public:
    explicit ProbeImp(KeGe::EntityId kind) : CImpCurve2d(kind) {}

    // Holds the tolerance of the latest comparison; -1 means none has been made. It is mutable
    // because isEqualTo is const.
    mutable double toleranceSeen = -1;

    bool isEqualTo(const CImpEntity2d* other, const CTol& tol) const override {
        toleranceSeen = tol.equalPoint();
        return CImpEntity2d::isEqualTo(other, tol);
    }
    // Looks at x alone and ignores the tolerance, so a forwarded call is easy to tell from a
    // default answer.
    bool isOn(const CPoint2d& point, const CTol&) const override { return point.x == 1.0; }
    CPoint2d evalPoint(double param) const override { return {param, 2 * param}; }
};

class Probe : public CCurve2d {
public:
    // The base starts with its own implementation, which is then swapped for the probe's.
    explicit Probe(KeGe::EntityId kind = KeGe::kCurve2d) {
        replaceImp(std::make_unique<ProbeImp>(kind));
    }
    // The base's copy constructor does not bring a ProbeImp along, so a fresh one of the same kind
    // is installed. Without this, the forwarded calls would not reach the probe's overrides.
    Probe(const Probe& other) : CCurve2d(other) {
        replaceImp(std::make_unique<ProbeImp>(other.type()));
    }
    Probe& operator=(const Probe& other) = default;

    // The unchecked cast relies on the constructors having installed a ProbeImp.
    const ProbeImp& probe() const { return static_cast<const ProbeImp&>(imp()); }
};

// A class that keeps the bare frame object its copy constructor gets.
class Bare : public CEntity2d {
public:
    explicit Bare(const CEntity2d& other) : CEntity2d(other) {}
};

// Runs the call and expects a thrown char*. The handler type matters: a thrown string literal is a
// const char* and would not be caught here, so the exception would escape and fail the test.
template <class Call>
void expectNotImplemented(Call call) {
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (char* text) {
        EXPECT_STREQ(text, "NOt implement");
    }
}

TEST(Entity2dFrame, CurveKindsAnswerForThemselvesAndTheBases) {
    const Probe curve;
    EXPECT_EQ(curve.type(), KeGe::kCurve2d);
    EXPECT_TRUE(curve.isKindOf(KeGe::kCurve2d));
    EXPECT_TRUE(curve.isKindOf(KeGe::kEntity2d));
    EXPECT_FALSE(curve.isKindOf(KeGe::kLine2d));
}

TEST(Entity2dFrame, OperationsAreForwardedToTheImplementation) {
    const Probe curve;
    // ProbeImp returns (t, 2t), so parameter 3 gives (3, 6).
    EXPECT_EQ(curve.evalPoint(3), CPoint2d(3, 6));
    EXPECT_TRUE(curve.isOn(CPoint2d(1, 5)));
    EXPECT_FALSE(curve.isOn(CPoint2d(2, 5)));
}

TEST(Entity2dFrame, UnsupportedOperationsThrowTheCharacterPointer) {
    Probe curve;
    std::vector<CPoint2d> points;
    double param = 0;
    expectNotImplemented([&] { curve.paramOf(CPoint2d()); });
    expectNotImplemented([&] { curve.length(0, 1); });
    expectNotImplemented([&] { curve.boundBlock(); });
    expectNotImplemented([&] { curve.getSamplePoints(4, points); });
    expectNotImplemented([&] { curve.isOn(CPoint2d(), param); });
    expectNotImplemented([&] { curve.reverseParam(); });
    expectNotImplemented([&] { curve.translateBy(CVector2d(1, 1)); });
    expectNotImplemented([&] { curve.transformBy(CMatrix2d()); });
    expectNotImplemented([&] { curve.mirror(CLine2d::kXAxis); });
    EXPECT_TRUE(points.empty());
    // Handlers for const char* and void* catch it too.
    EXPECT_THROW(curve.area(0, 1, param), const char*);
    EXPECT_THROW(curve.isClosed(), void*);
}

TEST(Entity2dFrame, IntervalOfACurveThatHasNoneIsUnboundedAndPointsStay) {
    const Probe curve;
    // Starts out bounded, from 1 to 2, so that the unbounded result must come from the call.
    CInterval interval(1, 2);
    CPoint2d start(7, 7);
    CPoint2d end(8, 8);
    curve.getInterval(interval, start, end);
    EXPECT_TRUE(interval.isUnBounded());
    EXPECT_EQ(start, CPoint2d(7, 7));
    EXPECT_EQ(end, CPoint2d(8, 8));
    CInterval other(3, 4);
    curve.getInterval(other);
    EXPECT_TRUE(other.isUnBounded());
}

TEST(Entity2dFrame, EqualityOperatorUsesTheGlobalTolerance) {
    const Probe a;
    const Probe b;
    CTol loose;
    loose.setEqualPoint(0.5);
    EXPECT_TRUE(a.isEqualTo(b, loose));
    // The tolerance given by the caller reaches the implementation unchanged.
    EXPECT_EQ(a.probe().toleranceSeen, 0.5);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.probe().toleranceSeen, CContext::gTol.equalPoint());
    EXPECT_FALSE(a != b);
    // The probe hands the comparison to the base, where different kinds make two entities unequal.
    EXPECT_FALSE(a == Probe(KeGe::kLinearEnt2dOther));
}

TEST(Entity2dFrame, CurveAssignmentCopiesTheKind) {
    Probe target;
    const Probe source(KeGe::kLinearEnt2dOther);
    target = source;
    EXPECT_EQ(target.type(), KeGe::kLinearEnt2dOther);
}

TEST(Entity2dFrame, BareFrameObjectCarriesOnlyTheKind) {
    const CBoundBlock2d block(CPoint2d(0, 0), CPoint2d(2, 2));
    // Bare does not replace the implementation, so it keeps what the base copy constructor made:
    // the block's kind without its corners.
    Bare bare(block);
    EXPECT_EQ(bare.type(), KeGe::kBoundBlock2d);
    EXPECT_TRUE(bare.isKindOf(KeGe::kEntity2d));
    // type() still names the block's kind, but isKindOf denies it and admits the entity base
    // alone. The two answers are not interchangeable.
    EXPECT_FALSE(bare.isKindOf(KeGe::kBoundBlock2d));
    // The point is in the middle of the source block; the bare object has no geometry to find it
    // in.
    EXPECT_FALSE(bare.isOn(CPoint2d(1, 1)));
    // None of these throws, unlike on the probe curve: the bare object accepts every move, does
    // nothing and returns itself for chaining.
    bare.translateBy(CVector2d(1, 1)).rotateBy(1.0).scaleBy(2.0).transformBy(CMatrix2d());
    bare.mirror(CLine2d::kYAxis);
    EXPECT_TRUE(bare.isEqualTo(Bare(block)));
    // Base assignment changes nothing.
    CEntity2d& asBase = bare;
    asBase = CBoundBlock2d();
    EXPECT_EQ(bare.type(), KeGe::kBoundBlock2d);
}

TEST(Entity2dFrame, CopyMakesTheDefaultEntityOfARegisteredKind) {
    // Nothing is registered for the plain curve kind, so copy() returns null and a caller must
    // check for it.
    EXPECT_EQ(std::unique_ptr<CEntity2d>(Probe().copy()), nullptr);
    // A static local registers the maker once per process, even if the test is repeated.
    static const bool registered = registerEntity2dMaker(
        KeGe::kLinearEnt2dOther, [] { return static_cast<CEntity2d*>(new Probe()); });
    ASSERT_TRUE(registered);
    const std::unique_ptr<CEntity2d> made(Probe(KeGe::kLinearEnt2dOther).copy());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<Probe*>(made.get()), nullptr);
    // The new entity takes the source's kind.
    EXPECT_EQ(made->type(), KeGe::kLinearEnt2dOther);
}

}  // namespace
}  // namespace kest::geometry
