/*
 * Takes a loaded library's module in and out of the resource chain through ExtensionModuleLink,
 * using a string only that library holds as the probe. The library is freed last, after the links
 * have left the chain.
 */
#include <gtest/gtest.h>

#include "platform/base/modules/ExtensionModuleLink.h"
#include "platform/base/modules/LibraryLoader.h"

namespace {

TEST(ExtensionModuleLink, JoinsTheResourceChainOnceAndLeavesItAgain) {
    // The test library's string table holds 64001; the program's own does not.
    const HINSTANCE module = LoadLibraryW(L"KestTestLibrary.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(platform::FindChainString(64001), nullptr);
    {
        platform::ExtensionModuleLink link;
        ASSERT_TRUE(link.Attach(module));
        EXPECT_TRUE(link.IsAttached());
        ASSERT_NE(platform::FindChainString(64001), nullptr);
        EXPECT_EQ(*platform::FindChainString(64001), L"в цепочке");
        // A link that is already attached refuses a second attach.
        EXPECT_FALSE(link.Attach(module));
        link.Detach();
        EXPECT_FALSE(link.IsAttached());
        EXPECT_EQ(platform::FindChainString(64001), nullptr);
        // Detaching twice does no harm: the attach below still succeeds, and the end of the scope
        // then undoes it.
        link.Detach();
        ASSERT_TRUE(link.Attach(module));
    }
    // The last owner leaves the chain as well.
    EXPECT_EQ(platform::FindChainString(64001), nullptr);
    platform::ExtensionModuleLink refused;
    EXPECT_FALSE(refused.Attach(nullptr));
    EXPECT_FALSE(refused.IsAttached());
    EXPECT_TRUE(FreeLibrary(module));
}

}  // namespace
