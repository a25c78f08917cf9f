/*
 * Checks the single slot that holds the INewDeviceNotify sink: InitSpecDLL overwrites it, even
 * with null, and UnInitSpecDll hands the held pointer back and leaves the slot empty.
 */
#include <gtest/gtest.h>

#include "bom/construction/NewDeviceNotify.h"

namespace {

class CountingSink : public INewDeviceNotify {
public:
    bool AddDevice(const CString&, IDevice*) override { return ++calls, true; }
    bool GetDevice(const CString&, IDevice*) override { return ++calls, true; }
    CString GetDeviceKey(const CString&, const CString&, IDevice*) override {
        return ++calls, CString();
    }
    CSpecConfigHolder* GetSpecConfigHolder() override { return ++calls, nullptr; }

    int calls = 0;
};

TEST(NewDeviceNotify, TheSlotHoldsTheLastSinkUntilItIsTakenBack) {
    EXPECT_EQ(UnInitSpecDll(), nullptr);
    EXPECT_EQ(GetNewDeviceNotify(), nullptr);
    CountingSink first;
    CountingSink second;
    InitSpecDLL(&first);
    InitSpecDLL(&second);
    EXPECT_EQ(GetNewDeviceNotify(), &second);
    EXPECT_EQ(UnInitSpecDll(), &second);
    EXPECT_EQ(UnInitSpecDll(), nullptr);
    InitSpecDLL(&first);
    InitSpecDLL(nullptr);
    EXPECT_EQ(GetNewDeviceNotify(), nullptr);
    // Each method of the sink counts its calls, so 0 shows that setting, replacing and taking back
    // a sink do not call it.
    EXPECT_EQ(first.calls + second.calls, 0);
}

}  // namespace
