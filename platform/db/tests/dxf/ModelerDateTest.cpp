// The date in the binary modeler data of a region made in the drawing is the drawing's own,
// so that saving one drawing twice writes the same file.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Region.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/FileBytes.h"

namespace {

// Saves a drawing that holds one region and looks for the modeler's date in the file's bytes. The
// fixture makes the region before each test body runs, and saved writes the drawing under a given
// name and returns what was written. Hex spells the expected date as the file does, in uppercase
// digits, so "T" is sought as 54. Each test then saves again and expects identical bytes.
std::string Hex(const std::string& text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char c : text) {
        // Without the cast, a negative char would give a negative index.
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 0x0F];
    }
    return hex;
}

class ModelerDate : public dbtest::DrawingTest {
protected:
    ModelerDate() {
        AcDbPolyline square;
        const AcGePoint2d corners[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
        for (unsigned int i = 0; i < 4; ++i) square.addVertexAt(i, corners[i]);
        // Adds the fourth side, from (0, 4) back to (0, 0).
        square.setClosed(true);
        AcDbVoidPtrArray curves, regions;
        curves.append(&square);
        EXPECT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
        add(static_cast<AcDbRegion*>(regions[0]));
    }

    std::string saved(const char* name) {
        const std::filesystem::path file = folder / name;
        EXPECT_EQ(db->saveAs(dbtest::Wide(file).c_str(), false, AcDb::kDHL_1032), Acad::eOk);
        return kest::testing::ReadBytes(file);
    }

    dbtest::TempFolder folder;
};

// Julian days begin at noon, so the .25 of 2461000.25 is 18:00. The creation date differs, so
// using it by mistake would fail the search.
TEST_F(ModelerDate, IsTheDrawingsLastUpdate) {
    platform::db::DatabaseAccess::foreignHeader(*db).push_back({L"$TDCREATE", {{40, "2460000.5"}}});
    platform::db::DatabaseAccess::foreignHeader(*db).push_back(
        {L"$TDUPDATE", {{40, "2461000.25"}}});
    const std::string first = saved("first.dxf");
    EXPECT_NE(first.find(Hex("Thu Nov 20 18:00:00 2025")), std::string::npos);
    EXPECT_EQ(saved("second.dxf"), first);
}

TEST_F(ModelerDate, OfADrawingWithoutDatesIsTheStartOf1970) {
    const std::string first = saved("first.dxf");
    // The day is padded to two characters, hence the two spaces before 1.
    EXPECT_NE(first.find(Hex("Thu Jan  1 00:00:00 1970")), std::string::npos);
    EXPECT_EQ(saved("second.dxf"), first);
}

}  // namespace
