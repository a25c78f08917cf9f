// A thermal unit follows its trace segment when the user moves or turns the segment, and
// turns back along the trace when it is double-clicked and confirmed.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/base/interaction/Interaction.h"
#include "warmline/plan-nodes/tests/ThermalUnitTesting.h"
#include "warmline/plan-traces/tests/UserEdits.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using thermaltest::Round;
using wl::plan::CCamera;

class ThermalUnitFollow : protected plantest::UserEdits, public thermaltest::ThermalUnitDrawing {
protected:
    void Command(const std::vector<std::wstring>& lines) { Edit(*draft, lines); }

    std::shared_ptr<wl::plan::CTraceSegmentObject> Segment(AcGePoint2d a, AcGePoint2d b) {
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, {a.x, a.y}, {b.x, b.y}));
        EXPECT_TRUE(draft->GetTraceCollection().CreateObject(segment));
        EXPECT_TRUE(draft->GetTraceCollection().ConnectObject(segment->getObjectId(), false));
        return segment;
    }

    const wltest::ScopedOption<bool> following{L"trace-opt", L"update-mode", true};
};

TEST_F(ThermalUnitFollow, AUnitKeepsItsPlaceAlongAMovedOrTurnedSegmentAndTakesItsDirection) {
    const auto segment = Segment({0, 0}, {10, 0});
    CCamera* along = Create(Round(L"ТК-1", 4, 0, 500));
    CCamera* turned = Create(Round(L"ТК-2", 8, 0, 500, 0.5));
    ASSERT_NE(along, nullptr);
    ASSERT_NE(turned, nullptr);

    Command({L"MOVE", L"1,0", L"", L"0,0", L"0,5"});
    EXPECT_NEAR(along->GetInfo().GetPos().x, 4.0, 1e-9);
    EXPECT_NEAR(along->GetInfo().GetPos().y, 5.0, 1e-9);
    EXPECT_NEAR(along->GetInfo().GetAngle(), 0.0, 1e-12);
    // Not along the old line: against the new one.
    EXPECT_NEAR(turned->GetInfo().GetAngle(), std::numbers::pi, 1e-12);

    Command({L"ROTATE", L"1,5", L"", L"0,5", L"90"});
    EXPECT_NEAR(along->GetInfo().GetPos().x, 0.0, 1e-9);
    EXPECT_NEAR(along->GetInfo().GetPos().y, 9.0, 1e-9);
    EXPECT_NEAR(along->GetInfo().GetAngle(), std::numbers::pi / 2.0, 1e-12);
    AcDbObjectPointer<AcDbBlockReference> reference(along->getObjectId(), AcDb::kForRead);
    EXPECT_NEAR(reference->position().y, 9.0, 1e-9);
}

TEST_F(ThermalUnitFollow, ADoubleClickedUnitConfirmedInItsDialogTurnsAlongTheTrace) {
    Segment({0, 0}, {10, 10});
    CCamera* unit = Create(Round(L"ТК-1", 5, 5, 500, 2.0));
    ASSERT_NE(unit, nullptr);
    const AcDbObjectId id = unit->getObjectId();

    platform::Interaction::instance().QueueDialogAnswer(platform::DialogAnswer(L"Отмена"));
    EXPECT_TRUE(Units().EditObject(id));
    EXPECT_DOUBLE_EQ(unit->GetInfo().GetAngle(), 2.0);

    platform::Interaction::instance().QueueDialogAnswer(
        platform::DialogAnswer(L"OK", {{L"117", L"ТК-7"}}));
    EXPECT_TRUE(Units().EditObject(id));
    EXPECT_NEAR(unit->GetInfo().GetAngle(), std::numbers::pi / 4.0, 1e-12);
    EXPECT_EQ(CString(unit->GetInfo().GetName()), L"ТК-7");

    // Another kind's entity is left to the next kind.
    EXPECT_FALSE(
        Units().EditObject(draft->GetTraceCollection().GetObjects().front()->getObjectId()));
}

}  // namespace
