#pragma once
// A working drawing with a profile frame block, and a view set up to draw it.

#include "profile/driver/ProfDriver.h"
#include "profile/tests/info/ProfileFixture.h"

namespace profiletest {

class FrameTest : public ProfileTest {
protected:
    FrameTest() { EXPECT_EQ(AddFrameBlock(*db), Acad::eOk); }

    // A view of the frame profile drawn and stored by a driver.
    CProfView drawnView(double angle = 0.0) { return storedView(FrameProfile(angle)); }

    // A view of the profile, without a cellar, drawn and stored by a driver.
    CProfView storedView(const CProfInfo& info) {
        CProfView view;
        EXPECT_TRUE(view.Set(info, FrameOptions()));
        view.SetDezudi(nullptr);
        CProfDriver driver(2, cache);
        driver.SetObject(&view);
        EXPECT_TRUE(driver.Draw());
        EXPECT_TRUE(driver.Update());
        return view;
    }

    // The cache as the drawing's owner keeps it: each code with the entities that carry it.
    void cacheGraphics(const CProfView& view) {
        cache[CProfDriver::kRedLineCode] = view.GetRedLineArray();
        cache[CProfDriver::kBlackLineCode] = view.GetBlackLineArray();
        cache[CProfDriver::kScaleRuleCode] = view.GetScaleRuleArray();
    }

    CProfDriver::ObjectCache cache;
};

}  // namespace profiletest
