/*
 * Checks the profile library as a loadable module: its version text and chained resources, its
 * loading and unloading through the dynamic linker, and the answers of its entry point. The
 * loading test compares the session's command groups and services with counts and names taken
 * beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/modules/Resources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/ids/RxObject.h"
#include "platform/ed/CommandStack.h"
#include "platform/rx/AcUi.h"
#include "platform/rx/ApiVersion.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/rx/RxDictionary.h"
#include "platform/testing/ModuleVersionText.h"
#include "profile/module/ProfileApp.h"

namespace {

TEST(ProfileModule, TheLibraryDescribesItselfAndItsResourcesAreChained) {
    EXPECT_EQ(kest::testing::ModuleVersionText(ProfileInstance(), L"FileDescription"),
              L"Модуль формирования профиля.");
    // A null result must end the test here, because the next line dereferences it.
    ASSERT_NE(platform::FindChainString(kProfileNameString), nullptr);
    EXPECT_EQ(*platform::FindChainString(kProfileNameString), L"Profile");
    EXPECT_TRUE(platform::rx::AcUiInitialised());
    EXPECT_EQ(acrxGetApiVersion(), platform::rx::kApiVersion);
}

TEST(ProfileModule, LoadingAsAnApplicationRegistersNothingAndItCanBeUnloaded) {
    // Both snapshots must be taken before the load. The groups are compared while the module is
    // loaded, the services after it is unloaded.
    const std::vector<std::wstring> groups = acedRegCmdsPtr()->groupNames();
    const Adesk::UInt32 services =
        AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY))->numEntries();
    ASSERT_TRUE(acrxLoadModule(L"Profile.dll", false))
        << platform::WideToUtf8(acrxDynamicLinker->lastError());
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"Profile.dll"));
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(L"Profile.dll"));
    EXPECT_EQ(acedRegCmdsPtr()->groupNames(), groups);
    EXPECT_TRUE(acrxUnloadModule(L"Profile.dll"));
    EXPECT_EQ(AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY))->numEntries(),
              services);
}

TEST(ProfileModule, EveryMessageIsAnsweredOk) {
    // The application pointer is null for every code, so the handler must answer without using it.
    for (int code = 0; code <= 16; ++code)
        EXPECT_EQ(acrxEntryPoint(static_cast<AcRx::AppMsgCode>(code), nullptr), AcRx::kRetOK);
}

}  // namespace
