/*
 * Loads and unloads the real Dezudi.dll through the dynamic linker and looks at what it leaves in
 * the class and service registries. Those registries belong to the whole process, so the fixture
 * unloads the module after each test to give the next one a clean start.
 */
#include <gtest/gtest.h>

#include "dezudi/templates/DwgSerialize.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/rx/Services.h"

namespace {

constexpr const wchar_t* kModule = L"Dezudi.dll";

class DezudiModule : public testing::Test {
protected:
    // Runs even when an ASSERT has left the test early, so a failed test does not leave the module
    // loaded.
    ~DezudiModule() override { acrxUnloadModule(kModule); }
};

TEST_F(DezudiModule, LoadingRegistersTheTemplateNodeAndItsService) {
    ASSERT_TRUE(acrxLoadModule(kModule, false));
    AcRxClass* const cls = acrxFindClassByDxfName(L"CDEZUDIDWGNODE");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls, dezudi::CDezudiDwgNode::desc());
    EXPECT_STREQ(cls->name(), L"CDezudiDwgNode");
    EXPECT_EQ(cls->proxyFlags(), 1025);
    EXPECT_EQ(cls->dwgVersion(), 29);
    EXPECT_EQ(cls->maintenanceVersion(), 63);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // text may follow the prefix.
    EXPECT_EQ(std::wstring(cls->appName()).rfind(L"KESTDEZUDINODE", 0), 0u);
    EXPECT_TRUE(acrxServiceIsRegistered(L"CDEZUDIDWGNODE"));
}

TEST_F(DezudiModule, LoadUnloadLoadRegistersAgainWithoutAClassMismatch) {
    ASSERT_TRUE(acrxLoadModule(kModule, false));
    ASSERT_TRUE(acrxUnloadModule(kModule));
    // Unloading must take back both the class and the service; otherwise the second load would
    // meet its own leftovers.
    EXPECT_EQ(acrxFindClass(L"CDezudiDwgNode"), nullptr);
    EXPECT_FALSE(acrxServiceIsRegistered(L"CDEZUDIDWGNODE"));
    ASSERT_TRUE(acrxLoadModule(kModule, false));
    EXPECT_NE(dezudi::CDezudiDwgNode::desc(), nullptr);
    EXPECT_TRUE(acrxServiceIsRegistered(L"CDEZUDIDWGNODE"));
}

}  // namespace
