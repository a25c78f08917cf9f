// The drop on the plan: its block, what it stores, what a load drops, its dialog, the
// double-click edit that turns it by its direction, and its navigator rows.

#include <cmath>
#include <numbers>

#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/plan-traces/drop/OverfallCollection.h"
#include "warmline/plan-traces/tests/TraceBlockTesting.h"
#include "warmline/session/ObjectCache.h"

namespace {

using wl::OverfallInfo;
using wl::plan::COverfall;

constexpr double kPi = std::numbers::pi;

// The defaults, up and 1.5, are what the tests of refused input expect to find unchanged. No block
// name is set, so the block comes from the OverfallBlockName option.
OverfallInfo Drop(double x, double y, double angle = 0.0, bool up = true, double height = 1.5) {
    OverfallInfo info;
    info.SetPos(kest::geometry::CPoint2d(x, y));
    info.SetAngle(angle);
    info.SetDirection(up);
    info.SetHeight(height);
    return info;
}

class Drops : public traceblocktest::TraceBlockDrawing {
protected:
    wl::plan::COverfallCollection& AllDrops() { return draft->GetOverfallCollection(); }

    // The new drop is the last in the collection, which owns it; the pointer is good only while
    // the drop stays there. Null means the creation failed.
    COverfall* Create(const OverfallInfo& info) {
        if (!AllDrops().CreateOverfall(info)) return nullptr;
        return AllDrops().GetObjects().back().get();
    }
};

TEST_F(Drops, ANewDropIsItsBlockTurnedAndScaledWithHeightAndDirectionStored) {
    COverfall* drop = Create(Drop(40, 25, 0.5, false, 2.25));
    ASSERT_NE(drop, nullptr);
    const AcDbObjectId id = drop->getObjectId();
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_EQ(reference->position(), AcGePoint3d(40, 25, 0));
    EXPECT_DOUBLE_EQ(reference->rotation(), 0.5);
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 2.0);
    EXPECT_EQ(BlockOf(id), L"ВЛ_ПЕРЕПАД");
    EXPECT_EQ(CString(reference->layer()), L"ВЛ_ПЕРЕПАД");
    reference.close();
    CoreMap stored = StoredMap(id, L"WL_OVERFALL");
    // Only height and direction are stored as data. Position and angle are kept by the block
    // reference itself, and a load takes them from there.
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_DOUBLE_EQ(stored[L"Height"].GetDbl(), 2.25);
    // The direction is stored as an integer, 0 for down.
    EXPECT_FALSE(stored[L"Dir"].GetInt() != 0);

    CString hint;
    EXPECT_TRUE(AllDrops().GetObjectHint(id, hint));
    EXPECT_EQ(hint, L"Перепад на плане");
    EXPECT_EQ(AllDrops().GetClassName(), L"COverfallCollection");
}

TEST_F(Drops, ALoadTakesEveryValueBackAndDropsOneWithoutItsDirection) {
    const AcDbObjectId first = Create(Drop(0, 0, 1.0, false, 3.5))->getObjectId();
    const AcDbObjectId broken = Create(Drop(10, 0))->getObjectId();
    // Leaves the second drop with its height but without its direction, an incomplete record.
    DropKey(broken, L"WL_OVERFALL", L"Dir");
    // A second collection with a cache of its own makes Load build its drops from the drawing, not
    // from the objects created above. The cache is declared first, so it outlives the collection
    // that was given it, and it can be filled afterwards because it is looked into at Load.
    wl::CObjectCache cache;
    wl::plan::COverfallCollection drops(cache);
    cache.Add(119, first);
    cache.Add(119, broken);
    // False says that some object could not be read; the others are still kept, so the count below
    // is 1 and not 0.
    EXPECT_FALSE(drops.Load());
    ASSERT_EQ(drops.GetCount(), 1u);
    // Find also makes the drop it finds the current one, which GetCurrent below relies on.
    ASSERT_TRUE(drops.Find(first));
    const OverfallInfo& info = drops.GetCurrent()->GetInfo();
    EXPECT_DOUBLE_EQ(info.GetHeight(), 3.5);
    EXPECT_FALSE(info.GetDirection());
    EXPECT_EQ(info.GetPos(), kest::geometry::CPoint2d(0, 0));
    EXPECT_DOUBLE_EQ(info.GetAngle(), 1.0);
}

TEST_F(Drops, AFailedCreationLeavesNoEntityAndIsTold) {
    // Names a block that does not exist, so the creation fails; the option gets its former value
    // back when the test ends.
    const wltest::ScopedOption<CString> missing(L"overfall-opt", L"OverfallBlockName",
                                                CString(L"НЕТ_ТАКОГО"));
    const int before = EntitiesInModelSpace();
    EXPECT_FALSE(AllDrops().CreateOverfall(Drop(0, 0)));
    // Counting entities as well as drops catches a block reference left in the drawing that the
    // collection does not know of.
    EXPECT_EQ(EntitiesInModelSpace(), before);
    EXPECT_EQ(AllDrops().GetCount(), 0u);
    EXPECT_NE(CommandLine().find(L"\nНе удалось создать перепад!"), std::wstring::npos);
}

TEST_F(Drops, TheDialogTakesHeightsFromAHundredthToTenThousand) {
    // Both ends of the range are accepted: 0.01 and 10000 themselves pass, typed with a decimal
    // comma where one is needed.
    const struct {
        const wchar_t* height;
        double taken;
        const wchar_t* direction;
        bool up;
    } cases[] = {{L"0,01", 0.01, L"Вниз", false}, {L"10000", 10000.0, L"Вверх", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        // Starts from the opposite direction, so the expected one can only come from the button
        // pressed in the dialog.
        OverfallInfo info = Drop(0, 0, 0.0, !c.up);
        Answer(L"OK", {{L"140", c.height}, {c.direction, L"1"}});
        ASSERT_TRUE(AllDrops().EditInfo(info));
        EXPECT_DOUBLE_EQ(info.GetHeight(), c.taken);
        EXPECT_EQ(info.GetDirection(), c.up);
    }
    EXPECT_TRUE(Answers().ShownMessages().empty());
}

TEST_F(Drops, TheDrawingIsViewedUntilAPointAndTheDialogGoesOnAsItWas) {
    OverfallInfo info = Drop(0, 0);
    // The first answer types 2,5 and leaves to view the drawing, the point 3,4 ends the viewing,
    // and the dialog opens again. The last answer types nothing, so the 2.5 found at the end must
    // have been carried over from the first showing.
    Answer(L"Просмотр чертежа", {{L"140", L"2,5"}});
    Answers().QueuePromptAnswer(L"3,4");
    Answer(L"OK");
    ASSERT_TRUE(AllDrops().EditInfo(info));
    EXPECT_DOUBLE_EQ(info.GetHeight(), 2.5);
    // The same dialog is listed twice: before the viewing and after it.
    EXPECT_EQ(Answers().ShownDialogs(), (std::vector<std::wstring>{L"161", L"161"}));
}

TEST_F(Drops, TheDialogKeepsAHeightOutOfRangeOpenWithItsMessage) {
    for (const wchar_t* height : {L"0,005", L"10000,5", L"-1"}) {
        SCOPED_TRACE(platform::WideToUtf8(height));
        // Messages add up until a reset; without it the second height would find two of them and
        // fail the count below.
        Answers().Reset();
        OverfallInfo info = Drop(0, 0);
        // OK with a bad height brings up the message box, which takes the next answer, and the
        // dialog stays open. The Cancel queued last is what ends it and makes EditInfo return
        // false.
        Answer(L"OK", {{L"140", height}, {L"Вниз", L"1"}});
        Answers().QueueMessageBoxAnswer(IDOK);
        Answer(L"Cancel");
        EXPECT_FALSE(AllDrops().EditInfo(info));
        const std::vector<platform::ShownMessage> shown = Answers().ShownMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, L"Введите значение высоты от 0.01 до 10000!");
        EXPECT_EQ(shown[0].caption, L"Свойства перепада");
        // The same answer also chose down, yet the direction is still up: a refused OK writes
        // nothing at all to the record, not even its valid values.
        EXPECT_DOUBLE_EQ(info.GetHeight(), 1.5);
        EXPECT_TRUE(info.GetDirection());
    }
}

TEST_F(Drops, ADoubleClickEditTurnsTheDropAlongItsTraceAndHalfATurnMoreGoingDown) {
    AddSegment(0, 0, 20, 0);
    COverfall* drop = Create(Drop(5, 0, 0.0, true));
    ASSERT_NE(drop, nullptr);
    const AcDbObjectId id = drop->getObjectId();
    // The trace runs along the x axis, so its own angle is 0: up gives 0 and down gives 0 + pi.
    // Going down, up and down again shows that the angle is worked out anew from the trace at each
    // edit; adding half a turn each time would give pi, 2 pi, 3 pi.
    const struct {
        const wchar_t* direction;
        double angle;
    } cases[] = {{L"Вниз", kPi}, {L"Вверх", 0.0}, {L"Вниз", kPi}};
    for (const auto& c : cases) {
        Answer(L"OK", {{c.direction, L"1"}});
        ASSERT_TRUE(AllDrops().EditObject(id));
        // The record and the block in the drawing are checked separately, as an edit has to change
        // both.
        EXPECT_NEAR(drop->GetInfo().GetAngle(), c.angle, 1e-12);
        EXPECT_NEAR(RotationOf(id), c.angle, 1e-12);
    }
    Answer(L"Cancel", {{L"Вверх", L"1"}});
    // A cancelled dialog still returns true: the result tells that the object was a drop, not that
    // it changed. The direction stays down from the last case, and the line below is not a drop,
    // so it gives false.
    EXPECT_TRUE(AllDrops().EditObject(id));
    EXPECT_FALSE(drop->GetInfo().GetDirection());
    EXPECT_FALSE(StoredMap(id, L"WL_OVERFALL")[L"Dir"].GetInt() != 0);
    EXPECT_FALSE(AllDrops().EditObject(AddLine(0, 5, 1, 5)));
}

TEST_F(Drops, TheNavigatorShowsOneCaptionForEveryDropAndEachItsOwnRows) {
    // The angle is set in radians here and shown in degrees, so pi is expected as 180 in the grid.
    OverfallInfo down = Drop(0, 0, kPi, false, 0.75);
    down.SetBlockName(L"ВЛ_ПЕРЕПАД");
    COverfall* first = Create(down);
    COverfall* second = Create(Drop(10, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetTreeFiller()->GetItemName(), L"Перепад");
    EXPECT_EQ(second->GetTreeFiller()->GetItemName(), L"Перепад");
    EXPECT_EQ(first->GetTreeFiller()->GetTypeName(), L"Перепады");

    CMFCPropertyGridCtrl grid;
    first->GetPropFiller()->FillProperties(&grid);
    ASSERT_EQ(grid.GetPropertyCount(), 2);
    // Rows are read by position: block, height and direction in the first group, with the angle
    // second in the other. A row added or moved in the filler shifts these indexes.
    const CMFCPropertyGridProperty* general = grid.GetProperty(0);
    EXPECT_STREQ(general->GetName(), L"Общие");
    ASSERT_EQ(general->GetSubItemsCount(), 3);
    EXPECT_STREQ(general->GetSubItem(0)->GetName(), L"Блок");
    EXPECT_DOUBLE_EQ(general->GetSubItem(1)->GetValue().dblVal, 0.75);
    EXPECT_STREQ(general->GetSubItem(2)->GetName(), L"Перепад");
    EXPECT_EQ(CString(general->GetSubItem(2)->GetValue().bstrVal), L"Вниз");
    const CMFCPropertyGridProperty* place = grid.GetProperty(1);
    EXPECT_STREQ(place->GetName(), L"Положение");
    ASSERT_EQ(place->GetSubItemsCount(), 2);
    EXPECT_NEAR(place->GetSubItem(1)->GetValue().dblVal, 180.0, 1e-9);
    EXPECT_STREQ(place->GetSubItem(1)->GetDescription(), L"Угол поворота блока перепада.");
}

}  // namespace
