// Bodies read back from a drawing: they stay solids and surfaces, keep their modeler data as
// read, and move with it where the entity holds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numbers>
#include <ostream>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/ModelerEntity.h"
#include "platform/db/entities/Region.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/solids/Body.h"
#include "platform/solids/Solid3d.h"
#include "platform/solids/Surfaces.h"
#include "platform/solids/testing/BodyMeasures.h"
#include "platform/solids/testing/HostRun.h"
#include "platform/solids/testing/SolidShapes.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The handle as text in UTF-8, the form in which MeasuresOf keys its bodies.
std::string Narrow(const AcDbObjectId& id) {
    return platform::WideToUtf8(platform::db::HandleText(id.handle()));
}

// Starts each test with three bodies in `db`: a solid cylinder of radius 5 and height 10, an
// extruded surface and a revolved one. Tests save that drawing to `first`, and most read it into
// the separate database `read` and work on what came back, so nothing they see there is left over
// from the making.
class ReadBackBodies : public dbtest::DrawingTest {
protected:
    ReadBackBodies() {
        // Kept as text because the handle is what finds the same solid again in the measures of
        // each saved file.
        solidHandle = Narrow(add(solidtest::Cylinder(AcGePoint3d::kOrigin, 5, 10).release()));
        AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5);
        auto* extruded = new AcDbExtrudedSurface;
        AcDbSweepOptions sweep;
        EXPECT_EQ(extruded->createExtrudedSurface(&circle, AcGeVector3d(0, 0, 3), sweep),
                  Acad::eOk);
        add(extruded);
        auto* revolved = new AcDbRevolvedSurface;
        AcDbLine line(AcGePoint3d(2, 0, 0), AcGePoint3d(2, 3, 0));
        AcDbRevolveOptions revolve;
        EXPECT_EQ(revolved->createRevolvedSurface(&line, AcGePoint3d::kOrigin, AcGeVector3d::kYAxis,
                                                  kPi, 0, revolve),
                  Acad::eOk);
        add(revolved);
    }

    // Saves the drawing in the version and reads it into `read`.
    void saveAndRead(AcDb::AcDbDwgVersion version) {
        // An ASSERT leaves its function without a value, so this has to return void and hands the
        // drawing over in `read`.
        ASSERT_EQ(db->saveAs(dbtest::Wide(first).c_str(), false, version), Acad::eOk)
            << db->lastFileError();
        ASSERT_EQ(read.readDwgFile(dbtest::Wide(first).c_str()), Acad::eOk) << read.lastFileError();
    }

    // The read drawing's solid.
    AcDbObjectId solidId() {
        // Takes the first entity whose class is exactly the solid's, so the surfaces are passed
        // over. Without one the id is null, and the caller's check of the open status has to catch
        // it.
        AcDbObjectPointer<AcDbBlockTableRecord> space(read.modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds())
            if (id.objectClass() == AcDb3dSolid::desc()) return id;
        return {};
    }

    std::string solidHandle;
    // Has to stay declared before the two paths, which are built from it as members are
    // initialised in order of declaration.
    dbtest::TempFolder folder;
    std::filesystem::path first = folder / "first.dxf";
    std::filesystem::path second = folder / "second.dxf";
    AcDbDatabase read{false};
};

// A multiset leaves the order of the entities open but still counts them, so a body read twice
// would show. The kinds come from the read database, the measures from the file itself through
// ezdxf, which gives two independent views of the same save.
TEST_F(ReadBackBodies, AreSolidsAndSurfacesOfTheirKinds) {
    saveAndRead(AcDb::kDHL_1024);
    std::multiset<std::wstring> kinds;
    AcDbObjectPointer<AcDbBlockTableRecord> space(read.modelSpaceId(), AcDb::kForRead);
    for (const AcDbObjectId& id : space->entityIds()) kinds.insert(id.objectClass()->name());
    EXPECT_EQ(kinds, (std::multiset<std::wstring>{L"AcDb3dSolid", L"AcDbExtrudedSurface",
                                                  L"AcDbRevolvedSurface"}));
    const auto measures = solidtest::MeasuresOf(first);
    ASSERT_EQ(measures.size(), 3u);
    EXPECT_EQ(measures.at(solidHandle).kind, "3DSOLID");
}

TEST_F(ReadBackBodies, SurviveASaveAndAMove) {
    saveAndRead(AcDb::kDHL_1024);
    {
        // The pointer closes the solid at the end of this block, so the save below does not meet
        // it open for write.
        AcDbObjectPointer<AcDb3dSolid> solid(solidId(), AcDb::kForWrite);
        ASSERT_EQ(solid.openStatus(), Acad::eOk);
        // Asked before the move: the solid still holds the data it was read with, and the second
        // file shows whether the move reached that data.
        EXPECT_TRUE(solid->keepsReadData());
        ASSERT_EQ(solid->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 50))), Acad::eOk);
    }
    ASSERT_EQ(read.saveAs(dbtest::Wide(second).c_str(), false, AcDb::kDHL_1024), Acad::eOk)
        << read.lastFileError();
    const solidtest::Measure before = solidtest::MeasuresOf(first).at(solidHandle);
    const solidtest::Measure after = solidtest::MeasuresOf(second).at(solidHandle);
    // A move along Z leaves the volume and the X extent as they were and raises the bottom by 50.
    // Comparing the two files with each other, not with the exact cylinder, keeps the error of
    // ezdxf's facets out of it.
    EXPECT_NEAR(after.volume, before.volume, 1e-3);
    EXPECT_NEAR(after.low[2], before.low[2] + 50, 1e-6);
    EXPECT_NEAR(after.high[0], before.high[0], 1e-6);
}

// In the entity (R2004) and in the file's binary store (R2018).
class ReadBackBodiesOfVersion : public ReadBackBodies,
                                public testing::WithParamInterface<AcDb::AcDbDwgVersion> {};

INSTANTIATE_TEST_SUITE_P(HeldInEntityOrStore, ReadBackBodiesOfVersion,
                         testing::Values(AcDb::kDHL_1024, AcDb::kDHL_1032));

TEST_P(ReadBackBodiesOfVersion, KeepTheirExtentsAndAreaThroughAMove) {
    saveAndRead(GetParam());
    AcDbObjectPointer<AcDb3dSolid> solid(solidId(), AcDb::kForWrite);
    ASSERT_EQ(solid.openStatus(), Acad::eOk);
    double area = 0.0;
    ASSERT_EQ(solid->getArea(area), Acad::eOk);
    // The exact area is 100 pi for the side and 50 pi for the two ends, about 471.2; one percent
    // of the measured area is allowed.
    EXPECT_NEAR(area, 2 * kPi * 5 * 10 + 2 * kPi * 25, 0.01 * area);
    ASSERT_EQ(solid->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 50))), Acad::eOk);
    AcDbExtents extents;
    ASSERT_EQ(solid->getGeomExtents(extents), Acad::eOk);
    // The flat ends at 0 and 10 must come out at 50 and 60 almost exactly. The round side in X and
    // Y is given 0.05.
    EXPECT_NEAR(extents.minPoint().z, 50, 1e-9);
    EXPECT_NEAR(extents.maxPoint().z, 60, 1e-9);
    EXPECT_NEAR(extents.maxPoint().x, 5, 0.05);
    EXPECT_NEAR(extents.minPoint().y, -5, 0.05);
}

// Read from a version that holds the bodies in their entities and saved in one that holds them in
// the store, without a change between. Handles, kinds and measures must stay, while the binary
// flag goes from false to true for all three bodies.
TEST_F(ReadBackBodies, GoIntoTheStoreOfALaterVersion) {
    saveAndRead(AcDb::kDHL_1024);
    ASSERT_EQ(read.saveAs(dbtest::Wide(second).c_str(), false, AcDb::kDHL_1032), Acad::eOk)
        << read.lastFileError();
    const auto before = solidtest::MeasuresOf(first);
    const auto after = solidtest::MeasuresOf(second);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [handle, measure] : before) {
        SCOPED_TRACE(handle);
        ASSERT_TRUE(after.contains(handle));
        EXPECT_EQ(after.at(handle).kind, measure.kind);
        EXPECT_FALSE(measure.binary);
        EXPECT_TRUE(after.at(handle).binary);
        // Nothing has moved, so even the volumes of the open surfaces can be compared.
        EXPECT_NEAR(after.at(handle).volume, measure.volume, 1e-3);
        EXPECT_NEAR(after.at(handle).high[0], measure.high[0], 1e-9);
    }
}

// A body made anew in place of the one read has no more to do with the store's record.
TEST_F(ReadBackBodies, MadeAnewLeaveTheStoresDataToCopies) {
    saveAndRead(AcDb::kDHL_1032);
    AcDbObjectPointer<AcDb3dSolid> solid(solidId(), AcDb::kForWrite);
    ASSERT_EQ(solid.openStatus(), Acad::eOk);
    // The sphere replaces a body whose data lies in the store. The copy is taken after that, so it
    // must carry none of the cylinder's data; its top at 3 instead of 10 shows whose body it got.
    ASSERT_EQ(solid->createSphere(3.0), Acad::eOk);
    const std::unique_ptr<AcDb3dSolid> copy(AcDb3dSolid::cast(solid->clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->carriesStoreData());
    AcDbExtents extents;
    ASSERT_EQ(copy->getGeomExtents(extents), Acad::eOk);
    EXPECT_NEAR(extents.maxPoint().z, 3.0, 0.05) << "the sphere's, not the cylinder's";
}

// As a block's part, where an oblique reference places it: as its copy placed so measures.
TEST_P(ReadBackBodiesOfVersion, MeasureWhereAReferencePlacesThem) {
    saveAndRead(GetParam());
    AcDbObjectId blockId;
    {
        // This block closes the solid, the table and the new record before the reference below
        // needs them.
        AcDbObjectPointer<AcDb3dSolid> solid(solidId(), AcDb::kForRead);
        ASSERT_EQ(solid.openStatus(), Acad::eOk);
        AcDbObjectPointer<AcDbBlockTable> table(read.blockTableId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbBlockTableRecord> block;
        block.create();
        block->setName(L"BODY");
        ASSERT_EQ(table->add(blockId, block.object()), Acad::eOk);
        // The clone belongs to nobody until the record takes it in; from then on the database owns
        // it, and it is closed here, not deleted.
        AcDbEntity* part = AcDbEntity::cast(solid->clone());
        ASSERT_NE(part, nullptr);
        ASSERT_EQ(block->appendAcDbEntity(part), Acad::eOk);
        part->close();
    }
    AcDbBlockReference reference(AcGePoint3d(100, -20, 7), blockId);
    // Tilted and turned like this, the box about the cylinder would in general grow if it were
    // placed itself, so it would not match the box about the placed body.
    reference.setNormal(AcGeVector3d(1, 2, 3).normal());
    reference.setRotation(0.7);
    // One factor for all three axes, since a solid refuses a scale that differs by direction.
    reference.setScaleFactors(AcGeScale3d(2.0));
    AcDbExtents placed;
    ASSERT_EQ(reference.getGeomExtents(placed), Acad::eOk);
    AcDbObjectPointer<AcDb3dSolid> solid(solidId(), AcDb::kForRead);
    AcDbEntity* copied = nullptr;
    // Gives a new entity outside any database, which the unique_ptr below has to delete.
    ASSERT_EQ(solid->getTransformedCopy(reference.blockTransform(), copied), Acad::eOk);
    const std::unique_ptr<AcDbEntity> copy(copied);
    AcDbExtents expected;
    ASSERT_EQ(copy->getGeomExtents(expected), Acad::eOk);
    EXPECT_NEAR(placed.minPoint().distanceTo(expected.minPoint()), 0.0, 1e-9);
    EXPECT_NEAR(placed.maxPoint().distanceTo(expected.maxPoint()), 0.0, 1e-9);
}

// Another program's faceted body: ezdxf's of a mesh, placed by a transform of its own, as a
// solid or as a body, its data in the entity or in the file's store; moved in the host program,
// it is where ezdxf reads it.
struct MeshBodyCase {
    // The DXF name, given to the script and then expected both from the entity read here and from
    // ezdxf's measures.
    const char* kind;
    const char* version;
};

// Found by GoogleTest when it prints the parameter; without it a failure would show the bytes of
// the two pointers.
void PrintTo(const MeshBodyCase& c, std::ostream* out) { *out << c.kind << " " << c.version; }

class ReadMeshBody : public ::testing::TestWithParam<MeshBodyCase> {};

// The mesh is a box from (1, 1, 1) to (3, 4, 5), with edges 2, 3 and 4. It is checked twice: as
// this library reads it, and as ezdxf reads it after the host program has moved and saved it.
TEST_P(ReadMeshBody, HasTheAreaAndExtentsOfItsFacesAndMovesWithThem) {
    dbtest::TempFolder folder;
    const std::filesystem::path made = folder / "mesh.dxf";
    const dbtest::ProgramResult run =
        dbtest::RunScript("mesh_solid.py", {made.string(), GetParam().kind, GetParam().version});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    {
        AcDbDatabase read(false);
        ASSERT_EQ(read.readDwgFile(dbtest::Wide(made).c_str()), Acad::eOk) << read.lastFileError();
        AcDbObjectPointer<AcDbBlockTableRecord> space(read.modelSpaceId(), AcDb::kForRead);
        ASSERT_EQ(space->entityIds().size(), 1u);
        // Opened as a plain entity because the case decides whether it is a solid or a body. The
        // area is then asked through ShapeEntity, the base that both must have.
        AcDbObjectPointer<AcDbEntity> body(space->entityIds().front(), AcDb::kForRead);
        ASSERT_EQ(body.openStatus(), Acad::eOk);
        EXPECT_EQ(platform::WideToUtf8(body->isA()->dxfName()), GetParam().kind);
        const auto* modeled = dynamic_cast<const platform::solids::ShapeEntity*>(body.object());
        ASSERT_NE(modeled, nullptr);
        double area = 0.0;
        ASSERT_EQ(modeled->getArea(area), Acad::eOk);
        // Three pairs of faces, 2 * (6 + 12 + 8) = 52. The faces are plane, so the tolerance can
        // be far tighter than for the cylinder.
        EXPECT_NEAR(area, 2 * (2 * 3 + 3 * 4 + 2 * 4), 1e-9);
        AcDbExtents extents;
        ASSERT_EQ(body->getGeomExtents(extents), Acad::eOk);
        EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(1, 1, 1)));
        EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(3, 4, 5)));
    }
    const std::filesystem::path moved = folder / "moved.dxf";
    // The window from (0, 0) to (4, 5) encloses the whole body, which covers 1 to 3 by 1 to 4. The
    // empty line ends the selection, and the two points after it move the body by 10 along X.
    const auto host = solidtest::RunHost(made, "MOVE\nW\n0,0\n4,5\n\n0,0,0\n10,0,0\n", moved);
    ASSERT_EQ(host.exitCode, 0) << host.output << host.errors;
    const auto measures = solidtest::MeasuresOf(moved);
    ASSERT_EQ(measures.size(), 1u);
    const solidtest::Measure& measure = measures.begin()->second;
    EXPECT_EQ(measure.kind, GetParam().kind);
    // In X the body goes from 1 and 3 to 11 and 13, while its top stays at 5.
    EXPECT_NEAR(measure.low[0], 11, 1e-6);
    EXPECT_NEAR(measure.high[0], 13, 1e-6);
    EXPECT_NEAR(measure.high[2], 5, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadMeshBody,
                         ::testing::Values(MeshBodyCase{"3DSOLID", "R2000"},
                                           MeshBodyCase{"BODY", "R2000"},
                                           MeshBodyCase{"BODY", "R2018"}),
                         [](const auto& info) {
                             // Test names take letters, digits and underscores and must differ, so
                             // the version is added: SolidR2000, BodyR2000, BodyR2018. The kind is
                             // compared as a std::string because comparing the pointers would
                             // compare addresses.
                             return std::string(info.param.kind == std::string("BODY") ? "Body"
                                                                                       : "Solid") +
                                    info.param.version;
                         });

// Unlike the tests around it, this leaves `read` alone: the host program opens the first file,
// moves everything in it and saves the second. The empty line after ALL ends the selection.
TEST_F(ReadBackBodies, MoveInTheSessionWithTheirData) {
    ASSERT_EQ(db->saveAs(dbtest::Wide(first).c_str(), false, AcDb::kDHL_1024), Acad::eOk);
    const auto moved = solidtest::RunHost(first, "MOVE\nALL\n\n0,0,0\n0,0,50\n", second);
    ASSERT_EQ(moved.exitCode, 0) << moved.output << moved.errors;
    const auto before = solidtest::MeasuresOf(first);
    const auto after = solidtest::MeasuresOf(second);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [handle, measure] : before) {
        SCOPED_TRACE(handle);
        ASSERT_TRUE(after.contains(handle));
        // What an open surface "encloses" depends on where it stands.
        if (measure.kind == "3DSOLID") {
            EXPECT_NEAR(after.at(handle).volume, measure.volume, 1e-3);
        }
        // Extents are compared for surfaces too, as they follow the move whatever the body
        // encloses.
        EXPECT_NEAR(after.at(handle).low[2], measure.low[2] + 50, 1e-6);
        EXPECT_NEAR(after.at(handle).high[1], measure.high[1], 1e-6);
    }
}

// A program that loads the module on demand names every kind it makes.
TEST(ModelerKinds, AreAllNamedForLoadingOnDemand) {
    // The classes are listed by hand, so a new kind is checked only once it stands here as well as
    // among the names.
    for (AcRxClass* kind : {AcDb3dSolid::desc(), AcDbBody::desc(), AcDbSurface::desc(),
                            AcDbExtrudedSurface::desc(), AcDbRevolvedSurface::desc()})
        EXPECT_NE(
            std::find(std::begin(platform::db::kModelerDxfNames),
                      std::end(platform::db::kModelerDxfNames), std::wstring(kind->dxfName())),
            std::end(platform::db::kModelerDxfNames))
            << platform::WideToUtf8(kind->dxfName());
}

// The store keeps the bytes as read; the save moves them by the body's move.
TEST_F(ReadBackBodies, InTheBinaryStoreMoveWithTheirData) {
    saveAndRead(AcDb::kDHL_1032);
    {
        AcDbObjectPointer<AcDb3dSolid> solid(solidId(), AcDb::kForWrite);
        ASSERT_EQ(solid.openStatus(), Acad::eOk);
        ASSERT_EQ(solid->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 50))), Acad::eOk);
    }
    // No version is given, and the body must still go into the store, as the binary flag below
    // confirms. The same handle finds it in both files.
    ASSERT_EQ(read.saveAs(dbtest::Wide(second).c_str()), Acad::eOk) << read.lastFileError();
    const solidtest::Measure before = solidtest::MeasuresOf(first).at(solidHandle);
    const solidtest::Measure after = solidtest::MeasuresOf(second).at(solidHandle);
    EXPECT_TRUE(after.binary);
    EXPECT_NEAR(after.volume, before.volume, 1e-3);
    EXPECT_NEAR(after.low[2], before.low[2] + 50, 1e-6);
    EXPECT_NEAR(after.high[0], before.high[0], 1e-6);
}

// A copy finds no data of its own in the store: it takes the original's, as the original stood,
// follows its own moves and goes into the store under its own handle.
TEST_F(ReadBackBodies, CopiedFromTheBinaryStoreCarryTheirData) {
    saveAndRead(AcDb::kDHL_1032);
    AcDbObjectId copyId;
    {
        AcDbObjectPointer<AcDb3dSolid> solid(solidId(), AcDb::kForWrite);
        ASSERT_EQ(solid.openStatus(), Acad::eOk);
        // Moved before it is cloned, so the copy has to start from the raised body and not from
        // the bytes as they were read. Its own move by 100 along X comes on top.
        ASSERT_EQ(solid->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 50))), Acad::eOk);
        auto* copy = AcDb3dSolid::cast(solid->clone());
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->carriesStoreData());
        ASSERT_EQ(copy->transformBy(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0))), Acad::eOk);
        AcDbObjectPointer<AcDbBlockTableRecord> space(read.modelSpaceId(), AcDb::kForWrite);
        // Gives the copy its id, and with it the handle under which the saved file is searched
        // below.
        ASSERT_EQ(space->appendAcDbEntity(copyId, copy), Acad::eOk);
        copy->close();
    }
    {
        AcDbObjectPointer<AcDb3dSolid> copy(copyId, AcDb::kForRead);
        AcDbExtents extents;
        ASSERT_EQ(copy->getGeomExtents(extents), Acad::eOk);
        // The bottom shows the move inherited from the original, 0 + 50, and the far side the
        // copy's own, 5 + 100 = 105.
        EXPECT_NEAR(extents.minPoint().z, 50, 1e-9);
        EXPECT_NEAR(extents.maxPoint().x, 105, 0.05);
    }
    const std::filesystem::path older = folder / "older.dxf";
    EXPECT_NE(read.saveAs(dbtest::Wide(older).c_str(), false, AcDb::kDHL_1024), Acad::eOk)
        << "an older version would lose the copy's body";
    // Follows the refused save on purpose of order: the same database must still save whole in a
    // version that has the store.
    ASSERT_EQ(read.saveAs(dbtest::Wide(second).c_str()), Acad::eOk) << read.lastFileError();
    const auto measures = solidtest::MeasuresOf(second);
    const solidtest::Measure before = solidtest::MeasuresOf(first).at(solidHandle);
    ASSERT_TRUE(measures.contains(Narrow(copyId)));
    const solidtest::Measure copied = measures.at(Narrow(copyId));
    EXPECT_TRUE(copied.binary);
    EXPECT_NEAR(copied.volume, before.volume, 1e-3);
    // Both moves must be in the copy's stored data: 100 along X from its own and 50 along Z from
    // the original's.
    EXPECT_NEAR(copied.low[0], before.low[0] + 100, 1e-6);
    EXPECT_NEAR(copied.low[2], before.low[2] + 50, 1e-6);
    // The original keeps its place in X, so the copy's move has not reached the data it was taken
    // from.
    EXPECT_NEAR(measures.at(solidHandle).low[0], before.low[0], 1e-6);
}

}  // namespace
