// The elevation mark's block: where its level lives, which block and layer its type gives,
// and how the two blocks come into a drawing from the template.

#include <vector>

#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamXData.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandLine.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/plan-traces/tests/MarkTesting.h"
#include "warmline/session/ObjectCache.h"

namespace {

using marktest::kBlack;
using marktest::kRed;
using marktest::MarkDrawing;
using marktest::Record;
using wl::plan::CMarkPoint;

// Checks how a mark is kept in the drawing as a block reference, and how its blocks get there.
// Place, level and turn are the reference's own position, z and rotation, while group and type are
// data attached to it; the type also decides block and layer. Blocks the drawing lacks are copied
// from the template file when a mark is created. Tests go through the collection and then open the
// entity, or change the entity and have the collection read it again. An entity opened here must
// be closed before the collection writes to it, hence the short scopes.
class MarkBlocks : public MarkDrawing {
protected:
    // The pointer closes the entity on return, so the change is finished before the collection
    // reads it. The change is a plain function pointer, so a lambda passed here cannot capture
    // anything.
    static void Edit(const AcDbObjectId& id, void (*change)(AcDbBlockReference&)) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
        ASSERT_EQ(reference.openStatus(), Acad::eOk);
        change(*reference);
    }

    // A block of the name drawn in the drawing itself, as a user's own would be.
    void AddOwnBlock(const wchar_t* name) {
        AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
        // The new record belongs to this pointer until the table takes it; from then on the
        // database owns it and the pointer merely closes it. The name is set before the record is
        // added, because the table files it by name.
        AcDbObjectPointer<AcDbBlockTableRecord> record;
        record.create();
        record->setName(name);
        AcDbObjectId id;
        ASSERT_EQ(table->add(id, record.object()), Acad::eOk);
        AcDbObjectPointer<AcDbEntity> circle;
        AcDbEntity* made = new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
        // The pointer takes the circle over at once, so it is freed if the append fails. The
        // circle gives the block some content of its own.
        circle.acquire(made);
        ASSERT_EQ(record->appendAcDbEntity(circle.object()), Acad::eOk);
    }
};

TEST_F(MarkBlocks, ANewMarkIsItsTypesBlockAtItsLevelTurnedAndScaled) {
    CMarkPoint* mark = Create(Record(40, 25, 101.25, L"Проект"), 0.5);
    ASSERT_NE(mark, nullptr);
    AcDbObjectPointer<AcDbBlockReference> reference(mark->getObjectId(), AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_EQ(reference->position(), AcGePoint3d(40, 25, 101.25));
    EXPECT_DOUBLE_EQ(reference->rotation(), 0.5);
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 2.0);
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sy, 2.0);
    EXPECT_EQ(BlockOf(mark->getObjectId()), kRed);
    EXPECT_EQ(CString(reference->layer()), kRed);
    EXPECT_EQ(reference->colorIndex(), 1);
    EXPECT_EQ(mark->GetInsertPosition(), AcGePoint2d(40, 25));
    CString hint;
    EXPECT_TRUE(Marks().GetObjectHint(mark->getObjectId(), hint));
    EXPECT_EQ(hint, L"Отметка");

    ArxDbgAppXdata code(L"KEST_WL", db);
    code.getXdata(reference.object());
    int stored = 0;
    // The object code kept on the entity, the same 110 under which marks are put in the object
    // cache and reported to the navigator.
    EXPECT_TRUE(code.getInteger(7500, stored));
    EXPECT_EQ(stored, 110);
    // The level and the angle are the reference's own; only the group and the type are data.
    CoreMap map;
    ASSERT_TRUE(kest::core::text::LoadParamXData(reference.object(), L"WL_MARK", 7000, map));
    // Exactly two entries, so a level or an angle stored a second time, which could drift from the
    // reference, would be noticed.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[L"group"].GetStr(), L"Проект");
    EXPECT_EQ(map[L"type"].GetInt(), 1);
}

TEST_F(MarkBlocks, TheBlocksTheDrawingLacksAreCopiedAndItsOwnAreKept) {
    const struct {
        const char* what;
        std::vector<const wchar_t*> own;
    } cases[] = {
        {"neither block", {}},
        {"the red block only", {kRed}},
        // Looked up on its own, the black block is not copied again over itself.
        {"the black block only", {kBlack}},
        {"both blocks", {kRed, kBlack}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The draft goes before the drawing it works on is closed. A new drawing then has neither
        // block, which gives each case a fresh start.
        DropDraft();
        acDocManager->closeAll();
        OpenNew();
        LoadDraft();
        // The host still holds the address of the dropped draft and must be given the new one
        // before a mark is made.
        host.currentDraft = draft.get();
        for (const wchar_t* name : c.own) AddOwnBlock(name);
        // Taken before the first mark is created. The id is null for a block the case did not add,
        // and those are skipped in the comparison below.
        const AcDbObjectId ownRed = BlockInDrawing(kRed);
        const AcDbObjectId ownBlack = BlockInDrawing(kBlack);

        // A natural mark uses the black block alone, yet the red one must be in the drawing
        // afterwards too: both are brought in together.
        CMarkPoint* natural = Create(Record(0, 0, 10, L"Г", dtm::CGroundMark::Natural));
        ASSERT_NE(natural, nullptr);
        EXPECT_EQ(BlockOf(natural->getObjectId()), kBlack);
        const AcDbObjectId red = BlockInDrawing(kRed);
        const AcDbObjectId black = BlockInDrawing(kBlack);
        ASSERT_FALSE(red.isNull());
        ASSERT_FALSE(black.isNull());
        if (!ownRed.isNull()) {
            EXPECT_EQ(red, ownRed);
        }
        if (!ownBlack.isNull()) {
            EXPECT_EQ(black, ownBlack);
        }

        // Both are there now: the next mark needs no template at all.
        RemoveTemplate();
        CMarkPoint* project = Create(Record(5, 0, 11));
        ASSERT_NE(project, nullptr);
        EXPECT_EQ(BlockOf(project->getObjectId()), kRed);
        EXPECT_EQ(BlockInDrawing(kRed), red);
        // Put back for the next case, which begins again with a drawing that may need both blocks.
        pointtest::WriteTemplate(templatePath, {kRed, kBlack});
    }
}

TEST_F(MarkBlocks, AMissingTemplateOrBlockIsToldAndNoMarkIsMade) {
    const std::wstring missing = folder.Wide("Нет.dwg");
    const struct {
        const char* what;
        std::vector<const wchar_t*> blocks;
        std::wstring path;
        std::wstring told;
    } cases[] = {
        {"no template",
         {kRed, kBlack},
         missing,
         L"\nНе удалось открыть файл шаблона " + missing + L"."},
        {"no red block",
         {kBlack},
         templatePath,
         L"\nБлок ВЛ_ОТМЕТКА_КРАСНАЯ в файле шаблона " + templatePath + L" не найден."},
        {"no black block",
         {kRed},
         templatePath,
         L"\nБлок ВЛ_ОТМЕТКА_ЧЕРНАЯ в файле шаблона " + templatePath + L" не найден."},
    };
    // Counted up front, so a reference left behind by a failed creation would show.
    const int before = EntitiesInModelSpace();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is written even for the first case, where the option points to another path, so
        // it is the path that fails there and not the content.
        pointtest::WriteTemplate(templatePath, c.blocks);
        const wltest::ScopedOption<CString> path(L"mark-opt", L"MarkTemplatePath",
                                                 CString(c.path.c_str()));
        platform::ed::clearCommandLine();
        // The mark is a project one and needs the red block, but a missing black block stops it as
        // well.
        EXPECT_EQ(Create(Record(0, 0, 10)), nullptr);
        // The whole text is compared: the particular reason comes first, then the general message,
        // and nothing else.
        EXPECT_EQ(CommandLine(), c.told + L"\nНе удалось создать отметку!");
        EXPECT_EQ(EntitiesInModelSpace(), before);
        EXPECT_EQ(Marks().GetCount(), 0u);
        RemoveTemplate();
    }
}

TEST_F(MarkBlocks, ATypeSwitchSwapsBlockAndLayerAndKeepsPlaceLevelAndTurn) {
    CMarkPoint* mark = Create(Record(5, 6, 99.5), 0.75);
    ASSERT_NE(mark, nullptr);
    const AcDbObjectId id = mark->getObjectId();
    const struct {
        dtm::CGroundMark::Type type;
        const wchar_t* block;
        // 256 is AutoCAD's ByLayer, so the black mark takes the colour of its layer, while the red
        // one carries colour 1 itself.
        Adesk::UInt16 colour;
    } cases[] = {{dtm::CGroundMark::Natural, kBlack, 256}, {dtm::CGroundMark::Project, kRed, 1}};
    // The mark starts as a project one, so the two cases switch it to natural and back again,
    // covering both directions.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A copy is changed and handed in, so the mark's own record stays as it was until
        // UpdateInfo compares or replaces it.
        dtm::CGroundMark info = mark->GetInfo();
        info.SetType(c.type);
        ASSERT_TRUE(Marks().UpdateInfo(*mark, info));
        // Opened inside the loop so that it is closed before the next switch has to write to the
        // same entity.
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        EXPECT_EQ(BlockOf(id), c.block);
        EXPECT_EQ(CString(reference->layer()), c.block);
        EXPECT_EQ(reference->colorIndex(), c.colour);
        EXPECT_EQ(reference->position(), AcGePoint3d(5, 6, 99.5));
        EXPECT_DOUBLE_EQ(reference->rotation(), 0.75);
        EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 2.0);
    }
}

TEST_F(MarkBlocks, AMovedBlockGivesThePositionAndItsZTheLevel) {
    CMarkPoint* mark = Create(Record(0, 0, 100, L"Г", dtm::CGroundMark::Natural));
    ASSERT_NE(mark, nullptr);
    const AcDbObjectId id = mark->getObjectId();
    Edit(id, [](AcDbBlockReference& reference) {
        reference.setPosition(AcGePoint3d(12, 7, 55.5));
        reference.setRotation(1.25);
        // Scaled about the block's own new position, which therefore stays at (12, 7, 55.5); only
        // the size changes, from 2 to 6.
        reference.transformBy(AcGeMatrix3d::scaling(3.0, reference.position()));
    });
    ASSERT_TRUE(Marks().UpdateData(id));
    // Find also makes the mark it finds the current one, and GetCurrent depends on that.
    ASSERT_TRUE(Marks().Find(id));
    const CMarkPoint& read = *Marks().GetCurrent();
    EXPECT_EQ(read.GetInfo().GetPos(), AcGePoint2d(12, 7));
    EXPECT_DOUBLE_EQ(read.GetInfo().GetMark(), 55.5);
    EXPECT_DOUBLE_EQ(read.GetAngle(), 1.25);
    // Group and type come from the attached data, which the move did not touch, so they must
    // survive the second reading.
    EXPECT_EQ(read.GetInfo().GetSurface(), L"Г");
    EXPECT_EQ(read.GetInfo().GetType(), dtm::CGroundMark::Natural);
    EXPECT_EQ(read.GetInsertPosition(), AcGePoint2d(12, 7));
    // The hand scale is undone by the store.
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    // Reading the entity also writes it back: the scale returns from 6 to 2, while the position
    // set by hand is kept.
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 2.0);
    EXPECT_EQ(reference->position(), AcGePoint3d(12, 7, 55.5));
    ASSERT_FALSE(host.navigatorUpdates.empty());
    EXPECT_EQ(host.navigatorUpdates.back().objectCode, 110);
}

TEST_F(MarkBlocks, ALoadDropsAMarkWithoutItsTypeAndReadsTheOthers) {
    const AcDbObjectId first = Create(Record(0, 0, 10.5, L"А"), 0.25)->getObjectId();
    const AcDbObjectId broken = Create(Record(10, 0, 11))->getObjectId();
    const AcDbObjectId last =
        Create(Record(20, 0, 12, L"Б", dtm::CGroundMark::Natural))->getObjectId();
    {
        // The inner scope closes the entity before the load opens it.
        AcDbObjectPointer<AcDbEntity> entity(broken, AcDb::kForWrite);
        CoreMap map;
        // The group alone is stored, so the mark no longer has the type it was created with.
        SetDataToCoreMap(map, L"group", L"В");
        ASSERT_TRUE(kest::core::text::StoreParamXData(entity.object(), L"WL_MARK", 7000, map));
    }
    wl::CObjectCache cache;
    for (const AcDbObjectId& id : {first, broken, last}) cache.Add(110, id);
    // A second collection with its own cache has to build its marks from the drawing and cannot
    // lean on those the fixture already holds.
    wl::plan::CMarkPointCollection marks(cache);
    // False tells that something was dropped, not that nothing was loaded: the marks before and
    // after the broken one are both there.
    EXPECT_FALSE(marks.Load());
    ASSERT_EQ(marks.GetCount(), 2u);
    EXPECT_FALSE(marks.Find(broken));
    const struct {
        AcDbObjectId id;
        AcGePoint3d at;
        double angle;
        const wchar_t* group;
        dtm::CGroundMark::Type type;
    } cases[] = {{first, {0, 0, 10.5}, 0.25, L"А", dtm::CGroundMark::Project},
                 {last, {20, 0, 12}, 0.0, L"Б", dtm::CGroundMark::Natural}};
    for (const auto& c : cases) {
        ASSERT_TRUE(marks.Find(c.id));
        const CMarkPoint& mark = *marks.GetCurrent();
        // Compared as a 3D point, so the level read back from the block's z is checked along with
        // the place.
        EXPECT_EQ(mark.GetInfo().As3d(), c.at);
        EXPECT_DOUBLE_EQ(mark.GetAngle(), c.angle);
        EXPECT_EQ(mark.GetInfo().GetSurface(), c.group);
        EXPECT_EQ(mark.GetInfo().GetType(), c.type);
    }
}

}  // namespace
