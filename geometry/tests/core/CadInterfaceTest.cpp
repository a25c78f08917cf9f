/*
 * Checks the single global pointer to the CAD hook through matrix alignment, the operation that
 * calls it. alignWith makes the same call each time, and a recording hook notes what reaches it.
 * The hooks are locals of the tests while the pointer outlives them, so no test may leave its hook
 * installed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "geometry/core/CadInterface.h"
#include "geometry/core/Matrix3d.h"
#include "geometry/tests/RecordingCadHook.h"

namespace kest::geometry {
namespace {

using test::InstalledCadHook;
using test::RecordingCadHook;

// The matrix is taken by value, so callers can compare the result with their untouched original.
// The second frame is the first one turned a quarter about Z and moved.
CMatrix3d alignWith(CMatrix3d start) {
    return start.setToAlignCoordSys(CPoint3d(1, 2, 3), CVector3d::kXAxis, CVector3d::kYAxis,
                                    CVector3d::kZAxis, CPoint3d(4, 5, 6), CVector3d::kYAxis,
                                    CVector3d(-1, 0, 0), CVector3d::kZAxis);
}

// Holds only while no earlier test has left a hook behind; within a suite GoogleTest runs tests in
// the order written unless told to shuffle.
TEST(CadInterface, NoneInstalledAtLoad) { EXPECT_EQ(GetCADInterface(), nullptr); }

TEST(CadInterface, WithoutAHookAlignmentLeavesTheMatrixAlone) {
    const CMatrix3d scaled = CMatrix3d::scaling(3);
    EXPECT_EQ(alignWith(scaled), scaled);
    EXPECT_EQ(CMatrix3d::alignCoordSys(CPoint3d(), CVector3d::kXAxis, CVector3d::kYAxis,
                                       CVector3d::kZAxis, CPoint3d(1, 1, 1), CVector3d::kYAxis,
                                       CVector3d::kXAxis, CVector3d::kZAxis),
              CMatrix3d());
}

TEST(CadInterface, AlignmentIsDelegatedWithItsArgumentsInOrder) {
    RecordingCadHook hook;
    hook.alignment = CMatrix3d::translation(CVector3d(3, 3, 3));
    const InstalledCadHook installed(hook);
    ASSERT_EQ(GetCADInterface(), &hook);
    // The hook's result (false here) is not examined: its matrix is returned.
    EXPECT_EQ(alignWith(CMatrix3d::scaling(3)), hook.alignment);
    ASSERT_EQ(hook.calls, std::vector<std::string>{"AlignCoordSys"});
    // Points and vectors are recorded in one list: origin and three axes of the first frame, then
    // the same for the second.
    const std::vector<CPoint3d> expected = {{1, 2, 3}, {1, 0, 0}, {0, 1, 0},  {0, 0, 1},
                                            {4, 5, 6}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(hook.alignArguments, expected);
}

TEST(CadInterface, WithdrawingTheHookTakesEffectAtTheNextCall) {
    RecordingCadHook hook;
    hook.alignment = CMatrix3d::translation(CVector3d(3, 3, 3));
    // Set by hand, not through a scope object, because the withdrawal itself is being tested. The
    // pointer must be read at each call and not remembered.
    SetCADInterface(&hook);
    SetCADInterface(nullptr);
    EXPECT_EQ(GetCADInterface(), nullptr);
    EXPECT_EQ(alignWith(CMatrix3d()), CMatrix3d());
    EXPECT_TRUE(hook.calls.empty());
}

TEST(CadInterface, InstallingReplacesTheEarlierHookWithoutTouchingIt) {
    RecordingCadHook first;
    RecordingCadHook second;
    SetCADInterface(&first);
    // This replaces the first hook without a withdrawal in between; the one alignment must reach
    // only the second.
    const InstalledCadHook installed(second);
    alignWith(CMatrix3d());
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls.size(), 1u);
}

TEST(CadInterface, ExceptionsOfTheHookReachTheCaller) {
    struct ThrowingHook : RecordingCadHook {
        bool AlignCoordSys(CMatrix3d&, const CPoint3d&, const CVector3d&, const CVector3d&,
                           const CVector3d&, const CPoint3d&, const CVector3d&, const CVector3d&,
                           const CVector3d&) override {
            throw std::runtime_error("CAD failed");
        }
    } hook;
    const InstalledCadHook installed(hook);
    EXPECT_THROW(alignWith(CMatrix3d()), std::runtime_error);
}

TEST(CadInterface, DiagnosticsDefaultToDrawingNothing) {
    RecordingCadHook hook;
    // The calls go through the interface, and the recorder must log none of them.
    ICadInterface& cad = hook;
    cad.Print(L"text");
    EXPECT_FALSE(cad.DrawPoint(CPoint2d(1, 1)));
    EXPECT_FALSE(cad.DrawCircle(CPoint2d(), 2.0));
    EXPECT_FALSE(cad.Flush());
    EXPECT_TRUE(hook.calls.empty());
}

}  // namespace
}  // namespace kest::geometry
