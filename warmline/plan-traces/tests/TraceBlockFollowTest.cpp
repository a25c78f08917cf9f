// Drops and pump stations on a trace segment the user moves or turns keep their place along
// it and turn with it; a drop that pointed against the line, going down or turned by hand,
// keeps pointing against it. What stands off the line stays.

#include <gtest/gtest.h>

#include <numbers>

#include "warmline/plan-nodes/pump/PumpPlantCollection.h"
#include "warmline/plan-traces/drop/OverfallCollection.h"
#include "warmline/plan-traces/tests/TraceBlockTesting.h"
#include "warmline/plan-traces/tests/UserEdits.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Where a block is expected after an edit; the angle is in radians.
struct Placed {
    double x;
    double y;
    double angle;
};

class TraceBlockFollowers : protected plantest::UserEdits,
                            public traceblocktest::TraceBlockDrawing {
protected:
    // Each test starts from one segment along the x axis, with direction angle 0.
    TraceBlockFollowers() { AddSegment(0, 0, 20, 0); }

    // The returned pointer is the collection's own, taken from its back, and is good only until
    // the drop is erased. Passing false for up makes a drop going down.
    wl::plan::COverfall* AddDrop(double x, double y, double angle, bool up) {
        wl::OverfallInfo info;
        info.SetPos({x, y});
        info.SetAngle(angle);
        info.SetDirection(up);
        info.SetHeight(1.0);
        EXPECT_TRUE(draft->GetOverfallCollection().CreateOverfall(info));
        return draft->GetOverfallCollection().GetObjects().back().get();
    }

    wl::plan::CPumpPlant* AddStation(double x, double y, double angle) {
        wl::PumpPlantInfo info;
        info.SetName(L"НС-1");
        info.SetPos({x, y});
        info.SetAngle(angle);
        EXPECT_TRUE(draft->GetPumpPlantCollection().CreatePumpPlant(info));
        return draft->GetPumpPlantCollection().GetObjects().back().get();
    }

    // The angle is checked twice, in the object's record and in the block reference of the
    // drawing, since one could be updated without the other.
    template <class Object>
    static void ExpectAt(const Object& object, const Placed& placed) {
        EXPECT_NEAR(object.GetInfo().GetPos().x, placed.x, 1e-9);
        EXPECT_NEAR(object.GetInfo().GetPos().y, placed.y, 1e-9);
        EXPECT_NEAR(object.GetInfo().GetAngle(), placed.angle, 1e-9);
        EXPECT_NEAR(RotationOf(object.getObjectId()), placed.angle, 1e-9);
    }

    const wltest::ScopedOption<bool> following{L"trace-opt", L"update-mode", true};
};

// The line starts at angle 0, so pointing against it means pi. Turned by 90 degrees about the
// origin, the drop at (5, 0) goes to (0, 5) and its angle to pi + pi/2 = 3pi/2, while the station,
// which goes along the line, gets pi/2. The drop set at 0.3 is also expected to come out exactly
// against the line, not with its 0.3 carried over.
TEST_F(TraceBlockFollowers, TheyFollowASegmentTheUserMovesOrTurns) {
    const struct {
        const char* what;
        std::vector<std::wstring> command;
        Placed down, turned, station;
    } cases[] = {
        {"moved",
         {L"MOVE", L"1,0", L"", L"0,0", L"0,10"},
         {5, 10, kPi},
         {10, 10, kPi},
         {15, 10, 0}},
        {"turned north",
         {L"ROTATE", L"1,0", L"", L"0,0", L"90"},
         {0, 5, 3 * kPi / 2},
         {0, 10, 3 * kPi / 2},
         {0, 15, kPi / 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* down = AddDrop(5, 0, kPi, false);
        auto* turned = AddDrop(10, 0, 0.3, true);
        auto* station = AddStation(15, 0, 0.0);
        // These two stand 5 units off the line and have to keep both place and angle.
        auto* apart = AddDrop(5, 5, 0.7, true);
        auto* apartStation = AddStation(15, 5, 0.2);

        // The commands pick at (1, 0), where only the segment lies; the blocks themselves are not
        // selected, so whatever they do is due to following.
        Edit(*draft, c.command);
        ExpectAt(*down, c.down);
        ExpectAt(*turned, c.turned);
        ExpectAt(*station, c.station);
        ExpectAt(*apart, {5, 5, 0.7});
        ExpectAt(*apartStation, {15, 5, 0.2});

        // The segment goes back for the next case.
        Edit(*draft, {L"U"});
        // The blocks are made afresh for each case. Left in place, they would stand among those of
        // the next one.
        for (auto* drop : {down, turned, apart})
            ASSERT_TRUE(draft->GetOverfallCollection().EraseObject(drop));
        for (auto* plant : {station, apartStation})
            ASSERT_TRUE(draft->GetPumpPlantCollection().EraseObject(plant));
    }
}

}  // namespace
