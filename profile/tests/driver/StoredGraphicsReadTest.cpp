/*
 * Draws a full profile in a frame turned by 30°, saves it as DXF and compares what an outside
 * script reads with the stations and marks that were put in. Working on a turned frame makes a
 * mix-up of drawing axes and profile axes visible, which a level frame could hide. The fixture
 * does the drawing and returns the script's output as text; the test then searches that text for
 * whole lines.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "platform/db/entities/BlockReference.h"
#include "plinth/xdata/HandleText.h"
#include "profile/tests/driver/GraphicsFixture.h"

namespace {

using kest::testing::Narrow;

// A profile turned by 30° with everything the driver draws, saved and read by ezdxf.
class StoredGraphicsReadTest : public profiletest::FrameTest {
protected:
    // As a member of the derived fixture it loads the module after the base fixture is constructed
    // and unloads it before the base is destroyed.
    const profiletest::NoteClasses noteClasses;

    // Order matters: draw the frame, turn it, load its axes, and only then store and add the
    // single graphics, which are placed through those axes. The EXPECT macros are used because
    // ASSERT cannot return from a function with a result.
    std::string drawAndRead() {
        CProfView view;
        EXPECT_TRUE(view.Set(profiletest::GroundProfile(), profiletest::FrameOptions()));
        // In GraphicStoreTest.cpp a view set the same way but without this call fails its Update.
        view.SetDezudi(nullptr);
        CProfDriver driver(2, cache);
        driver.SetObject(&view);
        EXPECT_TRUE(driver.Draw());
        {
            AcDbObjectPointer<AcDbBlockReference> frame(view.getObjectId(), AcDb::kForWrite);
            frame->setRotation(std::numbers::pi / 6);
        }
        // Nothing is stored yet: the load only takes the turned axes.
        EXPECT_FALSE(driver.Load());
        EXPECT_TRUE(driver.Update());
        AcDbObjectId ordinateId;
        AcDbObjectId textId;
        EXPECT_TRUE(view.DrawOrdinate(view.GetProfInfo().GetProfilePoint(50, 106), L"ПК0+50",
                                      CPolyOptItem(), CMTextOptItem(), ordinateId, textId));
        AcDbObjectId lineId;
        AcDbObjectId noteId;
        EXPECT_TRUE(view.DrawNote(150, 107, L"▼ 107.00", lineId, noteId, ProfOpt::NoteRightUp));
        AcDbObjectId dimId;
        EXPECT_TRUE(view.DrawDimLine(20, 120, dimId));
        AcDbObjectId blockId;
        EXPECT_TRUE(view.CreateBlockRef(L"", profiletest::kFrameBlock, 200, 104, blockId));
        const dbtest::TempFolder folder;
        const auto file = folder / "profile.dxf";
        EXPECT_EQ(db->saveAs(folder.Wide("profile.dxf").c_str()), Acad::eOk);
        // The script is given the base point, the angle in degrees, both scales and the horizon,
        // so it can turn drawing points back into stations and marks by its own arithmetic.
        const auto result = dbtest::RunScript(
            "profile_oracle.py",
            {"graphics", file.string(), Narrow(utlXData::handleToStr(view.getHandle())), "KEST_WL",
             "1000", "2000", "30", "0.002", "0.02", "100"});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }
};

TEST_F(StoredGraphicsReadTest, AnotherReaderFindsEveryGraphicAtItsStationAndMark) {
    const std::string out = drawAndRead();
    // Values follow from the input: water at station 0 is 105 - 2 = 103, frozen depth at station
    // 100 is 110 - 1.5 = 108.5, and the dimension from 20 to 120 measures 100.
    const char* expected[] = {
        "ground RED_LINE Проект code 37 frame 1\n",
        "vertex RED_LINE Проект 0.000000 105.000000\n",
        "vertex RED_LINE Проект 100.000000 110.000000\n",
        "vertex RED_LINE Проект 300.000000 108.000000\n",
        "ground BLACK_LINE Факт code 38 frame 1\n",
        "vertex BLACK_LINE Факт 150.000000 106.000000\n",
        "level WATER_LEVEL\n",
        "vertex WATER_LEVEL - 0.000000 103.000000\n",
        "vertex WATER_LEVEL - 300.000000 106.000000\n",
        "level FROZEN_DEPTH\n",
        "vertex FROZEN_DEPTH - 100.000000 108.500000\n",
        "rule text 101.00\n",
        "rule text 120.00\n",
        "ordinate code 36 50.000000 106.000000\n",
        "dimension 100.000000000\n",
        "insert РАМКА_ПРОФИЛЯ 30.000000000\n",
    };
    for (const char* line : expected) EXPECT_NE(out.find(line), std::string::npos) << line << out;
    EXPECT_EQ(out.find("Одна"), std::string::npos);
    size_t segments = 0;
    for (size_t at = out.find("rule segment"); at != std::string::npos;
         at = out.find("rule segment", at + 1))
        ++segments;
    // One segment per metre from the horizon 100 to the top mark 120.
    EXPECT_EQ(segments, 20u);
}

}  // namespace
