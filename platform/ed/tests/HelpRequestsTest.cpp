/*
 * Makes two valid and two refused help calls, then reads the shared request list back to check its
 * order and content.
 */
#include <gtest/gtest.h>

#include "platform/ed/HelpRequests.h"

namespace {

TEST(HelpRequests, EachRequestIsKeptInOrderAndOneWithoutAFileIsRefused) {
    // The list outlives a single call, so requests left by earlier code would upset the count of
    // two.
    platform::ed::clearHelpRequests();
    EXPECT_EQ(acedHelp(L"/help/kest.chm", L"", 0), RTNORM);
    EXPECT_EQ(acedHelp(L"/help/other.chm", nullptr, 2), RTNORM);
    EXPECT_EQ(acedHelp(L"", L"topic", 0), RTERROR);
    EXPECT_EQ(acedHelp(nullptr, L"topic", 0), RTERROR);
    const auto requests = platform::ed::helpRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].file, L"/help/kest.chm");
    EXPECT_EQ(requests[0].topic, L"");
    EXPECT_EQ(requests[1].file, L"/help/other.chm");
    EXPECT_EQ(requests[1].command, 2);
    platform::ed::clearHelpRequests();
    EXPECT_TRUE(platform::ed::helpRequests().empty());
}

}  // namespace
