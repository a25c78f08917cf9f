/*
 * Checks what the distance and number prompts return for queued answers: a plain number, one or
 * two points, an empty line, free text or no answer at all. Besides the return code, the tests
 * check that the caller's value stays as it was when no number results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ed/DistanceInput.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"

namespace {

class DistancePrompts : public ::testing::Test {
protected:
    void SetUp() override { platform::Interaction::instance().Reset(); }
    void TearDown() override {
        // Clears the input flags, so that RSG_OTHER set by one test does not change the prompts of
        // the next.
        acedInitGet(0, nullptr);
        platform::Interaction::instance().Reset();
    }

    static void queue(const std::vector<std::wstring>& answers) {
        for (const std::wstring& answer : answers)
            platform::Interaction::instance().QueuePromptAnswer(answer);
    }
};

TEST_F(DistancePrompts, ANumberIsTheDistance) {
    queue({L"12.5"});
    double value = 0;
    EXPECT_EQ(acedGetDist(nullptr, L"\nДлина: ", &value), RTNORM);
    EXPECT_EQ(value, 12.5);
}

TEST_F(DistancePrompts, APointMeasuresFromTheBase) {
    // The distance from the base 0,0 to 3,4 is the root of 9 + 16, which is 5.
    queue({L"3,4"});
    const ads_point base = {0, 0, 0};
    double value = 0;
    EXPECT_EQ(acedGetDist(base, L"\nДлина: ", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, 5.0);
}

TEST_F(DistancePrompts, WithoutABaseTwoPointsAreAsked) {
    // The first point becomes the base for a second prompt: from 1,1 to 1,11 is 10.
    queue({L"1,1", L"1,11"});
    double value = 0;
    EXPECT_EQ(acedGetDist(nullptr, L"\nДлина: ", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, 10.0);
    const std::vector<std::wstring> shown = platform::Interaction::instance().ShownPrompts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], L"\nSecond point: ");
}

TEST_F(DistancePrompts, NoSecondPointCancels) {
    // The queue is empty when the second point is asked for, which counts as a cancel.
    queue({L"1,1"});
    double value = -1;
    EXPECT_EQ(acedGetDist(nullptr, L"\nДлина: ", &value), RTCAN);
    EXPECT_EQ(value, -1);
}

TEST_F(DistancePrompts, EnterKeepsTheValue) {
    // An empty answer stands for Enter and gives RTNONE, so a caller can preset its default in
    // value.
    queue({L""});
    double value = 7;
    EXPECT_EQ(acedGetDist(nullptr, L"\nДлина: ", &value), RTNONE);
    EXPECT_EQ(value, 7);
}

TEST_F(DistancePrompts, OtherInputComesBackAsAKeyword) {
    queue({L"на глаз"});
    acedInitGet(RSG_OTHER, nullptr);
    double value = 7;
    EXPECT_EQ(acedGetReal(L"\nДлина: ", &value), RTKWORD);
    EXPECT_EQ(value, 7);
    // The return code tells only that text was typed; the text itself has to be fetched with
    // acedGetInput.
    ACHAR typed[32] = {};
    EXPECT_EQ(acedGetInput(typed), RTNORM);
    EXPECT_EQ(std::wstring(typed), L"на глаз");
}

TEST_F(DistancePrompts, WithoutOtherInputFreeTextIsAskedAgain) {
    // Without RSG_OTHER the text is refused and the prompt takes the next answer, 3.
    queue({L"на глаз", L"3"});
    double value = 7;
    EXPECT_EQ(acedGetReal(L"\nДлина: ", &value), RTNORM);
    EXPECT_EQ(value, 3);
}

}  // namespace
