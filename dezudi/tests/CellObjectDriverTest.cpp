/*
 * Draws cell objects and a union into a test database through their drivers, then reads them back
 * to check what is written and which entities are accepted. Apply pushes an action on the object
 * and has the driver for its kind carry it out; Load fills an object from the entity it names. A
 * create gives the object its entity id, which later updates, erasures and second objects rely on.
 * The collector tests hand over lists of ids through candidates, which take the accepted ids out
 * of those lists when they are destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dezudi/drawing/CellObjectDrivers.h"
#include "dezudi/drawing/PartDriver.h"
#include "dezudi/layout/objects/CellBlockRef.h"
#include "dezudi/layout/objects/CellLine.h"
#include "dezudi/layout/objects/CellNote.h"
#include "dezudi/layout/objects/CellText.h"
#include "dezudi/tests/DrawingTestSupport.h"
#include "dezudi/tests/LayoutTestSupport.h"
#include "notes/KestNotes/KestMaskTNote.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline.h"
#include "platform/ed/CommandLine.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/xdata/EntityMarks.h"

namespace {

using namespace dezuditest;

const CString kCell = L"2AB";
// The shift shows on an update but not on a create: a text made at (10, 5) is drawn there, and its
// update moves it to (14, 7).
const AcGeVector2d kShift(4.0, 2.0);

AcGePoint2dArray Points(std::initializer_list<AcGePoint2d> list) {
    AcGePoint2dArray points;
    for (const AcGePoint2d& point : list) points.append(point);
    return points;
}

CString Contents(const AcDbMText& text) {
    ACHAR* raw = text.contents();
    const CString contents(raw);
    acutDelString(raw);
    return contents;
}

// Saving a list with no items removes the application's record from the entity, and the check
// afterwards confirms it. The cell's mark is under another application and is not touched.
void DropCellarMark(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
    ArxDbgAppXdata none(L"PROF_HANDLE", entity->database());
    ASSERT_EQ(none.setXdata(entity.object()), Acad::eOk);
    CString mark;
    ASSERT_FALSE(utlXData::checkEntity(entity.object(), L"PROF_HANDLE", mark));
}

class CellObjectDriver : public dbtest::DrawingTest {
protected:
    bool Apply(CCellObject& object, dezudi::Action action, const CString& cell = kCell) {
        // ApplyAction has no argument for the action: the driver finds it on the object's stack,
        // so it must be pushed first.
        object.PushAction(action);
        return CCellObjectDriver::Make(&kHostApp, &object, kGuid, cell, &kShift)->ApplyAction();
    }
    bool Load(CCellObject& object, const CString& cell = kCell) {
        return CCellObjectDriver::Make(&kHostApp, &object, L"", cell, &kShift)->Load();
    }
};

TEST_F(CellObjectDriver, EachKindHasItsGraphicCode) {
    CCellText text(AcDbObjectId{});
    CCellLine line(AcDbObjectId{});
    CCellBlockRef block(AcDbObjectId{});
    CCellNote note(AcDbObjectId{});
    // The code also goes into the drawing: the block reference test below finds 47 under tag 7500
    // of the host's application.
    const std::pair<CCellObject*, int> kinds[] = {
        {&text, 45}, {&line, 46}, {&block, 47}, {&note, 54}};
    for (const auto& [object, code] : kinds)
        EXPECT_EQ(
            CCellObjectDriver::Make(&kHostApp, object, kGuid, kCell, &kShift)->GetGrafixKind(),
            code);
}

TEST_F(CellObjectDriver, AnUpdateOnlyMovesATextWhileACreateWritesItWhole) {
    CCellText text(L"12,5", 30.0, AcGePoint2d(10, 5), true);
    ASSERT_TRUE(Apply(text, dezudi::Create));
    {
        // The braces close the entity before the update, which has to open it for write and could
        // not while it is still open for read.
        AcDbObjectPointer<AcDbMText> entity(text.GetObjectId(), AcDb::kForRead);
        EXPECT_EQ(Contents(*entity.object()), L"12,5");
        // The object holds its angle in degrees and the entity in radians: 30 degrees is pi / 6.
        EXPECT_NEAR(entity->rotation(), std::acos(-1.0) / 6.0, 1e-12);
        EXPECT_NEAR(entity->textHeight(), 2.5, 1e-12);
        ExpectPoint(AcGePoint2d(entity->location().x, entity->location().y), 10.0, 5.0);
    }
    text.SetText(L"13,0");
    ASSERT_TRUE(Apply(text, dezudi::Update));
    AcDbObjectPointer<AcDbMText> entity(text.GetObjectId(), AcDb::kForRead);
    // The new text stays in the object alone; the update changed the location and left the
    // contents as created.
    EXPECT_EQ(Contents(*entity.object()), L"12,5");
    ExpectPoint(AcGePoint2d(entity->location().x, entity->location().y), 14.0, 7.0);
    ExpectPoint(text.GetPosition(), 14.0, 7.0);
}

TEST_F(CellObjectDriver, AnEntityIsTakenOnlyByItsCellAndOnlyWithTheCellarMark) {
    CCellText text(L"a", 0.0, AcGePoint2d(1, 1), false);
    ASSERT_TRUE(Apply(text, dezudi::Create));
    CCellText read(text.GetObjectId());
    // The cell name is compared without regard to case, so 2ab finds the entity written for 2AB,
    // while 2AC does not.
    EXPECT_TRUE(Load(read, L"2ab"));
    EXPECT_EQ(read.GetText(), L"a");
    EXPECT_FALSE(Load(read, L"2AC"));
    // The cell name still matches here, so the refusal that follows comes from the lost mark.
    DropCellarMark(text.GetObjectId());
    EXPECT_FALSE(Load(read));
    CCellText missing(AcDbObjectId{});
    EXPECT_FALSE(Load(missing));
}

TEST_F(CellObjectDriver, ALineOfMorePointsThanVerticesIsNotWrittenWhole) {
    CCellLine line(Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    ASSERT_TRUE(Apply(line, dezudi::Create));
    // The polyline was created with four vertices, and the update does not add a fifth for the
    // last point.
    line.SetPoints(Points({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {5, 5}}));
    EXPECT_FALSE(Apply(line, dezudi::Update));
    EXPECT_EQ(line.GetPoints().length(), 5);
    ExpectPoint(line.GetPoints()[1], 2.0, 0.0);
    AcDbObjectPointer<AcDbPolyline> entity(line.GetObjectId(), AcDb::kForRead);
    AcGePoint2d vertex;
    entity->getPointAt(1, vertex);
    // The vertices that do exist are moved although the update reports failure: point 1 at (2, 0)
    // plus the shift (4, 2) is (6, 2). The object's own points stay unshifted.
    ExpectPoint(vertex, 6.0, 2.0);
    EXPECT_FALSE(entity->isClosed());
}

TEST_F(CellObjectDriver, ErasingAnErasedEntityIsDoneAndANullOneFails) {
    CCellLine line(Points({{0, 0}, {1, 0}}));
    ASSERT_TRUE(Apply(line, dezudi::Create));
    // The temporary pointer closes the entity at the end of this statement, so the erasure is
    // complete before the driver is asked for the same one.
    AcDbObjectPointer<AcDbEntity>(line.GetObjectId(), AcDb::kForWrite)->erase();
    EXPECT_TRUE(Apply(line, dezudi::Erase));
    CCellLine never(AcDbObjectId{});
    EXPECT_FALSE(Apply(never, dezudi::Erase));
    EXPECT_FALSE(Apply(line, static_cast<dezudi::Action>(7)));
}

TEST_F(CellObjectDriver, ABlockFromAMissingTemplateIsNotDrawnAndSaysWhy) {
    CCellBlockRef block(L"КОЛОДЕЦ", L"/nonexistent/templates.dxf", AcGePoint2d(5, 5), 0.0,
                        AcGeScale2d(1.0));
    // Cleared first, so that the text checked below comes from this create alone.
    platform::ed::clearCommandLine();
    EXPECT_FALSE(Apply(block, dezudi::Create));
    EXPECT_TRUE(block.GetObjectId().isNull());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the message begins with these words.
    EXPECT_EQ(platform::ed::commandLineText().rfind(L"\nФайл шаблона ", 0), 0u);
    EXPECT_TRUE(ObjectCache(db.get()).empty());
}

TEST_F(CellObjectDriver, ABlockReferenceCarriesTheMarksBesideItsBlockData) {
    // A bare reference is put in the drawing and then updated, which avoids a create and the
    // template file it would need.
    const AcDbObjectId id = add(new AcDbBlockReference());
    CCellBlockRef block(id);
    block.SetBlockName(L"КОЛОДЕЦ");
    // 300 characters are more than the 255 bytes one xdata string can hold, so the path comes back
    // whole only if it is stored in parts.
    block.SetTemplatePath(CString(L'п', 300));
    block.SetPosition(AcGePoint2d(3, 4));
    block.SetAngle(90.0);
    block.SetScale(AcGeScale2d(2.0, 3.0));
    ASSERT_TRUE(Apply(block, dezudi::Update));
    EXPECT_EQ(IntItem(id, kHostApp, 7500), 47);
    EXPECT_EQ(StringItem(id, L"PROF_HANDLE", 20001), kGuid);
    EXPECT_EQ(StringItem(id, L"KEST_DEZUDI", 20001), kCell);
    CCellBlockRef read(id);
    ASSERT_TRUE(Load(read));
    EXPECT_EQ(read.GetBlockName(), L"КОЛОДЕЦ");
    EXPECT_EQ(read.GetTemplatePath(), CString(L'п', 300));
    // The update drew (3, 4) with the shift (4, 2) added, and loading gives the drawn place.
    ExpectPoint(read.GetPosition(), 7.0, 6.0);
    EXPECT_NEAR(read.GetAngle(), 90.0, 1e-9);
    EXPECT_NEAR(read.GetScale().sy, 3.0, 1e-12);
}

// Tests with notes need the module that defines the note entity. It is loaded for each test and
// unloaded after it; a test may unload it earlier, as the result of the second unload is not
// looked at.
class NoteDriver : public CellObjectDriver {
protected:
    NoteDriver() { EXPECT_TRUE(acrxLoadModule(L"KestNotes.dbx", false)); }
    ~NoteDriver() override { acrxUnloadModule(L"KestNotes.dbx"); }
};

TEST_F(NoteDriver, ANoteLeadsOutAlongItsFirstSegmentAndKeepsItsRows) {
    CCellNote note({L"Ду 100", L"L=25 м", L"i=0.005"}, AcGePoint2d(10, 10));
    note.SetDirX(AcGeVector2d(1, 0));
    ASSERT_TRUE(Apply(note, dezudi::Create));
    // The create works out the other two points from the base point: the middle one lies 11.59
    // away, and the last one is level with it, further along the given X direction.
    EXPECT_NEAR(note.GetMidPoint().distanceTo(AcGePoint2d(10, 10)), 11.59, 1e-9);
    EXPECT_NEAR(note.GetLastPoint().y, note.GetMidPoint().y, 1e-9);
    EXPECT_GT(note.GetLastPoint().x, note.GetMidPoint().x);
    CCellNote read(note.GetObjectId());
    ASSERT_TRUE(Load(read));
    EXPECT_EQ(read.GetTexts(), note.GetTexts());
    note.SetTexts({L"Ду 150", L"L=30 м", L"i=0.004", L"лишняя"});
    ASSERT_TRUE(Apply(note, dezudi::Update));
    ASSERT_TRUE(Load(read));
    // The note was created with three rows and keeps that number. The fourth text is dropped while
    // the update still succeeds, unlike a line with too many points, whose update fails.
    EXPECT_EQ(read.GetTexts(), (std::vector<CString>{L"Ду 150", L"L=30 м", L"i=0.004"}));
}

TEST_F(NoteDriver, ANoteReadWithoutTheNoteModuleIsRefusedAsALineOrCircleWithItsMarksIs) {
    CCellNote note({L"Ду 100", L"L=25 м"}, AcGePoint2d(10, 10));
    note.SetDirX(AcGeVector2d(1, 0));
    ASSERT_TRUE(Apply(note, dezudi::Create));
    CCellLine line(Points({{0, 0}, {1, 0}}));
    ASSERT_TRUE(Apply(line, dezudi::Create));
    CCellNote circle(add(new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2.0)));
    // The update fails because a circle is not a note, but the marks are written all the same, as
    // the loop below checks. That gives an entity with the right marks and the wrong class.
    EXPECT_FALSE(Apply(circle, dezudi::Update));
    const AcDbObjectId marked[] = {note.GetObjectId(), line.GetObjectId(), circle.GetObjectId()};
    for (const AcDbObjectId& id : marked) EXPECT_EQ(StringItem(id, L"KEST_DEZUDI", 20001), kCell);
    AcDbObjectIdArray here;
    for (const AcDbObjectId& id : marked) here.append(id);
    {
        CCellCandidates loaded(nullptr, nullptr, nullptr, &here);
        CCellObjectCollector withModule(loaded);
        ASSERT_TRUE(withModule.Collect(kGuid, kCell));
        EXPECT_EQ(withModule.GetObjects().size(), 1u);
    }
    // Only the note was accepted, so its id left the list when the candidates were destroyed; the
    // line and the circle remain.
    EXPECT_EQ(here.length(), 2);

    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "notes.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    // The module goes after the save and before the file is read, so the second database meets a
    // note whose class is not registered.
    acrxUnloadModule(L"KestNotes.dbx");
    ASSERT_EQ(KestMaskTNote::desc(), nullptr);
    AcDbDatabase without(false);
    // An object id belongs to one database, but a handle is kept in the file, so the entities are
    // found again by handle.
    ASSERT_EQ(without.readDwgFile(file.c_str()), Acad::eOk);
    AcDbObjectIdArray there;
    for (const AcDbObjectId& id : marked) {
        AcDbObjectId read;
        ASSERT_EQ(without.getAcDbObjectId(read, false, id.handle()), Acad::eOk);
        there.append(read);
    }
    // The marks survive without the module, so the note is refused for its class and not for want
    // of a mark.
    EXPECT_EQ(StringItem(there[0], L"KEST_DEZUDI", 20001), kCell);
    CCellNote foreign(there[0]);
    EXPECT_FALSE(Load(foreign));
    {
        CCellCandidates candidates(nullptr, nullptr, nullptr, &there);
        CCellObjectCollector collector(candidates);
        ASSERT_TRUE(collector.Collect(kGuid, kCell));
        EXPECT_TRUE(collector.GetObjects().empty());
    }
    // Nothing was accepted, so no id was taken out.
    EXPECT_EQ(there.length(), 3);
}

TEST_F(CellObjectDriver, TheCollectorTakesAcceptedEntitiesOnceByKindAndLastOccurrence) {
    CCellText refused(L"refused", 0.0, AcGePoint2d(0, 0), false);
    CCellText taken(L"taken", 0.0, AcGePoint2d(0, 0), false);
    CCellLine line(Points({{0, 0}, {1, 0}}));
    for (CCellObject* object :
         {static_cast<CCellObject*>(&refused), static_cast<CCellObject*>(&taken),
          static_cast<CCellObject*>(&line)})
        ASSERT_TRUE(Apply(*object, dezudi::Create));
    DropCellarMark(refused.GetObjectId());
    // The list holds an entity without its mark, a line among the texts, and one text twice, so
    // that each reason for keeping or dropping an id is met.
    AcDbObjectIdArray texts;
    texts.append(refused.GetObjectId());
    texts.append(taken.GetObjectId());
    texts.append(line.GetObjectId());
    texts.append(taken.GetObjectId());
    AcDbObjectIdArray lines;
    lines.append(line.GetObjectId());
    {
        CCellCandidates candidates(&texts, &lines, nullptr, nullptr);
        CCellObjectCollector collector(candidates);
        ASSERT_TRUE(collector.Collect(kGuid, L"2ab"));
        // The text listed twice gives two objects, and the line list gives the third. The unmarked
        // text and the line in the text list give none.
        ASSERT_EQ(collector.GetObjects().size(), 3u);
        EXPECT_EQ(collector.GetObjects()[0]->GetType(), dezudi::Text);
        EXPECT_EQ(collector.GetObjects()[1]->GetType(), dezudi::Text);
        EXPECT_EQ(collector.GetObjects()[2]->GetType(), dezudi::Line);
        // The lists stay whole while the load's candidates live.
        EXPECT_EQ(texts.length(), 4);
    }
    // Both entries of the accepted text are gone. The line's id stays here although the line was
    // accepted, because that was through the other list.
    ASSERT_EQ(texts.length(), 2);
    EXPECT_EQ(texts[0], refused.GetObjectId());
    EXPECT_EQ(texts[1], line.GetObjectId());
    EXPECT_TRUE(lines.isEmpty());
    // A kind without a list is allowed: collecting succeeds and finds nothing.
    CCellCandidates none(nullptr, nullptr, nullptr, nullptr);
    CCellObjectCollector empty(none);
    EXPECT_TRUE(empty.Collect(kGuid, kCell));
    EXPECT_TRUE(empty.GetObjects().empty());
}

TEST_F(CellObjectDriver, AUnionReadsBackWithoutAMemberThatIsGone) {
    CUnionStyle style;
    style.SetName(L"Сеть");
    style.SetWidth(15.0);
    CUnion group(kGuid, style, AcGeVector2d(1, 0));
    group.SetDezudiGuid(kGuid);
    group.SetHeight(30.0);
    AcDbObjectIdArray members;
    for (int i = 0; i < 3; ++i) members.append(add(new AcDbPolyline()));
    group.SetPartId(members);
    ASSERT_TRUE(CUnionDriver(&kHostApp, &group, nullptr, &kShift).ApplyAction(dezudi::Create));
    // The member is erased after the union has stored it, so the union's entity still refers to it
    // when it is loaded.
    ASSERT_EQ(AcDbObjectPointer<AcDbEntity>(members[1], AcDb::kForWrite)->erase(), Acad::eOk);
    ASSERT_TRUE(members[1].isErased());
    Candidates candidates(db.get());
    ASSERT_EQ(candidates.cache[50].length(), 1);
    // This union knows just its entity, so the name, guid and members checked below come from the
    // drawing.
    CUnion read(candidates.cache[50][0], AcGeVector2d(1, 0));
    ASSERT_TRUE(CUnionDriver(&kHostApp, &read, candidates.lists(), &kShift).Load());
    EXPECT_EQ(read.GetName(), L"Сеть");
    EXPECT_EQ(read.GetDezudiGuid(), kGuid);
    const AcDbObjectIdArray kept = read.GetPartId();
    // The erased member is left out and the others keep their order.
    ASSERT_EQ(kept.length(), 2);
    EXPECT_EQ(kept[0], members[0]);
    EXPECT_EQ(kept[1], members[2]);
}

}  // namespace
