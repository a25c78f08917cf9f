// Fixed supports follow the trace segment they stand on when the user moves, turns or
// stretches it: each keeps its share of the line, as shapely finds it, and takes the new
// line's direction; a support beside the segment stays where it was.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "warmline/plan-nodes/tests/FixedSupportTesting.h"
#include "warmline/plan-traces/tests/UserEdits.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

namespace hmt = wl::HeatingMainType;
using fixsuptest::Record;

// Joins the typed drawing commands of one base with the supports and session of the other. The
// bases are built in this order and destroyed in reverse.
class FixedSupportFollowers : protected plantest::UserEdits,
                              public fixsuptest::FixedSupportDrawing {
protected:
    void Command(const std::vector<std::wstring>& lines) { Edit(*draft, lines); }

    // Holds the option at true for the whole test, from before the first segment is drawn.
    const wltest::ScopedOption<bool> following{L"trace-opt", L"update-mode", true};
};

TEST_F(FixedSupportFollowers, ASupportKeepsItsShareOfTheSegmentAndTurnsAlongIt) {
    const struct {
        const char* what;
        std::vector<std::wstring> command;
    } cases[] = {
        {"move", {L"MOVE", L"0.5,0", L"", L"0,0", L"5,5"}},
        {"rotate", {L"ROTATE", L"0.5,0", L"", L"0,0", L"90"}},
        // The end nearer the pick goes to the change point: (10, 0) to (10, 20).
        {"change", {L"CHANGE", L"0.5,0", L"", L"10,20"}},
    };
    // The support starts at 4 of 10 along, a share of 0.4. The move takes it to (9, 5), the
    // rotation to (0, 4), and the change, which makes the line run from (0, 0) to (10, 20), to (4,
    // 8).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(hmt::kChannelless, {0, 0}, {10, 0}));
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
        ASSERT_TRUE(draft->GetTraceCollection().ConnectObject(segment->getObjectId(), false));
        wl::plan::CFixedSupport* on = Create(Record(L"Н-1", 4, 0));
        wl::plan::CFixedSupport* off = Create(Record(L"Н-2", 4, 3, 0.75));
        ASSERT_NE(off, nullptr);

        Command(c.command);
        // The ends are read back from the segment after the command, so the oracle works with the
        // line the command really produced.
        const kest::geometry::CPoint2d start = segment->GetSegment().GetStart();
        const kest::geometry::CPoint2d end = segment->GetSegment().GetEnd();
        std::istringstream expected(fixsuptest::RunOracle(
            {"follow", fixsuptest::Json({{0, 0}, {10, 0}}),
             fixsuptest::Json({{start.x, start.y}, {end.x, end.y}}), "[4, 0]"}));
        double x = 0, y = 0, angle = 0;
        ASSERT_TRUE(expected >> x >> y >> angle);
        EXPECT_NEAR(on->GetInfo().GetPos().x, x, 1e-9);
        EXPECT_NEAR(on->GetInfo().GetPos().y, y, 1e-9);
        // Angles are compared up to full turns, so -90 and 270 degrees agree. A support facing the
        // opposite way along the line would fail.
        EXPECT_NEAR(std::remainder(on->GetInfo().GetAngle() - angle, 2 * std::numbers::pi), 0,
                    1e-9);
        AcDbObjectPointer<AcDbBlockReference> reference(on->getObjectId(), AcDb::kForRead);
        EXPECT_NEAR(reference->position().x, x, 1e-9);
        EXPECT_NEAR(reference->position().y, y, 1e-9);
        reference.close();
        EXPECT_EQ(off->GetInfo().GetPos(), kest::geometry::CPoint2d(4, 3));
        EXPECT_DOUBLE_EQ(off->GetInfo().GetAngle(), 0.75);

        // Every case draws at the same place. Anything left here would be under the next pick at
        // (0.5, 0) or would stand on the next segment.
        ASSERT_TRUE(Supports().EraseObject(on));
        ASSERT_TRUE(Supports().EraseObject(off));
        ASSERT_TRUE(draft->GetTraceCollection().EraseObject(segment.get()));
    }
}

}  // namespace
