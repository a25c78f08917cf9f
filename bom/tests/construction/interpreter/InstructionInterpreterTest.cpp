#include <gtest/gtest.h>

#include <memory>

#include "bom/construction/interpreter/InstructionInterpreter.h"
#include "bom/tests/construction/interpreter/TestSteps.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"

namespace {

class Interpreter : public testing::Test {
protected:
    Interpreter() : db(std::make_unique<AcDbDatabase>()) {
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
    }
    ~Interpreter() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // Runs the statements inside an instruction's object.
    bool run(const CString& statements) {
        const CString text = L"<instruction><object>" + statements + L"</object></instruction>";
        CInstructionInterpreter interpreter(nullptr, text);
        return interpreter.Run(L"DEV_", &values, output, anchors, nullptr, context,
                               AcGeMatrix3d::kIdentity);
    }

    AcDbObjectId outputBlock() const {
        const auto* reference = AcDbBlockReference::cast(output.get());
        return reference != nullptr ? reference->blockTableRecord() : AcDbObjectId::kNull;
    }

    // The x of the end of every line in the output block, in block order.
    std::vector<double> lineEnds() const {
        std::vector<double> ends;
        const AcDbObjectPointer<AcDbBlockTableRecord> block(outputBlock(), AcDb::kForRead);
        for (const AcDbObjectId& id : block->entityIds()) {
            const AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
            ends.push_back(line->endPoint().x);
        }
        return ends;
    }

    std::unique_ptr<AcDbDatabase> db;
    TestSteps steps;
    TestAnchors& anchorsOperation = steps.anchors;
    TestQuestion& question = steps.question;
    ParamMap values{{L"Ду", L"100"}};
    std::unique_ptr<AcDbEntity> output;
    AcArray<AcGePoint3d> anchors;
    CInstructionContext context;
};

TEST_F(Interpreter, WithoutValuesNothingIsRead) {
    values.clear();
    EXPECT_FALSE(run(L"<var name=\"a\" val=\"1\"/>"));
    EXPECT_EQ(context.GetCode(), 0x200);
    EXPECT_EQ(context.text, CString(L"Не заданы свойства объекта"));
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(output, nullptr);
}

TEST_F(Interpreter, ANewViewGivesAnEmptyBlockInMillimetres) {
    ASSERT_TRUE(run(L""));
    EXPECT_EQ(context.GetCode(), 1);
    EXPECT_TRUE(context.tags.empty());
    const AcDbObjectPointer<AcDbBlockTableRecord> block(outputBlock(), AcDb::kForRead);
    ASSERT_EQ(block.openStatus(), Acad::eOk);
    EXPECT_TRUE(block->entityIds().empty());
    EXPECT_EQ(block->blockInsertUnits(), 4);
    const ACHAR* blockName = nullptr;
    ASSERT_EQ(block->getName(blockName), Acad::eOk);
    const CString name = blockName;
    EXPECT_EQ(name.Left(5), CString(L"DEV_{"));
    EXPECT_EQ(name.GetLength(), 4 + 38);
    EXPECT_TRUE(output->objectId().isNull());
}

TEST_F(Interpreter, EveryRunNamesANewBlock) {
    ASSERT_TRUE(run(L""));
    const AcDbObjectId first = outputBlock();
    ASSERT_TRUE(run(L""));
    EXPECT_NE(outputBlock(), first);
}

TEST_F(Interpreter, AMissingObjectIsAMissingTag) {
    CInstructionInterpreter interpreter(nullptr, L"<instruction/>");
    EXPECT_FALSE(
        interpreter.Run(L"D", &values, output, anchors, nullptr, context, AcGeMatrix3d::kIdentity));
    EXPECT_EQ(context.text, CString(L"instruction/object/Тэг не найден"));
}

struct BranchCase {
    const wchar_t* statements;
    const wchar_t* result;
};

class Branches : public Interpreter, public testing::WithParamInterface<BranchCase> {};

TEST_P(Branches, SetTheResultAsTheLanguageSays) {
    values[L"result"] = L"none";
    ASSERT_TRUE(run(GetParam().statements)) << context.text.GetString();
    EXPECT_EQ(values[L"result"], CString(GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(
    Statements, Branches,
    testing::Values(
        // An if reads its condition as an integer: 0.9 counts as 0.
        BranchCase{L"<if condition=\"0.9\"><var name=\"result\" val=\"if\"/></if>", L"none"},
        BranchCase{L"<if condition=\"1\"><var name=\"result\" val=\"if\"/></if>"
                   L"<else><var name=\"result\" val=\"else\"/></else>",
                   L"if"},
        BranchCase{L"<if condition=\"[Ду]-100\"><var name=\"result\" val=\"if\"/></if>"
                   L"<else><var name=\"result\" val=\"else\"/></else>",
                   L"else"},
        // An else that does not follow an if, and unknown elements, are skipped.
        BranchCase{L"<else><var name=\"result\" val=\"else\"/></else><unknown/>", L"none"},
        BranchCase{L"<if condition=\"0\"><var name=\"result\" val=\"if\"/></if><unknown/>"
                   L"<else><var name=\"result\" val=\"else\"/></else>",
                   L"none"},
        // A while reads its condition as a real: 0.9 runs the body.
        BranchCase{L"<var name=\"n\" val=\"0.9\"/><var name=\"result\" val=\"0\"/>"
                   L"<while condition=\"[n]\"><var name=\"result\" val=\"[result]+1\"/>"
                   L"<var name=\"n\" val=\"0\"/></while>",
                   L"1.00000000"},
        BranchCase{L"<var name=\"n\" val=\"3\"/><var name=\"result\" val=\"0\"/>"
                   L"<while condition=\"[n]\"><var name=\"result\" val=\"[result]+1\"/>"
                   L"<var name=\"n\" val=\"[n]-1\"/></while>",
                   L"3.00000000"},
        BranchCase{L"<isnt name=\"gone\"><var name=\"result\" val=\"isnt\"/></isnt>"
                   L"<else-isnt><var name=\"result\" val=\"else\"/></else-isnt>",
                   L"isnt"},
        BranchCase{L"<isnt name=\"Ду\"><var name=\"result\" val=\"isnt\"/></isnt>"
                   L"<else-isnt><var name=\"result\" val=\"else\"/></else-isnt>",
                   L"else"},
        BranchCase{L"<isnt name=\"Ду\"><var name=\"result\" val=\"isnt\"/></isnt>"
                   L"<else><var name=\"result\" val=\"else\"/></else>",
                   L"none"},
        BranchCase{L"<if condition=\"1\"><if condition=\"0\"><var name=\"result\" val=\"a\"/>"
                   L"</if><else><var name=\"result\" val=\"inner else\"/></else></if>",
                   L"inner else"},
        BranchCase{L"<user_input type=\"test-ask\" name=\"result\"/>", L"42"}));

TEST_F(Interpreter, DeclaredNamesGoAndOverwrittenParametersStay) {
    ASSERT_TRUE(
        run(L"<var name=\"Ду\" val=\"[Ду]*2\"/><var name=\"tmp\" val=\"1,5\"/>"
            L"<var name=\"tmp\" val=\"[tmp]\"/>"));
    EXPECT_EQ(values, (ParamMap{{L"Ду", L"200.00000000"}}));
}

TEST_F(Interpreter, ALoopThatNeverEndsIsStopped) {
    EXPECT_FALSE(run(L"<while condition=\"1\"><var name=\"x\" val=\"1\"/></while>"));
    EXPECT_EQ(context.GetCode(), construct_error::kEndlessLoop);
    EXPECT_EQ(context.text, CString(L"instruction/object/while/condition = \"1\"/"
                                    L"Цикл не завершился за допустимое число повторений"));
}

TEST_F(Interpreter, AFailedExpressionIsNoSuccess) {
    EXPECT_FALSE(run(L"<var name=\"x\" val=\"\"/>"));
    EXPECT_EQ(context.GetCode(), construct_error::kExpression);
    EXPECT_EQ(context.text,
              CString(L"instruction/object/var/var x = /Не удалось вычислить выражение"));
}

struct UnknownCase {
    const wchar_t* statement;
    int code;
    const wchar_t* text;
};

class UnknownTypes : public Interpreter, public testing::WithParamInterface<UnknownCase> {};

TEST_P(UnknownTypes, NameTheTypeInTheText) {
    EXPECT_FALSE(run(GetParam().statement));
    EXPECT_EQ(context.GetCode(), GetParam().code);
    EXPECT_EQ(context.text, CString(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UnknownTypes,
    testing::Values(
        UnknownCase{L"<entity type=\"zzz\" name=\"a\"/>", 16,
                    L"instruction/object/entity/type = \"zzz\"/name = \"a\"/creator zzz/"
                    L"Не найден класс для создания"},
        UnknownCase{L"<command type=\"zzz\" name=\"a\"/>", 32,
                    L"instruction/object/command/type = \"zzz\"/name = \"a\"/operation zzz/"
                    L"Не найдена класс для операции"},
        UnknownCase{
            L"<user_input type=\"zzz\" name=\"[Ду]\"/>", 0x2000,
            L"instruction/object/user_input/type = \"zzz\"/field = \"100.00000000\"/input zzz/"
            L"Не найден класс для ввода"},
        UnknownCase{L"<entity type=\"test-nothing\" name=\"a\"/>", 64,
                    L"instruction/object/entity/type = \"test-nothing\"/name = \"a\"/"
                    L"Ошибка памяти"},
        UnknownCase{L"<entity type=\"test-line\" name=\"a\"/>", 2,
                    L"instruction/object/entity/type = \"test-line\"/name = \"a\"/length/"
                    L"Тэг не найден"}));

TEST_F(Interpreter, EntitiesOfOneNameKeepTheLastAndAllGoIntoTheBlock) {
    ASSERT_TRUE(
        run(L"<entity type=\"test-line\" name=\"a\"><length l=\"1\"/></entity>"
            L"<entity type=\"test-line\" name=\"a\"><length l=\"[Ду]\"/></entity>"
            L"<entity type=\"test-line\" name=\"output\"><length l=\"3\"/></entity>"));
    EXPECT_EQ(lineEnds(), (std::vector<double>{100, 3}));
}

TEST_F(Interpreter, ACommandOnANameWithoutEntityGetsAnEmptyEntry) {
    values[L"x"] = L"5";
    ASSERT_TRUE(
        run(L"<entity type=\"test-line\" name=\"a\"><length l=\"1\"/></entity>"
            L"<command type=\"test-anchors\" name=\"nothing\"/>"));
    EXPECT_FALSE(anchorsOperation.entryHeld);
    EXPECT_EQ(anchorsOperation.tableSize, 2u);
    ASSERT_EQ(anchors.length(), 2);
    EXPECT_EQ(anchors[1].x, 6);
}

TEST_F(Interpreter, ACancelledQuestionStopsTheRun) {
    question.answer.reset();
    EXPECT_FALSE(
        run(L"<entity type=\"test-line\" name=\"a\"><length l=\"1\"/></entity>"
            L"<user_input type=\"test-ask\" name=\"x\"/>"));
    EXPECT_EQ(output, nullptr);
}

TEST_F(Interpreter, AnchorsAreCollectedWithoutABlock) {
    CInstructionInterpreter interpreter(
        nullptr,
        L"<instruction><object><var name=\"x\" val=\"2\"/>"
        L"<command type=\"test-anchors\" name=\"a\"/></object></instruction>");
    const ParamMap given{{L"Ду", L"1"}};
    ASSERT_TRUE(interpreter.CollectAnchors(given, anchors));
    EXPECT_EQ(anchors.length(), 2);
    EXPECT_EQ(anchors[0].x, 2);
    CInstructionInterpreter none(nullptr, L"<instruction><object/></instruction>");
    AcArray<AcGePoint3d> noAnchors;
    EXPECT_FALSE(none.CollectAnchors(given, noAnchors));
}

}  // namespace
