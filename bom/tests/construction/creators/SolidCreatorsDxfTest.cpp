// The creators' solids saved and read back by an independent reader: each encloses the volume
// of its closed form, in the versions that keep the body in the entity and in those that keep
// it in the binary store.

#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <string>

#include "bom/tests/construction/creators/CreatorRun.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/solids/testing/BodyMeasures.h"
#include "platform/testing/TempFolder.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The volume is worked out by hand from the children, independently of the solids code, so it must
// be changed together with them.
struct SavedSolid {
    const wchar_t* type;
    const wchar_t* children;
    double volume;
};

// The cylinder holds π·2²·7.5, about 94.25, with h read as 7.5; the sphere 4/3·π·3³, about 113.1;
// the box 10·20·5 = 1000. Tilting, moving or turning a solid leaves its volume alone, so those
// children do not enter the numbers.
const SavedSolid kSavedSolids[] = {
    {L"cylinder", L"<normal x=\"1\" y=\"1\"/><center x=\"3\"/><radius r=\"2\"/><height h=\"h\"/>",
     kPi * 4 * 7.5},
    {L"sphere", L"<center x=\"-5\" y=\"2\" z=\"1\"/><radius r=\"3\"/>", 4.0 / 3.0 * kPi * 27},
    {L"box",
     L"<center x=\"10\"/><length x=\"10\" y=\"20\" z=\"5\"/><rotate-angle a=\"30\"/>"
     L"<rotate-axis x=\"1\" y=\"1\" z=\"1\"/>",
     1000},
};

class SolidsInDxf : public CreatorRun, public testing::WithParamInterface<AcDb::AcDbDwgVersion> {};

TEST_P(SolidsInDxf, EncloseTheVolumesOfTheirShapes) {
    // Solids are matched by handle, so the order in which the reader returns them does not matter.
    // The pointers stay valid because they point into the constant table.
    std::map<std::string, const SavedSolid*> byHandle;
    {
        // The inner block closes model space, open here for writing, before the drawing is saved.
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
        for (const SavedSolid& row : kSavedSolids) {
            auto entity = create(row.type, row.children);
            ASSERT_NE(entity, nullptr) << context.text.GetString();
            AcDbObjectId id;
            ASSERT_EQ(platform::db::AppendNewEntity(*space, entity.release(), id), Acad::eOk);
            byHandle[platform::WideToUtf8(platform::db::HandleText(id.handle()))] = &row;
        }
    }
    kest::testing::TempFolder folder;
    const std::filesystem::path saved = folder / "solids.dxf";
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str(), false, GetParam()),
              Acad::eOk);
    const auto measures = solidtest::MeasuresOf(saved);
    // Equal counts together with the lookup of each handle below show that no solid is lost and no
    // extra one appears.
    ASSERT_EQ(measures.size(), byHandle.size());
    for (const auto& [handle, row] : byHandle) {
        ASSERT_TRUE(measures.contains(handle)) << handle;
        // The tolerance is one percent of the row's own volume: 10 for the box, about 1.13 for the
        // sphere.
        EXPECT_NEAR(measures.at(handle).volume, row->volume, row->volume * 0.01) << handle;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, SolidsInDxf, testing::Values(AcDb::kDHL_1024, AcDb::kDHL_1032),
                         [](const auto& info) {
                             // Names the two runs after the file versions, so a failure shows at
                             // once which format it belongs to.
                             return info.param == AcDb::kDHL_1024 ? "AC1024" : "AC1032";
                         });

}  // namespace
