// Ellipses, splines, helices, leaders and multileaders, images, dimensions, multilines, meshes
// and grids of references written by another DXF program, read, transformed and saved: that
// program, transforming its own copy the same way, must find the same entities in the saved file,
// and its audit nothing wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/ForeignObject.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/HandSeed.h"
#include "platform/ge/Scale.h"
#include "platform/testing/FileBytes.h"

namespace {

struct Transform {
    const char* name;
    AcGeMatrix3d matrix;
};

void PrintTo(const Transform& transform, std::ostream* out) { *out << transform.name; }

AcGeMatrix3d TiltedTurnScaleAndShift() {
    return AcGeMatrix3d::translation({-4, 7, 2}) * AcGeMatrix3d::scaling(2.5) *
           AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 1, 1).normal());
}

const Transform kTransforms[] = {
    {"Move", AcGeMatrix3d::translation({3, -2, 1.5})},
    {"TurnAboutAPoint",
     AcGeMatrix3d::rotation(std::numbers::pi / 6, AcGeVector3d::kZAxis, AcGePoint3d(2, 1, 0))},
    {"ScaleAboutAPoint", AcGeMatrix3d::scaling(0.4, AcGePoint3d(-3, 5, 0))},
    {"TiltedTurnScaleAndShift", TiltedTurnScaleAndShift()},
};

// The other program's drawing, written into the folder and read; its model space.
std::vector<AcDbObjectId> ReadMadeDrawing(const std::string& source, AcDbDatabase& db) {
    const auto made = dbtest::RunScript("transform_oracle.py", {"make", source});
    EXPECT_EQ(made.exitCode, 0) << made.output << made.errors;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    EXPECT_EQ(db.dxfIn(dbtest::Wide(source).c_str()), Acad::eOk) << db.lastFileError();
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
    return space.openStatus() == Acad::eOk ? space->entityIds() : std::vector<AcDbObjectId>{};
}

// Reads the other program's drawing, transforms the entities of the kinds (all when none are
// named), saves it and has the other program compare.
void TransformAndCompare(const AcGeMatrix3d& matrix, const std::vector<std::string>& kinds,
                         size_t expected) {
    dbtest::TempFolder folder;
    const std::string source = (folder / "source.dxf").string();
    const std::string saved = (folder / "saved.dxf").string();
    AcDbDatabase db(false);
    const std::vector<AcDbObjectId> ids = ReadMadeDrawing(source, db);
    size_t transformed = 0;
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        const std::string kind = platform::WideToUtf8(platform::db::DxfTypeName(*entity.object()));
        if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
        EXPECT_EQ(entity->transformBy(matrix), Acad::eOk) << kind;
        ++transformed;
    }
    EXPECT_EQ(transformed, expected);
    ASSERT_EQ(db.saveAs(dbtest::Wide(saved).c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);

    std::vector<std::string> arguments{"compare", source, saved};
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 4; ++column)
            arguments.push_back(platform::db::FormatReal(matrix(row, column)));
    arguments.insert(arguments.end(), kinds.begin(), kinds.end());
    const auto compared = dbtest::RunScript("transform_oracle.py", arguments);
    EXPECT_EQ(compared.exitCode, 0) << compared.output << compared.errors;
}

class TransformedKinds : public ::testing::TestWithParam<Transform> {};

TEST_P(TransformedKinds, AreWhereTheOtherProgramPutsThem) {
    TransformAndCompare(GetParam().matrix, {}, 26);
}

INSTANTIATE_TEST_SUITE_P(EzdxfWritten, TransformedKinds, ::testing::ValuesIn(kTransforms),
                         [](const auto& info) { return std::string(info.param.name); });

// Scalings that differ by direction: arcs become elliptical arcs, polyline loops with bulges
// loops of edges, and the pattern stretches with the hatch. (A stretch across an arc's axes
// shifts its ends' parameters, which the other program leaves, so it is not asked about
// one.)
const Transform kStretches[] = {
    {"StretchAlongX", AcGeMatrix3d::scaling(AcGeScale3d(2.5, 0.5, 1), AcGePoint3d(1, 2, 0))},
    {"TiltedStretch", AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 1, 1).normal()) *
                          AcGeMatrix3d::scaling(AcGeScale3d(1, 2, 3))},
};

class StretchedHatches : public ::testing::TestWithParam<Transform> {};

TEST_P(StretchedHatches, AreWhereTheOtherProgramPutsThem) {
    TransformAndCompare(GetParam().matrix, {"HATCH"}, 3);
}

INSTANTIATE_TEST_SUITE_P(EzdxfWritten, StretchedHatches, ::testing::ValuesIn(kStretches),
                         [](const auto& info) { return std::string(info.param.name); });

// What the picture shows: line ends, and each text's place and height.
struct Picture {
    std::vector<AcGePoint3d> lineEnds;
    std::vector<AcGePoint3d> textPlaces;
    std::vector<double> textHeights;
};

Picture PictureOf(AcDbDatabase& db, const AcDbDimension& dimension) {
    Picture picture;
    AcDbObjectPointer<AcDbBlockTableRecord> block(
        platform::db::FindRecord(&db, platform::db::TableKind::kBlock, dimension.dimBlockName()),
        AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return picture;
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbObjectPointer<AcDbEntity> part(id, AcDb::kForRead);
        if (const auto* line = AcDbLine::cast(part.object())) {
            picture.lineEnds.push_back(line->startPoint());
            picture.lineEnds.push_back(line->endPoint());
        } else if (const auto* text = AcDbMText::cast(part.object())) {
            picture.textPlaces.push_back(text->location());
            picture.textHeights.push_back(text->textHeight());
        }
    }
    return picture;
}

void ExpectPoints(const std::vector<AcGePoint3d>& found, const std::vector<AcGePoint3d>& wanted) {
    ASSERT_EQ(found.size(), wanted.size());
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_TRUE(found[i].isEqualTo(wanted[i])) << i << ": " << found[i].x << "," << found[i].y;
}

// A dimension under a scaling that differs by direction: the lines of its picture stretch, its
// texts and arrowheads move without changing size; one whose picture holds an arc is measured
// and drawn again where its kind draws its picture, and refused and left as it was where it
// does not. (The other program refuses them all.)
TEST(StretchedDimensions, LinesStretchTextsMoveAndPicturesWithArcsAreDrawnAgainOrRefused) {
    dbtest::TempFolder folder;
    AcDbDatabase db(false);
    const std::vector<AcDbObjectId> ids = ReadMadeDrawing((folder / "source.dxf").string(), db);
    const AcGeMatrix3d stretch =
        AcGeMatrix3d::scaling(AcGeScale3d(2.5, 0.5, 1), AcGePoint3d(1, 2, 0));
    std::map<Acad::ErrorStatus, int> outcomes;
    int drawnAgain = 0;
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbDimension> dimension(id, AcDb::kForWrite);
        if (dimension.openStatus() != Acad::eOk) continue;
        const Picture before = PictureOf(db, *dimension);
        const AcGePoint3d text = dimension->textPosition();
        const std::wstring block = dimension->dimBlockName();
        const Acad::ErrorStatus es = dimension->transformBy(stretch);
        ++outcomes[es];
        const Picture after = PictureOf(db, *dimension);
        SCOPED_TRACE(platform::WideToUtf8(block));
        if (es != Acad::eOk) {
            EXPECT_EQ(es, Acad::eCannotScaleNonUniformly);
            EXPECT_EQ(dimension->dimBlockName(), block);
            ExpectPoints(after.lineEnds, before.lineEnds);
            ExpectPoints(after.textPlaces, before.textPlaces);
            EXPECT_TRUE(dimension->textPosition().isEqualTo(text));
            continue;
        }
        EXPECT_TRUE(dimension->textPosition().isEqualTo(stretch * text));
        if (dimension->dimBlockName() != block) {
            ++drawnAgain;
            EXPECT_TRUE(
                platform::db::FindRecord(&db, platform::db::TableKind::kBlock, block).isNull());
            continue;
        }
        std::vector<AcGePoint3d> lineEnds = before.lineEnds;
        for (AcGePoint3d& point : lineEnds) point.transformBy(stretch);
        std::vector<AcGePoint3d> textPlaces = before.textPlaces;
        for (AcGePoint3d& point : textPlaces) point.transformBy(stretch);
        ExpectPoints(after.lineEnds, lineEnds);
        ExpectPoints(after.textPlaces, textPlaces);
        EXPECT_EQ(after.textHeights, before.textHeights);
    }
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_GE(outcomes[Acad::eOk], 4);
    EXPECT_EQ(drawnAgain, 1);
    EXPECT_GE(outcomes[Acad::eCannotScaleNonUniformly], 1);
}

// The angle the three-point dimension measures after the stretch is the one between its
// stretched points, and its picture drawn again is an arc about the stretched centre through
// the stretched arc point; the drawing goes through the other program and back alike.
TEST(StretchedDimensions, AnAngleDrawnAgainMeasuresTheStretchedPoints) {
    dbtest::TempFolder folder;
    AcDbDatabase db(false);
    const std::vector<AcDbObjectId> ids = ReadMadeDrawing((folder / "source.dxf").string(), db);
    const AcGeMatrix3d stretch =
        AcGeMatrix3d::scaling(AcGeScale3d(2.5, 0.5, 1), AcGePoint3d(1, 2, 0));
    const auto angular = std::find_if(ids.begin(), ids.end(), [](const AcDbObjectId& id) {
        return id.objectClass() == AcDb3PointAngularDimension::desc();
    });
    ASSERT_NE(angular, ids.end());
    {
        AcDbObjectPointer<AcDb3PointAngularDimension> dimension(*angular, AcDb::kForWrite);
        const AcGePoint3d center = stretch * dimension->centerPoint();
        const AcGePoint3d first = stretch * dimension->xLine1Point();
        const AcGePoint3d second = stretch * dimension->xLine2Point();
        const AcGePoint3d arc = stretch * dimension->arcPoint();
        ASSERT_EQ(dimension->transformBy(stretch), Acad::eOk);
        EXPECT_TRUE(dimension->centerPoint().isEqualTo(center));
        EXPECT_NEAR(dimension->measurement(), (first - center).angleTo(second - center), 1e-12);
        AcDbObjectPointer<AcDbBlockTableRecord> block(
            platform::db::FindRecord(&db, platform::db::TableKind::kBlock,
                                     dimension->dimBlockName()),
            AcDb::kForRead);
        ASSERT_EQ(block.openStatus(), Acad::eOk);
        std::vector<const AcDbArc*> arcs;
        for (const AcDbObjectId& id : block->entityIds())
            if (const auto* part = AcDbArc::cast(id.stub()->object())) arcs.push_back(part);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_TRUE(arcs[0]->center().isEqualTo(center));
        EXPECT_NEAR(arcs[0]->radius(), arc.distanceTo(center), 1e-9);
    }
    const auto saved = folder / "saved.dxf";
    ASSERT_EQ(db.saveAs(dbtest::Wide(saved).c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    const auto resaved = folder / "resaved.dxf";
    const dbtest::ProgramResult ezdxf =
        dbtest::RunScript("ezdxf_resave.py", {saved.string(), resaved.string()});
    EXPECT_EQ(ezdxf.exitCode, 0) << ezdxf.output;
    for (const auto& file : {saved, resaved}) {
        AcDbDatabase back(false);
        ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk) << back.lastFileError();
    }
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(saved).c_str()), Acad::eOk);
    const auto again = folder / "again.dxf";
    ASSERT_EQ(back.saveAs(dbtest::Wide(again).c_str()), Acad::eOk);
    EXPECT_EQ(dbtest::WithoutHandSeed(kest::testing::ReadBytes(again)),
              dbtest::WithoutHandSeed(kest::testing::ReadBytes(saved)));
}

}  // namespace
