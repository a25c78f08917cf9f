/*
 * Checks how label managers create, link, find, update and erase the label entities that belong to
 * stored objects. A driver owns its manager and calls it during Update() and Load(). The manager
 * keeps a list of LabelInfo records tying an object's handle to a label's handle, and LoadLabels()
 * rebuilds that list from links stored on the labels as extended data. The tests compare the list
 * with the notes really present in the drawing, because a stale or lost record would lead to a
 * second label or to a link with nothing behind it. Notes get most of the coverage; multiline and
 * single-line text managers follow at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/labels/MTextManager.h"
#include "core/labels/TextManager.h"
#include "core/tests/DriverFixture.h"
#include "core/tests/PythonOracle.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/objects/DatabaseReactor.h"
#include "platform/db/objects/XDataApps.h"
#include "platform/db/tables/RegAppTable.h"
#include "plinth/xdata/HandleText.h"

namespace {

using namespace coretest;

class Labels : public DriverFixture {
protected:
    // An object of the kind with a label part, drawn and stored by a driver of its own
    // manager.
    std::shared_ptr<TestPoint> stored(TestDriver& driver) {
        auto object = drawn(driver, CKestObject::eXData | CKestObject::eLabel);
        // A non-fatal check, because the fatal gtest assertions work just in functions returning
        // void. The object is handed back even when the store failed.
        EXPECT_TRUE(driver.Update());
        return object;
    }
    static TestNoteManager& manager(TestDriver& driver) {
        // The cast is unchecked, so this helper and those built on it may be used just with
        // drivers made with TestNoteManager or a class derived from it, not with the text managers
        // below.
        return *static_cast<TestNoteManager*>(driver.GetLabelManager());
    }
    static int labelsOf(TestDriver& driver) {
        return static_cast<int>(manager(driver).GetLabels().size());
    }
    // Every record is found by its object, in list order, and by its label, with each record
    // naming the label.
    static void expectLookUpsMatchList(TestDriver& driver) {
        const CLabelManager& labels = manager(driver);
        for (const LabelInfo& info : labels.GetLabels()) {
            // The records are compared by address, so the look-ups must hand out the very elements
            // of the list; copies with equal contents would not match. An empty list passes
            // without any comparison.
            std::vector<const LabelInfo*> listed, byObject, byLabel, naming;
            for (const LabelInfo& other : labels.GetLabels()) {
                if (other.GetObjectHandle() == info.GetObjectHandle()) listed.push_back(&other);
                if (other.GetLableHandle() == info.GetLableHandle()) naming.push_back(&other);
            }
            labels.ForEachLabelOf(info.GetObjectHandle(),
                                  [&](const LabelInfo& found) { byObject.push_back(&found); });
            labels.ForEachLinkTo(info.GetLableHandle(),
                                 [&](const LabelInfo& found) { byLabel.push_back(&found); });
            EXPECT_EQ(byObject, listed);
            // Look-up by label promises no order, so both sides are sorted before they are
            // compared. Look-up by object is compared unsorted above, since its order decides
            // which label counts as the first.
            std::sort(byLabel.begin(), byLabel.end());
            std::sort(naming.begin(), naming.end());
            EXPECT_EQ(byLabel, naming);
        }
    }
    static int linksTo(TestDriver& driver, const AcDbObjectId& label) {
        int links = 0;
        // The search goes by handle and does not open the label, so it can also be asked about a
        // label that has been erased.
        manager(driver).ForEachLinkTo(label.handle(), [&](const LabelInfo&) { ++links; });
        return links;
    }
    // The notes in model space.
    int notesInDrawing() {
        int count = 0;
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
            // An erased note does not open with eOk and is left out of the count.
            if (entity.openStatus() == Acad::eOk && KestMaskTNote::cast(entity.object()) != nullptr)
                ++count;
        }
        return count;
    }
};

TEST_F(Labels, AStoredObjectGetsANoteWithItsLinkAndALoadFindsIt) {
    TestDriver driver(new TestNoteManager);
    auto object = stored(driver);
    ASSERT_EQ(object->getObjectIdArray().length(), 1);
    const AcDbObjectId label = object->getObjectIdArray()[0];
    AcDbObjectPointer<KestMaskTNote> note(label, AcDb::kForRead);
    ASSERT_EQ(note.openStatus(), Acad::eOk);
    EXPECT_EQ(std::wstring(note->contentsConst()), L"ТК-1");
    EXPECT_TRUE(note->IsSimpleNote());
    EXPECT_EQ(note->GetFirstPoint(), AcGePoint2d(100, 50));
    // The height is the paper height times the scale, over 500: 2.5 * 1000 / 500 = 5.
    EXPECT_DOUBLE_EQ(note->textHeight(), 2.5 * 1000 / 500);
    note.close();

    // A second driver with a manager of its own starts without records, so what it finds can come
    // just from the links in the drawing.
    TestDriver reader(new TestNoteManager);
    ASSERT_TRUE(reader.LoadLabels());
    EXPECT_EQ(labelsOf(reader), 1);
    const LabelInfo& info = manager(reader).GetLabels().front();
    EXPECT_EQ(info.GetObjectHandle(), object->getHandle());
    EXPECT_EQ(info.GetLableHandle(), label.handle());
    EXPECT_EQ(info.GetLableType(), 3);
    EXPECT_EQ(info.GetAdditionalDataReal(), 2.5);
    EXPECT_EQ(info.GetAdditionalDataInt(), 4);
    EXPECT_EQ(info.GetAdditionalDataPoint(), AcGePoint3d(100, 50, 0));

    TestPoint loaded(object->getObjectId());
    loaded.parts = CKestObject::eXData | CKestObject::eLabel;
    reader.SetObject(&loaded);
    ASSERT_TRUE(reader.Load());
    EXPECT_EQ(loaded.seen[CKestObject::eLabel].at(L"name").GetStr(), L"ТК-1");
    // The load also gives the object the id of its label, although the new TestPoint was built
    // from the main id alone.
    ASSERT_EQ(loaded.getObjectIdArray().length(), 1);
    EXPECT_EQ(loaded.getObjectIdArray()[0], label);
}

TEST_F(Labels, TheLinkItemsAreWhatAnIndependentReaderFinds) {
    TestDriver driver(new TestNoteManager);
    // A negative number differs from the 4 seen in the previous test and shows that the sign
    // survives in the stored integer.
    manager(driver).additionalInt = -12;
    auto object = stored(driver);
    const AcDbObjectId label = object->getObjectIdArray()[0];
    dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(folder.Wide("labels.dxf").c_str()), Acad::eOk);
    const std::string handle =
        platform::WideToUtf8(utlXData::handleToStr(object->getHandle()).str());
    // Every value is preceded by a 1070 item that names it: 1005 comes before the object's handle,
    // 20002 before the label type 3, 20003 before the real 2.5, 20004 before the integer -12 and
    // 20005 before the point. The order of the items is part of the check.
    const std::string checks =
        R"({"xdata": [{"handle": ")" +
        platform::WideToUtf8(utlXData::handleToStr(label.handle()).str()) +
        R"(", "app": "TEST_PNT_NOTE", "tags": [[1070, 1005], [1005, ")" + handle +
        R"("], [1070, 20002], [1070, 3], [1070, 20003], [1040, 2.5], [1070, 20004], [1070, -12],)"
        R"( [1070, 20005], [1010, [100.0, 50.0, 0.0]]]}], "appids": ["TEST_PNT_NOTE"]})";
    kest::testing::WriteBytes(folder / "checks.json", checks);
    // The saved drawing is read by a separate script, so a mistake shared by this program's writer
    // and reader would still show.
    coretest::RunPython("../../platform/db/tests/dxf_oracle.py",
                        {(folder / "labels.dxf").string(), (folder / "checks.json").string()});
}

TEST_F(Labels, AStoreUpdatesTheLabelItFoundAndAnErasedLabelIsMadeAnew) {
    TestDriver driver(new TestNoteManager);
    auto object = stored(driver);
    const AcDbObjectId first = object->getObjectIdArray()[0];
    object->name = L"ТК-2";
    // The manager already has a record for this object, so the store rewrites that note: one note,
    // one record, and still one link to the same label.
    ASSERT_TRUE(driver.Update());
    EXPECT_EQ(notesInDrawing(), 1);
    EXPECT_EQ(labelsOf(driver), 1);
    expectLookUpsMatchList(driver);
    EXPECT_EQ(linksTo(driver, first), 1);
    {
        AcDbObjectPointer<KestMaskTNote> note(first, AcDb::kForWrite);
        EXPECT_EQ(std::wstring(note->contentsConst()), L"ТК-2");
        // The note is erased behind the manager's back. Its record stays in the list and now names
        // an erased label, which is the state the following load and store have to cope with.
        note->erase();
    }
    TestPoint loaded(object->getObjectId());
    loaded.parts = CKestObject::eXData | CKestObject::eLabel;
    driver.SetObject(&loaded);
    ASSERT_TRUE(driver.Load());  // a missing label is no error
    EXPECT_EQ(loaded.seen[CKestObject::eLabel].at(L"name").GetStr(), L"");
    driver.SetObject(object.get());
    // The record of the erased label must be replaced, not joined by another one: the list stays
    // at one entry, nothing links to the old label, and the one link goes to the new label, whose
    // id is the last in the object's array.
    ASSERT_TRUE(driver.Update());
    EXPECT_EQ(notesInDrawing(), 1);
    EXPECT_EQ(labelsOf(driver), 1);
    expectLookUpsMatchList(driver);
    EXPECT_EQ(linksTo(driver, first), 0);
    EXPECT_EQ(linksTo(driver, object->getObjectIdArray().last()), 1);
}

TEST_F(Labels, AFailedStoreOfAFoundLabelKeepsItsRecordSoNoSecondLabelIsMade) {
    TestDriver driver(new TestNoteManager);
    auto object = stored(driver);
    manager(driver).refuseUpdate = true;
    // The update of the existing note is refused here. If its record were lost with the failure,
    // the next store would find no label and make a second note; the counts of 1 after the later
    // store rule that out.
    EXPECT_FALSE(driver.Update());
    EXPECT_EQ(labelsOf(driver), 1);
    expectLookUpsMatchList(driver);
    EXPECT_EQ(linksTo(driver, object->getObjectIdArray()[0]), 1);
    manager(driver).refuseUpdate = false;
    ASSERT_TRUE(driver.Update());
    EXPECT_EQ(notesInDrawing(), 1);
    EXPECT_EQ(labelsOf(driver), 1);
}

TEST_F(Labels, ANewLabelThatCannotTakeItsLinkIsNotLeftBehind) {
    TestDriver driver(new TestNoteManager);
    manager(driver).refuseUpdate = true;
    auto object = drawn(driver, CKestObject::eXData | CKestObject::eLabel);
    EXPECT_FALSE(driver.Update());
    // Here there was no label before, so the failed store has to take back the note it made as
    // well as leave no record. Otherwise the drawing would keep a note that no object could find
    // again.
    EXPECT_EQ(notesInDrawing(), 0);
    EXPECT_EQ(labelsOf(driver), 0);
}

// A new label is made, linked and closed in one open: the drawing hears of it once, with its
// link already on it.
TEST_F(Labels, ANewLabelIsToldOnceWithItsLink) {
    struct NoteNotices : AcDbDatabaseReactor {
        int told = 0;
        int linked = 0;
        void objectModified(const AcDbDatabase*, const AcDbObject* object) override {
            // The database reports changes of other objects too, the stored block among them, so
            // anything that is not a note is passed over.
            if (KestMaskTNote::cast(object) == nullptr) return;
            ++told;
            if (platform::db::HasXData(*object, L"TEST_PNT_NOTE")) ++linked;
        }
    } notices;
    db->addReactor(&notices);
    TestDriver driver(new TestNoteManager);
    auto object = stored(driver);
    // The reactor is a local variable and must be unregistered before it goes out of scope. Doing
    // it right after the store also keeps later steps out of the count.
    db->removeReactor(&notices);
    ASSERT_EQ(object->getObjectIdArray().length(), 1);
    EXPECT_EQ(notices.told, 1);
    // Since there was one notice in all, one linked notice means that the link was on the note
    // when the drawing first heard of it.
    EXPECT_EQ(notices.linked, 1);
    EXPECT_EQ(notesInDrawing(), 1);
}

TEST_F(Labels, TheFirstRecordOfAnObjectCountsAndOnlyListedClassesAreScanned) {
    TestDriver driver(new TestNoteManager);
    auto object = stored(driver);
    const AcDbObjectId first = object->getObjectIdArray()[0];
    // A second note and a multiline text that carry links to the same object.
    TestNoteManager& labels = manager(driver);
    for (AcDbEntity* extra :
         {static_cast<AcDbEntity*>(new KestMaskTNote(L"второй", AcGePoint2d(0, 0), false, false,
                                                     AcDbObjectId::kNull, 2.5, 1)),
          static_cast<AcDbEntity*>(new AcDbMText)}) {
        const AcDbObjectId id = add(extra);
        // The new entity is opened again for write to receive its link, and the pointer closes it
        // at the end of each pass, before the scan reads it.
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        ArxDbgAppXdata link(L"TEST_PNT_NOTE", db.get());
        link.setHandle(1005, object->getHandle());
        ASSERT_EQ(link.setXdata(entity.object()), Acad::eOk);
    }
    ASSERT_TRUE(driver.LoadLabels());
    // Three entities carry a link to the object: the original note, the second note and the
    // multiline text. The text's class is not among those the manager lists, so two records
    // remain.
    ASSERT_EQ(labelsOf(driver), 2);
    const LabelInfo& second = labels.GetLabels().back();
    EXPECT_EQ(second.GetLableType(), 3);  // only the object handle was stored
    EXPECT_EQ(second.GetAdditionalDataReal(), 0.0);
    EXPECT_EQ(second.GetAdditionalDataInt(), 0);
    EXPECT_EQ(second.GetAdditionalDataPoint(), AcGePoint3d::kOrigin);

    AcDbObjectPointer<AcDbEntity> entity(object->getObjectId(), AcDb::kForRead);
    AcDbObjectId found;
    LabelInfo info;
    // GetLabel() reads the first record and leaves the list at 2, while PopLabel() returns the
    // same label but takes its record out, which leaves 1.
    ASSERT_TRUE(labels.GetLabel(entity.object(), found, info));
    EXPECT_EQ(found, first);
    EXPECT_EQ(labelsOf(driver), 2);
    ASSERT_TRUE(labels.PopLabel(entity.object(), found, info));
    EXPECT_EQ(found, first);
    EXPECT_EQ(labelsOf(driver), 1);
}

// A manager whose kind has no labels at all.
class NoKeys : public TestNoteManager {
public:
    void GetKeys(KeyMap& classes, KeyMap& keys) override {
        classes.clear();
        keys.clear();
    }
};

TEST_F(Labels, AManagerWithoutKeysLoadsAnEmptyListAndMismatchedKeysFail) {
    TestDriver driver(new NoKeys);
    EXPECT_TRUE(driver.LoadLabels());
    struct Mismatched : TestNoteManager {
        // Classes and keys are matched through their map keys. Here the class stands under 1 and
        // the application name under 2, so neither has a partner and the load fails, whereas two
        // empty maps are a valid answer that gives an empty list.
        void GetKeys(KeyMap& classes, KeyMap& keys) override {
            classes = {{1, {L"KESTMASKTNOTE"}}};
            keys = {{2, {L"TEST_PNT_NOTE"}}};
        }
    };
    TestDriver mismatched(new Mismatched);
    EXPECT_FALSE(mismatched.LoadLabels());
}

TEST_F(Labels, ReadingLabelsRegistersNoApplicationName) {
    TestDriver driver(new TestNoteManager);
    ASSERT_TRUE(driver.LoadLabels());
    AcDbObjectPointer<AcDbRegAppTable> apps(db->regAppTableId(), AcDb::kForRead);
    // Loading is a read: looking for links under a name the drawing does not know must not add
    // that name to its table of applications.
    EXPECT_FALSE(apps->has(L"TEST_PNT_NOTE"));
}

// Erases the objects' labels instead of keeping them, as a kind does while its labels are
// switched off.
class ErasingNotes : public TestNoteManager {
public:
    bool IsNeedErased() const override { return true; }
};

TEST_F(Labels, AManagerThatErasesLabelsTakesTheFoundOneAwayAndMakesNone) {
    TestDriver driver(new TestNoteManager);
    auto object = stored(driver);
    const AcDbObjectId label = object->getObjectIdArray()[0];
    TestDriver eraser(new ErasingNotes);
    // The eraser's manager has a list of its own and did not make the note, so it has to read the
    // links first to know which label belongs to the object.
    ASSERT_TRUE(eraser.LoadLabels());
    eraser.SetObject(object.get());
    ASSERT_TRUE(eraser.Update());
    EXPECT_TRUE(label.isErased());
    EXPECT_EQ(notesInDrawing(), 0);
    EXPECT_TRUE(manager(eraser).GetLabels().empty());
    EXPECT_EQ(linksTo(eraser, label), 0);
    // With the label gone there is nothing left to erase, and the second store still succeeds
    // without making a new one.
    ASSERT_TRUE(eraser.Update());
    EXPECT_EQ(notesInDrawing(), 0);
}

// Multiline-text labels with the kind's name.
class TestMTexts : public CMTextManager {
public:
    CString GetLableKey() override { return L"TEST_PNT_TEXT"; }
    CString GetLableClass() override { return L"AcDbMText"; }
    int GetLableType() override { return 5; }
    AcDbMText* CreateMText(CKestObject* object, CoreMap& map) override {
        CString text;
        GetDataFromCoreMap(map, L"name", text);
        return CreateDefaultMText(text, object->GetInsertPosition(), scale, options);
    }
    bool UpdateMText(CKestObject* object, CoreMap& map, LabelInfo&, LabelInfo&,
                     AcDbMText* mtext) override {
        CString text;
        GetDataFromCoreMap(map, L"name", text);
        // An update applies the same text, point, scale and options as the creation does, so a
        // label comes out alike whichever way it was reached.
        return UpdateDefaultMText(mtext, text, object->GetInsertPosition(), scale, options);
    }
    CMTextOptItem options;
    int scale = 1000;
};

TEST_F(Labels, MultilineTextLabelsAreMadeAtTheObjectAndReadBackWholly) {
    // The driver takes ownership of the manager; the plain pointer is kept to change the options
    // and the scale later and is valid as long as the driver lives.
    auto* texts = new TestMTexts;
    texts->options.height = 3.5;
    TestDriver driver(texts);
    auto object = stored(driver);
    ASSERT_EQ(object->getObjectIdArray().length(), 1);
    {
        AcDbObjectPointer<AcDbMText> mtext(object->getObjectIdArray()[0], AcDb::kForRead);
        ASSERT_EQ(mtext.openStatus(), Acad::eOk);
        EXPECT_EQ(std::wstring(mtext->contentsConst()), L"ТК-1");
        // At scale 1000 the text height equals the option, 3.5.
        EXPECT_DOUBLE_EQ(mtext->textHeight(), 3.5);
        EXPECT_EQ(mtext->location(), AcGePoint3d(100, 50, 0));
    }
    // The name now holds a font code in braces. It has to come back from the label character for
    // character, without being reduced to the visible ТК-2.
    object->name = L"{\\fArial;ТК-2}";
    object->position = AcGePoint2d(0, 0);
    ASSERT_TRUE(driver.Update());
    TestPoint loaded(object->getObjectId());
    loaded.parts = CKestObject::eXData | CKestObject::eLabel;
    driver.SetObject(&loaded);
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(loaded.seen[CKestObject::eLabel].at(L"name").GetStr(), L"{\\fArial;ТК-2}");

    texts->scale = 0;  // no scale gives no height: the label is not made
    // A new object has no label yet, so this store takes the path that creates one, where the
    // scale of 0 has its effect.
    auto other = drawn(driver, CKestObject::eXData | CKestObject::eLabel);
    EXPECT_FALSE(driver.Update());
}

// Single-line text labels; the kind's own operations count how often they are reached.
class TestTexts : public CTextManager {
public:
    CString GetLableKey() override { return L"TEST_PNT_LINE"; }
    CString GetLableClass() override { return L"AcDbText"; }
    int GetLableType() override { return 6; }
    // Counts the call and returns true in one expression, as the counter is above 0 once it has
    // been raised.
    bool LoadText(CKestObject*, CoreMap&, AcDbText*, LabelInfo&) override { return ++loads > 0; }
    AcDbText* CreateText(CKestObject*, CoreMap&) override { return nullptr; }
    bool UpdateText(CKestObject*, CoreMap&, LabelInfo&, LabelInfo&, AcDbText*) override {
        return ++updates > 0;
    }
    int loads = 0;
    int updates = 0;
};

TEST_F(Labels, AnEntityOfAnotherKindIsNoLabelOfTheManagersKind) {
    TestTexts texts;
    TestPoint object;
    CoreMap map;
    LabelInfo info;
    // Both entities are plain local objects outside any drawing, which is enough because the
    // manager is called directly, without a driver opening them.
    AcDbMText mtext;
    AcDbText text;
    EXPECT_FALSE(texts.LoadLabel(&object, map, &mtext, info));
    EXPECT_FALSE(texts.UpdateLabel(&object, map, info, info, &mtext));
    EXPECT_TRUE(texts.LoadLabel(&object, map, &text, info));
    EXPECT_TRUE(texts.UpdateLabel(&object, map, info, info, &text));
    // One call and not two: the multiline text was turned away before the kind's own operation was
    // reached, so LoadText() and UpdateText() see just entities of their type.
    EXPECT_EQ(texts.loads, 1);
    EXPECT_EQ(texts.updates, 1);
    // A kind that makes no label fails the store.
    TestDriver driver(new TestTexts);
    const auto drawnObject = drawn(driver, CKestObject::eXData | CKestObject::eLabel);
    EXPECT_FALSE(driver.Update());
}

}  // namespace
