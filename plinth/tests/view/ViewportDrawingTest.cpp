/*
 * Checks which way is horizontal on the sheet, as a model direction, and whether drawing goes to
 * paper space. The fixture adds viewports to the paper space layout, turns its plot rotation and
 * makes drawing contexts for the screen or for a plot. On the screen the view alone decides the
 * direction; in a plot the rotation of the layout is added, which means opening the viewport, and
 * a failure there comes out as a thrown status.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/db/entities/Viewport.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/Layout.h"
#include "platform/gi/ViewportDraw.h"
#include "plinth/database/ErrorStatus.h"
#include "plinth/database/Viewports.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/view/ViewportDrawing.h"

namespace {

using namespace cmnAcadDB;
using platform::gi::DrawContext;
using platform::gi::ViewportDraw;
using platform::gi::ViewportView;

const ViewportView kPlanView(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 0.0);

class ViewportDrawing : public DocumentSession {
protected:
    // A viewport entity on the layout of paper space, looking as given.
    AcDbObjectId addSheetViewport(const AcGeVector3d& direction = AcGeVector3d::kZAxis,
                                  double twist = 0.0) {
        // Held open for writing until the function returns, because the new viewport is appended
        // to this record.
        AcDbObjectPointer<AcDbBlockTableRecord> paper(db()->paperSpaceId(), AcDb::kForWrite);
        auto* viewport = new AcDbViewport;
        viewport->setViewDirection(direction);
        viewport->setTwistAngle(twist);
        AcDbObjectId id;
        EXPECT_EQ(platform::db::AppendNewEntity(*paper, viewport, id), Acad::eOk);
        return id;
    }

    // Sets the rotation on the layout that belongs to paper space. Call it before
    // GetPaperHorizontalDir, which has to find the new value.
    void setPlotRotation(AcDbPlotSettings::PlotRotation rotation) {
        AcDbObjectId layoutId;
        {
            // The inner block closes the record as soon as the layout id is known, before the
            // layout itself is opened for writing.
            AcDbObjectPointer<AcDbBlockTableRecord> paper(db()->paperSpaceId(), AcDb::kForRead);
            layoutId = paper->getLayoutId();
        }
        AcDbObjectPointer<AcDbLayout> layout(layoutId, AcDb::kForWrite);
        ASSERT_EQ(layout.openStatus(), Acad::eOk);
        ASSERT_EQ(layout->setPlotRotation(rotation), Acad::eOk);
    }

    std::unique_ptr<ViewportDraw> drawInto(AcDbObjectId viewportId, bool plotting) {
        std::unique_ptr<ViewportDraw> draw;
        EXPECT_EQ(platform::gi::DrawInViewport(viewportId, plotting, draw), Acad::eOk);
        return draw;
    }
};

void ExpectDirection(const AcGeVector3d& found, const AcGeVector3d& expected) {
    // Compared within the library's tolerance, since directions that went through a sine and
    // cosine are not exact. The parts are printed on failure.
    EXPECT_TRUE(found.isEqualTo(expected)) << found.x << ", " << found.y << ", " << found.z;
}

// Turns the thrown status into a value to compare; eOk means that nothing was thrown. Any other
// kind of exception passes through and fails the test.
Acad::ErrorStatus StatusThrownBy(AcGiViewportDraw* draw) {
    try {
        GetPaperHorizontalDir(draw);
    } catch (const CErrorStatus& error) {
        return error.GetErrorStatus();
    }
    return Acad::eOk;
}

TEST_F(ViewportDrawing, ANullContextIsNotPaperSpace) { EXPECT_FALSE(IsDrawToPaperSpace(nullptr)); }

TEST_F(ViewportDrawing, PaperSpaceIsWhereTheLayoutIsShown) {
    const AcDbObjectId sheet = addSheetViewport();
    const auto draw = drawInto(sheet, false);
    ASSERT_EQ(db()->setTilemode(false), Acad::eOk);
    EXPECT_TRUE(IsDrawToPaperSpace(draw.get()));
    // The same context gives a different answer after the switch, so the drawing's state is read
    // at each call and not kept from when the context was made.
    ASSERT_EQ(db()->setTilemode(true), Acad::eOk);
    EXPECT_FALSE(IsDrawToPaperSpace(draw.get()));
}

TEST_F(ViewportDrawing, AViewportWithoutAnIdIsNotPaperSpace) {
    ASSERT_EQ(db()->setTilemode(false), Acad::eOk);
    // Paper space is showing, so the null viewport id alone is the reason for the answer.
    ViewportDraw draw(DrawContext(db(), false), kPlanView, AcDbObjectId());
    EXPECT_FALSE(IsDrawToPaperSpace(&draw));
}

TEST_F(ViewportDrawing, OnTheScreenTheHorizontalIsTheEyeXAxisInModel) {
    AcArray<AcDbObjectId> tiled;
    ASSERT_EQ(getViewportIdArray(tiled), Acad::eOk);
    ASSERT_EQ(tiled.length(), 1);
    const auto plan = drawInto(tiled[0], false);
    ExpectDirection(GetPaperHorizontalDir(plan.get()), AcGeVector3d::kXAxis);

    const double twist = std::numbers::pi / 6;
    const auto twisted = drawInto(addSheetViewport(AcGeVector3d::kZAxis, twist), false);
    // A twist turns the eye's X axis the other way in the model: for 30 degrees it is about (0.87,
    // -0.5, 0).
    ExpectDirection(GetPaperHorizontalDir(twisted.get()),
                    AcGeVector3d(std::cos(twist), -std::sin(twist), 0));
}

struct RotationCase {
    AcDbPlotSettings::PlotRotation rotation;
    AcGeVector3d horizontal;
};

// GoogleTest finds this by its argument type and prints the rotation in failure messages instead
// of the raw bytes.
void PrintTo(const RotationCase& c, std::ostream* out) { *out << "rotation " << c.rotation; }

class PlotRotations : public ViewportDrawing, public testing::WithParamInterface<RotationCase> {};

TEST_P(PlotRotations, TurnTheSheetsHorizontal) {
    setPlotRotation(GetParam().rotation);
    const auto plotting = drawInto(addSheetViewport(), true);
    ExpectDirection(GetPaperHorizontalDir(plotting.get()), GetParam().horizontal);
    // The layout is still turned, but a context for the screen must ignore that and keep the X
    // axis.
    const auto onScreen = drawInto(addSheetViewport(), false);
    ExpectDirection(GetPaperHorizontalDir(onScreen.get()), AcGeVector3d::kXAxis);
}

// The horizontal is (cos r, -sin r) for a rotation r, so a quarter turn points down the sheet and
// three quarters point up.
INSTANTIATE_TEST_SUITE_P(
    Quarters, PlotRotations,
    testing::Values(RotationCase{AcDbPlotSettings::k0degrees, AcGeVector3d(1, 0, 0)},
                    RotationCase{AcDbPlotSettings::k90degrees, AcGeVector3d(0, -1, 0)},
                    RotationCase{AcDbPlotSettings::k180degrees, AcGeVector3d(-1, 0, 0)},
                    RotationCase{AcDbPlotSettings::k270degrees, AcGeVector3d(0, 1, 0)}),
    [](const testing::TestParamInfo<RotationCase>& info) {
        // The name of each case must be unique and made of letters and digits, which the enum's
        // number provides.
        return "Quarters" + std::to_string(static_cast<int>(info.param.rotation));
    });

TEST_F(ViewportDrawing, ThePlottedHorizontalGoesThroughTheViewToModel) {
    // Looking from +X, the eye's X axis is model Y and its Y axis model Z, so the sheet's
    // downward direction of a quarter turn is model -Z.
    setPlotRotation(AcDbPlotSettings::k90degrees);
    const auto draw = drawInto(addSheetViewport(AcGeVector3d::kXAxis), true);
    // Turning in model axes without going through the view would give (0, -1, 0) instead.
    ExpectDirection(GetPaperHorizontalDir(draw.get()), AcGeVector3d(0, 0, -1));
}

TEST_F(ViewportDrawing, APlotThroughAnObjectThatCannotBeOpenedThrowsItsStatus) {
    // The id is a real object, but a layer table, so opening it as a viewport fails on its class.
    ViewportDraw notAViewport(DrawContext(db(), true), kPlanView, db()->layerTableId());
    EXPECT_EQ(StatusThrownBy(&notAViewport), Acad::eNotThatKindOfClass);

    const AcDbObjectId erased = addSheetViewport();
    {
        // The inner block closes the erased viewport, so the later opening fails because of the
        // erasure and not because it is still open for writing.
        AcDbObjectPointer<AcDbViewport> viewport(erased, AcDb::kForWrite);
        ASSERT_EQ(viewport->erase(), Acad::eOk);
    }
    ViewportDraw gone(DrawContext(db(), true), kPlanView, erased);
    EXPECT_EQ(StatusThrownBy(&gone), Acad::eWasErased);

    // The same erased viewport does no harm on the screen, where the direction comes from the view
    // passed in and the viewport is not opened.
    ViewportDraw unplotted(DrawContext(db(), false), kPlanView, erased);
    EXPECT_EQ(StatusThrownBy(&unplotted), Acad::eOk);
}

TEST_F(ViewportDrawing, ANullContextThrowsInsteadOfCrashing) {
    // IsDrawToPaperSpace answers a null context with false; a direction has no such neutral
    // answer, so this one throws.
    EXPECT_EQ(StatusThrownBy(nullptr), Acad::eNullObjectPointer);
}

}  // namespace
