/*
 * Checks that services are registered, found and removed by name in the shared service dictionary,
 * and that the dictionary hands replaced or removed objects to the caller, who must delete them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/rx/Services.h"

namespace {

class Services : public ::testing::Test {
protected:
    // The dictionary outlives the test, so the entry is removed here; a name already gone gives
    // null, which unique_ptr accepts.
    ~Services() override { std::unique_ptr<AcRxObject>(acrxServiceDictionary->remove(L"Test")); }
};

TEST_F(Services, ARegisteredServiceIsFoundByNameAndRegisteringAgainGivesTheSameObject) {
    EXPECT_FALSE(acrxServiceIsRegistered(L"Test"));
    AcRxObject* service = acrxRegisterService(L"Test");
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->isKindOf(AcRxService::desc()));
    EXPECT_TRUE(acrxServiceIsRegistered(L"Test"));
    EXPECT_EQ(acrxRegisterService(L"Test"), service);
    EXPECT_EQ(acrxRegisterService(nullptr), nullptr);
}

TEST_F(Services, RemovingAServiceFromTheSystemRegistryHandsItToTheCaller) {
    AcRxObject* service = acrxRegisterService(L"Test");
    auto* services = AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY));
    ASSERT_EQ(services, acrxServiceDictionary);
    std::unique_ptr<AcRxObject> removed(services->remove(L"Test"));
    EXPECT_EQ(removed.get(), service);
    EXPECT_FALSE(acrxServiceIsRegistered(L"Test"));
    EXPECT_EQ(services->remove(L"Test"), nullptr);
}

TEST(RxDictionary, PuttingUnderATakenKeyHandsBackTheObjectReplaced) {
    AcRxDictionary dictionary;
    auto first = std::make_unique<AcRxService>();
    EXPECT_EQ(dictionary.atPut(L"a", first.get()), nullptr);
    std::unique_ptr<AcRxObject> replaced(dictionary.atPut(L"a", new AcRxService));
    EXPECT_EQ(replaced.get(), first.get());
    // From the second atPut until here two pointers own the same object; releasing one prevents a
    // double delete.
    first.release();
    EXPECT_EQ(dictionary.numEntries(), 1u);
    // The cast goes by runtime class: a service gives null, a dictionary its own address.
    EXPECT_EQ(AcRxDictionary::cast(replaced.get()), nullptr);
    EXPECT_EQ(AcRxDictionary::cast(&dictionary), &dictionary);
}

}  // namespace
