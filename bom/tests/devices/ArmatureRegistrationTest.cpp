/*
 * Checks how a device enters the drawing's catalogue and is read back from it through the sink
 * handed to InitSpecDLL. Registering asks the sink for a key and then offers the device under it;
 * loading looks the parameters up by a key set beforehand. Command line text is compared too,
 * since some failures print a message and others stay silent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "bom/construction/device/Armature.h"
#include "bom/tests/construction/device/DeviceDrawing.h"
#include "bom/tests/devices/DrawingSink.h"
#include "platform/ed/CommandLine.h"

namespace {

class ArmatureRegistration : public DeviceDrawing {
protected:
    ArmatureRegistration() { platform::ed::clearCommandLine(); }
    // The tests hand the module pointers to local sinks; clearing the pointer here keeps it from
    // reaching the next test.
    ~ArmatureRegistration() override { InitSpecDLL(nullptr); }

    // The GOST stands both in the view and in the parameters. The parameter wins in the key,
    // giving "Задвижка;5762".
    static CArmature valve() {
        cdView view;
        view.product = L"Задвижка";
        view.gost = L"Общий";
        return CArmature({{L"Dn", L"50"}, {L"ГОСТ", L"5762"}}, view, L"DEV", false);
    }
    static std::wstring printed() { return platform::ed::commandLineText(); }
};

TEST_F(ArmatureRegistration, RegistersUnderTheSinksKeyOrSaysWhyNot) {
    struct Case {
        const char* what;
        std::function<void(DrawingSink&)> set;
        bool sinkSet;
        bool registered;
        // Tells the two refusals apart: without a key AddDevice is not reached, while a refused
        // registration does reach it and prints the message.
        bool addAsked;
        std::wstring message;
    };
    const std::wstring refused = L"\nНе удалось добавить изделие - Задвижка Гост - 5762 в чертеж";
    const Case cases[] = {
        {"registered", [](DrawingSink&) {}, true, true, true, L""},
        {"no sink", [](DrawingSink&) {}, false, false, false, L""},
        {"no key", [](DrawingSink& s) { s.refuseEveryKey = true; }, true, false, false, L""},
        {"refused", [](DrawingSink& s) { s.refuseEveryRegistration = true; }, true, false, true,
         refused},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        platform::ed::clearCommandLine();
        // Must come before the sink is made, because the sink's constructor reads the working
        // drawing's catalogue.
        emptyDrawing();
        DrawingSink sink;
        each.set(sink);
        InitSpecDLL(each.sinkSet ? &sink : nullptr);
        CArmature device = valve();
        EXPECT_EQ(device.RegisterInDrawing(), each.registered);
        CString key;
        device.GetKey(key);
        EXPECT_EQ(key, CString(each.registered ? L"Задвижка;5762" : L""));
        EXPECT_EQ(sink.catalog().GetDevices().size(), each.registered ? 1u : 0u);
        EXPECT_EQ(printed(), each.message);
        EXPECT_EQ(sink.addedKeys.size(), each.addAsked ? 1u : 0u);
    }
}

TEST_F(ArmatureRegistration, LoadsTheBaseParametersByItsKey) {
    DrawingSink sink;
    InitSpecDLL(&sink);
    CArmature stored = valve();
    ASSERT_TRUE(stored.RegisterInDrawing());

    cdView view = stored.GetView();
    // Starts without parameters, so the Dn found after loading can come from the catalogue alone.
    CArmature read({}, view, L"DEV", false);
    read.SetKey(L"Задвижка;5762");
    EXPECT_TRUE(read.LoadFromDrawing());
    EXPECT_EQ(read.GetBaseParams().at(L"Dn"), CString(L"50"));
    EXPECT_EQ(printed(), L"");

    read.SetKey(L"Задвижка;8000");
    EXPECT_FALSE(read.LoadFromDrawing());
    EXPECT_EQ(printed(), L"\nИзделие - Задвижка Гост - Общий не найдено в чертеже");

    // Clears the message of the failed lookup, so that the last check shows a missing sink to fail
    // silently.
    platform::ed::clearCommandLine();
    InitSpecDLL(nullptr);
    EXPECT_FALSE(read.LoadFromDrawing());
    EXPECT_EQ(printed(), L"");
}

}  // namespace
