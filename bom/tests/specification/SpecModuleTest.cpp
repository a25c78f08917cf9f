/*
 * Checks what loading and unloading KestSpec.dll does to the class registry and the service
 * dictionary, both shared by the whole process. Each test loads the module itself, and the fixture
 * unloads it afterwards.
 */
#include <gtest/gtest.h>

#include "bom/construction/DeviceDwgNode.h"
#include "platform/db/objects/Object.h"
#include "platform/ed/CommandStack.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/rx/Services.h"

namespace {

constexpr const wchar_t* kModule = L"KestSpec.dll";

class SpecModule : public testing::Test {
protected:
    // Runs after a failed assertion too, so a loaded module does not carry over into the next
    // test.
    ~SpecModule() override { acrxUnloadModule(kModule); }
};

TEST_F(SpecModule, LoadingRegistersTheCatalogueObjectAndItsService) {
    // Taken before the load, so that the last check can show that the module adds no command
    // group.
    const auto groups = acedRegCmds->groupNames();
    ASSERT_TRUE(acrxLoadModule(kModule, false));
    AcRxClass* const cls = acrxFindClassByDxfName(L"CDEVICEDWGNODE");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls, CDeviceDwgNode::desc());
    EXPECT_STREQ(cls->name(), L"CDeviceDwgNode");
    EXPECT_TRUE(cls->isDerivedFrom(AcDbObject::desc()));
    EXPECT_EQ(cls->proxyFlags(), 0x401);
    EXPECT_EQ(cls->dwgVersion(), 31);
    EXPECT_EQ(cls->maintenanceVersion(), 8);
    // rfind from position 0 is a prefix test: it gives 0 on a match and npos otherwise, leaving
    // the rest of the name free.
    EXPECT_EQ(std::wstring(cls->appName())
                  .rfind(L"KESTDEVICENODE \"|Product Desc:     Device Dwg Node\"", 0),
              0u);
    EXPECT_TRUE(acrxServiceIsRegistered(L"CDEVICEDWGNODE"));
    EXPECT_EQ(acedRegCmds->groupNames(), groups);
}

TEST_F(SpecModule, UnloadingWithdrawsBothAndAReloadBringsThemBack) {
    ASSERT_TRUE(acrxLoadModule(kModule, false));
    ASSERT_TRUE(acrxUnloadModule(kModule));
    EXPECT_EQ(acrxFindClass(L"CDeviceDwgNode"), nullptr);
    EXPECT_FALSE(acrxServiceIsRegistered(L"CDEVICEDWGNODE"));
    ASSERT_TRUE(acrxLoadModule(kModule, false));
    EXPECT_NE(acrxFindClass(L"CDeviceDwgNode"), nullptr);
    EXPECT_TRUE(acrxServiceIsRegistered(L"CDEVICEDWGNODE"));
}

TEST_F(SpecModule, AServiceAlreadyThereIsKept) {
    // Registered before the load, so the module finds the name taken. The same pointer afterwards
    // proves the entry was not replaced.
    AcRxObject* const earlier = acrxRegisterService(L"CDEVICEDWGNODE");
    ASSERT_TRUE(acrxLoadModule(kModule, false));
    EXPECT_EQ(acrxServiceDictionary->at(L"CDEVICEDWGNODE"), earlier);
    EXPECT_NE(CDeviceDwgNode::desc(), nullptr);
}

}  // namespace
