/*
 * Checks how entities refer to materials and what of it reaches a DXF file. Materials are found by
 * name in a drawing's material dictionary and set on a line by name or by id; the drawing is then
 * saved, and either read back into a second database or searched as plain text for group 347,
 * which holds an entity's material. Lines are closed before each save, by the end of the block
 * that opened them. Ids are compared within one database only, and handles carry an object's
 * identity across a file.
 */
#include <string>

#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/Material.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

class Materials : public dbtest::DrawingTest {
protected:
    AcDbObjectId addLine() { return add(new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0))); }

    // Saves the drawing and reads it back into `back`.
    void saveAndRead(AcDbDatabase& back, const std::filesystem::path& file) {
        ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
        ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
    }
};

TEST_F(Materials, EveryDrawingHasTheThreeStandardMaterials) {
    // The fourth name repeats Global in lower case, which shows that the lookup ignores letter
    // case.
    for (const ACHAR* name : {L"ByLayer", L"ByBlock", L"Global", L"global"})
        EXPECT_FALSE(platform::db::FindMaterial(db.get(), name).isNull()) << name;
    EXPECT_TRUE(platform::db::FindMaterial(db.get(), L"Steel").isNull());

    dbtest::TempFolder folder;
    // The file has nothing but an empty ENTITIES section, so the standard materials found
    // afterwards were made by the reading and not taken from the file.
    kest::testing::WriteBytes(
        folder / "bare.dxf",
        "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    AcDbDatabase bare(false);
    ASSERT_EQ(bare.readDwgFile(dbtest::Wide(folder / "bare.dxf").c_str()), Acad::eOk);
    EXPECT_EQ(platform::db::MaterialName(platform::db::FindMaterial(&bare, L"ByBlock")),
              L"ByBlock");
}

TEST_F(Materials, ANewEntityIsByLayerAndTakesMaterialsByNameOrId) {
    // This line is in no database, so its answer cannot come from a material dictionary.
    AcDbLine loose;
    EXPECT_STREQ(loose.material().kwszPtr(), L"ByLayer");
    AcDbObjectPointer<AcDbLine> line(addLine(), AcDb::kForWrite);
    EXPECT_EQ(line->materialId(), platform::db::FindMaterial(db.get(), L"ByLayer"));

    EXPECT_EQ(line->setMaterial(L"Global"), Acad::eOk);
    EXPECT_STREQ(line->material().kwszPtr(), L"Global");
    EXPECT_EQ(line->setMaterial(L"Steel"), Acad::eKeyNotFound);
    EXPECT_EQ(line->setMaterial(db->clayer()), Acad::eWrongObjectType);
    EXPECT_EQ(line->setMaterial(AcDbObjectId()), Acad::eNullObjectId);
    // The three refusals above must leave the material set before them in place.
    EXPECT_STREQ(line->material().kwszPtr(), L"Global");

    // The other drawing has a ByBlock of its own, so the id is a valid material and only its
    // database is wrong.
    AcDbDatabase side;
    EXPECT_EQ(line->setMaterial(platform::db::FindMaterial(&side, L"ByBlock")),
              Acad::eWrongDatabase);
    EXPECT_EQ(line->setMaterial(platform::db::FindMaterial(db.get(), L"ByBlock")), Acad::eOk);
    EXPECT_STREQ(line->material().kwszPtr(), L"ByBlock");
}

TEST_F(Materials, AnEntitysMaterialSurvivesASaveAndOnlyOneNotByLayerIsWritten) {
    const AcDbObjectId global = addLine();
    const AcDbObjectId byLayer = addLine();
    {
        AcDbObjectPointer<AcDbLine> line(global, AcDb::kForWrite);
        ASSERT_EQ(line->setMaterial(L"Global"), Acad::eOk);
    }
    dbtest::TempFolder folder;
    AcDbDatabase back(false);
    saveAndRead(back, folder / "materials.dxf");
    const std::string text = kest::testing::ReadBytes(folder / "materials.dxf");
    // The closing line end belongs to the pattern: without it a longer handle starting with the
    // same digits would match too.
    const std::string pointer = "347\r\n" +
                                platform::WideToUtf8(platform::db::HandleText(
                                    platform::db::FindMaterial(db.get(), L"Global").handle())) +
                                "\r\n";
    // Equal first and last positions mean at most one match, but both are npos when there is none,
    // so the next check is needed to make it exactly one.
    EXPECT_EQ(text.find(pointer), text.rfind(pointer));
    EXPECT_NE(text.find(pointer), std::string::npos);

    AcDbObjectId readGlobal;
    AcDbObjectId readByLayer;
    // Handles survive the file while ids do not, so each line is looked up anew in the database
    // read back.
    ASSERT_EQ(back.getAcDbObjectId(readGlobal, false, global.handle()), Acad::eOk);
    ASSERT_EQ(back.getAcDbObjectId(readByLayer, false, byLayer.handle()), Acad::eOk);
    AcDbObjectPointer<AcDbLine> first(readGlobal, AcDb::kForRead);
    AcDbObjectPointer<AcDbLine> second(readByLayer, AcDb::kForRead);
    EXPECT_STREQ(first->material().kwszPtr(), L"Global");
    EXPECT_EQ(first->materialId(), platform::db::FindMaterial(&back, L"Global"));
    EXPECT_STREQ(second->material().kwszPtr(), L"ByLayer");
}

TEST_F(Materials, AnEntityWhoseMaterialWasErasedWritesNoMaterial) {
    AcDbMaterial* steel = new AcDbMaterial;
    ASSERT_EQ(steel->setName(L"Steel"), Acad::eOk);
    AcDbObjectId steelId;
    {
        AcDbDictionary* named = nullptr;
        ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
        AcDbObjectId materialsId;
        named->getAt(platform::db::kMaterialDictionary, materialsId);
        // A raw pointer is not closed by leaving the block, unlike the smart pointers beside it.
        named->close();
        AcDbObjectPointer<AcDbDictionary> materials(materialsId, AcDb::kForWrite);
        ASSERT_EQ(materials->setAt(L"Steel", steel, steelId), Acad::eOk);
        // setAt passes the material to the database but leaves it open; without this close the
        // opening for write that erases it would fail.
        steel->close();
    }
    const AcDbObjectId line = addLine();
    {
        AcDbObjectPointer<AcDbLine> open(line, AcDb::kForWrite);
        // The line keeps this id after the material is erased, and that is the state the save has
        // to cope with.
        ASSERT_EQ(open->setMaterial(steelId), Acad::eOk);
    }
    {
        AcDbObjectPointer<AcDbMaterial> erased(steelId, AcDb::kForWrite);
        ASSERT_EQ(erased->erase(), Acad::eOk);
    }
    dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(dbtest::Wide(folder / "erased.dxf").c_str()), Acad::eOk);
    // The search is for the group code alone, so a pointer to any material at all would be found.
    EXPECT_EQ(kest::testing::ReadBytes(folder / "erased.dxf").find("347\r\n"), std::string::npos);
}

TEST_F(Materials, AMaterialKeepsTheGroupsTheLayerDoesNotInterpret) {
    dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(dbtest::Wide(folder / "plain.dxf").c_str()), Acad::eOk);
    std::string text = kest::testing::ReadBytes(folder / "plain.dxf");
    // The start of the Global material as it is saved, up to the end of its name; the foreign
    // groups go in right after it.
    const std::string global = "AcDbMaterial\r\n  1\r\nGlobal\r\n";
    const size_t at = text.find(global);
    ASSERT_NE(at, std::string::npos);
    const std::string kept = " 72\r\n1\r\n  2\r\nbrushed\r\n";
    text.insert(at + global.size(), kept);
    kest::testing::WriteBytes(folder / "kept.dxf", text);

    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(folder / "kept.dxf").c_str()), Acad::eOk);
    EXPECT_FALSE(platform::db::FindMaterial(&back, L"Global").isNull());
    ASSERT_EQ(back.saveAs(dbtest::Wide(folder / "again.dxf").c_str()), Acad::eOk);
    // Searching for both texts joined shows that the groups came back in the same place, order and
    // spacing, not merely somewhere in the file.
    EXPECT_NE(kest::testing::ReadBytes(folder / "again.dxf").find(global + kept),
              std::string::npos);
}

}  // namespace
