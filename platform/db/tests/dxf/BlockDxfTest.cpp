/*
 * Saves a drawing of blocks, references and attributes as DXF and checks the result in several
 * ways: by reading it into a new database, by looking at its lines, by comparing it with a second
 * save, and by having a script read it. The fixture builds the drawing anew for each test; a test
 * may change it before saving. Objects are found again by handle or by name, because an object id
 * belongs to one database while the handle stands in the file. The last test zeroes handles in the
 * file's pairs before reading them.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>

#include "platform/base/files/WholeFile.h"
#include "platform/db/dxf/DxfReader.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/tables/Layout.h"
#include "platform/db/tables/Xrecord.h"
#include "platform/db/testing/BlockDrawing.h"
#include "platform/db/testing/Json.h"

namespace {

using namespace dbtest::json;

std::string Handle(const AcDbObjectId& id) { return Text(platform::db::HandleText(id.handle())); }

// The drawing is built in the base's db, which exists before the members are initialised. The
// temporary folder lasts as long as the fixture, so a test can open blocks.dxf again after
// saveAndRead returns.
class BlocksInAFile : public dbtest::DrawingTest {
protected:
    BlocksInAFile() : drawing(dbtest::BuildBlockDrawing(*db)) {}

    // A multi-line attribute on the reference, with formatting codes.
    void addMultilineAttribute() {
        AcDbObjectPointer<AcDbBlockReference> reference(drawing.reference, AcDb::kForWrite);
        // The plain text and the MText contents are set separately, and the contents hold a second
        // line, so a test can tell whether each of them comes back.
        auto* attribute = new AcDbAttribute(AcGePoint3d(100, 40, 0), L"Ду 100", L"ПРИМ");
        attribute->setHeight(2.0);
        AcDbMText mtext;
        mtext.setContents(L"{\\fArial|b1;Ду 100}\\PL=25 м");
        mtext.setLocation(attribute->position());
        mtext.setTextHeight(2.0);
        ASSERT_EQ(attribute->setMTextAttribute(&mtext), Acad::eOk);
        ASSERT_EQ(reference->appendAttribute(attribute), Acad::eOk);
        attribute->close();
    }

    // Writes to the same blocks.dxf each time, so a later call replaces the earlier file. The
    // checks are EXPECT because ASSERT returns without a value and cannot stand in a function that
    // returns one; after a failed save or read the caller still gets a database.
    std::unique_ptr<AcDbDatabase> saveAndRead() {
        const std::wstring file = dbtest::Wide(folder / "blocks.dxf");
        EXPECT_EQ(db->saveAs(file.c_str()), Acad::eOk);
        auto back = std::make_unique<AcDbDatabase>(false);
        EXPECT_EQ(back->readDwgFile(file.c_str()), Acad::eOk)
            << platform::WideToUtf8(back->lastFileError());
        return back;
    }

    static AcDbObjectId Find(AcDbDatabase& database, const ACHAR* name) {
        return platform::db::FindRecord(&database, platform::db::TableKind::kBlock, name);
    }
    static std::vector<std::wstring> Kinds(const AcDbObjectId& blockId) {
        AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
        std::vector<std::wstring> kinds;
        for (const AcDbObjectId& id : block->entityIds()) kinds.push_back(id.objectClass()->name());
        return kinds;
    }

    dbtest::TempFolder folder;
    dbtest::BlockDrawing drawing;
};

TEST_F(BlocksInAFile, BlocksReferencesAndAttributesSurviveASaveAndARead) {
    addMultilineAttribute();
    const auto back = saveAndRead();

    const AcDbObjectId well = Find(*back, L"KW");
    ASSERT_FALSE(well.isNull());
    EXPECT_EQ(Kinds(well),
              (std::vector<std::wstring>{L"AcDbCircle", L"AcDbLine", L"AcDbBlockReference",
                                         L"AcDbAttributeDefinition", L"AcDbAttributeDefinition"}));
    {
        AcDbObjectPointer<AcDbBlockTableRecord> block(well, AcDb::kForRead);
        EXPECT_TRUE(block->origin().isEqualTo(AcGePoint3d(1, 2, 0)));
        EXPECT_TRUE(block->hasAttributeDefinitions());
        AcDbObjectPointer<AcDbAttributeDefinition> hidden(block->entityIds()[4], AcDb::kForRead);
        EXPECT_STREQ(hidden->tagConst(), L"ТИП");
        EXPECT_STREQ(hidden->promptConst(), L"Введите");
        EXPECT_STREQ(hidden->textStringConst(), L"КТ");
        EXPECT_TRUE(hidden->isInvisible());
        EXPECT_EQ(platform::db::RecordName(hidden->textStyle()), L"Подписи");
        AcDbObjectPointer<AcDbLine> line(block->entityIds()[1], AcDb::kForRead);
        EXPECT_EQ(platform::db::RecordName(line->linetypeId()), L"ШТРИХ");
    }
    const AcDbObjectId anonymous = Find(*back, L"*U1");
    ASSERT_FALSE(anonymous.isNull());
    {
        AcDbObjectPointer<AcDbBlockTableRecord> block(anonymous, AcDb::kForRead);
        EXPECT_TRUE(block->isAnonymous());
    }

    AcDbObjectId referenceId;
    // The id kept in the fixture belongs to db; its handle is what can be looked up in the
    // database read back.
    ASSERT_EQ(back->getAcDbObjectId(referenceId, false, drawing.reference.handle()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_EQ(reference->blockTableRecord(), well);
    EXPECT_TRUE(reference->position().isEqualTo(AcGePoint3d(100, 50, 0)));
    // DXF keeps the angle as decimal degrees, about 28.6479 for 0.5 radians, so the conversion
    // there and back is allowed a rounding error.
    EXPECT_NEAR(reference->rotation(), 0.5, 1e-12);
    EXPECT_TRUE(reference->scaleFactors().isEqualTo(AcGeScale3d(2.0)));
    const std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {L"НОМЕР", L"1"}, {L"ТИП", L"КТ"}, {L"ПРИМ", L"Ду 100"}};
    ASSERT_EQ(reference->attributeIds().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        AcDbObjectPointer<AcDbAttribute> attribute(reference->attributeIds()[i], AcDb::kForRead);
        EXPECT_EQ(attribute->ownerId(), referenceId);
        EXPECT_EQ(attribute->tagConst(), expected[i].first);
        EXPECT_EQ(attribute->textStringConst(), expected[i].second);
        // The first two attributes come with the built drawing and are single-line; the one from
        // addMultilineAttribute stands last, at index 2.
        EXPECT_EQ(attribute->isMTextAttribute(), i == 2);
    }
    AcDbObjectPointer<AcDbAttribute> multiline(reference->attributeIds()[2], AcDb::kForRead);
    ASSERT_NE(multiline->getMTextAttributeConst(), nullptr);
    EXPECT_STREQ(multiline->getMTextAttributeConst()->contentsConst(),
                 L"{\\fArial|b1;Ду 100}\\PL=25 м");
    // Attributes are the reference's, not entities of model space.
    AcDbObjectPointer<AcDbBlockTableRecord> space(back->modelSpaceId(), AcDb::kForRead);
    EXPECT_EQ(space->entityIds().size(), 2u);
}

TEST_F(BlocksInAFile, ErasedAttributesAreNotWrittenNorTheirSequenceEnd) {
    {
        AcDbObjectPointer<AcDbBlockReference> reference(drawing.reference, AcDb::kForRead);
        for (const AcDbObjectId& id : reference->attributeIds()) {
            AcDbObjectPointer<AcDbAttribute> attribute(id, AcDb::kForWrite);
            ASSERT_EQ(attribute->erase(), Acad::eOk);
        }
    }
    const auto back = saveAndRead();
    std::string text;
    std::wstring error;
    ASSERT_TRUE(platform::ReadWholeFile((folder / "blocks.dxf").string(), text, error));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // getline splits at the line feed only. With a carriage return left on, SEQEND would never
        // match and the check would pass whatever was written.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        EXPECT_NE(line, "SEQEND");
        EXPECT_NE(line, "ATTRIB");
    }
    AcDbObjectId referenceId;
    ASSERT_EQ(back->getAcDbObjectId(referenceId, false, drawing.reference.handle()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
    EXPECT_TRUE(reference->attributeIds().empty());
}

// What an erased entity's extension dictionary holds, owned softly, stays in the drawing for an
// undo but is not written: in the file it would have no owner.
TEST_F(BlocksInAFile, AnErasedReferencesExtensionRecordsAreNotWritten) {
    AcDbObjectId recordId;
    {
        AcDbObjectPointer<AcDbBlockReference> reference(drawing.reference, AcDb::kForWrite);
        ASSERT_EQ(reference->createExtensionDictionary(), Acad::eOk);
        AcDbObjectPointer<AcDbDictionary> values(reference->extensionDictionary(), AcDb::kForWrite);
        // The case needs soft ownership; a dictionary that owned its elements hard would stop the
        // test here.
        ASSERT_FALSE(values->isTreatElementsAsHard());
        auto* record = new AcDbXrecord;
        ASSERT_EQ(values->setAt(L"VALUES", record, recordId), Acad::eOk);
        record->close();
    }
    AcDbObjectId found;
    // With the reference in place the record is written, so the later failure to find it is due to
    // the erasure. Only the status is used: the temporary database is gone after this statement,
    // and the object behind the id with it.
    EXPECT_EQ(saveAndRead()->getAcDbObjectId(found, false, recordId.handle()), Acad::eOk);
    {
        AcDbObjectPointer<AcDbBlockReference> reference(drawing.reference, AcDb::kForWrite);
        ASSERT_EQ(reference->erase(), Acad::eOk);
    }
    // The record is not erased along with the reference, so the writer cannot leave it out by
    // looking at the record's own state alone.
    ASSERT_FALSE(recordId.isErased());
    EXPECT_EQ(saveAndRead()->getAcDbObjectId(found, false, recordId.handle()),
              Acad::eUnknownHandle);
}

TEST_F(BlocksInAFile, AMultiLineTextLongerThanOnePieceComesBackWhole) {
    std::wstring contents;
    // Each turn adds eight characters, the number and the two characters of \P: 10 turns of 11 and
    // 50 turns of 12 give 710.
    for (int i = 0; i < 60; ++i) contents += L"Участок " + std::to_wstring(i) + L"\\P";
    ASSERT_GT(contents.size(), 500u);
    {
        AcDbObjectPointer<AcDbBlockReference> reference(drawing.reference, AcDb::kForRead);
        AcDbObjectPointer<AcDbAttribute> attribute(reference->attributeIds()[0], AcDb::kForWrite);
        ASSERT_EQ(attribute->convertIntoMTextAttribute(), Acad::eOk);
        AcDbMText mtext;
        mtext.setContents(contents.c_str());
        ASSERT_EQ(attribute->setMTextAttribute(&mtext), Acad::eOk);
    }
    const auto back = saveAndRead();
    AcDbObjectId referenceId;
    ASSERT_EQ(back->getAcDbObjectId(referenceId, false, drawing.reference.handle()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
    AcDbObjectPointer<AcDbAttribute> attribute(reference->attributeIds()[0], AcDb::kForRead);
    ASSERT_TRUE(attribute->isMTextAttribute());
    EXPECT_EQ(attribute->getMTextAttributeConst()->contentsConst(), contents);
}

TEST_F(BlocksInAFile, ASecondSaveOfTheReadDrawingWritesTheSameFile) {
    const auto back = saveAndRead();
    const std::wstring again = dbtest::Wide(folder / "again.dxf");
    ASSERT_EQ(back->saveAs(again.c_str()), Acad::eOk);
    std::string first;
    std::string second;
    std::wstring error;
    ASSERT_TRUE(platform::ReadWholeFile((folder / "blocks.dxf").string(), first, error));
    ASSERT_TRUE(platform::ReadWholeFile((folder / "again.dxf").string(), second, error));
    // Handles, order and number formatting all have to be the same after one read; anything that
    // varied from save to save would show here.
    EXPECT_EQ(first, second);
}

TEST_F(BlocksInAFile, AnIndependentReaderFindsBlocksAttributesAndAnonymousBlocks) {
    addMultilineAttribute();
    const std::wstring file = dbtest::Wide(folder / "blocks.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    // Prompt, style and height are the same for both definitions, so only what differs is a
    // parameter. The values are pieces of JSON already: Text makes a string, while true and 2.5 go
    // in bare.
    auto attdef = [](const ACHAR* tag, const ACHAR* text, bool invisible) {
        return Object({{"tag", Text(tag)},
                       {"prompt", Text(L"Введите")},
                       {"text", Text(text)},
                       {"invisible", invisible ? "true" : "false"},
                       {"style", Text(L"Подписи")},
                       {"height", "2.5"}});
    };
    // The expected values are spelled out here and not taken from a database read back, so a
    // mistake shared by the writer and the reader would still show. The rotation is in degrees,
    // 0.5 * 180 / pi or about 28.648. In attribs the third value is true for ТИП alone, whose
    // definition is the invisible one.
    const std::string checks = Object(
        {{"blocks", Array({Object({{"name", Text(L"KW")},
                                   {"base_point", Point({1, 2, 0})},
                                   {"types", Array({Text(L"CIRCLE"), Text(L"LINE"), Text(L"INSERT"),
                                                    Text(L"ATTDEF"), Text(L"ATTDEF")})},
                                   {"anonymous", "false"},
                                   {"attdefs", Array({attdef(L"НОМЕР", L"1", false),
                                                      attdef(L"ТИП", L"КТ", true)})}}),
                           Object({{"name", Text(L"*U1")},
                                   {"base_point", Point({0, 0, 0})},
                                   {"types", Array({Text(L"CIRCLE")})},
                                   {"anonymous", "true"}})})},
         {"inserts",
          Array(
              {Object({{"handle", Handle(drawing.reference)},
                       {"name", Text(L"KW")},
                       {"insert", Point({100, 50, 0})},
                       {"rotation", Number(0.5 * 180 / std::numbers::pi)},
                       {"scale", Point({2, 2, 2})},
                       {"attribs", Array({Array({Text(L"НОМЕР"), Text(L"1"), "false"}),
                                          Array({Text(L"ТИП"), Text(L"КТ"), "true"}),
                                          Array({Text(L"ПРИМ"), Text(L"Ду 100"), "false"})})},
                       {"mtext", Object({{"ПРИМ", Text(L"{\\fArial|b1;Ду 100}\\PL=25 м")}})}})})}});
    kest::testing::WriteBytes(folder / "checks.json", checks);
    const dbtest::ProgramResult result = dbtest::RunScript(
        "block_oracle.py", {(folder / "blocks.dxf").string(), (folder / "checks.json").string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

// The saved drawing's pairs, with `edit` applied to the pairs of each object.
std::string EditedCopy(
    const std::filesystem::path& file,
    const std::function<void(platform::db::DxfPair*, platform::db::DxfPair*)>& edit) {
    // An object here is a pair of code 0 with the pairs up to the next code 0: codes 0, 2, 0, 5
    // give the ranges [0, 2) and [2, 4). Section and table marks are handed to edit as well. It
    // can change pairs in place but not add or remove them. The file stays as it is; the result is
    // new text.
    platform::db::DxfPairs pairs;
    std::wstring error;
    EXPECT_TRUE(platform::db::ReadDxfPairs(kest::testing::ReadBytes(file), pairs, error)) << error;
    for (size_t first = 0; first < pairs.size();) {
        size_t last = first + 1;
        while (last < pairs.size() && pairs[last].code != 0) ++last;
        edit(pairs.data() + first, pairs.data() + last);
        first = last;
    }
    std::string text;
    for (const auto& pair : pairs) text += std::to_string(pair.code) + "\n" + pair.text + "\n";
    return text;
}

size_t FreshHandleWarnings(const AcDbDatabase& database) {
    return std::count_if(database.readWarnings().begin(), database.readWarnings().end(),
                         [](const std::wstring& w) { return w.find(L"fresh") != w.npos; });
}

TEST_F(BlocksInAFile, ABlockRecordAndBlockEndsOfHandleZeroAreGivenFreshHandlesNotedOnce) {
    const auto file = folder / "blocks.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    const std::string edited =
        EditedCopy(file, [](platform::db::DxfPair* first, platform::db::DxfPair* last) {
            const bool modelSpace =
                first->text == "BLOCK_RECORD" &&
                std::any_of(first, last, [](const auto& p) { return p.text == "*Model_Space"; });
            if (!modelSpace && first->text != "ENDBLK") return;
            // Only pairs of code 5 change, so objects that point to the model space record still
            // give its former handle.
            for (auto* pair = first; pair < last; ++pair)
                if (pair->code == 5) pair->text = "0";
        });
    AcDbDatabase read(false);
    ASSERT_EQ(platform::db::ReadDxfText(read, edited), Acad::eOk) << read.lastFileError();
    // The record's handle and those of the block ends were all zeroed, yet a single warning stands
    // for them.
    EXPECT_EQ(FreshHandleWarnings(read), 1u);
    {
        // Model space and its layout must still be joined both ways: the record leads to the
        // layout, and the layout back to the record under its new handle.
        AcDbObjectPointer<AcDbBlockTableRecord> space(read.modelSpaceId(), AcDb::kForRead);
        ASSERT_EQ(space.openStatus(), Acad::eOk);
        EXPECT_FALSE(read.modelSpaceId().handle().isNull());
        AcDbObjectPointer<AcDbLayout> layout(space->getLayoutId(), AcDb::kForRead);
        ASSERT_EQ(layout.openStatus(), Acad::eOk);
        EXPECT_EQ(layout->getBlockTableRecordId(), read.modelSpaceId());
    }
    const auto again = folder / "again.dxf";
    ASSERT_EQ(read.saveAs(dbtest::Wide(again).c_str()), Acad::eOk);
    // Used here for looking only: the edit changes nothing and the returned text is dropped. No
    // code 5 in the newly saved file may be 0.
    EditedCopy(again, [](platform::db::DxfPair* first, platform::db::DxfPair* last) {
        for (auto* pair = first; pair < last; ++pair)
            EXPECT_FALSE(pair->code == 5 && pair->text == "0") << first->text;
    });
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(again).c_str()), Acad::eOk);
    EXPECT_EQ(FreshHandleWarnings(back), 0u);
}

}  // namespace
