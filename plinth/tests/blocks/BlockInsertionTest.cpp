/*
 * Checks how a block definition gets into the session drawing and how a reference of it is
 * inserted. getBlockId() with a template path answers from the drawing if it can and otherwise
 * copies the block from the template file; createBlockRef() then adds a reference with attributes.
 * Templates are written into a temporary folder by a Python script or, for the dynamic block, by
 * saving a second database. Tests that want the template's KW must erase the session's own first,
 * or the template would not be used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/testing/DynBlockDrawing.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/tests/BlockTestDrawing.h"

namespace {

using namespace cmnAcadDB;

// The test data folder need not exist, so the way up is taken by name.
const std::filesystem::path kDbTests =
    std::filesystem::path(KEST_TEST_DATA).parent_path().parent_path().parent_path() / "platform" /
    "db" / "tests";

// Runs a script of the drawing layer's tests with Debian's interpreter.
kest::testing::ProgramResult RunDbScript(const std::string& script,
                                         const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"/usr/bin/python3", (kDbTests / script).string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // The run is limited to two minutes; callers check the exit code themselves and print the
    // script's output if it is not zero.
    return kest::testing::RunProgram(command, std::chrono::seconds(120));
}

class BlockInsertion : public BlockSession {
protected:
    // A template drawing that another program wrote: the block KW with НОМЕР and ТИП.
    CString makeTemplate() {
        // The Cyrillic file name means that the path must survive the change from UTF-8 to wide
        // characters.
        const auto path = folder / "шаблон.dxf";
        const kest::testing::ProgramResult made = RunDbScript("make_template.py", {path.string()});
        EXPECT_EQ(made.exitCode, 0) << made.output << made.errors;
        return CString(platform::Utf8ToWide(path.string()).c_str());
    }
    static bool HasBlock(AcDbDatabase* database, const ACHAR* name) {
        AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
        return table->has(name);
    }
    // The session drawing comes without KW: the template brings its own.
    void dropOwnBlock() {
        AcDbObjectPointer<AcDbBlockTableRecord> block(well, AcDb::kForWrite);
        // A fatal assertion in a helper ends only the helper; the calling test goes on.
        ASSERT_EQ(block->erase(), Acad::eOk);
    }

    kest::testing::TempFolder folder;
};

// The template path leads nowhere, so success with a silent command line shows that a block
// already in the drawing needs no file.
TEST_F(BlockInsertion, ADrawingsOwnBlockIsFoundWithoutTheTemplate) {
    AcDbObjectId id;
    EXPECT_EQ(getBlockId(id, L"KW", L"/нет/такого/файла.dxf", db()), Acad::eOk);
    EXPECT_EQ(id, well);
    EXPECT_TRUE(platform::ed::commandLineText().empty());
}

// The two failures differ in status and message: a file that cannot be opened gives eFileNotFound,
// a readable one without the block gives eKeyNotFound. After either, the drawing has no block of
// the requested name.
TEST_F(BlockInsertion, TemplateFailuresAreReportedAndAddNothing) {
    dropOwnBlock();
    const CString missing = L"/нет/такого/файла.dxf";
    AcDbObjectId id;
    EXPECT_EQ(getBlockId(id, L"KW", missing, db()), Acad::eFileNotFound);
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nНе удалось открыть файл шаблона /нет/такого/файла.dxf.");
    // The erased KW no longer counts as present in the table, so this would notice a new one.
    EXPECT_FALSE(HasBlock(db(), L"KW"));

    const CString templ = makeTemplate();
    platform::ed::clearCommandLine();
    EXPECT_EQ(getBlockId(id, L"НЕТ", templ, db()), Acad::eKeyNotFound);
    EXPECT_EQ(platform::ed::commandLineText(),
              std::wstring(L"\nБлок НЕТ в файле шаблона ") + templ.GetString() + L" не найден.");
    EXPECT_FALSE(HasBlock(db(), L"НЕТ"));
}

TEST_F(BlockInsertion, ABlockOfTheTemplateComesInWithItsNestedBlock) {
    dropOwnBlock();
    AcDbObjectId id;
    ASSERT_EQ(getBlockId(id, L"KW", makeTemplate(), db()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> block(id, AcDb::kForRead);
    EXPECT_EQ(block->name(), L"KW");
    // The five are a circle, a line, the nested insert and two attribute definitions, the same
    // list that the oracle check further down expects.
    EXPECT_EQ(block->entityIds().size(), 5u);
    // INNER has to come along because KW contains a reference to it; EMPTY is not brought in.
    EXPECT_TRUE(HasBlock(db(), L"INNER"));
    EXPECT_FALSE(HasBlock(db(), L"EMPTY"));
}

TEST_F(BlockInsertion, ADynamicBlockOfTheTemplateKeepsItsProperties) {
    const std::wstring path = platform::Utf8ToWide((folder / "опоры.dxf").string());
    {
        // The source database lives only in this scope, so it is gone before the saved file is
        // read and the properties can come only from the file.
        AcDbDatabase source;
        dbtest::BuildDynBlockDrawing(source);
        ASSERT_EQ(source.saveAs(path.c_str()), Acad::eOk);
    }
    AcDbObjectId id;
    ASSERT_EQ(getBlockId(id, L"ОПОРА", CString(path.c_str()), db()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> block(id, AcDb::kForRead);
    ASSERT_EQ(block.openStatus(), Acad::eOk);
    EXPECT_EQ(block->name(), L"ОПОРА");
    const std::vector<platform::db::DynamicPropertyDefinition> properties =
        platform::db::GetDynamicProperties(*block);
    // Count, order and the list of allowed values must all survive both the saving and the copying
    // into the session drawing.
    ASSERT_EQ(properties.size(), 6u);
    EXPECT_EQ(properties[1].name, L"Формат");
    EXPECT_EQ(properties[1].allowedValues.size(), 3u);
}

TEST_F(BlockInsertion, AReferenceTakesTheUcsTurnAndTheWorldPoint) {
    dropOwnBlock();
    // The x axis of this UCS points along world Y, so the reference must be turned by 90 degrees.
    // Its origin at (100, 0) must leave no trace in the position, because the insertion point is
    // taken as a world point.
    ASSERT_EQ(db()->setUcs(AcGePoint3d(100, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)),
              Acad::eOk);
    AcDbObjectId id;
    ASSERT_TRUE(createBlockRef(makeTemplate(), L"KW", AcGePoint3d(10, 20, 0), id));
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_TRUE(reference->position().isEqualTo(AcGePoint3d(10, 20, 0)));
    EXPECT_NEAR(reference->rotation(), std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(reference->blockId(), db()->modelSpaceId());
    CString text;
    ASSERT_TRUE(GetAttributeText(reference.object(), L"НОМЕР", text));
    // The template's definition holds "7" and the session's own KW has "1", so this also shows
    // which block was used.
    EXPECT_EQ(std::wstring(text), L"7");
    EXPECT_EQ(Tags(id), (std::vector<std::wstring>{L"НОМЕР", L"ТИП"}));
    reference.close();

    // Another reader finds the block, the reference and its attributes in the saved drawing.
    const auto saved = folder / "план.dxf";
    ASSERT_EQ(db()->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
    const auto checks = folder / "checks.json";
    // The handle ties the expected insert to this very reference. Rotation is given in degrees
    // here, so 90 stands for the pi / 2 checked above.
    std::ofstream(checks, std::ios::binary)
        << R"({"blocks":[{"name":"KW","base_point":[1,2,0],"types":["CIRCLE","LINE","INSERT","ATTDEF","ATTDEF"],"anonymous":false}],)"
        << R"("inserts":[{"handle":")"
        << platform::WideToUtf8(platform::db::HandleText(id.handle()))
        << R"(","name":"KW","insert":[10,20,0],"rotation":90,"scale":[1,1,1],)"
        << R"("attribs":[["НОМЕР","7",false],["ТИП","КТ",true]]}]})";
    const kest::testing::ProgramResult read =
        RunDbScript("block_oracle.py", {saved.string(), checks.string()});
    EXPECT_EQ(read.exitCode, 0) << read.output << read.errors;
}

TEST_F(BlockInsertion, AttributesThatFailLeaveTheReferenceAndReportFalse) {
    // Holding the block open for write keeps the definitions from being read, while its id can
    // still be looked up. The reference is thus created and only its attributes fail.
    AcDbObjectPointer<AcDbBlockTableRecord> busy(well, AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_FALSE(createBlockRef(L"/нет/такого/файла.dxf", L"KW", AcGePoint3d(1, 1, 0), id));
    EXPECT_EQ(platform::ed::commandLineText(), L"\nПри создании блока KW возникли ошибки!");
    busy.close();
    // Although the call returned false, `id` names a reference that stays in the drawing, without
    // attributes.
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_TRUE(reference->attributeIds().empty());
}

// Model space starts empty, since the fixture only defines KW and places nothing, so a single
// stray reference would show.
TEST_F(BlockInsertion, AMissingBlockInsertsNothing) {
    AcDbObjectId id;
    EXPECT_FALSE(createBlockRef(L"/нет/такого/файла.dxf", L"НЕТ", AcGePoint3d(1, 1, 0), id));
    AcDbObjectPointer<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForRead);
    EXPECT_TRUE(space->entityIds().empty());
}

}  // namespace
