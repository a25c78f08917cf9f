// The pump station on the plan: its block, what it stores, what a load drops, its dialog and
// the double-click edit, and its navigator rows.

#include <cmath>
#include <numbers>

#include "platform/ui/controls/PropertyGrid.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/plan-nodes/pump/PumpPlantCollection.h"
#include "warmline/plan-nodes/pump/PumpPlantDlg.h"
#include "warmline/plan-traces/tests/TraceBlockTesting.h"
#include "warmline/session/ObjectCache.h"

namespace {

using wl::PumpPlantInfo;
using wl::plan::CPumpPlant;

// Drives pump stations through their collection and checks the block in the drawing, the stored
// map, the record in memory, the dialog and the navigator rows against each other. Station()
// builds the record with fixed heads of 25.5 and 12.25, which later expectations repeat, and the
// fixture's Create() hands it to the draft's collection. Position and angle live in the block
// reference, while the name, ordinate text and two heads live in the map WL_PUMP_PLANT in its
// extended data; UpdateData and Load bring the two together again. Dialog tests queue their
// answers first and then start the edit.
PumpPlantInfo Station(const wchar_t* name, double x, double y, double angle = 0.0) {
    PumpPlantInfo info;
    info.SetName(name);
    info.SetOrdinateText(L"ПК 3+20");
    info.SetPodPress(25.5);
    info.SetObrPress(12.25);
    info.SetPos(kest::geometry::CPoint2d(x, y));
    info.SetAngle(angle);
    return info;
}

class PumpPlants : public traceblocktest::TraceBlockDrawing {
protected:
    wl::plan::CPumpPlantCollection& Stations() { return draft->GetPumpPlantCollection(); }

    // The new station is taken from the back of the collection's list, so this relies on creation
    // appending. The collection keeps ownership of the returned pointer.
    CPumpPlant* Create(const PumpPlantInfo& info) {
        if (!Stations().CreatePumpPlant(info)) return nullptr;
        return Stations().GetObjects().back().get();
    }

    // The dialog answered once with OK on the record; false when it did not close with OK.
    bool EditWith(PumpPlantInfo& info, platform::DialogAnswer::Controls controls) {
        // The answer has to be queued before EditInfo, which does not return until the dialog has
        // closed.
        Answer(L"OK", std::move(controls));
        return Stations().EditInfo(info);
    }
};

TEST_F(PumpPlants, ANewStationIsItsBlockTurnedWithItsMapInItsExtendedData) {
    CPumpPlant* station = Create(Station(L"НС-1", 40, 25, 0.5));
    ASSERT_NE(station, nullptr);
    const AcDbObjectId id = station->getObjectId();
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_EQ(reference->position(), AcGePoint3d(40, 25, 0));
    EXPECT_DOUBLE_EQ(reference->rotation(), 0.5);
    EXPECT_EQ(BlockOf(id), L"ВЛ_НАСОСНАЯ_СТАНЦИЯ");
    EXPECT_EQ(CString(reference->layer()), L"ВЛ_НАСОСНАЯ_СТАНЦИЯ");

    ArxDbgAppXdata mark(L"KEST_WL", db);
    mark.getXdata(reference.object());
    int code = 0;
    // 117 is the object code of a pump station: a load finds its entities under it in the cache,
    // and navigator updates carry it.
    EXPECT_TRUE(mark.getInteger(7500, code));
    EXPECT_EQ(code, 117);
    CoreMap stored = StoredMap(id, L"WL_PUMP_PLANT");
    // Exactly four entries: position and angle are not stored here, so that they cannot disagree
    // with the block after it is moved by hand.
    EXPECT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[L"name"].GetStr(), L"НС-1");
    EXPECT_EQ(stored[L"Ordinate"].GetStr(), L"ПК 3+20");
    EXPECT_DOUBLE_EQ(stored[L"PodPress"].GetDbl(), 25.5);
    EXPECT_DOUBLE_EQ(stored[L"ObrPress"].GetDbl(), 12.25);

    CString hint;
    EXPECT_TRUE(Stations().GetObjectHint(id, hint));
    EXPECT_EQ(hint, L"Насосная станция на плане");
    EXPECT_EQ(Stations().GetClassName(), L"CPumpPlantCollection");
}

TEST_F(PumpPlants, TheBlockIsScaledToTheDrawingAndAStoreTakesBackAHandScale) {
    // The factor is 1000 divided by the drawing's scale, so 1:500 gives 2.0 and 1:2000 gives 0.5.
    const struct {
        int scale;
        double factor;
    } cases[] = {{500, 2.0}, {1000, 1.0}, {2000, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        draft->SetScale(c.scale);
        CPumpPlant* station = Create(Station(L"НС", c.scale, 0));
        ASSERT_NE(station, nullptr);
        const AcDbObjectId id = station->getObjectId();
        EXPECT_DOUBLE_EQ(ScaleOf(id).sx, c.factor);
        EXPECT_DOUBLE_EQ(ScaleOf(id).sz, c.factor);
        // A scale set by hand does not survive: UpdateData puts all three factors back to the one
        // for the drawing's scale.
        Change(id,
               [](AcDbBlockReference& reference) { reference.setScaleFactors(AcGeScale3d(1.0)); });
        ASSERT_TRUE(Stations().UpdateData(id));
        EXPECT_DOUBLE_EQ(ScaleOf(id).sx, c.factor);
        EXPECT_DOUBLE_EQ(ScaleOf(id).sy, c.factor);
        EXPECT_DOUBLE_EQ(ScaleOf(id).sz, c.factor);
    }
}

TEST_F(PumpPlants, AnEditedBlockMovesTheRecordAndTheNavigatorHearsOfTheStation) {
    CPumpPlant* station = Create(Station(L"НС-1", 0, 0));
    ASSERT_NE(station, nullptr);
    const AcDbObjectId id = station->getObjectId();
    // The block is changed behind the record's back, as a user's move or rotation would do; the
    // record catches up only through UpdateData.
    Change(id, [](AcDbBlockReference& reference) {
        reference.setPosition(AcGePoint3d(12, 7, 0));
        reference.setRotation(1.25);
    });
    ASSERT_TRUE(Stations().UpdateData(id));
    const PumpPlantInfo& info = station->GetInfo();
    EXPECT_EQ(info.GetPos(), kest::geometry::CPoint2d(12, 7));
    EXPECT_DOUBLE_EQ(info.GetAngle(), 1.25);
    // The record keeps the point twice, in drawing units and in the draft's coordinate system, and
    // an update has to refresh both.
    const AcGePoint2d coords = draft->GetCoordSystem().DrawingToCoord(AcGePoint2d(12, 7));
    EXPECT_EQ(info.GetCoord(), kest::geometry::CPoint2d(coords.x, coords.y));
    EXPECT_EQ(CString(info.GetName()), L"НС-1");
    ASSERT_FALSE(host.navigatorUpdates.empty());
    // The station is reported as changed, not removed.
    EXPECT_EQ(host.navigatorUpdates.back().objectCode, 117);
    EXPECT_FALSE(host.navigatorUpdates.back().remove);
}

TEST_F(PumpPlants, ALoadTakesEveryValueBackAndDropsAStationWithoutItsReturnHead) {
    const AcDbObjectId first = Create(Station(L"НС-1", 0, 0, 0.5))->getObjectId();
    const AcDbObjectId broken = Create(Station(L"НС-2", 10, 0))->getObjectId();
    // Takes one head out of the stored map and leaves the block in place, so the entity is still
    // found but its record is incomplete.
    DropKey(broken, L"WL_PUMP_PLANT", L"ObrPress");
    wl::CObjectCache cache;
    // A second collection with a cache of its own has to read everything from the entities, not
    // from the objects that Create() left in the draft.
    wl::plan::CPumpPlantCollection stations(cache);
    cache.Add(117, first);
    cache.Add(117, broken);
    // False tells that some station was dropped; the readable ones are loaded all the same.
    EXPECT_FALSE(stations.Load());
    ASSERT_EQ(stations.GetCount(), 1u);
    EXPECT_FALSE(stations.Find(broken));
    // Find also makes the station it finds the current one, so it has to come before GetCurrent.
    ASSERT_TRUE(stations.Find(first));
    const PumpPlantInfo& info = stations.GetCurrent()->GetInfo();
    EXPECT_EQ(CString(info.GetName()), L"НС-1");
    EXPECT_EQ(CString(info.GetOrdinateText()), L"ПК 3+20");
    EXPECT_DOUBLE_EQ(info.GetPodPress(), 25.5);
    EXPECT_DOUBLE_EQ(info.GetObrPress(), 12.25);
    // Position and angle come back although the map lacks them: they are read from the block
    // reference.
    EXPECT_EQ(info.GetPos(), kest::geometry::CPoint2d(0, 0));
    EXPECT_DOUBLE_EQ(info.GetAngle(), 0.5);
}

TEST_F(PumpPlants, AFailedCreationLeavesNoEntityAndIsTold) {
    const wltest::ScopedOption<CString> missing(L"pumpplant-opt", L"PumpPlantBlockName",
                                                CString(L"НЕТ_ТАКОГО"));
    // Counted after the option is broken but before the attempt, so that a block reference left
    // behind by the failed creation would show.
    const int before = EntitiesInModelSpace();
    EXPECT_FALSE(Stations().CreatePumpPlant(Station(L"НС-1", 0, 0)));
    EXPECT_EQ(EntitiesInModelSpace(), before);
    EXPECT_EQ(Stations().GetCount(), 0u);
    EXPECT_NE(CommandLine().find(L"\nНе удалось создать насосную станцию!"), std::wstring::npos);
}

TEST_F(PumpPlants, TheDialogTakesHeadsUpToTenThousandAndATrimmedName) {
    PumpPlantInfo info = Station(L"НС-1", 0, 0);
    // The keys are control ids: "117" is the box of PodPress here, not the object code of the same
    // number. Both ends of the range, 0 and 10000, are accepted.
    ASSERT_TRUE(EditWith(info, {{L"118", L"  НС-7 "}, {L"117", L"10000"}, {L"145", L"0"}}));
    EXPECT_EQ(CString(info.GetName()), L"НС-7");
    EXPECT_DOUBLE_EQ(info.GetPodPress(), 10000.0);
    EXPECT_DOUBLE_EQ(info.GetObrPress(), 0.0);
    EXPECT_EQ(Answers().ShownDialogs(), std::vector<std::wstring>{L"127"});
}

// Each value misses by little: "10000,01", with a decimal comma, is just over the limit, and a
// name of three blanks is empty once trimmed.
TEST_F(PumpPlants, TheDialogKeepsAHeadOutOfRangeOrANameOfBlanksOpen) {
    const struct {
        const wchar_t* control;
        const wchar_t* value;
        const wchar_t* message;
    } cases[] = {
        {L"117", L"10000,01", L"Введите значение от 0 до 10000"},
        {L"145", L"-1", L"Введите значение от 0 до 10000"},
        {L"118", L"   ", L"Введите название насосной станции!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Clears the messages of the case before, since the check below expects exactly one.
        Answers().Reset();
        PumpPlantInfo info = Station(L"НС-1", 0, 0);
        // The answers are used in order: OK with the bad value brings up the message, the message
        // box is closed with IDOK, and the dialog, still open, takes the Cancel queued last.
        Answer(L"OK", {{c.control, c.value}});
        Answers().QueueMessageBoxAnswer(IDOK);
        // Cancelled once the message was read: the record is as it was.
        Answer(L"Cancel");
        EXPECT_FALSE(Stations().EditInfo(info));
        EXPECT_EQ(MessagesShown(), std::vector<std::wstring>{c.message});
        EXPECT_EQ(CString(info.GetName()), L"НС-1");
        EXPECT_DOUBLE_EQ(info.GetPodPress(), 25.5);
        EXPECT_DOUBLE_EQ(info.GetObrPress(), 12.25);
    }
    // The last case's messages are still there, because Reset runs only at the start of a pass.
    EXPECT_EQ(Answers().ShownMessages().back().caption, L"Свойства насосной станции");
}

// An empty box is not an error like a value out of range: OK closes the dialog and the head stays
// at 25.5.
TEST_F(PumpPlants, AnEmptiedHeadBoxKeepsTheLastValueItHeld) {
    PumpPlantInfo info = Station(L"НС-1", 0, 0);
    ASSERT_TRUE(EditWith(info, {{L"117", L""}}));
    EXPECT_DOUBLE_EQ(info.GetPodPress(), 25.5);
}

TEST_F(PumpPlants, ADoubleClickEditTurnsTheStationAlongItsTraceOrChangesNothingOnCancel) {
    // A vertical segment through the station's point (0, 5). Its direction is pi / 2, clearly
    // apart from the 1.0 the station is created with.
    AddSegment(0, 0, 0, 20);
    CPumpPlant* station = Create(Station(L"НС-1", 0, 5, 1.0));
    ASSERT_NE(station, nullptr);
    const AcDbObjectId id = station->getObjectId();

    Answer(L"Cancel");
    // True means that the object was a station and the double click was dealt with, even if the
    // dialog was cancelled.
    EXPECT_TRUE(Stations().EditObject(id));
    EXPECT_DOUBLE_EQ(station->GetInfo().GetAngle(), 1.0);
    EXPECT_DOUBLE_EQ(RotationOf(id), 1.0);

    Answer(L"OK", {{L"117", L"40"}});
    EXPECT_TRUE(Stations().EditObject(id));
    // The turn along the trace comes with OK only, and reaches both the record and the block.
    EXPECT_NEAR(station->GetInfo().GetAngle(), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(RotationOf(id), std::numbers::pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(StoredMap(id, L"WL_PUMP_PLANT")[L"PodPress"].GetDbl(), 40.0);

    // Not a station: the next kind is asked.
    EXPECT_FALSE(Stations().EditObject(AddLine(0, 0, 1, 1)));
    // Without a current draft even a real station is refused.
    host.currentDraft = nullptr;
    EXPECT_FALSE(Stations().EditObject(id));
}

TEST_F(PumpPlants, TheNavigatorShowsOneCaptionForEveryStationAndEachItsOwnRows) {
    CPumpPlant* first = Create(Station(L"НС-1", 0, 0, std::numbers::pi / 2));
    CPumpPlant* second = Create(Station(L"НС-2", 10, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The item name is the same for both stations, so the mark appears only in the property rows.
    EXPECT_EQ(first->GetTreeFiller()->GetItemName(), L"Насосная станция");
    EXPECT_EQ(second->GetTreeFiller()->GetItemName(), L"Насосная станция");
    EXPECT_EQ(first->GetTreeFiller()->GetTypeName(), L"Насосные станции");
    EXPECT_EQ(first->GetPropFiller()->GetObjectId(), first->getObjectId());

    CMFCPropertyGridCtrl grid;
    first->GetPropFiller()->FillProperties(&grid);
    // A null grid has to be accepted and leave the first one alone; the group count below would
    // show groups added twice.
    first->GetPropFiller()->FillProperties(nullptr);
    ASSERT_EQ(grid.GetPropertyCount(), 3);
    const struct {
        int group;
        const wchar_t* name;
        int rows;
    } groups[] = {{0, L"Общие", 1}, {1, L"Положение", 3}, {2, L"Напоры", 2}};
    for (const auto& g : groups) {
        const CMFCPropertyGridProperty* group = grid.GetProperty(g.group);
        EXPECT_STREQ(group->GetName(), g.name);
        EXPECT_TRUE(group->IsExpanded());
        // Stops the test on a wrong count, so that the loop below does not ask for rows that are
        // not there.
        ASSERT_EQ(group->GetSubItemsCount(), g.rows);
        for (int row = 0; row < g.rows; ++row) EXPECT_FALSE(group->GetSubItem(row)->IsAllowEdit());
    }
    const CMFCPropertyGridProperty* name = grid.GetProperty(0)->GetSubItem(0);
    EXPECT_STREQ(name->GetName(), L"Название");
    EXPECT_STREQ(name->GetDescription(), L"Маркировка насосной станции.");
    const CMFCPropertyGridProperty* angle = grid.GetProperty(1)->GetSubItem(1);
    EXPECT_STREQ(angle->GetName(), L"Угол поворота");
    // The record holds radians and the row shows degrees: pi / 2 becomes 90.
    EXPECT_NEAR(angle->GetValue().dblVal, 90.0, 1e-9);
    EXPECT_STREQ(grid.GetProperty(2)->GetSubItem(1)->GetName(), L"В обратном");
    EXPECT_DOUBLE_EQ(grid.GetProperty(2)->GetSubItem(1)->GetValue().dblVal, 12.25);
}

}  // namespace
