// The modeler data that R2013 and later files keep in their binary store (ACDSDATA) comes back
// with its objects: as read, without the records of erased objects, and never into a version
// that cannot hold it.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Region.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

// What ezdxf reads of the file's model space: handle, kind and data, one entity a line.
std::string StoredData(const std::filesystem::path& file) {
    const dbtest::ProgramResult shown =
        dbtest::RunScript("stored_data.py", {"show", file.string()});
    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    return shown.output;
}

class StoredModelerData : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const dbtest::ProgramResult made =
            dbtest::RunScript("stored_data.py", {"make", GetParam(), source.string()});
        ASSERT_EQ(made.exitCode, 0) << made.output;
        ASSERT_EQ(database.readDwgFile(dbtest::Wide(source).c_str()), Acad::eOk)
            << database.lastFileError();
    }

    // The model-space entity of the kind.
    AcDbObjectId entityOf(AcRxClass* kind) {
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds())
            if (id.objectClass() == kind) return id;
        return {};
    }

    dbtest::TempFolder folder;
    std::filesystem::path source = folder / "source.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
    AcDbDatabase database{false};
};

TEST_P(StoredModelerData, ComesBackWithItsObjects) {
    ASSERT_EQ(database.saveAs(dbtest::Wide(saved).c_str()), Acad::eOk) << database.lastFileError();
    EXPECT_EQ(StoredData(saved), StoredData(source));
}

TEST_P(StoredModelerData, OfAnErasedObjectIsLeftOut) {
    {
        AcDbObjectPointer<AcDbRegion> region(entityOf(AcDbRegion::desc()), AcDb::kForWrite);
        ASSERT_EQ(region.openStatus(), Acad::eOk);
        region->erase();
    }
    ASSERT_EQ(database.saveAs(dbtest::Wide(saved).c_str()), Acad::eOk);
    const std::string before = StoredData(source);
    EXPECT_EQ(StoredData(saved), before.substr(0, before.find('\n') + 1));
}

TEST_P(StoredModelerData, IsRefusedByAVersionThatKeepsItInTheObjects) {
    const std::wstring region = platform::db::HandleText(entityOf(AcDbRegion::desc()).handle());
    EXPECT_EQ(database.saveAs(dbtest::Wide(saved).c_str(), false, AcDb::kDHL_1024),
              Acad::eNotApplicable);
    EXPECT_EQ(database.lastFileError().substr(0, 36), L"AC1024 cannot hold the modeler data ");
    EXPECT_NE(database.lastFileError().find(L"1 REGION (" + region + L")"), std::wstring::npos)
        << database.lastFileError();
    EXPECT_NE(database.lastFileError().find(L"1 3DSOLID ("), std::wstring::npos);
    EXPECT_FALSE(std::filesystem::exists(saved));
}

// Bytes that are no modeler data the layer can read cannot follow a move.
TEST_P(StoredModelerData, KeepsItsRegionWhereItWas) {
    AcDbObjectPointer<AcDbRegion> region(entityOf(AcDbRegion::desc()), AcDb::kForWrite);
    ASSERT_EQ(region.openStatus(), Acad::eOk);
    EXPECT_EQ(region->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))),
              Acad::eNotApplicable);
}

// A copy finds nothing of its own in the store: it takes its original's data along.
TEST_P(StoredModelerData, GoesWithACopyOfItsObject) {
    const AcDbObjectId original = entityOf(AcDbRegion::desc());
    AcDbObjectId copied;
    {
        AcDbObjectPointer<AcDbRegion> region(original, AcDb::kForRead);
        ASSERT_EQ(region.openStatus(), Acad::eOk);
        auto* copy = AcDbRegion::cast(region->clone());
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->carriesStoreData());
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
        ASSERT_EQ(space->appendAcDbEntity(copied, copy), Acad::eOk);
        copy->close();
    }
    ASSERT_EQ(database.saveAs(dbtest::Wide(saved).c_str()), Acad::eOk) << database.lastFileError();
    std::map<std::string, std::string> dataByHandle;
    std::istringstream lines(StoredData(saved));
    for (std::string handle, kind, data; lines >> handle >> kind >> data;)
        dataByHandle[handle] = data;
    const auto handle = [](const AcDbObjectId& id) {
        return platform::WideToUtf8(platform::db::HandleText(id.handle()));
    };
    ASSERT_TRUE(dataByHandle.contains(handle(copied)));
    EXPECT_NE(dataByHandle[handle(copied)], "");
    EXPECT_EQ(dataByHandle[handle(copied)], dataByHandle[handle(original)]);
}

INSTANTIATE_TEST_SUITE_P(Versions, StoredModelerData, ::testing::Values("R2013", "R2018"));

// A body of a kind the layer does not know holds its SAT text in the entity, which later
// versions' readers do not look at: the save names it rather than write it there.
TEST(ModelerTextOfAnotherKind, IsNamedBeforeAVersionWithAStoreIsSaved) {
    dbtest::TempFolder folder;
    const auto source = folder / "text.dxf";
    const auto saved = folder / "saved.dxf";
    const dbtest::ProgramResult made =
        dbtest::RunScript("stored_data.py", {"text", source.string()});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const std::wstring solid = platform::Utf8ToWide(made.output.substr(0, made.output.find('\n')));
    AcDbDatabase database(false);
    ASSERT_EQ(database.readDwgFile(dbtest::Wide(source).c_str()), Acad::eOk)
        << database.lastFileError();
    EXPECT_EQ(database.saveAs(dbtest::Wide(saved).c_str(), false, AcDb::kDHL_1032),
              Acad::eNotApplicable);
    EXPECT_EQ(database.lastFileError(), L"AC1032 cannot hold the modeler text of 1 3DSOLID (" +
                                            solid + L"); save in AC1024 or earlier");
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_EQ(database.saveAs(dbtest::Wide(saved).c_str(), false, AcDb::kDHL_1024), Acad::eOk);
}

}  // namespace
