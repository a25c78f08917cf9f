/*
 * Drives AcRxArxApp through acrxEntryPoint with two subclasses, one that records the handlers
 * reached and one that declares dynamic properties, and checks return codes, the kept application
 * id and the life of the property manager. The last test hands a recording entry function to
 * ProcessAttachment and checks its calls on construction and destruction. That function is a plain
 * pointer without context, so its calls go to the static list behind EntryCalls, which the test
 * clears first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/base/modules/ModuleFile.h"
#include "platform/base/strings/Utf8.h"
#include "platform/rx/ArxApp.h"
#include "platform/rx/ProcessAttach.h"

namespace {

class RecordingApp : public AcRxArxApp {
public:
    RecordingApp() : AcRxArxApp(true, true) {}
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        // Recorded before the base handler runs, so the -1 that initialisation adds through
        // RegisterServerComponents comes after the 1.
        calls.push_back(1);
        return AcRxArxApp::On_kInitAppMsg(pkt);
    }
    AcRx::AppRetCode On_kUnloadAppMsg(void*) override {
        calls.push_back(2);
        // An error, unlike the other handlers' answer, shows that the entry point passes on what
        // the handler returned.
        return AcRx::kRetError;
    }
    AcRx::AppRetCode On_kNullMsg(void*) override {
        calls.push_back(0);
        return AcRx::kRetOK;
    }
    void RegisterServerComponents() override { calls.push_back(-1); }

    std::vector<int> calls;
};

TEST(ArxApp, EachMessageReachesItsHandlerAndOtherCodesAnswerOk) {
    RecordingApp app;
    int appId = 0;
    EXPECT_EQ(app.acrxEntryPoint(AcRx::kInitAppMsg, &appId), AcRx::kRetOK);
    EXPECT_EQ(app.GetAppId(), &appId);
    EXPECT_EQ(app.acrxEntryPoint(AcRx::kUnloadAppMsg, &appId), AcRx::kRetError);
    EXPECT_EQ(app.acrxEntryPoint(AcRx::kNullMsg, nullptr), AcRx::kRetOK);
    // RecordingApp overrides no handler for these codes, and they must add nothing to the recorded
    // calls.
    for (int code = 3; code <= 15; ++code)
        EXPECT_EQ(app.acrxEntryPoint(static_cast<AcRx::AppMsgCode>(code), nullptr), AcRx::kRetOK);
    EXPECT_EQ(app.acrxEntryPoint(static_cast<AcRx::AppMsgCode>(16), nullptr), AcRx::kRetOK);
    EXPECT_EQ(app.acrxEntryPoint(static_cast<AcRx::AppMsgCode>(-1), nullptr), AcRx::kRetOK);
    // Initialisation gives 1 and -1, the unload 2 and the null message 0; the fifteen other codes
    // leave no trace.
    EXPECT_EQ(app.calls, (std::vector<int>{1, -1, 2, 0}));
}

class AppWithProperties : public AcRxArxApp {
public:
    AppWithProperties() : AcRxArxApp(true, true) {}
    void RegisterServerComponents() override {}
    std::vector<AcRxDynPropEntry> DynamicProperties() const override {
        return {{L"AcDbLine", L"Диаметр"}, {L"AcDbCircle", L"Глубина"}};
    }
};

TEST(ArxApp, ThePropertyManagerLivesFromInitialisationToUnload) {
    RecordingApp plain;
    EXPECT_EQ(plain.GetDynPropManager(), nullptr);
    plain.acrxEntryPoint(AcRx::kInitAppMsg, nullptr);
    ASSERT_NE(plain.GetDynPropManager(), nullptr);
    EXPECT_TRUE(plain.GetDynPropManager()->properties().empty());

    AppWithProperties app;
    app.acrxEntryPoint(AcRx::kInitAppMsg, nullptr);
    const std::vector<AcRxDynPropEntry> declared = app.DynamicProperties();
    // The vectors compare entry by entry, so the order of the declaration counts too.
    EXPECT_EQ(platform::rx::RegisteredDynamicProperties(), declared);
    // A second initialisation replaces the manager rather than registering twice.
    app.acrxEntryPoint(AcRx::kInitAppMsg, nullptr);
    EXPECT_EQ(platform::rx::RegisteredDynamicProperties(), declared);
    app.acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr);
    EXPECT_EQ(app.GetDynPropManager(), nullptr);
    EXPECT_TRUE(platform::rx::RegisteredDynamicProperties().empty());
}

std::vector<std::pair<HINSTANCE, DWORD>>& EntryCalls() {
    static std::vector<std::pair<HINSTANCE, DWORD>> calls;
    return calls;
}

BOOL RecordingDllMain(HINSTANCE instance, DWORD reason, void*) {
    EntryCalls().emplace_back(instance, reason);
    return TRUE;
}

TEST(ProcessAttach, TheEntryRunsAtAttachAndDetachWithAnInstanceThatKnowsItsFile) {
    EntryCalls().clear();
    // Declared outside the block because the detach call is compared with it after the attachment
    // is gone.
    HINSTANCE instance = nullptr;
    {
        platform::rx::ProcessAttachment attachment("ProcessAttachTest", &RecordingDllMain);
        instance = attachment.instance();
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(EntryCalls(),
                  (std::vector<std::pair<HINSTANCE, DWORD>>{{instance, DLL_PROCESS_ATTACH}}));
        wchar_t file[260] = {};
        ASSERT_GT(GetModuleFileNameW(instance, file, 260), 0u);
        EXPECT_EQ(std::filesystem::path(file).filename(), "PlatformRxTests");
    }
    EXPECT_EQ(EntryCalls().back(), std::make_pair(instance, DLL_PROCESS_DETACH));
    EXPECT_EQ(EntryCalls().size(), 2u);
}

}  // namespace
