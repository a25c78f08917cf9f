/*
 * Checks how DrawingSink makes device keys, writes devices into the drawing's catalogue and reads
 * them back by key. The catalogue lives in the drawing and not in the sink, so a second sink over
 * the same drawing finds what the first one added. Refusals are switched on through the sink's
 * public fields, and key making and registration fail independently of each other.
 */
#include <gtest/gtest.h>

#include "bom/construction/device/Armature.h"
#include "bom/tests/construction/device/DeviceDrawing.h"
#include "bom/tests/devices/DrawingSink.h"

namespace {

class DrawingSinkTest : public DeviceDrawing {
protected:
    static CArmature valve(const wchar_t* dn) {
        cdView view;
        view.product = L"Задвижка";
        view.gost = L"5762";
        return CArmature({{L"Dn", dn}, {L"ГОСТ", L"5762"}}, view, L"DEV", false);
    }
};

TEST_F(DrawingSinkTest, KeepsDevicesByKeyInTheDrawingCatalogue) {
    DrawingSink sink;
    sink.keyPattern = L"[Dn]";
    CArmature stored = valve(L"50");
    const CString key = sink.GetDeviceKey(stored.GetName(), stored.GetGOST(), &stored);
    // Name, GOST and the filled pattern are joined by semicolons: Dn 50 put into [Dn] gives the
    // third part.
    EXPECT_EQ(key, CString(L"Задвижка;5762;50"));
    EXPECT_TRUE(sink.AddDevice(key, &stored));

    DrawingSink reopened;
    reopened.keyPattern = L"[Dn]";
    // Filling a device asks the sink for its key again.
    const SinkInstalled installed(reopened);
    ASSERT_EQ(reopened.catalog().GetDevices().count(key), 1u);
    // Starts with Dn 0, so that the 50 read below can only have come from the catalogue.
    CArmature fetched = valve(L"0");
    EXPECT_TRUE(reopened.GetDevice(key, &fetched));
    EXPECT_EQ(fetched.GetBaseParams().at(L"Dn"), CString(L"50"));
    EXPECT_FALSE(reopened.GetDevice(L"Задвижка;5762;80", &fetched));
}

TEST_F(DrawingSinkTest, RefusesWhatItIsToldToAndWhatTheHostWould) {
    struct Case {
        const char* what;
        void (*set)(DrawingSink&);
        bool keyGiven;
        bool registered;
    };
    const Case cases[] = {
        {"nothing refused", [](DrawingSink&) {}, true, true},
        {"every key", [](DrawingSink& s) { s.refuseEveryKey = true; }, false, true},
        {"the name's key", [](DrawingSink& s) { s.refusedKeyNames = {L"Задвижка"}; }, false, true},
        {"another name's key", [](DrawingSink& s) { s.refusedKeyNames = {L"Кран"}; }, true, true},
        {"a field the device lacks", [](DrawingSink& s) { s.keyPattern = L"[Py]"; }, false, true},
        {"every registration", [](DrawingSink& s) { s.refuseEveryRegistration = true; }, true,
         false},
        {"the key's registration",
         [](DrawingSink& s) { s.refusedRegistrations = {L"Задвижка;5762"}; }, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The cases share one working drawing; without emptying it, a device registered by an
        // earlier case would spoil the count of 0 or 1 below.
        emptyDrawing();
        DrawingSink sink;
        each.set(sink);
        CArmature device = valve(L"50");
        EXPECT_EQ(!sink.GetDeviceKey(L"Задвижка", L"5762", &device).IsEmpty(), each.keyGiven);
        // The key is passed in literally, so a key refused above does not stop the registration.
        EXPECT_EQ(sink.AddDevice(L"Задвижка;5762", &device), each.registered);
        EXPECT_EQ(sink.catalog().GetDevices().size(), each.registered ? 1u : 0u);
    }
}

TEST_F(DrawingSinkTest, FailsWithoutKeyDeviceOrDrawing) {
    DrawingSink sink;
    CArmature device = valve(L"50");
    EXPECT_FALSE(sink.AddDevice(CString(), &device));
    EXPECT_FALSE(sink.AddDevice(L"k", nullptr));
    EXPECT_FALSE(sink.GetDevice(CString(), &device));
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_FALSE(sink.AddDevice(L"k", &device));
    EXPECT_FALSE(sink.GetDevice(L"k", &device));
    // Counts the three AddDevice calls, all of which failed: a failed attempt is recorded too, and
    // GetDevice adds nothing.
    EXPECT_EQ(sink.addedKeys.size(), 3u);
}

}  // namespace
