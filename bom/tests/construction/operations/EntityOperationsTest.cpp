#include <gtest/gtest.h>

#include "bom/tests/construction/operations/OperationRun.h"
#include "options/records/DeviceOpt.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"

namespace {

std::unique_ptr<AcDbLine> LineOf(const AcGePoint3d& start, const AcGePoint3d& end) {
    return std::make_unique<AcDbLine>(start, end);
}

void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST(OperationNames, AreRegisteredUnderTheirStatementTypes) {
    for (const wchar_t* type : {L"rotate", L"create-block", L"anchors", L"call-method"}) {
        EXPECT_EQ(ConstructOperations().count(type), 1u) << type;
    }
    EXPECT_EQ(ConstructOperations().count(L"Rotate"), 0u);
}

class Rotate : public OperationRun {
protected:
    Rotate() { entities[L"l"] = LineOf({1, 0, 0}, {2, 0, 0}); }
    const AcDbLine& line() const { return *AcDbLine::cast(entities.at(L"l").get()); }
};

TEST_F(Rotate, TurnsAboutTheZAxisThroughThePoint) {
    ASSERT_TRUE(execute(L"rotate", L"l", L"<rotate-pnt x=\"1\"/><rotate-angle a=\"90\"/>"));
    ExpectPoint(line().startPoint(), {1, 0, 0});
    ExpectPoint(line().endPoint(), {1, 1, 0});
}

TEST_F(Rotate, TurnsAboutTheAxisGivenFirst) {
    ASSERT_TRUE(execute(L"rotate", L"l",
                        L"<rotate-axis y=\"1\"/><rotate-pnt/><rotate-angle a=\"[w]*2+10\"/>"));
    ExpectPoint(line().startPoint(), {0, 0, -1});
    ExpectPoint(line().endPoint(), {0, 0, -2});
}

class RotateRefusals : public Rotate, public testing::WithParamInterface<OperationRefusal> {};

TEST_P(RotateRefusals, SayWhyAndLeaveTheEntity) {
    expectRefused(L"rotate", GetParam());
    ExpectPoint(line().endPoint(), {2, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RotateRefusals,
    testing::Values(
        OperationRefusal{L"none", L"<rotate-pnt/><rotate-angle a=\"90\"/>", 64, L"Ошибка памяти"},
        OperationRefusal{L"l", L"<rotate-angle a=\"90\"/>", 2, L"rotate-pnt/Тэг не найден"},
        // The angle must come after the point: the search runs forward only.
        OperationRefusal{L"l", L"<rotate-angle a=\"90\"/><rotate-pnt/>", 2,
                         L"rotate-angle/Тэг не найден"},
        OperationRefusal{L"l", L"<rotate-axis/><rotate-pnt/><rotate-angle a=\"90\"/>", 128,
                         L"Ошибка сгенерированная методом AutoCad"}));

TEST_F(OperationRun, AnchorsAreAppendedAsTheyStandOddCountIncluded) {
    anchors.append(AcGePoint3d(-1, -1, -1));
    ASSERT_TRUE(execute(L"anchors", L"nothing",
                        L"<anchor x=\"1\" y=\"2\" z=\"3\"/><anchor x=\"[w]\"/>"
                        L"<anchor y=\"h\"/>"));
    ASSERT_EQ(anchors.length(), 4);
    ExpectPoint(anchors[1], {1, 2, 3});
    ExpectPoint(anchors[2], {40, 0, 0});
    ExpectPoint(anchors[3], {0, 7.5, 0});
    EXPECT_EQ(entities.at(L"nothing"), nullptr);
}

class CreateBlock : public OperationRun {
protected:
    CreateBlock() {
        entities[L"a"] = LineOf({0, 0, 0}, {1, 0, 0});
        entities[L"b"] = LineOf({0, 0, 0}, {0, 1, 0});
        entities[L"c"] =
            std::make_unique<AcDbCircle>(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 2);
        entities[L"empty"];
    }

    // The block's entity count, or -1 when the drawing has no block of the name.
    int blockSize(const CString& name) const {
        AcDbObjectPointer<AcDbBlockTableRecord> block;
        if (platform::db::OpenBlock(block, db.get(), name, AcDb::kForRead) != Acad::eOk) return -1;
        return static_cast<int>(block->entityIds().size());
    }

    const AcDbBlockReference* reference(const CString& name) const {
        return AcDbBlockReference::cast(entities.at(name).get());
    }
};

TEST_F(CreateBlock, WrapsTheNamedEntitiesIntoANewBlockAndPutsItsReferenceInTheEntry) {
    ASSERT_TRUE(execute(L"create-block", L"out",
                        L"<center x=\"5\" y=\"6\"/><block name=\"ДЕТАЛЬ_spi_[w]\"/><scale s=\"2\"/>"
                        L"<entity name=\"a\"/><entity name=\"b\"/>"));
    EXPECT_EQ(blockSize(L"ДЕТАЛЬ40"), 2);
    EXPECT_EQ(entities.at(L"a"), nullptr);
    EXPECT_EQ(entities.at(L"b"), nullptr);
    ASSERT_NE(reference(L"out"), nullptr);
    ExpectPoint(reference(L"out")->position(), {5, 6, 0});
    EXPECT_DOUBLE_EQ(reference(L"out")->scaleFactors().sx, 2.0);
    EXPECT_DOUBLE_EQ(reference(L"out")->scaleFactors().sz, 2.0);
    AcDbObjectPointer<AcDbBlockTableRecord> block(reference(L"out")->blockTableRecord(),
                                                  AcDb::kForRead);
    ASSERT_EQ(block.openStatus(), Acad::eOk);
    EXPECT_EQ(block->blockInsertUnits(), 4);
    ExpectPoint(block->origin(), {0, 0, 0});
}

TEST_F(CreateBlock, AnExistingBlockIsUsedAndTheEntitiesStayInTheTable) {
    ASSERT_TRUE(execute(L"create-block", L"first",
                        L"<center/><block name=\"B\"/><scale s=\"1\"/><entity name=\"a\"/>"));
    ASSERT_TRUE(execute(L"create-block", L"second",
                        L"<center/><block name=\"B\"/><scale s=\"1\"/><entity name=\"b\"/>"));
    EXPECT_EQ(blockSize(L"B"), 1);
    EXPECT_NE(entities.at(L"b"), nullptr);
    EXPECT_EQ(reference(L"second")->blockTableRecord(), reference(L"first")->blockTableRecord());
}

TEST_F(CreateBlock, AnEmptyEntryEndsTheEntitiesAndKeepsWhatWasAppended) {
    ASSERT_TRUE(execute(L"create-block", L"out",
                        L"<center/><block name=\"B\"/><scale s=\"1\"/><entity name=\"a\"/>"
                        L"<entity name=\"empty\"/><entity name=\"b\"/>"));
    EXPECT_EQ(blockSize(L"B"), 1);
    EXPECT_EQ(entities.at(L"a"), nullptr);
    EXPECT_NE(entities.at(L"b"), nullptr);
}

TEST_F(CreateBlock, TheTargetsSettingsGoToTheReferenceThatReplacesIt) {
    CDeviceOpt made;
    made.layer = L"0";
    made.color = 3;
    made.ApplyOptions(entities.at(L"c").get());
    CDeviceOpt device;
    device.layer = L"УСТРОЙСТВА";
    ASSERT_TRUE(execute(L"create-block", L"c",
                        L"<center/><block name=\"B\"/><scale s=\"1\"/><entity name=\"a\"/>",
                        &device));
    ASSERT_NE(reference(L"c"), nullptr);
    EXPECT_EQ(reference(L"c")->colorIndex(), 3);
    EXPECT_EQ(CString(reference(L"c")->layer().kwszPtr()), CString(L"0"));
    ASSERT_TRUE(execute(L"create-block", L"fresh", L"<center/><block name=\"B\"/><scale s=\"1\"/>",
                        &device));
    EXPECT_EQ(CString(reference(L"fresh")->layer().kwszPtr()), CString(L"УСТРОЙСТВА"));
}

struct BlockRefusal {
    OperationRefusal refusal;
    // Whether the block "B" is left in the drawing.
    bool blockLeft;
};

class CreateBlockRefusals : public CreateBlock, public testing::WithParamInterface<BlockRefusal> {};

TEST_P(CreateBlockRefusals, SayWhyAndLeaveNoHalfBlock) {
    expectRefused(L"create-block", GetParam().refusal);
    EXPECT_EQ(blockSize(L"B") >= 0, GetParam().blockLeft);
    EXPECT_EQ(entities.at(L"out"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreateBlockRefusals,
    testing::Values(
        BlockRefusal{{L"out", L"<block name=\"B\"/><scale s=\"1\"/>", 2, L"center/Тэг не найден"},
                     false},
        BlockRefusal{{L"out", L"<center/><scale s=\"1\"/>", 2, L"block/Тэг не найден"}, false},
        BlockRefusal{{L"out", L"<center/><block name=\"B\"/>", 2, L"scale/Тэг не найден"}, false},
        BlockRefusal{{L"out",
                      L"<center/><block name=\"B\"/><scale s=\"1\"/><entity name=\"a\"/>"
                      L"<entity name=\"x\"/>",
                      8, L"entity/entity x/Имя не найдено"},
                     false},
        // A reference of no size would draw nothing: the drawing refuses it.
        BlockRefusal{{L"out", L"<center/><block name=\"B\"/><scale n=\"1\"/>", 128,
                      L"Ошибка сгенерированная методом AutoCad"},
                     true}));

}  // namespace
