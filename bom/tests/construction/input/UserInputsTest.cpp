#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bom/construction/input/InputAttributes.h"
#include "bom/construction/interpreter/InstructionInterpreter.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/InputControl.h"

namespace {

class Questions : public testing::Test {
protected:
    Questions() : db(std::make_unique<AcDbDatabase>()) {
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        platform::Interaction::instance().Reset();
    }
    ~Questions() override {
        acedInitGet(0, nullptr);
        platform::Interaction::instance().Reset();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }

    bool ask(const CString& question, const std::vector<std::wstring>& answers,
             const AcGeMatrix3d& transform = AcGeMatrix3d::kIdentity) {
        for (const std::wstring& answer : answers)
            platform::Interaction::instance().QueuePromptAnswer(answer);
        CInstructionInterpreter interpreter(
            nullptr, L"<instruction><object>" + question + L"</object></instruction>");
        std::unique_ptr<AcDbEntity> output;
        AcArray<AcGePoint3d> anchors;
        return interpreter.Run(L"Q", &values, output, anchors, nullptr, context, transform);
    }

    static std::vector<std::wstring> prompts() {
        return platform::Interaction::instance().ShownPrompts();
    }

    std::unique_ptr<AcDbDatabase> db;
    ParamMap values{{L"Ду", L"100"}};
    CInstructionContext context;
};

const wchar_t* const kDistance =
    L"<user_input type=\"GetDistance\" name=\"L\"><init-code c=\"RSG_NONEG\"/>"
    L"<key-words k=\"Указать\"/><def-value v=\"12.5\"/><prompt p=\"Длина\"/></user_input>";

TEST_F(Questions, ADistanceOffersItsDefault) {
    ASSERT_TRUE(ask(kDistance, {L""})) << context.text.GetString();
    EXPECT_EQ(values[L"L"], CString(L"12.500000"));
    EXPECT_EQ(prompts(), std::vector<std::wstring>{L"\nДлина <12.50>:"});
}

TEST_F(Questions, ADistanceTakesWhatIsTyped) {
    ASSERT_TRUE(ask(kDistance, {L"-1", L"3"}));
    EXPECT_EQ(values[L"L"], CString(L"3.000000"));
}

TEST_F(Questions, APickedDistanceIsStoredInTheDevicesUnits) {
    const AcGeMatrix3d scale2 = AcGeMatrix3d::scaling(2.0);
    ASSERT_TRUE(ask(kDistance, {L"Указать", L"0,0", L"0,10"}, scale2));
    EXPECT_EQ(values[L"L"], CString(L"5.000000"));
    ASSERT_EQ(prompts().size(), 3u);
    EXPECT_EQ(prompts()[1], L"Укажите точки");
}

TEST_F(Questions, APickedDistanceMeasuresFromTheGivenPoint) {
    ASSERT_TRUE(
        ask(L"<user_input type=\"GetDistance\" name=\"L\"><init-code c=\"RSG_OTHER\"/>"
            L"<def-value v=\"1\"/><prompt p=\"Длина\"/><point x=\"[Ду]\" y=\"0\" z=\"0\"/>"
            L"</user_input>",
            {L"мышью", L"100,7"}));
    EXPECT_EQ(values[L"L"], CString(L"7.000000"));
}

TEST_F(Questions, AnIntegerDefaultDropsTheFraction) {
    ASSERT_TRUE(
        ask(L"<user_input type=\"GetInt\" name=\"n\"><def-value v=\"2.5\"/>"
            L"<prompt p=\"Число\"/></user_input>",
            {L""}));
    EXPECT_EQ(values[L"n"], CString(L"2"));
    EXPECT_EQ(prompts(), std::vector<std::wstring>{L"\nЧисло <2>:"});
}

TEST_F(Questions, ARealKeepsItsDefault) {
    ASSERT_TRUE(
        ask(L"<user_input type=\"GetDbl\" name=\"r\"><def-value v=\"[Ду]/40\"/>"
            L"<prompt p=\"Радиус\"/></user_input>",
            {L""}));
    EXPECT_EQ(values[L"r"], CString(L"2.500000"));
    EXPECT_EQ(prompts(), std::vector<std::wstring>{L"\nРадиус <2.50>:"});
}

class CancelledQuestions : public Questions, public testing::WithParamInterface<const wchar_t*> {};

TEST_P(CancelledQuestions, StopTheRunWithACodeAndStoreNothing) {
    EXPECT_FALSE(ask(GetParam(), {}));
    EXPECT_EQ(values, (ParamMap{{L"Ду", L"100"}}));
    EXPECT_EQ(context.GetCode(), construct_error::kCancelled);
    EXPECT_EQ(context.text.Right(26), CString(L"Ввод прерван пользователем"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CancelledQuestions,
    testing::Values(kDistance,
                    L"<user_input type=\"GetInt\" name=\"n\"><def-value v=\"1\"/><prompt p=\"x\"/>"
                    L"</user_input>",
                    L"<user_input type=\"GetDbl\" name=\"n\"><def-value v=\"1\"/><prompt p=\"x\"/>"
                    L"</user_input>",
                    L"<user_input type=\"GetStr\" name=\"n\"><cronly c=\"1\"/><def-value v=\"a\"/>"
                    L"<prompt p=\"x\"/></user_input>"));

TEST_F(Questions, ATextOffersAtMostItsFirst133Characters) {
    const CString longDefault(std::wstring(200, L'я').c_str());
    ASSERT_TRUE(ask(L"<user_input type=\"GetStr\" name=\"s\"><cronly c=\"1\"/><def-value v=\"" +
                        longDefault + L"\"/><prompt p=\"Имя\"/></user_input>",
                    {L"два слова"}));
    EXPECT_EQ(values[L"s"], CString(L"два слова"));
    EXPECT_EQ(prompts(), std::vector<std::wstring>{L"\nИмя <" + std::wstring(133, L'я') + L">"});
}

TEST_F(Questions, ATextWithoutBlanksEndsAtTheFirst) {
    ASSERT_TRUE(
        ask(L"<user_input type=\"GetStr\" name=\"s\"><cronly c=\"0\"/><def-value v=\"a\"/>"
            L"<prompt p=\"Имя\"/></user_input>",
            {L"два слова"}));
    EXPECT_EQ(values[L"s"], CString(L"два"));
}

struct MissingCase {
    const wchar_t* question;
    const wchar_t* tag;
};

class MissingParameters : public Questions, public testing::WithParamInterface<MissingCase> {};

TEST_P(MissingParameters, NameTheMissingTag) {
    EXPECT_FALSE(ask(GetParam().question, {L"1"}));
    EXPECT_EQ(context.GetCode(), 2);
    EXPECT_EQ(context.tags.back(), CString(GetParam().tag));
}

INSTANTIATE_TEST_SUITE_P(
    Tags, MissingParameters,
    testing::Values(
        MissingCase{L"<user_input type=\"GetInt\" name=\"n\"><prompt p=\"x\"/></user_input>",
                    L"def-value"},
        MissingCase{L"<user_input type=\"GetDbl\" name=\"n\"><def-value v=\"1\"/></user_input>",
                    L"prompt"},
        // Parameters are read in order: a prompt before the default is not seen.
        MissingCase{L"<user_input type=\"GetDistance\" name=\"n\"><prompt p=\"x\"/>"
                    L"<def-value v=\"1\"/></user_input>",
                    L"prompt"},
        MissingCase{L"<user_input type=\"GetStr\" name=\"n\"><def-value v=\"1\"/>"
                    L"<prompt p=\"x\"/></user_input>",
                    L"cronly"}));

struct InitCase {
    const wchar_t* markup;
    int flags;
    const wchar_t* keywords;
};

class InitCodes : public testing::TestWithParam<InitCase> {};

TEST_P(InitCodes, GiveFlagsAndKeywords) {
    CMarkup markup(GetParam().markup);
    int flags = -1;
    CString keywords = L"old";
    ReadInitCode(markup, flags, keywords);
    EXPECT_EQ(flags, GetParam().flags);
    EXPECT_EQ(keywords, CString(GetParam().keywords));
}

INSTANTIATE_TEST_SUITE_P(
    Markups, InitCodes,
    testing::Values(InitCase{L"<init-code c=\"RSG_NONULL|RSG_NONEG\"/>", 5, L""},
                    InitCase{L"<init-code c=\" RSG_NOZERO | RSG_NOOSNAP ||\"/>", 0x802, L""},
                    InitCase{L"<init-code c=\"RSG_NONULL|rsg_noneg|RSG_GETZ\"/>", 1, L""},
                    InitCase{L"<init-code c=\"RSG_OTHER\"/><key-words k=\"Да Нет\"/>", 0x80,
                             L"Да Нет"},
                    // Keywords without an init-code before them are not read.
                    InitCase{L"<key-words k=\"Да\"/>", 0, L""}));

}  // namespace
