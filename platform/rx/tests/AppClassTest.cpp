#include <gtest/gtest.h>

#include "platform/db/entities/Entity.h"
#include "platform/rx/Abort.h"
#include "platform/rx/AcUi.h"
#include "platform/rx/AppClass.h"

namespace {

class RegisteredClass : public ::testing::Test {
protected:
    ~RegisteredClass() override { deleteAcRxClass(acrxFindClass(L"KestTestPipe")); }

    static AcRxClass* registerPipe(const ACHAR* parent, const ACHAR* dxfName) {
        return platform::rx::RegisterAppClass(L"KestTestPipe", parent, 0, nullptr, dxfName,
                                              L"KestTest", nullptr);
    }
};

TEST_F(RegisteredClass, TheFirstRegistrationMakesTheClassAndALaterOneKeepsIt) {
    AcRxClass* first = registerPipe(AcDbEntity::desc()->name(), L"KESTPIPE");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->myParent(), AcDbEntity::desc());
    EXPECT_EQ(registerPipe(AcDbEntity::desc()->name(), L"KESTPIPE"), first);
    EXPECT_EQ(acrxFindClass(L"KestTestPipe"), first);
}

TEST_F(RegisteredClass, AClassWaitingForItsParentIsStillTheSameClass) {
    AcRxClass* first = registerPipe(L"KestTestNotYetRegistered", L"KESTPIPE");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(registerPipe(L"KestTestNotYetRegistered", L"KESTPIPE"), first);
}

TEST_F(RegisteredClass, ADifferentClassUnderTheNameStopsTheSession) {
    registerPipe(AcDbEntity::desc()->name(), L"KESTPIPE");
    EXPECT_DEATH(registerPipe(L"AcDbObject", L"KESTPIPE"), "Class mismatch");
    EXPECT_DEATH(registerPipe(AcDbEntity::desc()->name(), L"OTHERPIPE"), "Class mismatch");
}

TEST(FatalStop, PrintsItsFormattedMessageAndEndsTheProcess) {
    EXPECT_DEATH(acrx_abort(L"Модуль %s: код %d", L"Теплосеть", 42), "Модуль Теплосеть: код 42");
}

TEST(UiLibrary, IsReadyOnceInitialisedAndStaysSoWhenInitialisedAgain) {
    InitAcUiDLL();
    EXPECT_TRUE(platform::rx::AcUiInitialised());
    InitAcUiDLL();
    EXPECT_TRUE(platform::rx::AcUiInitialised());
}

}  // namespace
