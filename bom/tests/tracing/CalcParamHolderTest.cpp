#include <gtest/gtest.h>

#include <string>

#include "bom/tracing/CalcParamHolder.h"
#include "bom/tracing/TracingBinding.h"
#include "platform/base/strings/Utf8.h"

namespace {

using tracing::CCalcParamHolder;

CString Data(const char* name) {
    return CString(
        platform::Utf8ToWide(std::string(KEST_TEST_DATA "/instructions/") + name).c_str());
}

class Instructions : public testing::Test {
protected:
    Instructions() { EXPECT_TRUE(holder.Load(Data("first.xml"))); }

    // The instruction found, or "-" when none is.
    std::string Find(const wchar_t* device, const wchar_t* gost, const wchar_t* param) const {
        CString instruction = L"-";
        const bool found = holder.GetInstruction(device, gost, param, instruction);
        EXPECT_EQ(found, instruction != L"-");
        return platform::WideToUtf8(instruction.str());
    }

    CCalcParamHolder holder;
};

TEST_F(Instructions, FallBackToTheGeneralDocumentAndTheGeneralKind) {
    struct Case {
        const wchar_t* device;
        const wchar_t* gost;
        const wchar_t* param;
        const char* instruction;
    };
    const Case cases[] = {
        // The specific document wins; the kind's general document completes it.
        {L"Отвод", L"ГОСТ 17375", L"Масса", "[M]*2"},
        {L"Отвод", L"ГОСТ 17375", L"РадиусПоворота", "[R]"},
        // A document the kind lacks is served by the kind's general document.
        {L"Отвод", L"ГОСТ 8732", L"Масса", "[Mобщ]"},
        // A kind in the file is not completed from the general kind.
        {L"Отвод", L"ГОСТ 17375", L"Угол", "-"},
        // A kind missing from the file is served wholly by the general kind.
        {L"Муфта", L"ГОСТ 1", L"Длинна", "[Lобщ]"},
        // A kind without a general document fails for a document it lacks.
        {L"Тройник", L"ГОСТ 1", L"Длинна", "-"},
        {L"Тройник", L"ГОСТ 17376", L"Длинна", "[L2]"},
        {L"Тройник", L"ГОСТ 17376", L"Высота", ""},
        // A later kind of the same name replaces the earlier one whole.
        {L"Переход", L"A", L"Длинна", "-"},
        {L"Переход", L"B", L"Длинна", "[new]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Find(c.device, c.gost, c.param), c.instruction)
            << platform::WideToUtf8(c.device) << " " << platform::WideToUtf8(c.param);
    }
}

TEST_F(Instructions, FieldNamesDropTheBrackets) {
    EXPECT_EQ(holder.GetFieldName(L"Отвод", L"ГОСТ 17375", L"Длинна"), L"L");
    EXPECT_EQ(holder.GetFieldName(L"Общий", L"Общий", L"Угол"), L"");
    EXPECT_EQ(holder.GetFieldName(L"Тройник", L"ГОСТ 17376", L"Высота"), L"");
    EXPECT_EQ(holder.GetFieldName(L"Тройник", L"ГОСТ 1", L"Длинна"), L"");
}

TEST_F(Instructions, ASecondFileKeepsTheKindsItDoesNotName) {
    ASSERT_TRUE(holder.Load(Data("second.xml")));
    EXPECT_EQ(Find(L"Тройник", L"ГОСТ 17376", L"Длинна"), "[L3]");
    EXPECT_EQ(Find(L"Отвод", L"ГОСТ 17375", L"Длинна"), "[L]");
}

TEST_F(Instructions, AFileThatCannotBeReadChangesNothing) {
    const size_t kinds = holder.GetCalcInstructionMap().size();
    EXPECT_FALSE(holder.Load(Data("wrong-root.xml")));
    EXPECT_FALSE(holder.Load(Data("missing.xml")));
    EXPECT_EQ(holder.GetCalcInstructionMap().size(), kinds);
}

TEST(TracingBinding, GivesBackTheLastHolderOnceThenNothing) {
    EXPECT_EQ(tracing::UnInitSpecDllTracing(), nullptr);
    CCalcParamHolder first;
    CCalcParamHolder second;
    tracing::InitSpecDLLTracing(&first);
    tracing::InitSpecDLLTracing(&second);
    EXPECT_EQ(tracing::GetCalcParamHolder(), &second);
    EXPECT_EQ(tracing::UnInitSpecDllTracing(), &second);
    EXPECT_EQ(tracing::UnInitSpecDllTracing(), nullptr);
    EXPECT_EQ(tracing::GetCalcParamHolder(), nullptr);
}

}  // namespace
