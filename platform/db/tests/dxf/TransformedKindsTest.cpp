// Ellipses, splines, leaders, images, dimensions, multilines, meshes and grids of references
// written by another DXF program, read, transformed and saved: that program, transforming its
// own copy the same way, must find the same entities in the saved file, and its audit nothing
// wrong.

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "platform/db/filing/DxfPair.h"
#include "platform/db/testing/DbTestSupport.h"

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

class TransformedKinds : public dbtest::DrawingTest,
                         public ::testing::WithParamInterface<Transform> {};

TEST_P(TransformedKinds, AreWhereTheOtherProgramPutsThem) {
    dbtest::TempFolder folder;
    const std::string source = (folder / "source.dxf").string();
    const std::string saved = (folder / "saved.dxf").string();
    const auto made = dbtest::RunScript("transform_oracle.py", {"make", source});
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    db = std::make_unique<AcDbDatabase>(false);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    ASSERT_EQ(db->dxfIn(dbtest::Wide(source).c_str()), Acad::eOk) << db->lastFileError();

    const AcGeMatrix3d& matrix = GetParam().matrix;
    std::vector<AcDbObjectId> ids;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        ids = space->entityIds();
    }
    ASSERT_EQ(ids.size(), 23u);
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        EXPECT_EQ(entity->transformBy(matrix), Acad::eOk) << entity->isA()->name();
    }
    ASSERT_EQ(db->saveAs(dbtest::Wide(saved).c_str()), Acad::eOk);

    std::vector<std::string> arguments{"compare", source, saved};
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 4; ++column)
            arguments.push_back(platform::db::FormatReal(matrix(row, column)));
    const auto compared = dbtest::RunScript("transform_oracle.py", arguments);
    EXPECT_EQ(compared.exitCode, 0) << compared.output << compared.errors;
}

INSTANTIATE_TEST_SUITE_P(EzdxfWritten, TransformedKinds, ::testing::ValuesIn(kTransforms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
