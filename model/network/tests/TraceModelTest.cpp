/*
 * Checks the route model's unit conversion, its ground marks and its grid conversions. Lengths are
 * converted by the drawing scale, and marks come from a calculator that the test attaches by
 * pointer. Most cases look at what happens when something is missing, because failures are
 * reported in different ways: by kNoLength, or by false with the output either overwritten or left
 * alone.
 */
#include <gtest/gtest.h>

#include <optional>

#include "model/network/TraceModel.h"
#include "model/network/tests/FixedMarks.h"
#include "platform/testing/TableRow.h"

namespace wl {
namespace {

using kest::geometry::CPoint2d;
using test::FixedMarks;

// Metres are units times scale / 1000, so 10 units at 500 are 5 m, and MeterToAcadUnit is the
// inverse.
TEST(TraceModel, ConvertsBetweenDrawingUnitsAndMetres) {
    CTraceModel model;
    model.SetScale(500);
    EXPECT_DOUBLE_EQ(model.AcadKestToMeter(10.0), 5.0);
    EXPECT_DOUBLE_EQ(model.MeterToAcadUnit(5.0), 10.0);
    model.SetScale(1000);
    EXPECT_DOUBLE_EQ(model.AcadKestToMeter(10.0), 10.0);
}

// Zero and negative scales count as no scale, and so does a new model's. The conversions then
// return kNoLength.
TEST(TraceModel, WithoutAPositiveScaleConversionsFail) {
    for (const int scale : {-1, 0, -500}) {
        CTraceModel model;
        model.SetScale(scale);
        EXPECT_FALSE(model.HasScale());
        EXPECT_EQ(model.AcadKestToMeter(10.0), kNoLength) << scale;
        EXPECT_EQ(model.MeterToAcadUnit(5.0), kNoLength) << scale;
    }
    EXPECT_EQ(CTraceModel().AcadKestToMeter(10.0), kNoLength);
}

TEST(TraceModel, MarksComeFromTheCalculator) {
    const CPoint2d point(10.0, 20.0);
    const struct {
        std::optional<double> design;
        std::optional<double> existing;
        bool found;
        double any;
    } cases[] = {
        {150.2, 149.8, true, 150.2},
        {std::nullopt, 151.3, true, 151.3},
        {std::nullopt, std::nullopt, false, kNoMark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        FixedMarks marks(c.design, c.existing);
        CTraceModel model;
        model.SetMarkCalculator(&marks);
        double mark = 0.0;
        EXPECT_EQ(model.GetAnyMark(point, mark), c.found);
        EXPECT_EQ(mark, c.any);
        mark = 1.0;
        // Passing true asks for the design mark alone, with no fallback to the existing one. A
        // failed GetMark leaves the 1.0 in place, whereas GetAnyMark above overwrites its output
        // with kNoMark.
        EXPECT_EQ(model.GetMark(point, mark, true), c.design.has_value());
        EXPECT_EQ(mark, c.design.value_or(1.0));
    }
}

TEST(TraceModel, WithoutACalculatorThereAreNoMarks) {
    CTraceModel model;
    double mark = 7.0;
    EXPECT_FALSE(model.GetMark({0.0, 0.0}, mark, true));
    EXPECT_EQ(mark, 7.0);
    EXPECT_FALSE(model.GetAnyMark({0.0, 0.0}, mark));
    EXPECT_EQ(mark, kNoMark);

    FixedMarks marks(1.0, 2.0);
    model.SetMarkCalculator(&marks);
    // Passing null detaches the calculator, and the model is again without marks.
    model.SetMarkCalculator(nullptr);
    EXPECT_FALSE(model.GetMark({0.0, 0.0}, mark, false));
}

TEST(TraceModel, GridConversionsAlwaysFail) {
    const CTraceModel model;
    CPoint2d out(3.0, 4.0);
    EXPECT_FALSE(model.GetCoord({1.0, 1.0}, out));
    EXPECT_FALSE(model.GetAcadPoint({1.0, 1.0}, out));
    EXPECT_EQ(out.x, 3.0);
    EXPECT_EQ(out.y, 4.0);
}

}  // namespace
}  // namespace wl
