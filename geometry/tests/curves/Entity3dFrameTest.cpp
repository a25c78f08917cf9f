// The 3D frame, exercised through a small curve kind of the test's own.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry/core/Matrix3d.h"
#include "geometry/curves/Curve3d.h"
#include "geometry/curves/imp/EntityFactory.h"
#include "geometry/curves/imp/ImpCurve3d.h"

namespace kest::geometry {
namespace {

// Keeps two points; supports the point test, reversal and its length.
class ProbeImp : public CImpCurve3d {
public:
    // The base stores the points in this order; the other members rely on index 0 being the start
    // and 1 the end.
    ProbeImp(KeGe::EntityId kind, const CPoint3d& start, const CPoint3d& end)
        : CImpCurve3d(kind, {start, end}) {}

    // Only the start point counts as on the curve; the tolerance is the caller's.
    bool isOn(const CPoint3d& point, const CTol& tol) const override {
        return point.isEqualTo(points()[0], tol);
    }
    // Copies the stored points with the object, so the two implementations share nothing.
    std::unique_ptr<CEntity3dImpl> copy() const override {
        return std::make_unique<ProbeImp>(*this);
    }
    void reverseParam() override { std::swap(mutablePoints()[0], mutablePoints()[1]); }
    // Deliberately empty: the call succeeds, which lets the tests look at its return value.
    void setInterval() override {}
    double length() const override { return points()[0].distanceTo(points()[1]); }
};

class Probe : public CCurve3d {
public:
    // The new implementation is handed to the base; Probe keeps no pointer of its own.
    Probe(const CPoint3d& start, const CPoint3d& end, KeGe::EntityId kind = KeGe::kCurve3d)
        : CCurve3d(new ProbeImp(kind, start, end)) {}
    Probe(const Probe& other) = default;
    Probe& operator=(const Probe& other) = default;

    const std::vector<CPoint3d>& points() const { return imp().points(); }
};

// The 3D frame reports an unsupported operation with std::logic_error, where the 2D one throws a
// character pointer. The message differs in spelling too, so the two helpers cannot be shared.
template <class Call>
void expectNotImplemented(Call call) {
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Not implement");
    }
}

TEST(Entity3dFrame, BaseMovesEveryEntryAsAPoint) {
    // The checks alternate between the two points, and each step builds on the one before, so
    // their order matters.
    Probe curve(CPoint3d(1, 0, 0), CPoint3d(2, 0, 0));
    curve.translateBy(CVector3d(0, 0, 1));
    EXPECT_EQ(curve.points()[1], CPoint3d(2, 0, 1));
    // A quarter turn about the Z axis takes (1, 0, 1) to (0, 1, 1) and the second point to (0, 2,
    // 1).
    curve.rotateBy(std::numbers::pi / 2, CVector3d::kZAxis);
    EXPECT_EQ(curve.points()[0], CPoint3d(0, 1, 1));
    // About (0, 0, 1) the offset (0, 2, 0) doubles, so the second point becomes (0, 4, 1) and the
    // first (0, 2, 1).
    curve.scaleBy(2, CPoint3d(0, 0, 1));
    EXPECT_EQ(curve.points()[1], CPoint3d(0, 4, 1));
    curve.transformBy(CMatrix3d::translation(CVector3d(1, 1, 1)));
    EXPECT_EQ(curve.points()[0], CPoint3d(1, 3, 2));
}

TEST(Entity3dFrame, OperationsAreForwardedAndChain) {
    Probe curve(CPoint3d(0, 0, 0), CPoint3d(3, 4, 0));
    EXPECT_EQ(curve.length(), 5.0);
    EXPECT_TRUE(curve.isOn(CPoint3d(0, 0, 0)));
    // The same object comes back, not a copy, so chained calls go on changing this curve.
    EXPECT_EQ(&curve.reverseParam(), &curve);
    EXPECT_EQ(curve.points()[0], CPoint3d(3, 4, 0));
    EXPECT_EQ(&curve.setInterval(), &curve);
}

TEST(Entity3dFrame, UnsupportedOperationsThrowALogicError) {
    Probe curve(CPoint3d(0, 0, 0), CPoint3d(1, 0, 0));
    std::vector<CPoint3d> points;
    CInterval interval;
    double param = 0;
    expectNotImplemented([&] { curve.getSamplePoints(4, points); });
    expectNotImplemented([&] { curve.paramOf(CPoint3d()); });
    expectNotImplemented([&] { curve.getInterval(interval); });
    expectNotImplemented([&] { curve.isOn(CPoint3d(), param); });
    expectNotImplemented([&] { curve.boundBlock(); });
    expectNotImplemented([&] { curve.GetProjectionLength(); });
    // The refused calls leave both the output vector and the curve as they were.
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(curve.points()[1], CPoint3d(1, 0, 0));
}

TEST(Entity3dFrame, KindAndEqualityOfTheBase) {
    const Probe a(CPoint3d(0, 0, 0), CPoint3d(1, 0, 0));
    const Probe b(CPoint3d(5, 5, 5), CPoint3d(6, 0, 0));
    EXPECT_TRUE(a.isKindOf(KeGe::kEntity3d));
    // Not even its own kind is confirmed by the base: isKindOf knows kEntity3d, and a derived kind
    // has to add itself.
    EXPECT_FALSE(a.isKindOf(KeGe::kCurve3d));
    // The base compares kinds only; kinds compare their geometry in their own overrides.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == Probe(CPoint3d(), CPoint3d(), KeGe::kLinearEnt3d));
}

TEST(Entity3dFrame, CopiesOwnTheirOwnImplementation) {
    Probe original(CPoint3d(0, 0, 0), CPoint3d(1, 0, 0));
    const Probe copy(original);
    // Moving the original would move the copy too if both pointed at one implementation.
    original.translateBy(CVector3d(5, 0, 0));
    EXPECT_EQ(copy.points()[0], CPoint3d(0, 0, 0));
}

TEST(Entity3dFrame, AssignmentBetweenDifferentKindsIsIgnored) {
    Probe target(CPoint3d(0, 0, 0), CPoint3d(1, 0, 0));
    const Probe sameKind(CPoint3d(7, 7, 7), CPoint3d(8, 8, 8));
    const Probe otherKind(CPoint3d(9, 9, 9), CPoint3d(9, 9, 9), KeGe::kLinearEnt3d);
    // The reference selects the base's assignment operator, which accepts an entity of any kind.
    CEntity3d& asBase = target;
    // The mismatch raises no error, so a caller who needs to know has to compare the kinds first.
    asBase = otherKind;
    EXPECT_EQ(target.points()[0], CPoint3d(0, 0, 0));
    EXPECT_EQ(target.type(), KeGe::kCurve3d);
    target = sameKind;
    EXPECT_EQ(target.points()[1], CPoint3d(8, 8, 8));
}

TEST(Entity3dFrame, CopyUsesTheCopyConstructorOfTheRegisteredClass) {
    const Probe curve(CPoint3d(1, 2, 3), CPoint3d(4, 5, 6), KeGe::kLinearEnt3d);
    // The plain curve kind has no copier registered, so the result is null.
    EXPECT_EQ(std::unique_ptr<CEntity3d>(Probe(CPoint3d(), CPoint3d()).copy()), nullptr);
    // The copier is registered for a kind, not a class, and runs Probe's copy constructor. That is
    // why the points survive here, while the 2D maker creates a default object.
    static const bool registered = registerEntity3dCopier(KeGe::kLinearEnt3d, copyEntity3d<Probe>);
    ASSERT_TRUE(registered);
    const std::unique_ptr<CEntity3d> made(curve.copy());
    // The cast shows that the result is a real Probe and not a base object with the same kind.
    const auto* probe = dynamic_cast<const Probe*>(made.get());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->points()[1], CPoint3d(4, 5, 6));
}

}  // namespace
}  // namespace kest::geometry
