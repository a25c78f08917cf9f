/*
 * Checks how sliding supports are made, changed, stored and read back in a drawing session,
 * comparing the session's objects with the block references and notes in the drawing. A record
 * goes in through Create or CreateSupport and is changed through UpdateInfo, or the entity is
 * altered directly and UpdateData reads it again. Reload rebuilds the session from the drawing, so
 * what is found afterwards must have been stored there. Object ids are carried across a reload,
 * while supports are looked up again with Found. The fixture's options start with notes off, and a
 * test that needs them switches them on before the store that should make them.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "controls/ValueProperties.h"
#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamXData.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/AcadStringAutoPtr.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/plan-nodes/slsupport/SLSupportNoteManager.h"
#include "warmline/plan-nodes/tests/SLSupportTesting.h"
#include "warmline/plan-traces/charpoint/CharPointCollection.h"

namespace {

using charpointtest::Line;
using slsuptest::Record;
using wl::plan::CSLSupport;

class SLSupports : public slsuptest::SLSupportDrawing {
protected:
    // Reads the map from the entity itself, not from the session's support, so a test sees what
    // was really written. A failed load is reported with EXPECT, because ASSERT cannot be used in
    // a function that returns a value.
    static CoreMap StoredMap(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        CoreMap stored;
        EXPECT_TRUE(
            kest::core::text::LoadParamXData(entity.object(), L"WL_SLSUPPORT", 7000, stored));
        return stored;
    }

    // Writes the map straight to the entity without telling the collection; the tests follow it
    // with Reload to have the change read. A failing ASSERT leaves only this helper, not the
    // calling test.
    static void Store(const AcDbObjectId& id, const CoreMap& map) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        ASSERT_TRUE(kest::core::text::StoreParamXData(entity.object(), L"WL_SLSUPPORT", 7000, map));
    }

    // The session dropped and loaded again, as when the drawing is opened anew.
    void Reload() {
        DropDraft();
        LoadDraft();
        // The host holds a plain pointer to the draft, so it must be pointed at the new one after
        // each load.
        host.currentDraft = draft.get();
    }

    // A successful Find also makes the support the collection's current one, which later calls to
    // GetCurrent rely on. An id the collection does not hold gives null.
    const CSLSupport* Found(const AcDbObjectId& id) {
        return Supports().Find(id) ? Supports().GetCurrent() : nullptr;
    }
};

TEST_F(SLSupports, ANewSupportIsItsOwnBlockTurnedScaledAndNamedWithItsMap) {
    // Set before the support is made: the factor of 2.0 expected below belongs to 1:500, while the
    // fixture opens the drawing at 1:1000.
    draft->SetScale(500);
    CSLSupport* support = Create(Record(40, 25, 0.5, L"ВЛ_ВЫСОКАЯ_ОПОРА"));
    ASSERT_NE(support, nullptr);
    const AcDbObjectId id = support->getObjectId();
    {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        // The lines below dereference the reference, so a failed open has to end the test here.
        ASSERT_EQ(reference.openStatus(), Acad::eOk);
        EXPECT_EQ(reference->position(), AcGePoint3d(40, 25, 0));
        EXPECT_DOUBLE_EQ(reference->rotation(), 0.5);
        EXPECT_EQ(reference->scaleFactors(), AcGeScale3d(2.0));
        EXPECT_EQ(CString(reference->layer().kwszPtr()), CString(L"ВЛ_ОПОРА"));
        ArxDbgAppXdata mark(L"KEST_WL", db);
        mark.getXdata(reference.object());
        int code = 0;
        EXPECT_TRUE(mark.getInteger(7500, code));
        EXPECT_EQ(code, 115);
    }
    EXPECT_EQ(BlockOf(id), L"ВЛ_ВЫСОКАЯ_ОПОРА");
    // The record carries no name; the collection gives the prefix "ОП-" and the number after the
    // greatest, here 0 + 1.
    EXPECT_EQ(support->GetInfo().GetName(), CString(L"ОП-1"));
    CoreMap stored = StoredMap(id);
    // The three entries are ord, name and height. Position, angle and block name are not repeated
    // in the map, since the block reference carries them.
    EXPECT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[L"ord"].GetStr(), L"подвижная опора");
    EXPECT_EQ(stored[L"name"].GetStr(), L"ОП-1");
    double height = 0.0;
    EXPECT_TRUE(GetDataFromCoreMap(stored, L"height", height));
    EXPECT_DOUBLE_EQ(height, 0.25);
    // Notes are off by default.
    EXPECT_TRUE(NoteOf(*support).isNull());

    CString hint;
    EXPECT_TRUE(Supports().GetObjectHint(id, hint));
    EXPECT_EQ(hint, L"Опора на плане");
    EXPECT_EQ(Supports().GetClassName(), L"CSLSupportCollection");
    EXPECT_EQ(support->GetTreeFiller()->GetTypeName(), L"Опоры");
    EXPECT_EQ(support->GetTreeFiller()->GetItemName(), L"Опора");
}

TEST_F(SLSupports, TheNumberOfAMarkingIsItsFirstRunOfDigits) {
    // Later digits do not count: "ОП2-15" gives 2, not 15. A name without digits, the empty one
    // included, gives 0.
    const struct {
        const wchar_t* name;
        int number;
    } cases[] = {{L"ОП-12", 12}, {L"ОП2-15", 2}, {L"ОП1-5", 1}, {L"Опора-7Б", 7},
                 {L"Опора", 0},  {L"", 0},       {L"15", 15}};
    for (const auto& c : cases)
        EXPECT_EQ(wl::plan::GetNumberFromName(c.name), c.number) << platform::WideToUtf8(c.name);
}

TEST_F(SLSupports, ANewSupportIsNamedAfterTheGreatestNumberKeptAsSupportsChange) {
    std::vector<CSLSupport*> made;
    for (const wchar_t* name : {L"ОП-2", L"ОП-10", L"Опора-7Б"}) {
        // The size is read before the new support is added, which places them at x = 0, 10 and 20.
        // Each gets an automatic name first: the third is made as ОП-11, after ОП-10, and only
        // then renamed.
        made.push_back(Create(Record(made.size() * 10.0, 0)));
        ASSERT_NE(made.back(), nullptr);
        wl::SLSupportInfo renamed = made.back()->GetInfo();
        renamed.SetName(name);
        ASSERT_TRUE(Supports().UpdateInfo(*made.back(), renamed));
    }
    // The numbers are now 2, 10 and 7. The 11 that the third support held for a moment no longer
    // counts.
    EXPECT_EQ(Supports().GetMaxNumber(), 10);
    wl::SLSupportInfo next = Record(50, 0);
    // CreateSupport writes the name it chose back into the record. The Create helper takes its
    // record by value, so it could not show this.
    ASSERT_TRUE(Supports().CreateSupport(next));
    EXPECT_EQ(next.GetName(), CString(L"ОП-11"));

    // The holder of the greatest number renamed lower, then erased.
    wl::SLSupportInfo lower = made[1]->GetInfo();
    // "ОП1-5" counts as 1, which leaves 2, 1, 7 and 11, so the greatest stays 11.
    lower.SetName(L"ОП1-5");
    ASSERT_TRUE(Supports().UpdateInfo(*made[1], lower));
    EXPECT_EQ(Supports().GetMaxNumber(), 11);
    // A new support is added at the end, so the last object is ОП-11. Without it 7 is the
    // greatest, and once made[2] goes, 2 and 1 remain.
    ASSERT_TRUE(Supports().EraseObject(Supports().GetObjects().back().get()));
    EXPECT_EQ(Supports().GetMaxNumber(), 7);
    ASSERT_TRUE(Supports().EraseObject(made[2]));
    EXPECT_EQ(Supports().GetMaxNumber(), 2);
    // After the reload the greatest number has to be found again from the stored names, not
    // carried over from the old session.
    Reload();
    EXPECT_EQ(Supports().GetMaxNumber(), 2);

    // A user's erase of the holder, heard by the collection, counts as well.
    wl::SLSupportInfo highest = Record(60, 0);
    ASSERT_TRUE(Supports().CreateSupport(highest));
    EXPECT_EQ(Supports().GetMaxNumber(), 3);
    // This erase goes by object id instead of through EraseObject, and must release the number 3
    // just the same.
    ASSERT_TRUE(Supports().EraseData(Supports().GetObjects().back()->getObjectId()));
    EXPECT_EQ(Supports().GetMaxNumber(), 2);
}

TEST_F(SLSupports, TheMarkingOutlivesAReloadWithoutANoteAndANotesTextWins) {
    const AcDbObjectId bare = Create(Record(0, 0))->getObjectId();
    AcDbObjectId noted;
    {
        // Labels are on for the second support only, so the first one has nothing but its map to
        // keep its marking in.
        const wltest::ScopedOption<bool> on(L"slsupport-opt", L"create-label", true);
        noted = Create(Record(10, 0))->getObjectId();
        const AcDbObjectId note = NoteOf(*Found(noted));
        ASSERT_FALSE(note.isNull());
        AcDbObjectPointer<KestMaskTNote> text(note, AcDb::kForWrite);
        EXPECT_EQ(CString(cmnSP::CAcadStringAutoPtr(text->contents())), L"ОП-2");
        // The note is edited by itself, with no call to the collection. After the reload the
        // marking must therefore come from the note's text, not from the ОП-2 the support was made
        // with.
        ASSERT_TRUE(text->SetCellText(L"ОП-7", 0, 0, true));
    }
    Reload();
    ASSERT_NE(Found(bare), nullptr);
    EXPECT_EQ(Found(bare)->GetInfo().GetName(), CString(L"ОП-1"));
    ASSERT_NE(Found(noted), nullptr);
    EXPECT_EQ(Found(noted)->GetInfo().GetName(), CString(L"ОП-7"));
    // The number follows the note's text as well: the markings are now ОП-1 and ОП-7.
    EXPECT_EQ(Supports().GetMaxNumber(), 7);
}

TEST_F(SLSupports, ASupportStoredWithoutItsNameLoadsUnnamedAndOneWithoutHeightIsDropped) {
    const AcDbObjectId older = Create(Record(0, 0))->getObjectId();
    const AcDbObjectId broken = Create(Record(10, 0))->getObjectId();
    CoreMap stored = StoredMap(older);
    stored.erase(L"name");
    Store(older, stored);
    // The same map goes on to the second support, now without name and height. The first support
    // shows that a missing name alone is accepted, so it is the missing height that drops the
    // second.
    stored.erase(L"height");
    Store(broken, stored);
    Reload();
    ASSERT_NE(Found(older), nullptr);
    EXPECT_EQ(Found(older)->GetInfo().GetName(), CString());
    EXPECT_EQ(Found(broken), nullptr);
}

TEST_F(SLSupports, NotesFollowTheOptionAndStandApartFromACharacteristicPointsOfTheSameKey) {
    // The characteristic points take their blocks from a template option of their own. It is set
    // to the supports' template, which holds the block used for the point below.
    const wltest::ScopedOption<CString> pointTemplate(L"char-point-opt", L"CharPointTemplatePath",
                                                      CString(templatePath.c_str()));
    const wltest::ScopedOption<bool> on(L"slsupport-opt", L"create-label", true);
    // The support and the point stand at the same place, so position cannot tell their notes
    // apart.
    CSLSupport* support = Create(Record(5, 5));
    ASSERT_NE(support, nullptr);
    const AcDbObjectId supportNote = NoteOf(*support);
    ASSERT_FALSE(supportNote.isNull());
    ASSERT_TRUE(draft->GetCharPointCollection().CreateCharPoint(
        charpointtest::Record(L"ХТ-1", 5, 5, 0.0, L"ВЛ_ОПОРА_ИНАЯ")));
    const AcDbObjectId point = draft->GetCharPointCollection().GetObjects().back()->getObjectId();
    const AcDbObjectId pointNote = NoteOf(*draft->GetCharPointCollection().GetObjects().back());
    ASSERT_FALSE(pointNote.isNull());
    EXPECT_NE(pointNote, supportNote);
    const AcDbObjectId id = support->getObjectId();
    Reload();
    ASSERT_NE(Found(id), nullptr);
    // Both kinds keep their notes under one key, so a reload could give an object the other's
    // note. Each must come back with the id it had before.
    EXPECT_EQ(NoteOf(*Found(id)), supportNote);
    EXPECT_EQ(Found(id)->GetInfo().GetName(), CString(L"ОП-1"));
    ASSERT_TRUE(draft->GetCharPointCollection().Find(point));
    EXPECT_EQ(NoteOf(*draft->GetCharPointCollection().GetCurrent()), pointNote);

    // Switched off, the next store takes the support's note and leaves the point's.
    {
        const wltest::ScopedOption<bool> off(L"slsupport-opt", L"create-label", false);
        // Found returns a pointer to const while UpdateObject needs to change the support, hence
        // the cast. The option alone erases nothing; the note goes when the support is stored
        // again.
        ASSERT_TRUE(Supports().UpdateObject(const_cast<CSLSupport*>(Found(id))));
    }
    EXPECT_TRUE(supportNote.isErased());
    EXPECT_FALSE(pointNote.isErased());
}

TEST_F(SLSupports, AnotherBlockReplacesTheSymbolInPlaceAndOneExchangedByHandIsTaken) {
    // Brings the other block into the drawing.
    ASSERT_NE(Create(Record(9, 9, 0.0, L"ВЛ_ОПОРА_ИНАЯ")), nullptr);
    CSLSupport* support = Create(Record(3, 4, 0.75));
    ASSERT_NE(support, nullptr);
    const AcDbObjectId id = support->getObjectId();
    wl::SLSupportInfo chosen = support->GetInfo();
    chosen.SetBlockName(L"ВЛ_ОПОРА_ЭСТАКАДА");
    ASSERT_TRUE(Supports().UpdateInfo(*support, chosen));
    // The id must stay the same, because the reference is given another block instead of being
    // erased and made anew.
    EXPECT_EQ(support->getObjectId(), id);
    EXPECT_EQ(BlockOf(id), L"ВЛ_ОПОРА_ЭСТАКАДА");
    {
        // Opened for writing to exchange the block as a user would, past the collection. The
        // pointer closes at the end of the scope, before UpdateData reads the reference.
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
        EXPECT_EQ(reference->position(), AcGePoint3d(3, 4, 0));
        EXPECT_DOUBLE_EQ(reference->rotation(), 0.75);
        AcDbObjectId other;
        ASSERT_EQ(cmnAcadDB::getBlockId(other, L"ВЛ_ОПОРА_ИНАЯ", db), Acad::eOk);
        ASSERT_EQ(reference->setBlockTableRecord(other), Acad::eOk);
    }
    // Reads the reference again, so the record takes the block name found in the drawing in place
    // of the one chosen before.
    ASSERT_TRUE(Supports().UpdateData(id));
    EXPECT_EQ(Found(id)->GetInfo().GetBlockName(), CString(L"ВЛ_ОПОРА_ИНАЯ"));

    // A block the template lacks fails the store; the symbol stays.
    wl::SLSupportInfo missing = Found(id)->GetInfo();
    missing.SetBlockName(L"НЕТ_ТАКОГО");
    // GetCurrent is the support that Found(id) made current two lines above; a Find in between
    // would change what is updated.
    EXPECT_FALSE(Supports().UpdateInfo(*Supports().GetCurrent(), missing));
    EXPECT_EQ(BlockOf(id), L"ВЛ_ОПОРА_ИНАЯ");
}

TEST_F(SLSupports, TheSupportsOnALineComeInCollectionOrder) {
    // The later point on the line is made first, so collection order (b, a) differs from the order
    // along the line (a, b).
    CSLSupport* b = Create(Record(8, 0));
    ASSERT_NE(Create(Record(5, 1)), nullptr);
    CSLSupport* a = Create(Record(2, 0));
    ASSERT_NE(a, nullptr);
    AcGePoint2dArray line;
    line.append(AcGePoint2d(0, 0));
    line.append(AcGePoint2d(10, 0));
    // The list starts with the support at (5, 1), which is off the line. It must still be first
    // afterwards, which shows that FindOnPolyline adds to the list without clearing it.
    std::vector<wl::plan::CSLSupportCollection::Pointer> found{Supports().GetObjects()[1]};
    ASSERT_TRUE(Supports().FindOnPolyline(line, found));
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[1].get(), b);
    EXPECT_EQ(found[2].get(), a);
    std::vector<wl::SLSupportInfo> records;
    ASSERT_TRUE(Supports().GetRecordsOnPath(line, records));
    // Two records: the support one unit off the line is left out.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(CString(records[0].GetName()), CString(b->GetInfo().GetName()));
}

TEST_F(SLSupports, ASupportFacingAlongTheOldFirstSpanFacesAlongTheNewOneAndAnyOtherAgainst) {
    // Both angles are about 0.4636, because the old and new lines run in the same direction. A
    // change in angle therefore comes from the along-or-against choice, not from the line turning.
    const double along = std::atan2(1, 2);
    const double turned = std::atan2(10, 20);
    const struct {
        // An offset of 1e-7 still counts as along and is brought onto the tangent. At 1e-5 the
        // support counts as against and gets the tangent plus pi, although it nearly faces along.
        double angle;
        double after;
    } cases[] = {
        {along, turned},
        {along + 1e-7, turned},
        {along + 1e-5, turned + std::numbers::pi},
        {along + std::numbers::pi, turned + std::numbers::pi},
    };
    const geometry::polyline2d before = Line({AcGePoint2d(0, 0), AcGePoint2d(20, 10)});
    const geometry::polyline2d after = Line({AcGePoint2d(0, 0), AcGePoint2d(40, 20)});
    std::vector<CSLSupport*> supports;
    // The supports share the midpoint (10, 5) and are kept in the order of the cases, so the index
    // below fits both lists. Half way along the new line is (20, 10).
    for (const auto& c : cases) supports.push_back(Create(Record(10, 5, c.angle)));
    ASSERT_TRUE(Supports().MoveOntoPolyline(before, after));
    for (std::size_t i = 0; i < supports.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(supports[i]->GetInfo().GetPos().x, 20, 1e-9);
        // The tolerance is far below 1e-7, so the second case passes only if its small offset was
        // removed, not carried over.
        EXPECT_NEAR(supports[i]->GetInfo().GetAngle(), cases[i].after, 1e-12);
    }
}

TEST_F(SLSupports, TheNoteManagerKeepsTheCharacteristicPointsKeyAndErasesWhileLabelsAreOff) {
    wl::plan::CSLSupportNoteManager notes;
    EXPECT_EQ(notes.GetLableKey(), L"WL_CPNT_NOTE");
    EXPECT_EQ(notes.GetLableClass(), L"KESTMASKTNOTE");
    EXPECT_EQ(notes.GetLableType(), 1);
    EXPECT_TRUE(notes.IsNeedErased());
    // The same manager answers differently now, so it reads the option at each call and does not
    // keep the value it was built with.
    const wltest::ScopedOption<bool> on(L"slsupport-opt", L"create-label", true);
    EXPECT_FALSE(notes.IsNeedErased());
}

}  // namespace

namespace {

TEST_F(SLSupports, TheNavigatorShowsTheMarkingBlockPositionAngleAndMarkReadOnly) {
    CSLSupport* support = Create(Record(12, 7, std::numbers::pi / 4, L"ВЛ_ОПОРА_ЭСТАКАДА"));
    ASSERT_NE(support, nullptr);
    CMFCPropertyGridCtrl grid;
    support->GetPropFiller()->FillProperties(&grid);
    // A null grid must be accepted and add nothing; the count of two groups below is taken after
    // this call.
    support->GetPropFiller()->FillProperties(nullptr);
    ASSERT_EQ(grid.GetPropertyCount(), 2);
    const struct {
        const wchar_t* group;
        std::vector<const wchar_t*> rows;
    } expected[] = {{L"Общие", {L"Маркировка", L"Блок"}},
                    {L"Положение", {L"Точка вставки", L"Угол поворота", L"Отметка"}}};
    for (int g = 0; g < 2; ++g) {
        const CMFCPropertyGridProperty* group = grid.GetProperty(g);
        EXPECT_EQ(CString(group->GetName()), CString(expected[g].group));
        EXPECT_TRUE(group->IsExpanded());
        // Checked with ASSERT because the loop below uses the count to index the expected rows.
        ASSERT_EQ(group->GetSubItemsCount(), static_cast<int>(expected[g].rows.size()));
        for (int r = 0; r < group->GetSubItemsCount(); ++r) {
            EXPECT_EQ(CString(group->GetSubItem(r)->GetName()), CString(expected[g].rows[r]));
            EXPECT_FALSE(group->GetSubItem(r)->IsAllowEdit());
        }
    }
    const auto* general = grid.GetProperty(0);
    // The casts here and below are unchecked. They rely on the row order verified above and on the
    // property class of each row, so a change of either has to be made here too.
    EXPECT_EQ(static_cast<kest::controls::CStringProperty*>(general->GetSubItem(0))->GetString(),
              CString(L"ОП-1"));
    EXPECT_EQ(static_cast<kest::controls::CStringProperty*>(general->GetSubItem(1))->GetString(),
              CString(L"ВЛ_ОПОРА_ЭСТАКАДА"));
    // The record holds radians and the row shows degrees: pi / 4 appears as 45.
    EXPECT_DOUBLE_EQ(
        static_cast<kest::controls::CDoubleProperty*>(grid.GetProperty(1)->GetSubItem(1))
            ->GetDouble(),
        45.0);
}

}  // namespace
