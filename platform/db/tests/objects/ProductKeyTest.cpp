/*
 * Checks that the product key ends in :409 at first and then reads back as whatever was set last.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/db/objects/ProductKey.h"

namespace {

TEST(ProductKey, TheSessionIsEnglishUntilAnotherKeyIsSet) {
    const std::wstring initial = acrxProductKey();
    EXPECT_EQ(initial.substr(initial.rfind(L':')), L":409");
    platform::db::SetProductKey(L"Software\\Kest\\CadHost\\R1.0\\KEST-1001:419");
    EXPECT_STREQ(acrxProductKey(), L"Software\\Kest\\CadHost\\R1.0\\KEST-1001:419");
    // The first key goes back so that later tests in this process do not see the one set here.
    platform::db::SetProductKey(initial);
    EXPECT_EQ(acrxProductKey(), initial);
}

}  // namespace
