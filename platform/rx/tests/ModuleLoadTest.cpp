/*
 * Loads, messages and unloads a real echo module through the dynamic linker and checks the outcome
 * by return values, the list of loaded modules, the registered service and a log file. The module
 * appends the number of each message it receives to the log, so the file's text shows which
 * messages came and in what order. Environment variables set for a test's scope choose the log,
 * the module's behaviour and the search folder. The linker outlives a test, so the fixture unloads
 * everything at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/modules/RunningApplication.h"
#include "platform/base/strings/Utf8.h"
#include "platform/rx/AppName.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/rx/Services.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

using kest::testing::ScopedEnv;

const std::wstring kModule = platform::Utf8ToWide(KEST_ECHO_MODULE);

class ModuleLoading : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so a module unloaded here still finds its
    // log variable set and the folder in place.
    ~ModuleLoading() override { acrxDynamicLinker->unloadAll(); }

    // The message codes the module was sent, one a line.
    std::string log() const { return kest::testing::ReadBytes(folder / "log"); }

    // Must stand before logFile, whose initialiser builds its path from this folder.
    kest::testing::TempFolder folder;
    ScopedEnv logFile{"KEST_ECHO_LOG", (folder / "log").string()};
};

TEST_F(ModuleLoading, LoadSendsInitialisationAndUnloadSendsUnloadBeforeTheLibraryCloses) {
    ASSERT_TRUE(acrxLoadModule(kModule.c_str(), false))
        << platform::WideToUtf8(acrxDynamicLinker->lastError());
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(kModule.c_str()));
    EXPECT_TRUE(acrxServiceIsRegistered(L"KestEcho"));
    EXPECT_EQ(log(), "1\n");

    ASSERT_TRUE(acrxUnloadModule(kModule.c_str()));
    EXPECT_EQ(log(), "1\n2\n");
    EXPECT_FALSE(acrxDynamicLinker->isModuleLoaded(kModule.c_str()));
    EXPECT_FALSE(acrxServiceIsRegistered(L"KestEcho"));
}

TEST_F(ModuleLoading, AModuleLoadedTwiceIsInitialisedOnceAndLoadsAgainAfterAnUnload) {
    ASSERT_TRUE(acrxLoadModule(kModule.c_str(), false));
    ASSERT_TRUE(acrxLoadModule(kModule.c_str(), false));
    // The second load succeeds without a second entry, so one unload is enough to remove the
    // module.
    EXPECT_EQ(acrxDynamicLinker->loadedModules().size(), 1u);
    ASSERT_TRUE(acrxUnloadModule(kModule.c_str()));
    ASSERT_TRUE(acrxLoadModule(kModule.c_str(), false));
    EXPECT_TRUE(acrxServiceIsRegistered(L"KestEcho"));
    EXPECT_EQ(log(), "1\n2\n1\n");
}

TEST_F(ModuleLoading, AModuleIsFoundByItsFileNameBesideTheProgram) {
    const std::wstring name = std::filesystem::path(kModule).filename().wstring();
    ASSERT_TRUE(acrxLoadModule(name.c_str(), false));
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(kModule.c_str()));
}

TEST_F(ModuleLoading, AModuleIsFoundAsASharedLibraryInTheModulePath) {
    const std::filesystem::path library = folder / "libKestEcho.so";
    // The copy has another prefix and extension than the name asked for below: KestEcho.dll must
    // lead to libKestEcho.so.
    std::filesystem::copy_file(KEST_ECHO_MODULE, library);
    ScopedEnv path("KEST_MODULE_PATH", folder.Path().string());
    ASSERT_TRUE(acrxLoadModule(L"KestEcho.dll", false));
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(library.wstring().c_str()));
}

TEST_F(ModuleLoading, AMissingModuleOrAFileWithoutEntryPointIsNotLoaded) {
    EXPECT_FALSE(acrxLoadModule(L"NoSuchModule.arx", false));
    EXPECT_NE(acrxDynamicLinker->lastError().find(L"NoSuchModule.arx"), std::wstring::npos);
    // Unlike the missing module above, this file exists; it is the content that makes the load
    // fail.
    kest::testing::WriteBytes(folder / "junk.arx", "not a library");
    EXPECT_FALSE(acrxLoadModule(folder.Wide("junk.arx").c_str(), false));
    EXPECT_TRUE(acrxDynamicLinker->loadedModules().empty());
}

TEST_F(ModuleLoading, AModuleThatRefusesInitialisationIsClosedAgain) {
    // Set before the load because the module reads its mode while handling the initialisation
    // message.
    ScopedEnv mode("KEST_ECHO_MODE", "refuse");
    EXPECT_FALSE(acrxLoadModule(kModule.c_str(), false));
    EXPECT_FALSE(acrxDynamicLinker->isModuleLoaded(kModule.c_str()));
    EXPECT_FALSE(acrxServiceIsRegistered(L"KestEcho"));
    // The refused module gets no unload message: the 1 stands alone.
    EXPECT_EQ(log(), "1\n");
}

TEST_F(ModuleLoading, ALockedModuleStaysUntilTheSessionEnds) {
    ScopedEnv mode("KEST_ECHO_MODE", "locked");
    ASSERT_TRUE(acrxLoadModule(kModule.c_str(), false));
    EXPECT_TRUE(acrxDynamicLinker->isApplicationLocked(kModule.c_str()));
    EXPECT_FALSE(acrxUnloadModule(kModule.c_str()));
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(kModule.c_str()));
    // Locked modules go here too: the unload message is sent although the single unload was
    // refused.
    acrxDynamicLinker->unloadAll();
    EXPECT_EQ(log(), "1\n2\n");
    EXPECT_FALSE(acrxDynamicLinker->isModuleLoaded(kModule.c_str()));
}

TEST_F(ModuleLoading, MessagesReachEveryLoadedModule) {
    ASSERT_TRUE(acrxLoadModule(kModule.c_str(), false));
    acrxDynamicLinker->sendToAll(AcRx::kLoadDwgMsg, nullptr);
    acrxDynamicLinker->sendToAll(AcRx::kQuitMsg, nullptr);
    EXPECT_EQ(log(), "1\n3\n8\n");
}

TEST_F(ModuleLoading, UnloadingAModuleThatIsNotLoadedFails) {
    EXPECT_FALSE(acrxUnloadModule(kModule.c_str()));
    EXPECT_FALSE(acrxDynamicLinker->lastError().empty());
}

TEST_F(ModuleLoading, AModuleAskingForItsOwnUnloadInsideItsCommandLeavesWhenTheCommandEnds) {
    ASSERT_TRUE(acrxLoadModule(kModule.c_str(), false));
    const std::wstring file = acrxDynamicLinker->loadedModules().back();
    {
        // The running application is the module itself, so its unload is accepted at once but
        // carried out when the block ends and the command with it.
        const platform::CommandExtent command;
        const platform::RunningApplicationScope running(file);
        EXPECT_EQ(std::wstring(acedGetAppName()), file);
        EXPECT_TRUE(acrxUnloadModule(acedGetAppName()));
        EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(kModule.c_str()));
        EXPECT_EQ(log(), "1\n");
    }
    EXPECT_FALSE(acrxDynamicLinker->isModuleLoaded(kModule.c_str()));
    EXPECT_EQ(log(), "1\n2\n");
}

TEST_F(ModuleLoading, AnotherModulesCommandUnloadsAModuleAtOnce) {
    ASSERT_TRUE(acrxLoadModule(kModule.c_str(), false));
    const platform::CommandExtent command;
    const platform::RunningApplicationScope running(L"/elsewhere/Other.arx");
    // A command is open here as well, but the running application is another one, so nothing is
    // put off.
    EXPECT_TRUE(acrxUnloadModule(kModule.c_str()));
    EXPECT_FALSE(acrxDynamicLinker->isModuleLoaded(kModule.c_str()));
}

}  // namespace
