// Regions and bodies another program wrote as SAT text, saved by the host in a version that
// keeps modeler data in the file's binary store: what the layer understands goes there, what
// it does not is named and the save refused, rather than left as text the version's readers
// pass over.

#include <gtest/gtest.h>

#include <sstream>

#include "platform/db/entities/Region.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/solids/testing/HostRun.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class TextBodies : public ::testing::Test {
protected:
    // Makes the drawing of the script's command; what the script printed.
    std::string made(const char* what, const std::filesystem::path& file) {
        const dbtest::ProgramResult run =
            dbtest::RunProgram({"/usr/bin/python3", KEST_TEXT_BODIES_SCRIPT, what, file.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return run.output;
    }

    dbtest::ProgramResult saveAs(const std::filesystem::path& from, const std::filesystem::path& to,
                                 const char* version) {
        return solidtest::RunHost(from, "; nothing but a save\n", to, {"--save-version", version});
    }

    dbtest::TempFolder folder;
};

TEST_F(TextBodies, RegionsReadAsTextTakeTheirOutlineFromIt) {
    const auto source = folder / "regions.dxf";
    made("regions", source);
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(dbtest::Wide(source).c_str()), Acad::eOk) << read.lastFileError();
    AcDbObjectPointer<AcDbBlockTableRecord> space(read.modelSpaceId(), AcDb::kForRead);
    ASSERT_EQ(space->entityIds().size(), 2u);
    const double areas[] = {12.0, 12.0 + kPi * 1.5 * 1.5 / 2};
    const double elevations[] = {1.0, 2.0};
    for (size_t i = 0; i < 2; ++i) {
        AcDbObjectPointer<AcDbRegion> region(space->entityIds()[i], AcDb::kForRead);
        ASSERT_EQ(region.openStatus(), Acad::eOk);
        double area = 0.0;
        ASSERT_EQ(region->getArea(area), Acad::eOk);
        EXPECT_NEAR(area, areas[i], 1e-9);
        AcDbExtents extents;
        ASSERT_EQ(region->getGeomExtents(extents), Acad::eOk);
        EXPECT_NEAR(extents.minPoint().z, elevations[i], 1e-9);
        EXPECT_NEAR(extents.maxPoint().z, elevations[i], 1e-9);
    }
}

// The other program reads back the same boundary and area from the binary store, or the text
// as it was where the version holds text.
TEST_F(TextBodies, RegionsReadAsTextGoIntoTheBinaryStoreOfALaterVersion) {
    const auto source = folder / "regions.dxf";
    made("regions", source);
    for (const char* version : {"R2013", "R2018", "R2010"}) {
        SCOPED_TRACE(version);
        const auto saved = folder / (std::string(version) + ".dxf");
        const dbtest::ProgramResult save = saveAs(source, saved, version);
        ASSERT_EQ(save.exitCode, 0) << save.output << save.errors;
        const dbtest::ProgramResult compared =
            dbtest::RunProgram({"/usr/bin/python3", KEST_TEXT_BODIES_SCRIPT, "compare",
                                source.string(), saved.string()});
        EXPECT_EQ(compared.exitCode, 0) << compared.output << compared.errors;
    }
}

// Moved in the session, the outline follows the text it was read from, in either form.
TEST_F(TextBodies, RegionsReadAsTextAndMovedAreSavedWhereTheyWereMoved) {
    const auto source = folder / "regions.dxf";
    made("regions", source);
    for (const AcDb::AcDbDwgVersion version : {AcDb::kDHL_1032, AcDb::kDHL_1024}) {
        SCOPED_TRACE(version);
        AcDbDatabase read(false);
        ASSERT_EQ(read.readDwgFile(dbtest::Wide(source).c_str()), Acad::eOk);
        AcDbObjectPointer<AcDbBlockTableRecord> space(read.modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            AcDbObjectPointer<AcDbRegion> region(id, AcDb::kForWrite);
            ASSERT_EQ(region.openStatus(), Acad::eOk);
            ASSERT_EQ(region->transformBy(AcGeMatrix3d::translation(AcGeVector3d(3, -2, 5))),
                      Acad::eOk);
        }
        const auto saved = folder / "moved.dxf";
        ASSERT_EQ(read.saveAs(dbtest::Wide(saved).c_str(), false, version), Acad::eOk);
        const dbtest::ProgramResult compared =
            dbtest::RunProgram({"/usr/bin/python3", KEST_TEXT_BODIES_SCRIPT, "compare",
                                source.string(), saved.string(), "3", "-2", "5"});
        EXPECT_EQ(compared.exitCode, 0) << compared.output << compared.errors;
    }
}

TEST_F(TextBodies, WhatHasNoBinaryFormIsNamedByKindAndHandleAndNothingIsSaved) {
    const auto source = folder / "others.dxf";
    std::istringstream handles(made("others", source));
    std::string solid, holed, plane;
    handles >> solid >> holed >> plane;
    ASSERT_FALSE(plane.empty());
    const auto refused = folder / "R2018.dxf";
    const dbtest::ProgramResult later = saveAs(source, refused, "R2018");
    EXPECT_NE(later.exitCode, 0);
    const std::string told = "AC1032 cannot hold the modeler text of 1 3DSOLID (" + solid +
                             "), 1 REGION (" + holed + "); save in AC1024 or earlier";
    EXPECT_NE((later.output + later.errors).find(told), std::string::npos)
        << later.output << later.errors;
    EXPECT_FALSE(std::filesystem::exists(refused));
    const dbtest::ProgramResult same = saveAs(source, folder / "R2010.dxf", "R2010");
    EXPECT_EQ(same.exitCode, 0) << same.output << same.errors;
}

}  // namespace
