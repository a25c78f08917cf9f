/*
 * Checks the command line functions that ask for a text, several lines or a number. Answers are
 * queued in the shared Interaction object before the call; the input functions take them in turn,
 * and the prompts they showed are read back afterwards. The tables of cases cover a typed answer,
 * Enter as an empty string and Escape as an empty queue, with the return value, the variable's
 * final content and the prompts expected for each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ed/InputControl.h"
#include "plinth/entities/TextInput.h"

namespace {

using cmnAcadDB::InputDouble;
using cmnAcadDB::InputMText;
using cmnAcadDB::InputText;

class TextInput : public testing::Test {
protected:
    // Interaction is a single object for the whole process, so answers and prompts of one test
    // would otherwise reach the next.
    TextInput() { platform::Interaction::instance().Reset(); }
    ~TextInput() override {
        // Clears input flags that a prompt may have set and not used up, which would change what
        // the next prompt accepts.
        acedInitGet(0, nullptr);
        platform::Interaction::instance().Reset();
    }

    static void Queue(const std::vector<std::wstring>& answers) {
        for (const std::wstring& answer : answers)
            platform::Interaction::instance().QueuePromptAnswer(answer);
    }
    static std::vector<std::wstring> Shown() {
        return platform::Interaction::instance().ShownPrompts();
    }
};

// No answer queued stands for Escape.
struct TextCase {
    std::vector<std::wstring> answers;
    bool result;
    const wchar_t* text;
};

// GoogleTest finds this overload by argument type and uses it to show the case in its output,
// instead of the bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* out) { *out << testing::PrintToString(c.answers); }

class KeptText : public TextInput, public testing::WithParamInterface<TextCase> {};

// Enter counts as success but leaves the old text; Escape leaves it too and returns false. The
// return value is therefore all that tells the two apart.
TEST_P(KeptText, ReplacesTheTextOnlyWithAnAnswer) {
    Queue(GetParam().answers);
    CString text(L"было");
    EXPECT_EQ(InputText(L"\nТекст: ", text), GetParam().result);
    EXPECT_EQ(text, CString(GetParam().text));
    EXPECT_EQ(Shown(), std::vector<std::wstring>{L"\nТекст: "});
}

INSTANTIATE_TEST_SUITE_P(Answers, KeptText,
                         testing::Values(TextCase{{L"Ду 100 мм"}, true, L"Ду 100 мм"},
                                         TextCase{{L""}, true, L"было"},
                                         TextCase{{}, false, L"было"}));

class DefaultText : public TextInput, public testing::WithParamInterface<TextCase> {};

// Here Enter replaces the old text with the default, while Escape still keeps it. The function
// itself adds the default and the closing tab to the message.
TEST_P(DefaultText, GivesTheDefaultForEnter) {
    Queue(GetParam().answers);
    CString text(L"было");
    EXPECT_EQ(InputText(L"\nИмя", L"Т1", text), GetParam().result);
    EXPECT_EQ(text, CString(GetParam().text));
    EXPECT_EQ(Shown(), std::vector<std::wstring>{L"\nИмя <Т1>:\t"});
}

INSTANTIATE_TEST_SUITE_P(Answers, DefaultText,
                         testing::Values(TextCase{{L"Т2 обратка"}, true, L"Т2 обратка"},
                                         TextCase{{L""}, true, L"Т1"},
                                         TextCase{{}, false, L"было"}));

struct LinesCase {
    int limit;
    std::vector<std::wstring> answers;
    bool result;
    const wchar_t* text;
    std::vector<std::wstring> prompts;
};

void PrintTo(const LinesCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.answers) << " up to " << c.limit;
}

class Lines : public TextInput, public testing::WithParamInterface<LinesCase> {};

// The prompts are compared as a whole list, which pins both their number and which of the three
// wordings is used at each line.
TEST_P(Lines, AreAskedOneByOneUpToTheLimit) {
    const LinesCase& c = GetParam();
    Queue(c.answers);
    CString text;
    EXPECT_EQ(InputMText(L"Строка ", text, c.limit), c.result);
    EXPECT_EQ(text, CString(c.text));
    EXPECT_EQ(Shown(), c.prompts);
}

const std::wstring kFirst = L"Строка (начало): ";
const std::wstring kNext = L"Строка (продолжить или ВВОД): ";
const std::wstring kLast = L"Строка (последняя строка)";

// With a limit of 3 the answer "d" is never asked for, and the third prompt announces the last
// line. An empty line ends the input early and adds no line break. A limit of 0 goes on until
// Enter, and a limit of 1 also goes on to a second prompt. Escape after "a" returns false but
// leaves "a" in the text.
INSTANTIATE_TEST_SUITE_P(
    Limits, Lines,
    testing::Values(
        LinesCase{3, {L"a", L"b", L"c", L"d"}, true, L"a\r\nb\r\nc", {kFirst, kNext, kLast}},
        LinesCase{3, {L"a", L""}, true, L"a", {kFirst, kNext}},
        LinesCase{3, {L""}, true, L"", {kFirst}},
        LinesCase{2, {L"a", L"b"}, true, L"a\r\nb", {kFirst, kLast}},
        LinesCase{0, {L"a", L"b", L"c", L""}, true, L"a\r\nb\r\nc", {kFirst, kNext, kNext, kNext}},
        LinesCase{1, {L"a", L""}, true, L"a", {kFirst, kNext}},
        LinesCase{3, {L"a"}, false, L"a", {kFirst, kNext}},
        LinesCase{3, {}, false, L"", {kFirst}}));

// asked is the number of prompts shown, so a refused answer shows as one prompt more.
struct NumberCase {
    bool positive;
    std::vector<std::wstring> answers;
    bool result;
    double value;
    size_t asked;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.answers) << (c.positive ? " positive" : "");
}

class PlainNumber : public TextInput, public testing::WithParamInterface<NumberCase> {};

TEST_P(PlainNumber, RefusesWhatTheFlagForbids) {
    const NumberCase& c = GetParam();
    Queue(c.answers);
    // Neither setting of the flag accepts a negative number, so a remaining -1 means the variable
    // was not written.
    double value = -1;
    EXPECT_EQ(InputDouble(L"\nДиаметр: ", value, c.positive), c.result);
    EXPECT_DOUBLE_EQ(value, c.value);
    EXPECT_EQ(Shown().size(), c.asked);
}

// With the flag set, 0 is refused and 2.5 taken at the second prompt; without it 0 passes but -3
// is refused. Enter gives false after one prompt. "x" is asked for again, and the empty queue then
// acts as Escape, which makes two prompts.
INSTANTIATE_TEST_SUITE_P(Answers, PlainNumber,
                         testing::Values(NumberCase{true, {L"0", L"2.5"}, true, 2.5, 2},
                                         NumberCase{false, {L"0"}, true, 0, 1},
                                         NumberCase{false, {L"-3", L"4"}, true, 4, 2},
                                         NumberCase{true, {L""}, false, -1, 1},
                                         NumberCase{true, {L"x"}, false, -1, 2},
                                         NumberCase{true, {}, false, -1, 1}));

struct DefaultCase {
    std::vector<std::wstring> answers;
    bool result;
    double value;
};

void PrintTo(const DefaultCase& c, std::ostream* out) { *out << testing::PrintToString(c.answers); }

class DefaultNumber : public TextInput, public testing::WithParamInterface<DefaultCase> {};

// With a default, Enter succeeds and gives 2.5, and 0 and -1.25 are both taken as typed. The
// prompt writes the default with two decimals, whatever it was given as.
TEST_P(DefaultNumber, ShowsTheDefaultWithADecimalPoint) {
    Queue(GetParam().answers);
    double value = -1;
    EXPECT_EQ(InputDouble(L"\nУклон", value, 2.5, true), GetParam().result);
    EXPECT_DOUBLE_EQ(value, GetParam().value);
    EXPECT_EQ(Shown().front(), L"\nУклон <2.50>:\t");
}

INSTANTIATE_TEST_SUITE_P(Answers, DefaultNumber,
                         testing::Values(DefaultCase{{L""}, true, 2.5},
                                         DefaultCase{{L"0"}, true, 0},
                                         DefaultCase{{L"-1.25"}, true, -1.25},
                                         DefaultCase{{}, false, -1}));

}  // namespace
