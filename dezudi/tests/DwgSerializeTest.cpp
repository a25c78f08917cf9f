/*
 * Covers the storage of cellar templates inside a drawing. CDezudiDwgSerialize puts a holder's
 * templates as text into a CDezudiDwgNode, which sits in the named object dictionary, and reads
 * them back from it. The tests go from whole saves and loads down to the bytes the node files,
 * then out to a DXF file read by a separate script, and end with copying and merging between
 * holders. The node's class must be registered for a save to work, so the fixture registers it
 * before each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include "dezudi/templates/DwgSerialize.h"
#include "platform/db/filing/MemoryDwgFiler.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/WideText.h"
#include "platform/xml/CMarkup.h"
#include "plinth/database/NamedObjectDictionary.h"

namespace {

using dezudi::CDezudiDwgNode;
using dezudi::CDezudiDwgSerialize;
using dezudi::CDezudiTemplateHolder;
using kest::testing::Narrow;

// The version serves as a mark: two templates can share a name, and the number tells which of them
// came through.
std::shared_ptr<DezudiTmpl> Named(const wchar_t* name, int version = 3) {
    auto tmpl = std::make_shared<DezudiTmpl>();
    tmpl->name = name;
    tmpl->version = version;
    return tmpl;
}

class DrawingTemplates : public dbtest::DrawingTest {
protected:
    DrawingTemplates() { CDezudiDwgNode::rxInit(); }
    ~DrawingTemplates() override { deleteAcRxClass(CDezudiDwgNode::desc()); }

    // Gives 1 if the database has a template node and 0 if not. It only opens for reading, so
    // asking does not create one.
    int Entries(AcDbDatabase* database) const {
        AcDbObjectPointer<AcDbObject> object;
        return cmnAcadDB::getObjectFromNOD(dezudi::DezudiDataDictionaryKey,
                                           dezudi::DezudiTemplatesKey, object, AcDb::kForRead,
                                           database) == Acad::eOk
                   ? 1
                   : 0;
    }
};

TEST_F(DrawingTemplates, ADrawingWithoutTheNodeLoadsNothing) {
    CDezudiTemplateHolder holder;
    holder.AddNewTemplate(Named(L"A"));
    EXPECT_FALSE(CDezudiDwgSerialize::Load(holder));
    // A failed load leaves the holder as it was.
    EXPECT_EQ(holder.GetNameVec(), std::vector<CString>{L"A"});
}

TEST_F(DrawingTemplates, SavedTemplatesLoadBackBesideThoseHeld) {
    CDezudiTemplateHolder saved;
    saved.AddNewTemplate(Named(L"Б"));
    ASSERT_TRUE(CDezudiDwgSerialize::Save(saved));
    const AcDbObjectId first = [&] {
        AcDbObjectId id;
        cmnAcadDB::getObjectIdFromNOD(dezudi::DezudiDataDictionaryKey, dezudi::DezudiTemplatesKey,
                                      id);
        return id;
    }();
    saved.AddNewTemplate(Named(L"В"));
    ASSERT_TRUE(CDezudiDwgSerialize::Save(saved));
    AcDbObjectId second;
    cmnAcadDB::getObjectIdFromNOD(dezudi::DezudiDataDictionaryKey, dezudi::DezudiTemplatesKey,
                                  second);
    // The second save puts a new node object in place of the first instead of rewriting it, so an
    // id taken before a save must not be used after it.
    EXPECT_NE(first, second);
    CDezudiTemplateHolder holder;
    holder.AddNewTemplate(Named(L"А"));
    ASSERT_TRUE(CDezudiDwgSerialize::Load(holder));
    // Load adds to what the holder has. The template from the first save appears once, which shows
    // that the new node replaced the old one.
    EXPECT_EQ(holder.GetNameVec(), (std::vector<CString>{L"А", L"Б", L"В"}));
}

TEST_F(DrawingTemplates, WithoutItsClassRegisteredASaveFailsAndTheStoredNodeStays) {
    CDezudiTemplateHolder saved;
    saved.AddNewTemplate(Named(L"Б"));
    ASSERT_TRUE(CDezudiDwgSerialize::Save(saved));
    // With the class gone, desc() is null and Save has to fail. It must do so before it touches
    // the stored node, as the load further down still finds only the first save's template.
    deleteAcRxClass(CDezudiDwgNode::desc());
    ASSERT_EQ(CDezudiDwgNode::desc(), nullptr);
    saved.AddNewTemplate(Named(L"В"));
    EXPECT_FALSE(CDezudiDwgSerialize::Save(saved));
    // Needed for the load below, and also for the fixture's destructor, which removes the class
    // once more.
    CDezudiDwgNode::rxInit();
    CDezudiTemplateHolder holder;
    ASSERT_TRUE(CDezudiDwgSerialize::Load(holder));
    EXPECT_EQ(holder.GetNameVec(), std::vector<CString>{L"Б"});
}

TEST_F(DrawingTemplates, TheNodeFilesItsTextAsACountedUtf16Run) {
    CDezudiDwgNode node;
    node.SetText(L"<a/>Ж");
    platform::db::MemoryDwgFiler filer(AcDb::kFileFiler, db.get());
    ASSERT_EQ(node.dwgOutFields(&filer), Acad::eOk);
    filer.seek(0, 0);
    // The node's fields follow those of AcDbObject in the stream. Letting a spare node read the
    // base part alone leaves the filer right at the count.
    CDezudiDwgNode base;
    base.AcDbObject::dwgInFields(&filer);
    Adesk::Int32 count = 0;
    filer.readInt32(&count);
    // The count is in bytes and includes the terminator: 5 characters of 2 bytes each, plus 2 for
    // the closing zero, make 12.
    EXPECT_EQ(count, 12);
    std::string bytes(12, 'x');
    filer.readBytes(bytes.data(), bytes.size());
    // The length is given because the text is full of zero bytes, at which a plain literal would
    // end. The low byte comes first, so Ж, U+0416, is filed as 16 04.
    EXPECT_EQ(bytes, std::string("<\0a\0/\0>\0\x16\x04\0\0", 12));
    EXPECT_TRUE(filer.atEnd());
    CDezudiDwgNode back;
    filer.seek(0, 0);
    ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(back.GetText(), L"<a/>Ж");
}

TEST_F(DrawingTemplates, ACountOutOfRangeLeavesTheTextUnread) {
    // One count is negative and the other is one past the largest allowed; for both, the node must
    // keep its old text and not read the bytes.
    for (const Adesk::Int32 count : {-4, CDezudiDwgNode::kMaxBytes + 1}) {
        CDezudiDwgNode written;
        platform::db::MemoryDwgFiler filer(AcDb::kFileFiler, db.get());
        // Only the base fields are written by the class; the count and bytes are added by hand,
        // since the node itself would file a matching count.
        written.AcDbObject::dwgOutFields(&filer);
        filer.writeInt32(count);
        filer.writeBytes("a\0b\0\0\0", 6);
        CDezudiDwgNode back;
        back.SetText(L"kept");
        filer.seek(0, 0);
        back.dwgInFields(&filer);
        EXPECT_EQ(back.GetText(), L"kept") << count;
    }
}

TEST_F(DrawingTemplates, TheDxfFileHoldsTheNodeUnderItsKeysForAnIndependentReader) {
    CDezudiTemplateHolder holder;
    holder.AddNewTemplate(Named(L"Основной"));
    ASSERT_TRUE(CDezudiDwgSerialize::Save(holder));
    dbtest::TempFolder folder;
    const auto file = folder / "templates.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    CMarkup doc;
    holder.SaveData(doc);
    const std::string text = Narrow(doc.GetDoc());
    const auto result = dbtest::RunScript("dwgnode_oracle.py", {"node", file.string()});
    ASSERT_TRUE(result.ran) << result.errors;
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::size_t units = doc.GetDoc().GetLength();
    // Two bytes for each UTF-16 unit and two for the terminator, the same rule as in the byte test
    // above. The script reports the count twice, and both must agree with it.
    const std::string count = std::to_string(2 * units + 2);
    EXPECT_EQ(result.output,
              "class 1025 KESTDEZUDINODE|Cellar templates of longitudinal profiles\n"
              "path OK\ncount " +
                  count + " " + count + "\ntext " + text + "\n");

    // A database built with false starts empty, as readDwgFile requires.
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
    CDezudiTemplateHolder read;
    EXPECT_TRUE(CDezudiDwgSerialize::Load(read, &back));
    EXPECT_EQ(read.GetNameVec(), std::vector<CString>{L"Основной"});
}

TEST_F(DrawingTemplates, CopyingBetweenDrawingsAddsOrOverwritesByName) {
    AcDbDatabase other;
    CDezudiTemplateHolder source;
    source.AddNewTemplate(Named(L"A", 5));
    source.AddNewTemplate(Named(L"B"));
    ASSERT_TRUE(CDezudiDwgSerialize::Save(source, &other));
    // The source is the first argument and the destination the second. The same drawing on both
    // sides and a null source are refused with the same code.
    EXPECT_EQ(CDezudiDwgSerialize::CopyHolders(db.get(), db.get(), false), 506);
    EXPECT_EQ(CDezudiDwgSerialize::CopyHolders(nullptr, db.get(), false), 506);
    // Here the source has no templates: the copy fails, and the source does not gain a node from
    // being read.
    EXPECT_NE(CDezudiDwgSerialize::CopyHolders(db.get(), &other, false), Acad::eOk);
    EXPECT_EQ(Entries(db.get()), 0);

    CDezudiTemplateHolder destination;
    destination.AddNewTemplate(Named(L"A", 4));
    ASSERT_TRUE(CDezudiDwgSerialize::Save(destination, db.get()));
    struct Case {
        bool overwrite;
        int version;
    };
    // The order matters, as both cases work on the same destination. Without overwriting, A stays
    // at version 4 and B is added; with it, A takes version 5 from the source. The names are the
    // same after both.
    for (const Case& c : {Case{false, 4}, Case{true, 5}}) {
        ASSERT_EQ(CDezudiDwgSerialize::CopyHolders(&other, db.get(), c.overwrite), Acad::eOk);
        CDezudiTemplateHolder read;
        ASSERT_TRUE(CDezudiDwgSerialize::Load(read, db.get()));
        EXPECT_EQ(read.GetNameVec(), (std::vector<CString>{L"A", L"B"}));
        EXPECT_EQ(read[L"A"]->version, c.version) << c.overwrite;
    }
}

TEST_F(DrawingTemplates, MergingTakesTheSecondsTemplateForEveryNameOfTheFirst) {
    CDezudiTemplateHolder first;
    first.AddNewTemplate(Named(L"A"));
    first.AddNewTemplate(Named(L"B", 1));
    CDezudiTemplateHolder second;
    second.AddNewTemplate(Named(L"B", 2));
    second.AddNewTemplate(Named(L"C"));
    CDezudiTemplateHolder result;
    // The first holder decides which names come out and the second supplies the template where it
    // has that name. A stays because only the first has it, B comes as version 2, and C is
    // dropped.
    CDezudiDwgSerialize::MergeHolders(first, second, result);
    EXPECT_EQ(result.GetNameVec(), (std::vector<CString>{L"A", L"B"}));
    EXPECT_EQ(result[L"B"]->version, 2);
    // The result holds an object of its own, so changing the merged template does not reach into
    // the second holder.
    EXPECT_NE(result[L"B"], second[L"B"]);
}

}  // namespace
