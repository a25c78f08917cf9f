/*
 * Checks how CProfDriver converts scale texts, inserts the profile frame and loads it back. Most
 * frame tests either draw through the driver and inspect the view, or take a frame made by
 * drawnView and read it with a second view that knows just its id and options. That second view
 * shows what really comes from the drawing and not from memory. The last test saves the drawing as
 * DXF and has a separate script read it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/db/entities/BlockReference.h"
#include "platform/testing/WideText.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/HandleText.h"
#include "profile/tests/driver/FrameDrawing.h"

namespace {

using profiletest::FrameTest;

// A scale of 0.002 becomes 1:500 because 1 / 0.002 = 500; zero and negative scales give an empty
// text. Backwards, the ratio is divided out, so 2:1000 is 0.002 as well, and an empty part between
// two colons is skipped. Anything that does not leave exactly two numbers, or has a zero divisor,
// gives 0.0.
TEST(ProfDriverScales, ScaleTextsAndRatiosConvertBothWays) {
    const std::pair<double, const wchar_t*> texts[] = {
        {0.002, L"1:500"}, {0.0025, L"1:400"}, {0.0, L""}, {-0.01, L""}};
    for (const auto& [scale, text] : texts)
        EXPECT_EQ(CProfDriver::GetScaleStr(scale), CString(text));
    const std::pair<const wchar_t*, double> ratios[] = {
        {L"1:500", 0.002}, {L"2:1000", 0.002}, {L"1::500", 0.002}, {L"500", 0.0},
        {L":500", 0.0},    {L"1:2:3", 0.0},    {L"1:0", 0.0},      {L"", 0.0}};
    for (const auto& [text, scale] : ratios)
        EXPECT_DOUBLE_EQ(CProfDriver::GetScaleDbl(text), scale) << CString(text);
}

TEST(ProfDriverScales, WithoutAViewNothingIsDone) {
    const CProfDriver::ObjectCache cache;
    CProfDriver driver(2, cache);
    EXPECT_FALSE(driver.Draw());
    EXPECT_FALSE(driver.Load());
}

TEST_F(FrameTest, DrawInsertsTheFrameAndTakesItsAxes) {
    const CProfView view = drawnView();
    AcDbObjectPointer<AcDbBlockReference> frame(view.getObjectId(), AcDb::kForRead);
    ASSERT_EQ(frame.openStatus(), Acad::eOk);
    EXPECT_TRUE(frame->position().isEqualTo(AcGePoint3d(1000, 2000, 0)));
    EXPECT_TRUE(view.GetProfInfo().baseLineVec.isEqualTo(AcGeVector2d(1, 0)));
    EXPECT_TRUE(view.GetProfInfo().ordinateVec.isEqualTo(AcGeVector2d(0, 1)));
}

// Load takes the axes from the inserted block first and reads the stored parts after that. A
// caller can therefore get false and still have the axes of the turned frame, which other tests
// rely on.
TEST_F(FrameTest, LoadTakesTheAxesOfATurnedFrameBeforeItsStoredParts) {
    CProfView view;
    ASSERT_TRUE(view.Set(profiletest::FrameProfile(), profiletest::FrameOptions()));
    CProfDriver driver(2, cache);
    driver.SetObject(&view);
    ASSERT_TRUE(driver.Draw());
    {
        // The inner block closes the frame after the change, before Load opens it again. The angle
        // atan(1) is 45°, so both components of each axis have the size sqrt(0.5), and the
        // ordinate axis is the base line turned a quarter left.
        AcDbObjectPointer<AcDbBlockReference> frame(view.getObjectId(), AcDb::kForWrite);
        frame->setRotation(std::atan(1.0));
    }
    // Nothing is stored yet, so the stored parts fail after the axes are taken.
    EXPECT_FALSE(driver.Load());
    const double half = std::sqrt(0.5);
    EXPECT_TRUE(view.GetProfInfo().baseLineVec.isEqualTo(AcGeVector2d(half, half)));
    EXPECT_TRUE(view.GetProfInfo().ordinateVec.isEqualTo(AcGeVector2d(-half, half)));
    EXPECT_EQ(view.GetProfInfo().GetName(), CString());
}

// With a block name the drawing does not have, Draw fails and the view keeps a null id, so it
// never points to a half-made frame.
TEST_F(FrameTest, AMissingFrameBlockDrawsNothing) {
    CProfView view;
    ProfOpt opt = profiletest::FrameOptions();
    opt.blockName = L"НЕТ_ТАКОГО";
    ASSERT_TRUE(view.Set(profiletest::FrameProfile(), opt));
    CProfDriver driver(2, cache);
    driver.SetObject(&view);
    EXPECT_FALSE(driver.Draw());
    EXPECT_TRUE(view.getObjectId().isNull());
}

TEST_F(FrameTest, StoredFrameIsReadBackWhole) {
    const CProfView written = drawnView();
    // The reading view starts from the frame's id alone. The options have to be supplied before
    // Load, since they hold the attribute tags to look for, such as nameTag.
    CProfView read(written.getObjectId());
    read.GetProfOptRef() = profiletest::FrameOptions();
    CProfDriver driver(2, cache);
    driver.SetObject(&read);
    ASSERT_TRUE(driver.Load());
    const CProfInfo& info = read.GetProfInfo();
    EXPECT_EQ(info.GetName(), CString(L"Профиль 1"));
    EXPECT_TRUE(read.GetInsertPosition().isEqualTo(AcGePoint2d(1000, 2000)));
    EXPECT_EQ(info.GetHorScale(), 0.002);
    EXPECT_EQ(info.GetVertScale(), 0.02);
    EXPECT_EQ(info.GetHorizon(), 100.0);
    // These agree with a frame of 600 by 400 units: 600 / (0.002 * 1000) = 300 m of length, and
    // 100 + 400 / (0.02 * 1000) = 120 for the top mark.
    EXPECT_NEAR(info.length, 300.0, 1e-9);
    EXPECT_NEAR(info.GetMaxMark(), 120.0, 1e-9);
    EXPECT_EQ(info.GetPathPntDist(), written.GetProfInfo().GetPathPntDist());
    EXPECT_EQ(info.addData, written.GetProfInfo().addData);
    EXPECT_EQ(info.picketLengths, written.GetProfInfo().picketLengths);
}

TEST_F(FrameTest, FrameWithoutTheNameAttributeIsNotLoaded) {
    const CProfView written = drawnView();
    CProfView read(written.getObjectId());
    read.GetProfOptRef() = profiletest::FrameOptions();
    // The drawing is left as it is; just the tag looked for differs, which is enough to make Load
    // fail.
    read.GetProfOptRef().nameTag = L"ДРУГОЕ";
    CProfDriver driver(2, cache);
    driver.SetObject(&read);
    EXPECT_FALSE(driver.Load());
}

TEST_F(FrameTest, GraphicCodeIsWrittenUnderTheViewsApplication) {
    const CProfView view = drawnView();
    // The reader test below finds code 34 on a drawn frame, so reading 37 shows that this call
    // wrote it. The xdata is read here by the literal application name and not through the view.
    EXPECT_TRUE(MarkGraphicCode(view, view.getObjectId(), 37));
    AcDbObjectPointer<AcDbEntity> frame(view.getObjectId(), AcDb::kForRead);
    ArxDbgAppXdata xdata(L"KEST_WL", db.get());
    ASSERT_TRUE(xdata.getXdata(frame.object()));
    int code = 0;
    ASSERT_TRUE(xdata.getInteger(7500, code));
    EXPECT_EQ(code, 37);
    frame.close();
    EXPECT_FALSE(MarkGraphicCode(view, AcDbObjectId(), 37));
}

TEST_F(FrameTest, StoredFrameReadsWithAnotherReader) {
    const CProfView view = drawnView(30.0);
    const dbtest::TempFolder folder;
    // The folder object has to live until the script has run, as the script opens the file by this
    // path.
    const auto file = folder / "frame.dxf";
    ASSERT_EQ(db->saveAs(folder.Wide("frame.dxf").c_str()), Acad::eOk);
    const auto result = dbtest::RunScript(
        "profile_oracle.py",
        {"frame", file.string(), kest::testing::Narrow(utlXData::handleToStr(view.getHandle())),
         "KEST_WL"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::string& out = result.output;
    // The whole output is attached to each check, so a failure shows what the script did read. The
    // scale attributes repeat the ratios 1:500 and 1:50, and the width 600 and height 400 are the
    // 300 m and 20 m of the profile at those scales.
    EXPECT_NE(out.find("code 34\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\ntext "), std::string::npos) << out;
    EXPECT_NE(out.find("12.50000000000000;100;87,5"), std::string::npos) << out;
    EXPECT_NE(out.find("120.00000000000000;180.00000000000000"), std::string::npos) << out;
    EXPECT_NE(out.find("Dezudi_template:A\\:B;"), std::string::npos) << out;
    EXPECT_NE(out.find("attrib НАЗВАНИЕ 1 Профиль 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("attrib ГОРИЗОНТАЛЬНЫЙ_МАСШТАБ 1 Гор. 1:500\n"), std::string::npos) << out;
    EXPECT_NE(out.find("attrib ВЕРТИКАЛЬНЫЙ_МАСШТАБ 1 Верт. 1:50\n"), std::string::npos) << out;
    EXPECT_NE(out.find("param ШИРИНА 600"), std::string::npos) << out;
    EXPECT_NE(out.find("param ВЫСОТА 400"), std::string::npos) << out;
    EXPECT_NE(out.find("param МАСШТ_ОТСТУП 15"), std::string::npos) << out;
}

}  // namespace
