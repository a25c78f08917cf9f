// The diagram kinds drawn as one block on a net's axis: the U-shaped compensators, stretched
// across the pipe lines on either side of the net, and the thermal units, scaled to hold the
// whole bundle; both fitted to their net again when their block is edited.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/db/dynblocks/DynBlockReference.h"
#include "platform/db/entities/BlockReference.h"
#include "plinth/blocks/Blocks.h"
#include "warmline/scheme/compensator/SchCompensatorCollection.h"
#include "warmline/scheme/tests/SchemeDrawing.h"
#include "warmline/scheme/tunit/SchTUnit.h"
#include "warmline/session/ObjectCache.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using namespace schemetest;
using wl::scheme::CSchCompensator;
using wl::scheme::CSchTUnit;
using wl::scheme::SchCompensatorInfo;
using wl::scheme::SchTUnitInfo;

// The template options are members, so they are set before a test body runs and last as long as
// its fixture. The helpers open a block in a local pointer, which closes it on return and leaves
// it free for the collection to open.
class SchBlockKinds : public SchemeDrawing {
protected:
    wl::scheme::CSchCompensatorCollection& Compensators() {
        return draft->GetSchCompensatorCollection();
    }
    wl::scheme::CSchTUnitCollection& Units() { return draft->GetSchTUnitCollection(); }

    // Reads the record the reference points at directly. That serves the thermal units; a dynamic
    // reference may point at an anonymous copy, so the compensators are checked through
    // DynamicBlockOf.
    static CString BlockOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbBlockReference> block(id, AcDb::kForRead);
        CString name;
        EXPECT_TRUE(cmnAcadDB::getBlockRecordName(block->blockTableRecord(), name));
        return name;
    }
    // The block a dynamic reference stands for, not its anonymous copy.
    static CString DynamicBlockOf(const AcDbObjectId& id) {
        CString name;
        EXPECT_TRUE(cmnAcadDB::getBlockRecordName(
            AcDbDynBlockReference(id).dynamicBlockTableRecord(), name));
        return name;
    }

    // A failed assertion here leaves this helper, not the test that called it.
    static void MoveBlock(const AcDbObjectId& id, const AcGePoint3d& to) {
        AcDbObjectPointer<AcDbBlockReference> block(id, AcDb::kForWrite);
        ASSERT_EQ(block->setPosition(to), Acad::eOk);
    }

    const wltest::ScopedOption<CString> compensators{L"scheme", L"scheme-comp-template-path",
                                                     DataFolderTemplate("Схема_компенсатор.dwg")};
    const wltest::ScopedOption<CString> units{L"scheme", L"scheme-tUnit-template-path",
                                              DataFolderTemplate("Схема_тепловой_узел.dwg")};
};

TEST_F(SchBlockKinds, ACompensatorReachesThePipeLinesOnItsLoopsSideAndTheOther) {
    const SchNetData net = TwoLineNet({0, 0}, {40, 0});
    const struct {
        int side;
        const wchar_t* block;
    } cases[] = {{0, L"ВЛ_СХЕМА_КОМПЕНСАТОР_ВЛЕВО"}, {1, L"ВЛ_СХЕМА_КОМПЕНСАТОР_ВПРАВО"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        // Starts with zero lengths and an angle of 1, so the expected values can come from the fit
        // alone.
        SchCompensatorInfo info{L"К-1", {10, 0}, 0, 0, 1, c.side};
        wl::scheme::CSchCompensatorCollection::FitToNet(net, info);
        EXPECT_NEAR(info.angle, 0.0, 1e-12);
        EXPECT_DOUBLE_EQ(info.forwardLength, 3.0);
        EXPECT_DOUBLE_EQ(info.backLength, 1.5);

        CSchCompensator& made = Make(Compensators(), info);
        // The name is taken from the drawn reference, which shows that the side reached the
        // drawing.
        EXPECT_EQ(DynamicBlockOf(made.getObjectId()), CString(c.block));
        EXPECT_EQ(LayerOf(made.getObjectId()), "ВЛ_СХЕМА_КОМПЕНСАТОР");
        // Erased so that the next case does not share the place with this one.
        ASSERT_TRUE(Compensators().EraseObject(&made));
    }
}

// Lengths given as 0 come out as 1e-6. The info of the made object holds that value already, and
// reading the block back gives it again, within rounding.
TEST_F(SchBlockKinds, ACompensatorNeverHandsTheBlockAZeroLength) {
    CSchCompensator& made = Make(Compensators(), SchCompensatorInfo{L"К-1", {10, 0}, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(made.GetInfo().forwardLength, 1e-6);
    EXPECT_DOUBLE_EQ(made.GetInfo().backLength, 1e-6);
    CSchCompensator* loaded = nullptr;
    ASSERT_TRUE(Compensators().LoadObject(made.getObjectId(), loaded));
    // LoadObject hands over a raw pointer, and this test takes ownership of it.
    const std::unique_ptr<CSchCompensator> read(loaded);
    EXPECT_NEAR(read->GetInfo().forwardLength, 1e-6, 1e-12);
    EXPECT_NEAR(read->GetInfo().backLength, 1e-6, 1e-12);
}

// The net runs up the y axis and the compensator starts well away from it, so the same object is
// edited first off the net and then on it.
TEST_F(SchBlockKinds, AnEditedCompensatorIsFittedToTheNetItLiesOn) {
    MakeNet(TwoLineNet({0, 0}, {0, 40}));
    CSchCompensator& made = Make(Compensators(), SchCompensatorInfo{L"К-1", {30, 30}, 2, 2, 0, 0});
    // Off every net it stays as it was.
    MoveBlock(made.getObjectId(), AcGePoint3d(31, 30, 0));
    ASSERT_TRUE(Compensators().UpdateData(made.getObjectId()));
    EXPECT_DOUBLE_EQ(made.GetInfo().forwardLength, 2.0);
    EXPECT_NEAR(made.GetInfo().angle, 0.0, 1e-12);

    // On the axis the angle becomes that of the vertical net, pi / 2, and the lengths go from 2 to
    // the 3.0 and 1.5 that the horizontal net gave.
    MoveBlock(made.getObjectId(), AcGePoint3d(0, 10, 0));
    ASSERT_TRUE(Compensators().UpdateData(made.getObjectId()));
    EXPECT_EQ(made.GetInfo().pos, CPoint2d(0, 10));
    EXPECT_NEAR(made.GetInfo().angle, std::numbers::pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(made.GetInfo().forwardLength, 3.0);
    EXPECT_DOUBLE_EQ(made.GetInfo().backLength, 1.5);
    // The edit has to reach the block as well as the info, so the rotation is read from the
    // drawing.
    AcDbObjectPointer<AcDbBlockReference> block(made.getObjectId(), AcDb::kForRead);
    EXPECT_NEAR(block->rotation(), std::numbers::pi / 2, 1e-12);
}

TEST_F(SchBlockKinds, AThermalUnitIsScaledToItsRadiusAndSides) {
    const struct {
        int form;
        const wchar_t* block;
    } cases[] = {{1, L"ВЛ_СХЕМА_ТУ_ПРЯМОУГОЛЬНЫЙ"}, {2, L"ВЛ_СХЕМА_ТУ_КРУГЛЫЙ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        CSchTUnit& unit = Make(Units(), SchTUnitInfo{{5, 5}, L"ТК-1", 0.5, 2.0, 1.5, c.form});
        AcDbObjectPointer<AcDbBlockReference> block(unit.getObjectId(), AcDb::kForRead);
        ASSERT_EQ(block.openStatus(), Acad::eOk);
        EXPECT_DOUBLE_EQ(block->scaleFactors().sx, 6.0);
        EXPECT_DOUBLE_EQ(block->scaleFactors().sy, 4.0);
        EXPECT_DOUBLE_EQ(block->scaleFactors().sz, 1.0);
        EXPECT_NEAR(block->rotation(), 0.5, 1e-12);
        // Closed before the unit is erased, since an entity still open for reading cannot be
        // opened for writing.
        block.close();
        EXPECT_EQ(BlockOf(unit.getObjectId()), CString(c.block));
        ASSERT_TRUE(Units().EraseObject(&unit));
    }
}

// The lines lie unevenly about the axis, at 1.5 on one side and 4.5 on the other. The farther one
// decides: 4.5 plus half the spacing of 3 gives the radius 6.0, where half the bundle's width plus
// the same margin would give 4.5.
TEST_F(SchBlockKinds, AThermalUnitHoldsTheWholeBundleOfItsNet) {
    SchNetData net{L"1", {0, 0}, {0, 40}, true, {}};
    net.netInfoVec = {{L"Т1", L"", {-1.5, 0}, {-1.5, 40}}, {L"Т2", L"", {4.5, 0}, {4.5, 40}}};
    SchTUnitInfo info{{0, 20}, L"ТК-1", 0, 0, 1, 0};
    wl::scheme::CSchTUnitCollection::FitToNet(net, info);
    EXPECT_DOUBLE_EQ(info.radius, 6.0);
    EXPECT_NEAR(info.angle, std::numbers::pi / 2, 1e-12);

    MakeNet(net);
    // Made off the net with radius 1, so the 6.0 below has to come from the edit.
    CSchTUnit& unit = Make(Units(), SchTUnitInfo{{30, 30}, L"ТК-1", 0, 1, 1, 0});
    MoveBlock(unit.getObjectId(), AcGePoint3d(0, 20, 0));
    ASSERT_TRUE(Units().UpdateData(unit.getObjectId()));
    EXPECT_DOUBLE_EQ(unit.GetInfo().radius, 6.0);
    EXPECT_NEAR(unit.GetInfo().angle, std::numbers::pi / 2, 1e-12);
    AcDbObjectPointer<AcDbBlockReference> block(unit.getObjectId(), AcDb::kForRead);
    // Twice the radius of 6, so the block was redrawn to the fitted size.
    EXPECT_DOUBLE_EQ(block->scaleFactors().sy, 12.0);
}

TEST_F(SchBlockKinds, AThermalUnitTheSessionDidNotKnowIsTakenAsRead) {
    MakeNet(TwoLineNet({0, 0}, {40, 0}));
    // Made by another collection, as a paste brings one in.
    wl::CObjectCache cache;
    // A collection over its own cache, so the draft's collection has not met this unit when its id
    // arrives.
    wl::scheme::CSchTUnitCollection elsewhere(cache);
    auto pasted = std::make_shared<CSchTUnit>(SchTUnitInfo{{20, 0}, L"ТК-1", 0.25, 1, 1, 0});
    ASSERT_TRUE(elsewhere.CreateObject(pasted));
    const AcDbObjectId id = pasted->getObjectId();

    // The unit lies on the net, yet its own radius 1 and angle 0.25 are kept on this first call.
    ASSERT_TRUE(Units().AddData(id));
    ASSERT_EQ(Units().GetObjects().size(), 1u);
    EXPECT_DOUBLE_EQ(Units().GetObjects()[0]->GetInfo().radius, 1.0);
    EXPECT_NEAR(Units().GetObjects()[0]->GetInfo().angle, 0.25, 1e-12);
    CString hint;
    ASSERT_TRUE(Units().GetObjectHint(id, hint));
    EXPECT_EQ(hint, CString(L"Тепловой узел на схеме"));
    // Known now, it is fitted to its net the next time.
    ASSERT_TRUE(Units().AddData(id));
    // The lines lie 1.5 from the axis, and half the spacing more makes 3.0.
    EXPECT_DOUBLE_EQ(Units().GetObjects()[0]->GetInfo().radius, 3.0);
}

}  // namespace
