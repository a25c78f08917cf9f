#include <gtest/gtest.h>

#include <string>

#include "platform/ed/CommandLine.h"

namespace {

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { platform::ed::clearCommandLine(); }
    void TearDown() override { platform::ed::clearCommandLine(); }
};

TEST_F(CommandLine, FormatsAsWidePrintfAndKeepsTheText) {
    ::testing::internal::CaptureStdout();
    const int count = acutPrintf(L"\nОшибка %d: %s %hs %.2f", 5, L"слой", "narrow", 1.5);
    const std::string echoed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(count, 27);
    EXPECT_EQ(platform::ed::commandLineText(), L"\nОшибка 5: слой narrow 1.50");
    EXPECT_EQ(echoed, "\nОшибка 5: слой narrow 1.50");
}

TEST_F(CommandLine, PrintsAccumulateUntilCleared) {
    ::testing::internal::CaptureStdout();
    acutPrintf(L"a");
    acutPrintf(L"%s", L"b%d");
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(platform::ed::commandLineText(), L"ab%d");
    platform::ed::clearCommandLine();
    EXPECT_EQ(platform::ed::commandLineText(), L"");
}

TEST_F(CommandLine, APostedCommandPromptShowsThePromptOnANewLine) {
    ::testing::internal::CaptureStdout();
    acutPrintf(L"menu");
    acedPostCommandPrompt();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(platform::ed::commandLineText(), L"menu\nCommand: ");
}

}  // namespace
