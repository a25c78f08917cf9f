#include <gtest/gtest.h>

#include "bom/construction/device/InstructionContext.h"

namespace {

struct CodeText {
    int code;
    const wchar_t* text;
};

class ErrorTexts : public testing::TestWithParam<CodeText> {};

TEST_P(ErrorTexts, FollowTheTagsWithoutSeparator) {
    CInstructionContext context;
    context.PushTag(L"A");
    context.PushTag(L"B");
    EXPECT_FALSE(context.SetError(GetParam().code, 0));
    EXPECT_EQ(context.text, CString(L"A/B/") + GetParam().text);
    EXPECT_EQ(context.GetCode(), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorTexts,
    testing::Values(CodeText{2, L"Тэг не найден"}, CodeText{4, L"Тип не найден"},
                    CodeText{8, L"Имя не найдено"}, CodeText{16, L"Не найден класс для создания"},
                    CodeText{32, L"Не найдена класс для операции"}, CodeText{64, L"Ошибка памяти"},
                    CodeText{128, L"Ошибка сгенерированная методом AutoCad"},
                    CodeText{256, L"Не правильно задана выходная фигура для поворота"},
                    CodeText{0x200, L"Не заданы свойства объекта"},
                    CodeText{0x400, L"Ошибка сохранения даных в объект"},
                    CodeText{0x800, L"Ошибка применения графических настроек"},
                    CodeText{0x1000, L"Ошибка чтения графических настроек"},
                    CodeText{0x2000, L"Не найден класс для ввода"},
                    CodeText{0x4000, L"Не достаточно даных"},
                    CodeText{0x8000, L"Цикл не завершился за допустимое число повторений"},
                    CodeText{0x10000, L"Не удалось вычислить выражение"},
                    CodeText{0x20000, L"Ввод прерван пользователем"},
                    CodeText{0x40000, L"Точки лежат на одной прямой"},
                    // Exact codes that add up match none of the exact group.
                    CodeText{6, L""},
                    // Bits add their texts in their order; with them set no exact code matches.
                    CodeText{0x4000 | 0x400,
                             L"Ошибка сохранения даных в объектНе достаточно даных"},
                    CodeText{0x200 | 2, L"Не заданы свойства объекта"},
                    // The exact group is matched on the low 15 bits only.
                    CodeText{0x100000 | 8, L"Имя не найдено"}));

TEST(InstructionContext, StartsAsSuccessWithNothingSaid) {
    const CInstructionContext context;
    EXPECT_EQ(context.GetCode(), 1);
    EXPECT_EQ(context.status, 0);
    EXPECT_TRUE(context.text.IsEmpty());
    EXPECT_TRUE(context.tags.empty());
}

TEST(InstructionContext, TagErrorNamesTheMissingElementLast) {
    CInstructionContext context;
    context.PushTag(L"A");
    context.PushTag(L"B");
    EXPECT_FALSE(context.SetTagError(L"center", 2));
    EXPECT_EQ(context.tags, (std::vector<CString>{L"A", L"B", L"center"}));
    EXPECT_EQ(context.text, CString(L"A/B/center/Тэг не найден"));
    EXPECT_EQ(context.status, 0);
}

TEST(InstructionContext, SuccessEmptiesTheTextButKeepsTheCodeAndStatus) {
    CInstructionContext context;
    context.PushTag(L"entity");
    EXPECT_FALSE(context.SetError(128, 7));
    EXPECT_EQ(context.status, 7);
    EXPECT_TRUE(context.SetError(1, 0));
    EXPECT_TRUE(context.text.IsEmpty());
    EXPECT_EQ(context.GetCode(), 128);
    EXPECT_EQ(context.status, 7);
    EXPECT_EQ(context.tags.size(), 1u);
}

TEST(InstructionContext, PoppingAnEmptyStackDoesNothing) {
    CInstructionContext context;
    context.PopTag();
    context.PushTag(L"a");
    context.PushTag(L"b");
    context.PopTag();
    EXPECT_EQ(context.tags, std::vector<CString>{L"a"});
}

TEST(InstructionContext, TheTextFollowsTheTagsOfTheLastFailure) {
    CInstructionContext context;
    context.PushTag(L"a");
    context.SetError(64, 0);
    context.PopTag();
    context.PushTag(L"b");
    context.SetError(8, 0);
    EXPECT_EQ(context.text, CString(L"b/Имя не найдено"));
}

}  // namespace
