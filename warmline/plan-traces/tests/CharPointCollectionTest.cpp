/*
 * Follows a point through its forms: the block reference, the extended data on it, the linked note
 * with its marking, and the record in memory. Most tests create points through the fixture, change
 * the entity or the record, and check that the next store or load brings the forms back into step.
 * Position, rotation and block name are read from the reference and the name from the note; the
 * extended data holds the rest. The fixture's draft has a scale of 1:500, which is why an
 * untouched block has the factor 2.
 */
#include <cmath>
#include <numbers>

#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamXData.h"
#include "notes/KestNotes/KestMaskTNote.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/AcadStringAutoPtr.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/coords/CoordSystem.h"
#include "warmline/plan-traces/charpoint/CharPointDriver.h"
#include "warmline/plan-traces/charpoint/CharPointLabelManager.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"
#include "warmline/session/ObjectCache.h"

namespace {

using charpointtest::CharPointDrawing;
using charpointtest::Line;
using charpointtest::Record;
using wl::plan::CCharPoint;

class CharPoints : public CharPointDrawing {
protected:
    // The masked note linked to the point, or null.
    static AcDbObjectId NoteOf(const CCharPoint& point) {
        for (const AcDbObjectId& id : point.getObjectIdArray()) {
            AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForRead);
            // Opening as KestMaskTNote fails for an entity of another class, so the open status
            // alone picks the note out of the linked ids.
            if (note.openStatus() == Acad::eOk) return id;
        }
        return AcDbObjectId::kNull;
    }

    static AcGeScale3d ScaleOf(const AcDbObjectId& id) {
        // The status is not tested, so the id must be that of a live block reference.
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        return reference->scaleFactors();
    }

    // Changes the entity behind the collection's back and closes it on return, so that a following
    // UpdateData can open it. A plain function pointer is taken, so the lambdas passed in cannot
    // capture.
    static void Edit(const AcDbObjectId& id, void (*change)(AcDbBlockReference&)) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
        ASSERT_EQ(reference.openStatus(), Acad::eOk);
        change(*reference);
    }

    // A new collection loaded from the ids as the session's cache files them.
    static bool LoadInto(wl::plan::CCharPointCollection& points, wl::CObjectCache& cache,
                         std::initializer_list<AcDbObjectId> ids) {
        // Ids are filed under the kind's code 101. The cache must be the one the collection was
        // constructed with, or Load finds nothing.
        for (const AcDbObjectId& id : ids) cache.Add(101, id);
        return points.Load();
    }
};

TEST_F(CharPoints, ANewPointIsItsBlockTurnedAndScaledWithItsMarkingNote) {
    CCharPoint* point = Create(Record(L"УП-3", 40, 25, 0.5));
    ASSERT_NE(point, nullptr);
    AcDbObjectPointer<AcDbBlockReference> reference(point->getObjectId(), AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_EQ(reference->position(), AcGePoint3d(40, 25, 0));
    EXPECT_DOUBLE_EQ(reference->rotation(), 0.5);
    EXPECT_EQ(BlockOf(point->getObjectId()), L"ВЛ_ХТ");
    EXPECT_EQ(point->GetInsertPosition(), AcGePoint2d(40, 25));
    CString hint;
    EXPECT_TRUE(Points().GetObjectHint(point->getObjectId(), hint));
    EXPECT_EQ(hint, L"ХТ на плане");
    EXPECT_FALSE(Points().GetObjectHint(AcDbObjectId::kNull, hint));

    ArxDbgAppXdata mark(L"KEST_WL", db);
    mark.getXdata(reference.object());
    int code = 0;
    EXPECT_TRUE(mark.getInteger(7500, code));
    EXPECT_EQ(code, 101);
    CoreMap stored;
    ASSERT_TRUE(kest::core::text::LoadParamXData(reference.object(), L"WL_CPNT", 7000, stored));
    // Exactly two values belong in the data. A third would mean that something already kept by the
    // block or the note is stored twice.
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[L"ordinate"].GetStr(), L"угол поворота");
    EXPECT_EQ(stored[L"ins-type"].GetInt(), 1);

    const AcDbObjectId noteId = NoteOf(*point);
    ASSERT_FALSE(noteId.isNull());
    AcDbObjectPointer<KestMaskTNote> note(noteId, AcDb::kForRead);
    // `contents` returns a string the caller has to free, which the auto pointer does.
    EXPECT_EQ(CString(cmnSP::CAcadStringAutoPtr(note->contents())), L"УП-3");
}

TEST_F(CharPoints, TheBlockIsScaledByAThousandOverTheDrawingScale) {
    const struct {
        int scale;
        // The factor is 1000/N: 1000/500 = 2 and 1000/2000 = 0.5.
        double factor;
    } cases[] = {{500, 2.0}, {1000, 1.0}, {2000, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        draft->SetScale(c.scale);
        // The scale doubles as the x position, which keeps the three points apart.
        CCharPoint* point = Create(Record(L"ХТ", c.scale, 0));
        ASSERT_NE(point, nullptr);
        const AcGeScale3d scale = ScaleOf(point->getObjectId());
        EXPECT_DOUBLE_EQ(scale.sx, c.factor);
        EXPECT_DOUBLE_EQ(scale.sy, c.factor);
    }
}

TEST_F(CharPoints, AStoreTakesBackAScaleGivenByHand) {
    CCharPoint* point = Create(Record(L"ХТ-1", 0, 0));
    ASSERT_NE(point, nullptr);
    const AcDbObjectId id = point->getObjectId();
    Edit(id, [](AcDbBlockReference& reference) {
        // Scaled about its own position, the block stays in place and only its factor changes,
        // from 2 to 2 * 3 = 6. The store sets it back to 2.
        reference.transformBy(AcGeMatrix3d::scaling(3.0, reference.position()));
    });
    EXPECT_DOUBLE_EQ(ScaleOf(id).sx, 6.0);
    ASSERT_TRUE(Points().UpdateData(id));
    EXPECT_DOUBLE_EQ(ScaleOf(id).sx, 2.0);
    EXPECT_DOUBLE_EQ(ScaleOf(id).sy, 2.0);
}

TEST_F(CharPoints, AMovedBlockMovesTheRecordAndItsCoordinates) {
    CCharPoint* point = Create(Record(L"ХТ-1", 0, 0));
    ASSERT_NE(point, nullptr);
    const AcDbObjectId id = point->getObjectId();
    Edit(id, [](AcDbBlockReference& reference) {
        reference.setPosition(AcGePoint3d(12, 7, 0));
        reference.setRotation(1.25);
    });
    ASSERT_TRUE(Points().UpdateData(id));
    ASSERT_TRUE(Points().Find(id));
    const wl::CharPointInfo& info = Points().GetCurrent()->GetInfo();
    EXPECT_EQ(info.GetPos(), kest::geometry::CPoint2d(12, 7));
    EXPECT_DOUBLE_EQ(info.GetAngle(), 1.25);
    // The expected coordinates come from the draft's own system, so the test holds whatever its
    // origin and axes are.
    const AcGePoint2d coords = draft->GetCoordSystem().DrawingToCoord(AcGePoint2d(12, 7));
    EXPECT_EQ(info.GetCoord(), kest::geometry::CPoint2d(coords.x, coords.y));
    // The name does not depend on the block, so moving the block must leave it alone.
    EXPECT_EQ(info.GetName(), CString(L"ХТ-1"));
    ASSERT_FALSE(host.navigatorUpdates.empty());
    EXPECT_EQ(host.navigatorUpdates.back().objectCode, 101);
    // The item is refreshed in place, not removed.
    EXPECT_FALSE(host.navigatorUpdates.back().remove);
}

TEST_F(CharPoints, AnotherBlockOfTheTemplateIsCopiedInAndSwappedAtTheNextStore) {
    CCharPoint* point = Create(Record(L"ХТ-1", 5, 5, 0.25));
    ASSERT_NE(point, nullptr);
    const AcDbObjectId id = point->getObjectId();
    AcDbObjectId missing;
    // The drawing must not know the block yet; otherwise the swap below would not show that it is
    // fetched from the template.
    ASSERT_EQ(cmnAcadDB::getBlockId(missing, L"ВЛ_ХТ_2", db), Acad::eKeyNotFound);

    wl::CharPointInfo info = point->GetInfo();
    info.SetBlockName(L"ВЛ_ХТ_2");
    ASSERT_TRUE(Points().UpdateInfo(*point, info));
    EXPECT_EQ(BlockOf(id), L"ВЛ_ХТ_2");
    // The id is still the same: the reference is kept and pointed at another block, so its
    // position, rotation and scale have to survive.
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    EXPECT_EQ(reference->position(), AcGePoint3d(5, 5, 0));
    EXPECT_DOUBLE_EQ(reference->rotation(), 0.25);
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 2.0);
}

TEST_F(CharPoints, ABlockTheTemplateLacksFailsTheStoreAndKeepsTheOldBlock) {
    CCharPoint* point = Create(Record(L"ХТ-1", 5, 5));
    ASSERT_NE(point, nullptr);
    wl::CharPointInfo info = point->GetInfo();
    info.SetBlockName(L"НЕТ_ТАКОГО");
    // The missing block is reported by the result, and the entity must not be left half changed.
    EXPECT_FALSE(Points().UpdateInfo(*point, info));
    EXPECT_EQ(BlockOf(point->getObjectId()), L"ВЛ_ХТ");
}

TEST_F(CharPoints, AFailedDrawLeavesNoEntityAndIsTold) {
    // Counts all entities of model space, so a leftover note would show as well as a leftover
    // block.
    const int before = EntitiesInModelSpace();
    const struct {
        const char* what;
        const wchar_t* block;
        bool session;
    } cases[] = {
        {"a block the template lacks", L"НЕТ_ТАКОГО", true},
        // Inserted, then it cannot be scaled: the reference goes again.
        {"no drawing session", L"ВЛ_ХТ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared on each pass, so the message found below was printed by this case and not the
        // one before.
        platform::ed::clearCommandLine();
        host.currentDraft = c.session ? draft.get() : nullptr;
        EXPECT_FALSE(Points().CreateCharPoint(Record(L"ХТ-1", 0, 0, 0, c.block)));
        EXPECT_EQ(EntitiesInModelSpace(), before);
        EXPECT_EQ(Points().GetCount(), 0u);
        EXPECT_NE(CommandLine().find(L"\nНе удалось создать ХТ!"), std::wstring::npos);
    }
}

TEST_F(CharPoints, ALoadReadsEveryValueBackAndDropsOnlyAPointWithoutItsInsertionType) {
    const AcDbObjectId first = Create(Record(L"ХТ-1", 0, 0, 0.5))->getObjectId();
    const AcDbObjectId broken = Create(Record(L"ХТ-2", 10, 0))->getObjectId();
    const AcDbObjectId last = Create(Record(L"ХТ-3", 20, 0, 0, L"ВЛ_ХТ_2"))->getObjectId();
    {
        AcDbObjectPointer<AcDbEntity> entity(broken, AcDb::kForWrite);
        CoreMap map;
        // The map is written with the ordinate text alone. It replaces the stored one, so the
        // insertion type is gone from the entity.
        SetDataToCoreMap(map, L"ordinate", L"конточка");
        ASSERT_TRUE(kest::core::text::StoreParamXData(entity.object(), L"WL_CPNT", 7000, map));
    }
    wl::CObjectCache cache;
    // A second collection over the same drawing: what it holds can only have been read from the
    // entities, not from the records of the first.
    wl::plan::CCharPointCollection points(cache);
    // False means that at least one entity was dropped, not that nothing was loaded; the other two
    // points are there.
    EXPECT_FALSE(LoadInto(points, cache, {first, broken, last}));
    ASSERT_EQ(points.GetCount(), 2u);
    EXPECT_FALSE(points.Find(broken));

    ASSERT_TRUE(points.Find(first));
    const wl::CharPointInfo& info = points.GetCurrent()->GetInfo();
    EXPECT_EQ(info.GetName(), CString(L"ХТ-1"));
    EXPECT_EQ(info.GetOrdinateText(), CString(L"угол поворота"));
    EXPECT_EQ(info.GetInsType(), 1);
    EXPECT_DOUBLE_EQ(info.GetAngle(), 0.5);
    EXPECT_EQ(info.GetBlockName(), CString(L"ВЛ_ХТ"));
    ASSERT_TRUE(points.Find(last));
    EXPECT_EQ(points.GetCurrent()->GetInfo().GetBlockName(), CString(L"ВЛ_ХТ_2"));
    EXPECT_EQ(points.GetCurrent()->GetInfo().GetPos(), kest::geometry::CPoint2d(20, 0));
}

TEST_F(CharPoints, TheFirstPointAtAPlaceIsFound) {
    CCharPoint* first = Create(Record(L"ХТ-1", 3, 4));
    CCharPoint* second = Create(Record(L"ХТ-2", 3, 4));
    ASSERT_NE(second, nullptr);
    CCharPoint* found = nullptr;
    ASSERT_TRUE(Points().FindAtPoint(AcGePoint2d(3, 4), found));
    // Both points match exactly, and the earlier one in the collection's order wins.
    EXPECT_EQ(found, first);
    EXPECT_FALSE(Points().FindAtPoint(AcGePoint2d(3, 5), found));
}

TEST_F(CharPoints, TheLookupsAlongALineKeepTheCollectionsOrder) {
    CCharPoint* a = Create(Record(L"ХТ-1", 8, 0));
    CCharPoint* off = Create(Record(L"ХТ-2", 5, 1));
    CCharPoint* b = Create(Record(L"ХТ-3", 2, 0));
    ASSERT_NE(b, nullptr);
    const geometry::polyline2d line = Line({AcGePoint2d(0, 0), AcGePoint2d(10, 0)});
    std::vector<CCharPoint*> found;
    ASSERT_TRUE(Points().FindOnLine(line, found));
    // Along the line `b` at x = 2 comes before `a` at x = 8, so this order shows that the result
    // is not sorted by distance. The point at y = 1 is off the line and left out.
    EXPECT_EQ(found, (std::vector<CCharPoint*>{a, b}));
    std::vector<const wl::CharPointInfo*> infos;
    ASSERT_TRUE(Points().GetInfosOnLine(line, infos));
    // The addresses are compared: the result points into the objects' own records, so it is good
    // only as long as those objects live.
    EXPECT_EQ(infos, (std::vector<const wl::CharPointInfo*>{&a->GetInfo(), &b->GetInfo()}));
    Points().GetAll(found);
    EXPECT_EQ(found, (std::vector<CCharPoint*>{a, off, b}));

    const geometry::polyline2d away = Line({AcGePoint2d(0, 9), AcGePoint2d(10, 9)});
    // `found` still holds three points from the call above; a miss has to clear it.
    EXPECT_FALSE(Points().FindOnLine(away, found));
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(Points().GetInfosOnLine(away, infos));
}

TEST_F(CharPoints, APointFollowsItsLineToTheSameParameterTurnedAlongIt) {
    CCharPoint* on = Create(Record(L"ХТ-1", 4, 0));
    CCharPoint* off = Create(Record(L"ХТ-2", 4, 3, 0.75));
    ASSERT_NE(off, nullptr);
    const geometry::polyline2d before = Line({AcGePoint2d(0, 0), AcGePoint2d(10, 0)});
    const geometry::polyline2d after = Line({AcGePoint2d(0, 0), AcGePoint2d(20, 10)});
    ASSERT_TRUE(Points().MoveToLine(before, after));

    // The point at x = 4 lies at 0.4 of the old segment, and 0.4 of the way to (20, 10) is (8, 4).
    // Its new angle is that of the line, atan2(10, 20), about 0.464.
    EXPECT_NEAR(on->GetInfo().GetPos().x, 8, 1e-9);
    EXPECT_NEAR(on->GetInfo().GetPos().y, 4, 1e-9);
    EXPECT_NEAR(on->GetInfo().GetAngle(), std::atan2(10, 20), 1e-12);
    AcDbObjectPointer<AcDbBlockReference> reference(on->getObjectId(), AcDb::kForRead);
    // The block in the drawing is checked as well as the record, since the move has to store both.
    EXPECT_NEAR(reference->position().x, 8, 1e-9);
    EXPECT_NEAR(reference->rotation(), std::atan2(10, 20), 1e-12);
    reference.close();

    // Three units off the old line, this point does not belong to it and keeps both its place and
    // its angle.
    EXPECT_EQ(off->GetInfo().GetPos(), kest::geometry::CPoint2d(4, 3));
    EXPECT_DOUBLE_EQ(off->GetInfo().GetAngle(), 0.75);
}

TEST_F(CharPoints, AnErasedBlockTakesThePointAndItsNavigatorItemAway) {
    CCharPoint* point = Create(Record(L"ХТ-1", 0, 0));
    ASSERT_NE(point, nullptr);
    const AcDbObjectId id = point->getObjectId();
    // Converted while the object still exists, because the binder is a second base with an address
    // of its own. After the erase it serves only for comparison and must not be dereferenced.
    const wl::CObjPropBinder* binder = point;
    ASSERT_TRUE(Points().EraseData(id));
    EXPECT_EQ(Points().GetCount(), 0u);
    EXPECT_TRUE(id.isErased());
    ASSERT_FALSE(host.navigatorUpdates.empty());
    EXPECT_EQ(host.navigatorUpdates.back().objectCode, 101);
    EXPECT_EQ(host.navigatorUpdates.back().binder, binder);
    EXPECT_TRUE(host.navigatorUpdates.back().remove);
    // The point is no longer in the collection, so erasing it again is refused.
    EXPECT_FALSE(Points().EraseData(id));
}

TEST_F(CharPoints, TheEditOfAnIdOfNoPointIsLeftToTheNextKind) {
    // With a point present, the refusal below comes from the id and not from an empty collection.
    ASSERT_NE(Create(Record(L"ХТ-1", 0, 0)), nullptr);
    AcDbObjectId line;
    ASSERT_EQ(
        cmnAcadDB::addToModelSpace(new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(1, 5, 0)), line),
        Acad::eOk);
    EXPECT_FALSE(Points().EditObject(line));
}

TEST_F(CharPoints, ANoteIsMadeOnlyForAMapWithAName) {
    // This point has no entity in the drawing; the manager needs only the object, its insert
    // position and the map.
    CCharPoint point(Record(L"ХТ-7", 1, 2));
    point.SetInsertPosition(AcGePoint2d(1, 2));
    wl::plan::CCharPointLabelManager notes;
    EXPECT_EQ(notes.GetLableKey(), L"WL_CPNT_NOTE");
    EXPECT_EQ(notes.GetLableClass(), L"KESTMASKTNOTE");
    EXPECT_EQ(notes.GetLableType(), 1);
    CoreMap map;
    // No name has been put into the map yet, so there is no text to show and no note is made.
    EXPECT_EQ(notes.CreateNote(&point, map), nullptr);
    SetDataToCoreMap(map, L"name", L"ХТ-7");
    // The new note has not been added to a drawing, so the caller owns it.
    std::unique_ptr<KestMaskTNote> note(notes.CreateNote(&point, map));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(CString(cmnSP::CAcadStringAutoPtr(note->contents())), L"ХТ-7");
    host.currentDraft = nullptr;
    // The same map has just produced a note, so the missing draft is the only reason for the null.
    EXPECT_EQ(notes.CreateNote(&point, map), nullptr);
}

}  // namespace
