/*
 * Plays typed answers to the acedGet prompts and checks the status, the value and what happens to
 * refused input. Answers are queued in the shared Interaction, and a prompt that refuses one reads
 * the next; with none left it returns RTCAN. Flags and keywords given to acedInitGet must be set
 * just before the prompt they are meant for. The parameterized suites hold their inputs and
 * expected results in case structs, while the single tests cover sequences of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"

namespace {

class Prompts : public ::testing::Test {
protected:
    void SetUp() override { platform::Interaction::instance().Reset(); }
    void TearDown() override {
        // Drops flags and keywords that no prompt consumed, which would otherwise reach the first
        // prompt of the next test.
        acedInitGet(0, nullptr);
        platform::Interaction::instance().Reset();
    }
};

void Queue(const std::vector<std::wstring>& answers) {
    for (const std::wstring& answer : answers)
        platform::Interaction::instance().QueuePromptAnswer(answer);
}

struct RealCase {
    int flags;
    std::vector<std::wstring> answers;
    int status;
    double value;
};

// GoogleTest finds PrintTo by argument type and uses it to describe a failing case in place of raw
// bytes.
void PrintTo(const RealCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.answers) << " with flags " << c.flags;
}

class RealPrompts : public Prompts, public ::testing::WithParamInterface<RealCase> {};

TEST_P(RealPrompts, RefusedAnswersAreAskedAgain) {
    const RealCase& c = GetParam();
    Queue(c.answers);
    acedInitGet(c.flags, L"Exit");
    // The sentinel shows that the result is left untouched whenever the status is not RTNORM; the
    // table expects -99 in those rows.
    double value = -99.0;
    EXPECT_EQ(acedGetReal(L"\nДлина: ", &value), c.status);
    EXPECT_EQ(value, c.value);
}

// Several answers in a row mean all but the last were refused. With RSG_NONEG, "-1" is refused and
// "0" taken; adding RSG_NOZERO refuses both, so the queue runs dry and the result is RTCAN. "e"
// abbreviates the keyword Exit and gives RTKWORD without a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealPrompts,
    ::testing::Values(RealCase{0, {L"2.5"}, RTNORM, 2.5}, RealCase{0, {L"-1e2"}, RTNORM, -100.0},
                      RealCase{0, {L""}, RTNONE, -99.0},
                      RealCase{RSG_NONULL, {L"", L"3"}, RTNORM, 3.0},
                      RealCase{RSG_NONULL, {L""}, RTCAN, -99.0},
                      RealCase{RSG_NOZERO, {L"0", L"0.0", L"4"}, RTNORM, 4.0},
                      RealCase{RSG_NONEG, {L"-1", L"0"}, RTNORM, 0.0},
                      RealCase{RSG_NONEG | RSG_NOZERO, {L"-1", L"0"}, RTCAN, -99.0},
                      RealCase{0, {L"abc", L"1,2", L"0x10", L"inf", L"7"}, RTNORM, 7.0},
                      RealCase{0, {L"e"}, RTKWORD, -99.0}, RealCase{0, {}, RTCAN, -99.0}));

struct IntCase {
    int flags;
    std::vector<std::wstring> answers;
    int status;
    int value;
};

void PrintTo(const IntCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.answers) << " with flags " << c.flags;
}

class IntPrompts : public Prompts, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntPrompts, TakeWholeSixteenBitNumbers) {
    const IntCase& c = GetParam();
    Queue(c.answers);
    acedInitGet(c.flags, nullptr);
    int value = -99;
    EXPECT_EQ(acedGetInt(L"\nЧисло: ", &value), c.status);
    EXPECT_EQ(value, c.value);
}

// The lower bound -32768 is accepted while 32768 is one too many. "1.5" and "1e1" are refused
// rather than rounded or converted, so the third case ends with 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntPrompts,
    ::testing::Values(IntCase{0, {L"12"}, RTNORM, 12}, IntCase{0, {L"-32768"}, RTNORM, -32768},
                      IntCase{0, {L"1.5", L"32768", L"1e1", L"3"}, RTNORM, 3},
                      IntCase{RSG_NOZERO | RSG_NONEG, {L"0", L"-2", L"5"}, RTNORM, 5},
                      IntCase{0, {L""}, RTNONE, -99}));

TEST_F(Prompts, PointsAreTwoOrThreeCoordinates) {
    // Four coordinates, a letter and a lone number are refused in turn before the fourth answer is
    // taken.
    Queue({L"1,2,3,4", L"x,1", L"5", L"1.5,-2"});
    ads_point point{9, 9, 9};
    EXPECT_EQ(acedGetPoint(nullptr, L"\nТочка: ", point), RTNORM);
    EXPECT_EQ(point[0], 1.5);
    EXPECT_EQ(point[1], -2.0);
    // A missing third coordinate is written as 0, replacing the 9 set beforehand.
    EXPECT_EQ(point[2], 0.0);
    Queue({L"1,2,3"});
    // The same array serves as base point and result, so the call has to cope with the two
    // overlapping.
    EXPECT_EQ(acedGetPoint(point, L"\nТочка: ", point), RTNORM);
    EXPECT_EQ(point[2], 3.0);
}

TEST_F(Prompts, InitGetAppliesToTheNextPromptOnly) {
    // The first prompt refuses both empty answers and then cancels. The later empty answer gives
    // RTNONE, which shows RSG_NONULL did not carry over.
    Queue({L"", L""});
    acedInitGet(RSG_NONULL, nullptr);
    ads_point point{};
    EXPECT_EQ(acedGetPoint(nullptr, L"a", point), RTCAN);
    Queue({L""});
    EXPECT_EQ(acedGetPoint(nullptr, L"b", point), RTNONE);
}

struct KeywordCase {
    const ACHAR* list;
    std::wstring answer;
    int status;
    std::wstring keyword;
};

// The stream is narrow, so wide text has to be converted to UTF-8 before printing.
void PrintTo(const KeywordCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.answer) << '"' << " of " << '"'
         << platform::WideToUtf8(c.list) << '"';
}

class KeywordPrompts : public Prompts, public ::testing::WithParamInterface<KeywordCase> {};

TEST_P(KeywordPrompts, MatchWholeWordsOrCapitals) {
    const KeywordCase& c = GetParam();
    Queue({c.answer});
    acedInitGet(0, c.list);
    ACHAR keyword[32] = L"";
    EXPECT_EQ(acedGetKword(L"\nВыбор: ", keyword), c.status);
    EXPECT_EQ(std::wstring(keyword), c.keyword);
}

// Capitals mark the abbreviation, so "X" selects eXit. In a list split by "_", the local words
// come first and the global ones after: "н" matches Нет but yields its global partner No, and a
// leading underscore in the answer addresses the global word directly. "maybe" is refused, and the
// empty queue then cancels.
INSTANTIATE_TEST_SUITE_P(Cases, KeywordPrompts,
                         ::testing::Values(KeywordCase{L"Yes No", L"yes", RTNORM, L"Yes"},
                                           KeywordCase{L"Yes No", L"n", RTNORM, L"No"},
                                           KeywordCase{L"eXit Undo", L"X", RTNORM, L"eXit"},
                                           KeywordCase{L"Yes No", L"maybe", RTCAN, L""},
                                           KeywordCase{L"Yes No", L"", RTNONE, L""},
                                           KeywordCase{L"Да Нет _ Yes No", L"н", RTNORM, L"No"},
                                           KeywordCase{L"Да Нет _ Yes No", L"_yes", RTNORM,
                                                       L"Yes"}));

TEST_F(Prompts, KeywordAnswerToAPointIsReadWithGetInput) {
    Queue({L"u"});
    acedInitGet(RSG_NONULL, L"eXit Undo");
    ads_point point{};
    ASSERT_EQ(acedGetPoint(nullptr, L"\nТочка или [eXit/Undo]: ", point), RTKWORD);
    ACHAR input[8] = L"";
    // The full keyword is returned, not the typed "u", and it stays available for the second read
    // below.
    EXPECT_EQ(acedGetInput(input), RTNORM);
    EXPECT_STREQ(input, L"Undo");
    ACHAR tiny[3] = L"";
    // Three elements hold two characters and the terminator, so Undo is cut to "Un" and the status
    // reports it.
    EXPECT_EQ(acedGetInput(tiny), RTINPUTTRUNCATED);
    EXPECT_STREQ(tiny, L"Un");
}

struct StringCase {
    int allowSpaces;
    std::wstring answer;
    int status;
    std::wstring text;
};

void PrintTo(const StringCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.answer) << '"'
         << (c.allowSpaces != 0 ? " with spaces" : "");
}

class StringPrompts : public Prompts, public ::testing::WithParamInterface<StringCase> {};

TEST_P(StringPrompts, EndAtASpaceUnlessSpacesAreAllowed) {
    const StringCase& c = GetParam();
    Queue({c.answer});
    // The question mark shows that an empty answer really writes an empty string. Eight elements
    // leave room for seven characters: "Труба 1" just fits, while the longer text is cut to
    // "слишком".
    ACHAR text[8] = L"?";
    EXPECT_EQ(acedGetString(c.allowSpaces, L"\nИмя: ", text), c.status);
    EXPECT_EQ(std::wstring(text), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringPrompts,
    ::testing::Values(StringCase{1, L"Труба 1", RTNORM, L"Труба 1"},
                      StringCase{0, L"Труба 1", RTNORM, L"Труба"}, StringCase{1, L"", RTNORM, L""},
                      StringCase{1, L"слишком длинно", RTINPUTTRUNCATED, L"слишком"}));

TEST_F(Prompts, EveryPromptIsRecordedAndCancelledWithoutAnswers) {
    ACHAR text[8] = L"";
    EXPECT_EQ(acedGetString(1, L"\nИмя: ", text), RTCAN);
    double value = 0;
    EXPECT_EQ(acedGetReal(L"\nДлина: ", &value), RTCAN);
    // A prompt is recorded when it is shown, even though no answer follows and the call is
    // cancelled.
    const std::vector<std::wstring> shown{L"\nИмя: ", L"\nДлина: "};
    EXPECT_EQ(platform::Interaction::instance().ShownPrompts(), shown);
}

}  // namespace
