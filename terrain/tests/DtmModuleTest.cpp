/*
 * Loads and unloads the terrain module through the dynamic linker, and also calls its entry point
 * directly, to check that it registers no commands and accepts application messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandStack.h"
#include "platform/rx/AcUi.h"
#include "platform/rx/DynamicLinker.h"
#include "terrain/module/CmrApp.h"

namespace {

TEST(DtmModule, LoadingAndUnloadingAsAnApplicationRegistersNoCommand) {
    EXPECT_NE(DtmInstance(), nullptr);
    EXPECT_TRUE(platform::rx::AcUiInitialised());
    // Taken before loading, so the comparisons after load and unload show any group the module
    // added or left behind.
    const std::vector<std::wstring> groups = acedRegCmdsPtr()->groupNames();
    ASSERT_TRUE(acrxLoadModule(L"KestDTM.dll", false))
        << platform::WideToUtf8(acrxDynamicLinker->lastError());
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"KestDTM.dll"));
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(L"KestDTM.dll"));
    EXPECT_EQ(acedRegCmdsPtr()->groupNames(), groups);
    EXPECT_TRUE(acrxUnloadModule(L"KestDTM.dll"));
    EXPECT_EQ(acedRegCmdsPtr()->groupNames(), groups);
}

// Codes 0 to 16 are sent with a null packet, so no handler may depend on packet data.
TEST(DtmModule, EveryMessageIsAnsweredOk) {
    for (int code = 0; code <= 16; ++code)
        EXPECT_EQ(acrxEntryPoint(static_cast<AcRx::AppMsgCode>(code), nullptr), AcRx::kRetOK);
}

}  // namespace
