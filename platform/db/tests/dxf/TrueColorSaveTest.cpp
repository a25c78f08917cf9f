// True colours and transparency saved in each version: the versions before R2004 hold only
// palette indices, so the save says what it changed and writes the nearest index, opaque.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/db/data/ColorPalette.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/DrawingContent.h"
#include "platform/testing/FileBytes.h"

namespace {

AcCmColor TrueColor(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) {
    AcCmColor color;
    color.setRGB(red, green, blue);
    return color;
}

// The code must fill a line by itself, with only padding spaces before it and either line ending
// after it. Searching for 420 therefore does not stop at 1420 or 4200.
bool HasGroup(const std::string& text, int code) {
    return std::regex_search(text, std::regex("(^|\n) *" + std::to_string(code) + "\r?\n"));
}

TEST(PaletteColors, EachIndexIsItsOwnNearestAndOthersFindTheClosest) {
    // Indices 0 and 256 stay out of the loop because they mean ByBlock and ByLayer, not a shade.
    for (int index = 1; index <= 255; ++index) {
        const Adesk::UInt16 nearest =
            platform::db::NearestPaletteIndex(platform::db::PaletteRgb(index));
        // A few shades come twice in the table; the first of them answers.
        EXPECT_EQ(platform::db::PaletteRgb(nearest), platform::db::PaletteRgb(index)) << index;
        EXPECT_LE(nearest, index);
    }
    // Colours are packed as 0xRRGGBB, so 0xF00805 is red 0xF0, green 0x08, blue 0x05. The save
    // test below gives these same three colours to its lines and its layer, and the indices 1, 5
    // and 8 it expects after a save rest on these answers.
    EXPECT_EQ(platform::db::NearestPaletteIndex(0xF00805), 1);
    EXPECT_EQ(platform::db::NearestPaletteIndex(0x0000F0), 5);
    EXPECT_EQ(platform::db::NearestPaletteIndex(0x7E8082), 8);
}

struct Case {
    // Names the test instance as well as the printed parameter, so it must be unique and hold only
    // characters GoogleTest allows in a test name.
    const char* name;
    AcDb::AcDbDwgVersion version;
    // The version's name in the warning; none when the version holds the colours.
    const wchar_t* told;
};

std::wstring Handle(const AcDbObjectId& id) { return platform::db::HandleText(id.handle()); }

// GoogleTest finds this by argument-dependent lookup and shows the name instead of the bytes of
// the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The fixture base already makes this a test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TrueColorSave : public dbtest::DrawingTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TrueColorSave, KeepsThemOrSaysWhichIndexTookTheirPlace) {
    platform::db::testing::AddLayer(*db, L"Nets");
    {
        // The inner block ends the write access to the layer before anything is saved.
        AcDbObjectPointer<AcDbLayerTableRecord> layer(
            platform::db::FindRecord(db.get(), platform::db::TableKind::kLayer, L"Nets"),
            AcDb::kForWrite);
        layer->setColor(TrueColor(0x7E, 0x80, 0x82));
        // Opaque by value, as the plug-in gives its layers: saved opaque, nothing is lost.
        layer->setTransparency(AcCmTransparency(Adesk::UInt8{255}));
    }
    const AcDbObjectId layerId =
        platform::db::FindRecord(db.get(), platform::db::TableKind::kLayer, L"Nets");
    auto* red = new AcDbLine({0, 0, 0}, {1, 0, 0});
    red->setColor(TrueColor(0xF0, 0x08, 0x05));
    red->setTransparency(AcCmTransparency(Adesk::UInt8{128}));
    const AcDbObjectId redId =
        platform::db::testing::AddEntity(*db, db->modelSpaceId(), red, L"Nets");
    auto* blue = new AcDbLine({0, 1, 0}, {1, 1, 0});
    // Only the colour is set here, so this line adds to the count of true colours in the warning
    // but not to that of transparencies: three colours (layer, red, blue) against one transparency
    // (red).
    blue->setColor(TrueColor(0, 0, 0xF0));
    const AcDbObjectId blueId =
        platform::db::testing::AddEntity(*db, db->modelSpaceId(), blue, L"0");

    dbtest::TempFolder folder;
    const auto file = folder / "saved.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str(), false, GetParam().version), Acad::eOk)
        << db->lastFileError();
    // An empty name marks a version that holds the colours. R2004 and R2018 must then give no
    // warning and write both groups, while R12 and R2000 must give one warning and write neither.
    const bool kept = GetParam().told[0] == L'\0';
    // Each colour and transparency is told once, by its object's kind and handle.
    const std::wstring warning = std::wstring(GetParam().told) +
                                 L" cannot hold 3 true colours (1 LAYER (" + Handle(layerId) +
                                 L"), 2 LINE (" + Handle(redId) + L" " + Handle(blueId) +
                                 L")) and 1 transparency (1 LINE (" + Handle(redId) +
                                 L")): saved with the nearest index colours, opaque";
    EXPECT_EQ(db->saveWarnings(),
              kept ? std::vector<std::wstring>{} : std::vector<std::wstring>{warning});
    // A refused save says nothing of colours, not even those of the save before.
    EXPECT_EQ(db->saveAs(L"", false, GetParam().version), Acad::eInvalidInput);
    // The name is valid here but its folder was never made, so the save fails on opening the file,
    // where the empty name above is refused as input.
    EXPECT_EQ(
        db->saveAs(dbtest::Wide(folder / "no" / "such.dxf").c_str(), false, GetParam().version),
        Acad::eFileAccessErr);
    // In R12 and R2000 the first save left a warning, so an empty list here shows that a failing
    // save clears it. This is also why the warning is compared before these calls.
    EXPECT_TRUE(db->saveWarnings().empty());
    const std::string text = kest::testing::ReadBytes(file);
    // Group 420 carries a true colour and 440 a transparency.
    EXPECT_EQ(HasGroup(text, 420), kept);
    EXPECT_EQ(HasGroup(text, 440), kept);

    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk) << back.lastFileError();
    // Object ids belong to the database that made them, so the entity is looked up again in the
    // read one by its handle, which the file preserves. The checks are EXPECT because ASSERT
    // cannot be used in a lambda that returns a value.
    const auto colorOf = [&](const AcDbObjectId& id) {
        AcDbObjectId same;
        EXPECT_EQ(back.getAcDbObjectId(same, false, id.handle()), Acad::eOk);
        AcDbObjectPointer<AcDbEntity> entity(same, AcDb::kForRead);
        EXPECT_EQ(entity.openStatus(), Acad::eOk);
        return std::make_pair(entity->color(), entity->transparency());
    };
    const auto [redColor, redTransparency] = colorOf(redId);
    const auto [blueColor, blueTransparency] = colorOf(blueId);
    AcDbObjectPointer<AcDbLayerTableRecord> layer(
        platform::db::FindRecord(&back, platform::db::TableKind::kLayer, L"Nets"), AcDb::kForRead);
    ASSERT_EQ(layer.openStatus(), Acad::eOk);
    if (kept) {
        EXPECT_EQ(redColor, TrueColor(0xF0, 0x08, 0x05));
        EXPECT_EQ(blueColor, TrueColor(0, 0, 0xF0));
        EXPECT_EQ(layer->color(), TrueColor(0x7E, 0x80, 0x82));
        EXPECT_EQ(redTransparency.alpha(), 128);
        return;
    }
    EXPECT_EQ(redColor.colorIndex(), 1);
    EXPECT_EQ(blueColor.colorIndex(), 5);
    EXPECT_EQ(layer->color().colorIndex(), 8);
    // The red line was saved with alpha 128, but without a 440 group nothing overrides the
    // default, and it comes back as ByLayer.
    EXPECT_TRUE(redTransparency.isByLayer());
    EXPECT_TRUE(blueTransparency.isByLayer());
}

INSTANTIATE_TEST_SUITE_P(Versions, TrueColorSave,
                         ::testing::Values(Case{"R12", AcDb::kDHL_1009, L"AC1009"},
                                           Case{"R2000", AcDb::kDHL_1015, L"AC1015"},
                                           Case{"R2004", AcDb::kDHL_1800, L""},
                                           Case{"R2018", AcDb::kDHL_1032, L""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
