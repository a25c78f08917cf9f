/*
 * Runs the collection of fixed supports against a real drawing and compares what it keeps in
 * memory with what the drawing holds. A support shows up in several places: a block reference with
 * a position, turn and scale, a parameter map in its extended data, a linked note with the
 * marking, and the record in the collection. The tests change one of these, call the collection,
 * and check that the others agree. Later tests cover loading into a second collection, numbering,
 * and finding or moving supports along a line. The fixture supplies the drawing, session host and
 * collection, so a support has to be created before its object id can be used.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamXData.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/AcadStringAutoPtr.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportLabelManager.h"
#include "warmline/plan-nodes/tests/FixedSupportTesting.h"
#include "warmline/session/ObjectCache.h"

namespace {

using charpointtest::Line;
using fixsuptest::Record;
using wl::plan::CFixedSupport;

class FixedSupports : public fixsuptest::FixedSupportDrawing {
protected:
    // Opens the block anew for every reading, so the result is the scale in the drawing and not
    // one kept in the record.
    static AcGeScale3d ScaleOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        return reference->scaleFactors();
    }

    // Changes the block directly, as a user would, and leaves the record stale until UpdateData is
    // called. The change is a plain function pointer, so the lambdas passed in cannot capture
    // anything. The write is closed when the helper returns, which lets the collection open the
    // same block next.
    static void Edit(const AcDbObjectId& id, void (*change)(AcDbBlockReference&)) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
        ASSERT_EQ(reference.openStatus(), Acad::eOk);
        change(*reference);
    }

    // Uses EXPECT because ASSERT needs a function returning void. When the load fails, the test is
    // marked failed and goes on with whatever the map then holds.
    static CoreMap StoredMap(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        CoreMap stored;
        EXPECT_TRUE(
            kest::core::text::LoadParamXData(entity.object(), L"WL_FIXEDSUPPORT", 7000, stored));
        return stored;
    }

    // Writes the map under the same application name and code that StoredMap reads. It bypasses
    // the collection, so a record already in memory does not learn of the change.
    static void Store(const AcDbObjectId& id, const CoreMap& map) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        ASSERT_TRUE(
            kest::core::text::StoreParamXData(entity.object(), L"WL_FIXEDSUPPORT", 7000, map));
    }

    std::vector<std::wstring> Names(const std::vector<wl::FixedSupportInfo>& records) {
        std::vector<std::wstring> names;
        for (const wl::FixedSupportInfo& record : records) names.emplace_back(record.GetName());
        return names;
    }
};

TEST_F(FixedSupports, ANewSupportIsItsBlockTurnedAndScaledWithItsMarkingNoteAndMap) {
    wl::FixedSupportInfo record = Record(L"Н-3", 40, 25, 0.5);
    // The keys are given out of order and one value is empty, so the stored text below shows how
    // both are handled.
    record.GetSupportMap4M() = {{L"T2", L""}, {L"T1", L"ТС-666"}};
    CFixedSupport* support = Create(record);
    ASSERT_NE(support, nullptr);
    const AcDbObjectId id = support->getObjectId();
    {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        ASSERT_EQ(reference.openStatus(), Acad::eOk);
        EXPECT_EQ(reference->position(), AcGePoint3d(40, 25, 0));
        EXPECT_DOUBLE_EQ(reference->rotation(), 0.5);
        // The factor is 1000 over the drawing scale, so 2.0 corresponds to a scale of 500.
        EXPECT_EQ(reference->scaleFactors(), AcGeScale3d(2.0));
        EXPECT_EQ(CString(reference->layer().kwszPtr()), CString(L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА"));
        CString block;
        EXPECT_TRUE(cmnAcadDB::getBlockRecordName(reference->blockTableRecord(), block));
        EXPECT_EQ(block, L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА");
        ArxDbgAppXdata mark(L"KEST_WL", db);
        mark.getXdata(reference.object());
        int code = 0;
        EXPECT_TRUE(mark.getInteger(7500, code));
        // The same code appears when a support is put in the object cache and when the navigator
        // is told of an update.
        EXPECT_EQ(code, 111);
    }
    CoreMap stored = StoredMap(id);
    // With only these two entries, the marking, position and angle are not in the map, and a load
    // has to get them from elsewhere in the drawing.
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[L"Ordinate"].GetStr(), L"неподвижная опора");
    // Keys and values alternate in brackets, in key order: T1 comes first though T2 was given
    // first. An empty value is written as a single space, so T2 ends as [T2][ ].
    EXPECT_EQ(stored[L"support_map"].GetStr(), L"[T1][ТС-666][T2][ ]");

    const AcDbObjectId noteId = NoteOf(*support);
    ASSERT_FALSE(noteId.isNull());
    AcDbObjectPointer<KestMaskTNote> note(noteId, AcDb::kForRead);
    EXPECT_EQ(CString(cmnSP::CAcadStringAutoPtr(note->contents())), L"Н-3");
    ArxDbgAppXdata link(L"WL_BEARING_NOTE", db);
    link.getXdata(note.object());
    AcDbHandle linked;
    // The note points back to its support by handle. 1005 is the extended data group code for a
    // database handle.
    EXPECT_TRUE(link.getHandle(1005, linked));
    EXPECT_EQ(linked, id.handle());

    CString hint;
    EXPECT_TRUE(Supports().GetObjectHint(id, hint));
    EXPECT_EQ(hint, L"Опора на плане");
    EXPECT_EQ(Supports().GetClassName(), L"CFixedSupportCollection");
    EXPECT_EQ(support->GetTreeFiller()->GetTypeName(), L"Неподвижные опоры");
    EXPECT_EQ(support->GetTreeFiller()->GetItemName(), L"Н-3");
}

TEST_F(FixedSupports, TheBlockIsScaledByAThousandOverTheDrawingScale) {
    const struct {
        int scale;
        double factor;
    } cases[] = {{500, 2.0}, {2000, 0.5}};
    // The scale must be set before the support is created, since the factor is worked out when the
    // block is drawn: 1000 / 500 = 2.0 and 1000 / 2000 = 0.5. The scale also serves as the x
    // position, which keeps the two supports apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        draft->SetScale(c.scale);
        CFixedSupport* support = Create(Record(L"Н-1", c.scale, 0));
        ASSERT_NE(support, nullptr);
        EXPECT_EQ(ScaleOf(support->getObjectId()), AcGeScale3d(c.factor));
    }
}

TEST_F(FixedSupports, AStoreTakesBackAScaleGivenByHand) {
    CFixedSupport* support = Create(Record(L"Н-1", 0, 0));
    ASSERT_NE(support, nullptr);
    const AcDbObjectId id = support->getObjectId();
    Edit(id, [](AcDbBlockReference& reference) { reference.setScaleFactors(AcGeScale3d(3.0)); });
    // UpdateData takes position and turn from the block, but not its scale: the 3.0 set by hand is
    // replaced by the 2.0 that follows from the drawing scale.
    ASSERT_TRUE(Supports().UpdateData(id));
    EXPECT_EQ(ScaleOf(id), AcGeScale3d(2.0));
}

TEST_F(FixedSupports, AMovedAndTurnedBlockMovesTheRecordAndItsCoordinates) {
    CFixedSupport* support = Create(Record(L"Н-1", 0, 0));
    ASSERT_NE(support, nullptr);
    const AcDbObjectId id = support->getObjectId();
    Edit(id, [](AcDbBlockReference& reference) {
        reference.setPosition(AcGePoint3d(12, 7, 0));
        reference.setRotation(1.25);
    });
    ASSERT_TRUE(Supports().UpdateData(id));
    // Find also makes the support current, and GetCurrent below relies on that.
    ASSERT_TRUE(Supports().Find(id));
    const wl::FixedSupportInfo& info = Supports().GetCurrent()->GetInfo();
    EXPECT_EQ(info.GetPos(), kest::geometry::CPoint2d(12, 7));
    EXPECT_DOUBLE_EQ(info.GetAngle(), 1.25);
    // The expected coordinates are computed through the drawing's own coordinate system, so the
    // check holds whatever offset or turn that system has.
    const AcGePoint2d coords = draft->GetCoordSystem().DrawingToCoord(AcGePoint2d(12, 7));
    EXPECT_EQ(info.GetCoord(), kest::geometry::CPoint2d(coords.x, coords.y));
    EXPECT_EQ(info.GetName(), CString(L"Н-1"));
    // This has to stop the test when it fails, because back() on an empty vector is undefined.
    ASSERT_FALSE(host.navigatorUpdates.empty());
    EXPECT_EQ(host.navigatorUpdates.back().objectCode, 111);
}

// A name refused on a locked layer stays out of the record: it reaches neither a later write
// of the support once the layer is unlocked nor what reads the record.
TEST_F(FixedSupports, ANameRefusedOnALockedLayerLeavesTheRecordAsTheDrawingHoldsIt) {
    CFixedSupport* support = Create(Record(L"Н-1", 0, 0));
    ASSERT_NE(support, nullptr);
    const AcDbObjectId id = support->getObjectId();
    // The layer is reached through the entity, so it is the one the support really lies on. The
    // entity is opened for reading only, and the write goes to the layer record.
    const auto lockLayer = [&](bool lock) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        AcDbObjectPointer<AcDbLayerTableRecord> layer(entity->layerId(), AcDb::kForWrite);
        ASSERT_EQ(layer.openStatus(), Acad::eOk);
        layer->setIsLocked(lock);
    };
    lockLayer(true);
    // This is a copy. Changing the name here leaves the support alone until UpdateInfo accepts it.
    wl::FixedSupportInfo renamed = support->GetInfo();
    renamed.SetName(L"Н-7");
    EXPECT_FALSE(Supports().UpdateInfo(*support, renamed));
    EXPECT_EQ(support->GetInfo().GetName(), CString(L"Н-1"));
    lockLayer(false);
    // Writes the record to the drawing again now that the layer is open. Had the refused Н-7
    // stayed in the record, this call would put it into the note.
    ASSERT_TRUE(Supports().UpdateObject(support));
    AcDbObjectPointer<KestMaskTNote> note(NoteOf(*support), AcDb::kForRead);
    ASSERT_EQ(note.openStatus(), Acad::eOk);
    EXPECT_EQ(CString(cmnSP::CAcadStringAutoPtr(note->contents())), L"Н-1");
}

TEST_F(FixedSupports, AFailedDrawLeavesNoEntityAndIsTold) {
    // Counting entities before and after catches a block reference or a note left behind, which
    // the collection's own count would not show.
    const int before = EntitiesInModelSpace();
    const struct {
        const char* what;
        const wchar_t* block;
        bool session;
    } cases[] = {
        {"a block the template lacks", L"НЕТ_ТАКОГО", true},
        // Inserted, then it cannot be scaled: the reference goes again.
        {"no drawing session", L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one pass of the loop, so each case runs with its own block name.
        const wltest::ScopedOption<CString> block(L"fixed-support-opt", L"FixedSupportBlockName",
                                                  c.block);
        platform::ed::clearCommandLine();
        host.currentDraft = c.session ? draft.get() : nullptr;
        EXPECT_FALSE(Supports().CreateSupport(Record(L"Н-1", 0, 0)));
        EXPECT_EQ(EntitiesInModelSpace(), before);
        EXPECT_EQ(Supports().GetCount(), 0u);
        EXPECT_NE(CommandLine().find(L"\nНе удалось создать опору!"), std::wstring::npos);
    }
}

TEST_F(FixedSupports, ALoadReadsTheMapBackKeepsAMissingOneAndDropsASupportWithoutOrdinate) {
    wl::FixedSupportInfo mapped = Record(L"Н-1", 0, 0, 0.5);
    // An empty key is a legal entry and has to survive the round trip, as the comparison with the
    // original map shows further down.
    mapped.GetSupportMap4M() = {{L"", L"X"}, {L"T1", L"K1"}};
    const AcDbObjectId first = Create(mapped)->getObjectId();
    const AcDbObjectId unmapped = Create(Record(L"Н-2", 10, 0))->getObjectId();
    const AcDbObjectId broken = Create(Record(L"Н-3", 20, 0))->getObjectId();
    // One map serves both supports, losing an entry each time. The second support lacks only
    // support_map and is kept. The third lacks Ordinate as well and is dropped, so Ordinate is the
    // entry a load cannot do without.
    CoreMap stored = StoredMap(unmapped);
    stored.erase(L"support_map");
    Store(unmapped, stored);
    stored.erase(L"Ordinate");
    Store(broken, stored);

    // A second cache and collection start without any records, so everything checked below was
    // read from the drawing and not left over from creation.
    wl::CObjectCache cache;
    for (const AcDbObjectId& id : {first, unmapped, broken}) cache.Add(111, id);
    wl::plan::CFixedSupportCollection supports(cache);
    // One dropped support makes Load return false, yet the other two stay in the collection. A
    // false result does not mean that nothing was loaded.
    EXPECT_FALSE(supports.Load());
    ASSERT_EQ(supports.GetCount(), 2u);
    EXPECT_FALSE(supports.Find(broken));
    ASSERT_TRUE(supports.Find(first));
    const wl::FixedSupportInfo& info = supports.GetCurrent()->GetInfo();
    EXPECT_EQ(info.GetName(), CString(L"Н-1"));
    EXPECT_EQ(info.GetOrdinateText(), CString(L"неподвижная опора"));
    EXPECT_DOUBLE_EQ(info.GetAngle(), 0.5);
    EXPECT_EQ(info.GetSupportMap(), mapped.GetSupportMap());
    ASSERT_TRUE(supports.Find(unmapped));
    EXPECT_TRUE(supports.GetCurrent()->GetInfo().GetSupportMap().empty());
    EXPECT_EQ(supports.GetCurrent()->GetInfo().GetPos(), kest::geometry::CPoint2d(10, 0));
}

TEST_F(FixedSupports, TheNextNameFollowsTheGreatestNumberOfAllTheDigits) {
    const struct {
        std::vector<const wchar_t*> names;
        int greatest;
        const wchar_t* next;
    } cases[] = {
        {{}, 0, L"Н-1"},
        {{L"Н-1", L"Н-7"}, 7, L"Н-8"},
        {{L"Н-2", L"Н-10", L"Опора"}, 10, L"Н-11"},
        {{L"Н2-15"}, 215, L"Н-216"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        wl::CObjectCache cache;
        // A new collection for each row keeps the names of earlier rows out of the count.
        wl::plan::CFixedSupportCollection supports(cache);
        for (const wchar_t* name : c.names) ASSERT_TRUE(supports.CreateSupport(Record(name, 0, 0)));
        EXPECT_EQ(supports.GetMaxNumber(), c.greatest);
        CString next;
        supports.GetNextName(next);
        EXPECT_EQ(next, c.next);
    }
    const wltest::ScopedOption<CString> prefix(L"fixed-support-opt", L"fixed-support-prefix",
                                               L"НО");
    CString next;
    Supports().GetNextName(next);
    // The prefix is used exactly as set, with no dash added, so the dash in Н-1 belongs to the
    // default prefix. The fixture's own collection is empty here, hence the 1.
    EXPECT_EQ(next, L"НО1");
}

TEST_F(FixedSupports, TheSupportsOnALineAreAppendedFromTheLast) {
    CFixedSupport* a = Create(Record(L"Н-1", 8, 0));
    ASSERT_NE(Create(Record(L"Н-2", 5, 1)), nullptr);
    CFixedSupport* b = Create(Record(L"Н-3", 2, 0));
    ASSERT_NE(b, nullptr);
    const auto& held = Supports().GetObjects();
    // The vector starts with Н-2, which is off the line at y = 1. It must still be in first place
    // after the call, since results are appended and the caller's entries kept.
    std::vector<wl::plan::CFixedSupportCollection::Pointer> found{held[1]};
    ASSERT_TRUE(Supports().FindOnPolyline(Line({AcGePoint2d(0, 0), AcGePoint2d(10, 0)}), found));
    ASSERT_EQ(found.size(), 3u);
    // Found supports come newest first: b was created after a and precedes it.
    EXPECT_EQ(found[1].get(), b);
    EXPECT_EQ(found[2].get(), a);
    // Must be emptied by the caller, as the search does not do it.
    found.clear();
    EXPECT_FALSE(Supports().FindOnPolyline(Line({AcGePoint2d(0, 9), AcGePoint2d(10, 9)}), found));
}

TEST_F(FixedSupports, TheRecordsOnAPathComeInTheOrderShapelyProjectsThem) {
    const std::vector<AcGePoint2d> path{{0, 0}, {10, 0}, {10, 10}, {25, 18}};
    // The points are on all three segments, on both inner vertices and on both ends, while (1, 1),
    // (12, 12) and (5, -2) lie beside the path. Point 3 at (17.5, 14) is on the slanted segment,
    // 10 + 10 + 8.5 = 28.5 along, so it follows point 11 at 20 and precedes point 9 at 37.
    const std::vector<AcGePoint2d> points{{7, 0},  {10, 4},  {1, 1},     {17.5, 14}, {10, 0},
                                          {3, 0},  {10, 9},  {12, 12},   {0, 0},     {25, 18},
                                          {5, -2}, {10, 10}, {0.25, 0.0}};
    for (std::size_t i = 0; i < points.size(); ++i)
        ASSERT_NE(Create(Record(std::to_wstring(i).c_str(), points[i].x, points[i].y)), nullptr);
    AcGePoint2dArray vertices;
    for (const AcGePoint2d& vertex : path) vertices.append(vertex);
    std::vector<wl::FixedSupportInfo> records;
    ASSERT_TRUE(Supports().GetRecordsOnPath(vertices, records));
    std::string found;
    for (const wl::FixedSupportInfo& record : records)
        found += (found.empty() ? "" : " ") + platform::WideToUtf8(record.GetName());
    // The oracle's output ends with a line break, so one is added to the joined names.
    EXPECT_EQ(found + "\n",
              fixsuptest::RunOracle({"order", fixsuptest::Json(path), fixsuptest::Json(points)}));
}

TEST_F(FixedSupports, OfTwoSupportsAtOneDistanceAlongAPathTheEarlierIsTaken) {
    ASSERT_NE(Create(Record(L"Н-1", 6, 0)), nullptr);
    ASSERT_NE(Create(Record(L"Н-2", 6, 0)), nullptr);
    ASSERT_NE(Create(Record(L"Н-3", 2, 0)), nullptr);
    AcGePoint2dArray path;
    path.append(AcGePoint2d(0, 0));
    path.append(AcGePoint2d(10, 0));
    // A leftover entry to show that GetRecordsOnPath replaces the contents of its output, unlike
    // FindOnPolyline, which appends.
    std::vector<wl::FixedSupportInfo> records{Record(L"старая", 0, 0)};
    ASSERT_TRUE(Supports().GetRecordsOnPath(path, records));
    // Н-1 and Н-2 both stand 6 along the path, and only the one created first is returned. Н-3, at
    // 2 along, comes before it although it was created last.
    EXPECT_EQ(Names(records), (std::vector<std::wstring>{L"Н-3", L"Н-1"}));
    std::vector<wl::plan::CFixedSupportCollection::Pointer> objects;
    ASSERT_TRUE(Supports().GetObjectsOnPath(path, objects));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[1], Supports().GetObjects()[0]);

    AcGePoint2dArray away;
    away.append(AcGePoint2d(0, 5));
    away.append(AcGePoint2d(10, 5));
    EXPECT_FALSE(Supports().GetRecordsOnPath(away, records));
    // The two records of the earlier call are gone: the output is emptied even when nothing is
    // found and the result is false.
    EXPECT_TRUE(records.empty());
}

TEST_F(FixedSupports, ASupportFollowsItsLineToTheSameParameterTurnedAlongIt) {
    CFixedSupport* on = Create(Record(L"Н-1", 4, 0));
    CFixedSupport* off = Create(Record(L"Н-2", 4, 3, 0.75));
    // Within the line's tolerance, moved by its closest point.
    CFixedSupport* nearly = Create(Record(L"Н-3", 6, 5e-7));
    ASSERT_NE(nearly, nullptr);
    const geometry::polyline2d before = Line({AcGePoint2d(0, 0), AcGePoint2d(10, 0)});
    const geometry::polyline2d after = Line({AcGePoint2d(0, 0), AcGePoint2d(20, 10)});
    // A support keeps its share of the line. Н-1 at 4 of 10 has share 0.4, which on the new line
    // to (20, 10) is (8, 4). Н-3 has 0.6 and lands on (12, 6). Both the record and the block are
    // changed, and the angle becomes that of the new line.
    ASSERT_TRUE(Supports().MoveOntoPolyline(before, after));
    EXPECT_NEAR(on->GetInfo().GetPos().x, 8, 1e-9);
    EXPECT_NEAR(on->GetInfo().GetPos().y, 4, 1e-9);
    EXPECT_NEAR(on->GetInfo().GetAngle(), std::atan2(10, 20), 1e-12);
    AcDbObjectPointer<AcDbBlockReference> reference(on->getObjectId(), AcDb::kForRead);
    EXPECT_NEAR(reference->position().y, 4, 1e-9);
    EXPECT_NEAR(reference->rotation(), std::atan2(10, 20), 1e-12);
    reference.close();
    // Н-2 is 3 away from the old line, so neither its position nor its own angle of 0.75 is
    // touched.
    EXPECT_EQ(off->GetInfo().GetPos(), kest::geometry::CPoint2d(4, 3));
    EXPECT_DOUBLE_EQ(off->GetInfo().GetAngle(), 0.75);
    EXPECT_NEAR(nearly->GetInfo().GetPos().x, 12, 1e-9);
    EXPECT_NEAR(nearly->GetInfo().GetPos().y, 6, 1e-9);
}

TEST_F(FixedSupports, TheEditTakesItsSupportsInItsDialogAndLeavesOtherEntities) {
    CFixedSupport* support = Create(Record(L"Н-1", 0, 0));
    ASSERT_NE(support, nullptr);
    // The interaction object is shared by the whole process, so answers and dialogs left by
    // another test are cleared before and after.
    platform::Interaction::instance().Reset();
    platform::Interaction::instance().QueueDialogAnswer({L"Отмена"});
    // True means that the entity was one of the collection's supports, even though the dialog was
    // cancelled. The note, which is not a support, gives false without a dialog of its own.
    EXPECT_TRUE(Supports().EditSupport(support->getObjectId()));
    EXPECT_EQ(platform::Interaction::instance().ShownDialogs(), std::vector<std::wstring>{L"121"});
    EXPECT_FALSE(Supports().EditSupport(NoteOf(*support)));
    platform::Interaction::instance().Reset();
}

TEST_F(FixedSupports, ANoteIsMadeForAMapWithANameEvenAnEmptyOne) {
    CFixedSupport support(Record(L"", 1, 2));
    support.SetInsertPosition(AcGePoint2d(1, 2));
    wl::plan::CFixedSupportLabelManager notes;
    EXPECT_EQ(notes.GetLableKey(), L"WL_BEARING_NOTE");
    EXPECT_EQ(notes.GetLableClass(), L"KESTMASKTNOTE");
    EXPECT_EQ(notes.GetLableType(), 1);
    CoreMap map;
    // Without a name entry no note is made. An entry with empty text is enough for one, so a
    // maintainer must test for the presence of the key and not for its content.
    EXPECT_EQ(notes.CreateNote(&support, map), nullptr);
    SetDataToCoreMap(map, L"name", L"");
    // The note was not added to the drawing, so the test owns it and has to free it.
    std::unique_ptr<KestMaskTNote> note(notes.CreateNote(&support, map));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(CString(cmnSP::CAcadStringAutoPtr(note->contents())), L"");
}

}  // namespace
