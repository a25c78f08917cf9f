/*
 * Checks the placing of a block reference over a text's extents and the switching of wipeout
 * frames by a queued command. The placement tests hand CreateWipeoput either a reference owned by
 * the test, whose fields they then read, or an id that receives a reference put into model space.
 * The frame tests first inspect the input WipeoputFrames has queued, then let a CommandSession run
 * it, since the frames do not change until that input is executed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/raster/WipeoutVariables.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/PendingInput.h"
#include "platform/ed/WipeoutCommand.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/common/SystemVariables.h"
#include "plinth/entities/Wipeouts.h"
#include "plinth/tests/StyleTemplates.h"

namespace {

using cmnCommonFuncs::CreateWipeoput;
using cmnCommonFuncs::WipeoputFrames;

// The shipped font's capital H is 1493 units tall; "Hello" advances 5191 units, its ink
// reaches 1556 up and 29 down.
constexpr double kUnitsPerCap = 1493.0;

class Wipeouts : public StyleTemplateSession {
protected:
    // The elevation goes into z alone, so it leaves the plan box unchanged; the last argument,
    // 2.5, is the text height the expected sizes are built on.
    static std::unique_ptr<AcDbText> HelloText(double elevation) {
        return std::make_unique<AcDbText>(AcGePoint3d(10, 20, elevation), L"Hello",
                                          AcDbObjectId::kNull, 2.5);
    }
    size_t modelSpaceCount() const {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForRead);
        return space->entityIds().size();
    }
};

TEST_F(Wipeouts, AFrameIsStretchedOverTheTextsExtents) {
    const std::unique_ptr<AcDbText> text = HelloText(5);
    AcDbBlockReference made;
    AcDbBlockReference* reference = &made;
    ASSERT_TRUE(CreateWipeoput(text.get(), L"МАСКА", full(), reference));
    EXPECT_EQ(cmnAcadDB::getRecordName(made.blockTableRecord()), CString(L"МАСКА"));
    // One font unit is 2.5 / 1493, about 0.0016745 drawing units, so the text is about 8.692 wide
    // and, from 29 units below the baseline to 1556 above it, about 2.654 high.
    const double unit = 2.5 / kUnitsPerCap;
    const double width = 5191 * unit;
    const double height = (1556 + 29) * unit;
    EXPECT_NEAR(made.position().x, 10 + width / 2, 1e-9);
    // The box is not centred on the baseline: its middle lies (1556 - 29) / 2 = 763.5 font units
    // above y = 20, about 1.278.
    EXPECT_NEAR(made.position().y, 20 + (1556 - 29) * unit / 2, 1e-9);
    // The text stands at elevation 5, yet the reference is placed at z = 0.
    EXPECT_DOUBLE_EQ(made.position().z, 0);
    // The scale factors are the box's sides times 1.2, here about 10.43 by 3.18.
    EXPECT_NEAR(made.scaleFactors().sx, 1.2 * width, 1e-9);
    EXPECT_NEAR(made.scaleFactors().sy, 1.2 * height, 1e-9);
    EXPECT_DOUBLE_EQ(made.scaleFactors().sz, 1);
    EXPECT_DOUBLE_EQ(made.rotation(), 0);
}

TEST_F(Wipeouts, ARotatedTextGetsTheBoxOfItsWorldExtents) {
    const std::unique_ptr<AcDbText> text = HelloText(0);
    ASSERT_EQ(text->setRotation(std::numbers::pi / 2), Acad::eOk);
    AcDbExtents box;
    ASSERT_EQ(text->getGeomExtents(box), Acad::eOk);
    AcDbBlockReference made;
    AcDbBlockReference* reference = &made;
    ASSERT_TRUE(CreateWipeoput(text.get(), L"МАСКА", full(), reference));
    // After the quarter turn the advance of 5191 units runs along y, so it sets sy, while the
    // reference itself stays unrotated.
    EXPECT_NEAR(made.scaleFactors().sx, 1.2 * (box.maxPoint().x - box.minPoint().x), 1e-9);
    EXPECT_NEAR(made.scaleFactors().sy, 1.2 * 5191 * 2.5 / kUnitsPerCap, 1e-9);
    EXPECT_DOUBLE_EQ(made.rotation(), 0);
}

TEST_F(Wipeouts, AMissingBlockLeavesTheReferenceAndTheDrawingAlone) {
    const std::unique_ptr<AcDbText> text = HelloText(0);
    AcDbBlockReference made;
    AcDbBlockReference* reference = &made;
    EXPECT_FALSE(CreateWipeoput(text.get(), L"НЕТ", full(), reference));
    EXPECT_TRUE(made.blockTableRecord().isNull());
    EXPECT_EQ(made.position(), AcGePoint3d::kOrigin);
    const size_t before = modelSpaceCount();
    AcDbObjectId id;
    EXPECT_FALSE(CreateWipeoput(text.get(), L"НЕТ", full(), id));
    // The block name is the one that succeeds with full(); here the template is what makes the
    // call fail.
    EXPECT_FALSE(CreateWipeoput(text.get(), L"МАСКА", missing(), id));
    EXPECT_EQ(modelSpaceCount(), before);
    EXPECT_TRUE(id.isNull());
}

TEST_F(Wipeouts, TheNewReferenceGoesToModelSpace) {
    const std::unique_ptr<AcDbText> text = HelloText(0);
    AcDbObjectId id;
    ASSERT_TRUE(CreateWipeoput(text.get(), L"МАСКА", full(), id));
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_EQ(reference->ownerId(), db()->modelSpaceId());
    EXPECT_NEAR(reference->scaleFactors().sx, 1.2 * 5191 * 2.5 / kUnitsPerCap, 1e-9);
}

class Frames : public Wipeouts, public testing::WithParamInterface<int> {};

TEST_P(Frames, AreSwitchedByAQueuedCommandThatLeavesCmdechoAsFound) {
    ASSERT_TRUE(cmnCommonFuncs::setSysVar(L"CMDECHO", GetParam()));
    // The queue outlives a single call, so it is emptied for the later count of one to cover this
    // call alone.
    platform::ed::pendingStrings().clear();
    ASSERT_TRUE(WipeoputFrames(false));
    // Neither parameter value is -1, so an output left unwritten would fail the comparison.
    int echo = -1;
    ASSERT_EQ(cmnCommonFuncs::getSysVar(L"CMDECHO", echo), Acad::eOk);
    EXPECT_EQ(echo, GetParam());
    ASSERT_EQ(platform::ed::pendingStrings().size(), 1u);
    std::vector<std::wstring> typed;
    for (const platform::ed::TypedInput& input : platform::ed::pendingStrings().front().input) {
        typed.push_back(input.text);
        EXPECT_FALSE(input.echo);
    }
    EXPECT_EQ(typed, (std::vector<std::wstring>{L"_wipeout", L"_f", L"_off"}));

    // The command is registered after the queue has been examined; nothing has run yet, so the
    // frames are still shown.
    platform::ed::RegisterWipeoutCommand();
    EXPECT_TRUE(platform::db::WipeoutFramesShown(*db()));
    platform::ed::CommandSession session;
    EXPECT_TRUE(session.run().ok);
    EXPECT_FALSE(platform::db::WipeoutFramesShown(*db()));
    ASSERT_TRUE(WipeoputFrames(true));
    EXPECT_TRUE(session.run().ok);
    EXPECT_TRUE(platform::db::WipeoutFramesShown(*db()));
}

INSTANTIATE_TEST_SUITE_P(Echo, Frames, testing::Values(0, 1));

TEST_F(Wipeouts, FramesWithoutADocumentAreReportedAndCmdechoIsRestored) {
    ASSERT_TRUE(cmnCommonFuncs::setSysVar(L"CMDECHO", 1));
    acDocManager->closeAll();
    // Emptied first because the whole command line text is compared below.
    platform::ed::clearCommandLine();
    EXPECT_FALSE(WipeoputFrames(true));
    EXPECT_EQ(platform::ed::commandLineText(),
              L"SYS:> Error: cmnCommonFuncs::WipeoputFrames() command.\n");
    int echo = -1;
    ASSERT_EQ(cmnCommonFuncs::getSysVar(L"CMDECHO", echo), Acad::eOk);
    EXPECT_EQ(echo, 1);
}

}  // namespace
