/*
 * Saves drawings with texts, styles and wipeout settings to DXF and checks what comes back. Each
 * file is read twice, once into a second database and once by a Python script that compares it
 * with expected values written to a JSON file beside it. The text fixture puts a text style and a
 * dimension style into the drawing before each test, and the multiline text added later refers to
 * that text style. The wipeout tests at the end need neither style.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/db/entities/MText.h"
#include "platform/db/entities/raster/WipeoutVariables.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/Json.h"

namespace {

using namespace dbtest::json;

class TextsInFiles : public dbtest::DrawingTest {
protected:
    // Fills the drawing before each test body runs; styleId is set here and must be valid before
    // addMText is called.
    TextsInFiles() {
        AcDbObjectPointer<AcDbTextStyleTable> styles(db->textStyleTableId(), AcDb::kForWrite);
        // The record stays in a unique_ptr until the table has taken it. After that the database
        // owns it, so the pointer is released and the record closed rather than deleted.
        auto style = std::make_unique<AcDbTextStyleTableRecord>();
        style->setName(L"Подписи");
        style->setFileName(L"DejaVuSans.ttf");
        style->setXScale(0.8);
        // The style takes radians, while the JSON check for the saved file expects the same angle
        // as 15 degrees.
        style->setObliquingAngle(15 * std::numbers::pi / 180);
        style->setTextSize(3.5);
        EXPECT_EQ(styles->add(styleId, style.get()), Acad::eOk);
        style.release()->close();

        AcDbObjectPointer<AcDbDimStyleTable> dimStyles(db->dimStyleTableId(), AcDb::kForWrite);
        auto dimStyle = std::make_unique<AcDbDimStyleTableRecord>();
        dimStyle->setName(L"Трубы");
        EXPECT_EQ(dimStyles->add(dimStyle.get()), Acad::eOk);
        dimStyle.release()->close();
    }

    // A text longer than one group of the file holds, with paragraphs and format codes.
    static std::wstring LongContents() {
        // The braces limit the height change to the first word, and the code at the end starts a
        // new paragraph.
        std::wstring contents = L"{\\H1.5x;Ведомость} труб\\P";
        // Forty pieces of 6 characters plus the 25 before them make 265, more than the 250
        // characters that DXF puts in one group of a multiline text.
        for (int i = 0; i < 40; ++i) contents += L"Ду" + std::to_wstring(100 + i) + L" ";
        return contents;
    }

    AcDbObjectId addMText() {
        auto text = std::make_unique<AcDbMText>();
        // The defaults come first because they set the style and the height, and would otherwise
        // replace the values set below.
        text->setDatabaseDefaults(db.get());
        EXPECT_EQ(text->setContents(LongContents().c_str()), Acad::eOk);
        EXPECT_EQ(text->setLocation(AcGePoint3d(10, 20, 0)), Acad::eOk);
        EXPECT_EQ(text->setTextHeight(2.5), Acad::eOk);
        EXPECT_EQ(text->setWidth(40), Acad::eOk);
        EXPECT_EQ(text->setAttachment(AcDbMText::kMiddleCenter), Acad::eOk);
        // Thirty degrees; the script later checks this as the direction (0.866, 0.5).
        EXPECT_EQ(text->setRotation(std::numbers::pi / 6), Acad::eOk);
        EXPECT_EQ(text->setTextStyle(styleId), Acad::eOk);
        return add(text.release());
    }

    AcDbObjectId styleId;
};

TEST_F(TextsInFiles, AMultilineTextReadsBackAsSaved) {
    const AcDbObjectId id = addMText();
    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "texts.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk);
    AcDbObjectId copyId;
    // Object ids belong to one database, but a handle is saved with the object, so the copy is
    // found by the handle of the original.
    ASSERT_EQ(back.getAcDbObjectId(copyId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<AcDbMText> copy(copyId, AcDb::kForRead);
    ASSERT_EQ(copy.openStatus(), Acad::eOk);
    EXPECT_EQ(std::wstring(copy->contentsConst()), LongContents());
    EXPECT_EQ(copy->location(), AcGePoint3d(10, 20, 0));
    EXPECT_DOUBLE_EQ(copy->textHeight(), 2.5);
    EXPECT_DOUBLE_EQ(copy->width(), 40);
    EXPECT_EQ(copy->attachment(), AcDbMText::kMiddleCenter);
    // The angle is compared within a tolerance, while height and width must agree almost to the
    // last bit.
    EXPECT_NEAR(copy->rotation(), std::numbers::pi / 6, 1e-12);
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(copy->textStyle(), AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    const ACHAR* name = nullptr;
    style->getName(name);
    EXPECT_STREQ(name, L"Подписи");
    EXPECT_DOUBLE_EQ(style->xScale(), 0.8);
    AcDbObjectPointer<AcDbMText> original(id, AcDb::kForRead);
    // The measured size is compared with that of the original and not with fixed numbers, as it
    // depends on the contents, height, width and style together.
    EXPECT_DOUBLE_EQ(copy->actualWidth(), original->actualWidth());
    EXPECT_DOUBLE_EQ(copy->actualHeight(), original->actualHeight());
}

TEST_F(TextsInFiles, AnIndependentReaderAuditsThemCleanAndAgrees) {
    const AcDbObjectId id = addMText();
    dbtest::TempFolder folder;
    const auto drawing = folder / "texts.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(drawing).c_str()), Acad::eOk);
    std::wstring plain = LongContents();
    // The expected plain text is made by hand: the first group loses its braces and height code,
    // then the one paragraph code becomes a line break. The remaining text has no codes and stays
    // as it is.
    plain.replace(0, std::wstring(L"{\\H1.5x;Ведомость}").size(), L"Ведомость");
    plain.replace(plain.find(L"\\P"), 2, L"\n");
    // The cosine of 30 degrees, about 0.866, which is the x part of the text's direction; the y
    // part is 0.5.
    const double half = std::sqrt(3.0) / 2;
    // Numbers are passed as ready JSON, while strings go through Text. Attachment 5 is middle
    // centre, and the text is looked up by its handle.
    const std::string checks =
        Object({{"mtexts", Array({Object({{"handle", Text(platform::db::HandleText(id.handle()))},
                                          {"text", Text(LongContents())},
                                          {"plain", Text(plain)},
                                          {"height", "2.5"},
                                          {"width", "40"},
                                          {"attachment", "5"},
                                          {"style", Text(L"Подписи")},
                                          {"insert", Point({10, 20, 0})},
                                          {"direction", Vector({half, 0.5, 0})}})})},
                {"styles", Array({Object({{"name", Text(L"Подписи")},
                                          {"font", Text(L"DejaVuSans.ttf")},
                                          {"width", "0.8"},
                                          {"oblique", "15"},
                                          {"height", "3.5"}})})},
                {"dimstyles", Array({Text(L"Трубы")})}});
    kest::testing::WriteBytes(folder / "checks.json", checks);
    const dbtest::ProgramResult result =
        dbtest::RunScript("text_oracle.py", {drawing.string(), (folder / "checks.json").string()});
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
}

}  // namespace

namespace {

class WipeoutSettings : public dbtest::DrawingTest {};

// A new drawing shows the frames, so the saved state has to be the other one, or a lost setting
// would go unnoticed.
TEST_F(WipeoutSettings, ShowFramesUntilSwitchedAndSurviveASaveAndARead) {
    EXPECT_TRUE(platform::db::WipeoutFramesShown(*db));
    ASSERT_EQ(platform::db::ShowWipeoutFrames(*db, false), Acad::eOk);
    EXPECT_FALSE(platform::db::WipeoutFramesShown(*db));
    // Switching on and off once more changes a setting that has already been made, not just that
    // of a fresh drawing.
    ASSERT_EQ(platform::db::ShowWipeoutFrames(*db, true), Acad::eOk);
    ASSERT_EQ(platform::db::ShowWipeoutFrames(*db, false), Acad::eOk);
    dbtest::TempFolder folder;
    const auto drawing = folder / "frames.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(drawing).c_str()), Acad::eOk);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(drawing).c_str()), Acad::eOk);
    EXPECT_FALSE(platform::db::WipeoutFramesShown(back));

    // The script reads the same file and must find the frame setting at 0, which stands for
    // hidden.
    kest::testing::WriteBytes(folder / "checks.json", Object({{"wipeout_frame", "0"}}));
    const dbtest::ProgramResult result =
        dbtest::RunScript("text_oracle.py", {drawing.string(), (folder / "checks.json").string()});
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
}

}  // namespace
