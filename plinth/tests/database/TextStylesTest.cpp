/*
 * Checks that createTextStyle adds a record to the working drawing's text style table, or finds or
 * updates the one already there, and hands back its id. The fixture swaps the host's support
 * folders for one temporary folder with a single font file, so a font name either resolves to that
 * file or ends up as a typeface. The tests then open the record by the returned id and compare a
 * copy of its settings with what was asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/TextMetrics.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/testing/TempFolder.h"
#include "plinth/database/TextStyles.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using cmnAcadDB::createTextStyle;

// A support folder that holds the shipped font under the name "Шрифт.ttf".
class TextStyles : public DocumentSession {
protected:
    // The current folders are saved in the initialiser, before the body replaces them. Members are
    // built before the body runs, so the temporary folder is ready to take the font.
    TextStyles() : kept(acdbHostApplicationServices()->supportFolders()) {
        std::filesystem::copy_file(platform::db::TextFontFile(), support / "Шрифт.ttf");
        acdbHostApplicationServices()->setSupportFolders(
            {platform::Utf8ToWide(support.Path().string())});
    }
    // Runs before the members are destroyed, so the host no longer refers to the temporary folder
    // when that goes.
    ~TextStyles() override { acdbHostApplicationServices()->setSupportFolders(kept); }

    struct Settings {
        std::wstring fileName;
        std::wstring typeface;
        double oblique, size, xScale;
        int flags;
        bool shape, vertical;
    };
    // Copies the settings out while the record is open; the smart pointer closes it on return, so
    // a later createTextStyle can open the same record for writing.
    static Settings Read(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbTextStyleTableRecord> style(id, AcDb::kForRead);
        EXPECT_EQ(style.openStatus(), Acad::eOk);
        const ACHAR* file = nullptr;
        style->fileName(file);
        ACHAR* typeface = nullptr;
        bool bold = false, italic = false;
        int charset = 0, pitch = 0;
        style->font(typeface, bold, italic, charset, pitch);
        Settings read{file,
                      typeface,
                      style->obliquingAngle(),
                      style->textSize(),
                      style->xScale(),
                      style->flagBits(),
                      style->isShapeFile(),
                      style->isVertical()};
        // font() allocates the typeface for its caller to free; by now the struct holds its own
        // copy.
        acutDelString(typeface);
        return read;
    }

    kest::testing::TempFolder support;
    std::vector<std::wstring> kept;
};

TEST_F(TextStyles, ANewStyleTakesEverySetting) {
    AcDbObjectId id;
    ASSERT_EQ(createTextStyle(id, L"Подписи", 0.25, 3.5, 0.8, L"Шрифт", 2, true, true, false),
              Acad::eOk);
    const Settings s = Read(id);
    // The font was given as a bare name without extension, yet the record holds the full path of
    // the file found.
    EXPECT_EQ(s.fileName, platform::Utf8ToWide((support / "Шрифт.ttf").string()));
    EXPECT_DOUBLE_EQ(s.oblique, 0.25);
    EXPECT_DOUBLE_EQ(s.size, 3.5);
    EXPECT_DOUBLE_EQ(s.xScale, 0.8);
    EXPECT_EQ(s.flags, 2);
    EXPECT_TRUE(s.shape);
    EXPECT_TRUE(s.vertical);
}

TEST_F(TextStyles, AFontFileFoundAsGivenOrNowhere) {
    AcDbObjectId id;
    ASSERT_EQ(createTextStyle(id, L"А", 0, 0, 1, L"Шрифт.ttf", false), Acad::eOk);
    EXPECT_EQ(Read(id).fileName, platform::Utf8ToWide((support / "Шрифт.ttf").string()));
    // No file in the support folder has this name, so it is kept as the typeface.
    ASSERT_EQ(createTextStyle(id, L"Б", 0, 0, 1, L"GOST type A", false), Acad::eOk);
    EXPECT_EQ(Read(id).typeface, L"GOST type A");
    EXPECT_FALSE(Read(id).shape);
    EXPECT_FALSE(Read(id).vertical);
}

TEST_F(TextStyles, AnExistingStyleChangesOnlyWithUpdate) {
    AcDbObjectId first;
    ASSERT_EQ(createTextStyle(first, L"Подписи", 0, 2.5, 1, L"Шрифт", false), Acad::eOk);
    AcDbObjectId again;
    // Without update the existing id and eOk come back, and the size stays 2.5 rather than 5.
    ASSERT_EQ(createTextStyle(again, L"Подписи", 0.5, 5, 0.7, L"GOST", false), Acad::eOk);
    EXPECT_EQ(again, first);
    EXPECT_DOUBLE_EQ(Read(first).size, 2.5);
    ASSERT_EQ(createTextStyle(again, L"Подписи", 0.5, 5, 0.7, L"GOST", true), Acad::eOk);
    EXPECT_EQ(again, first);
    const Settings s = Read(first);
    EXPECT_DOUBLE_EQ(s.oblique, 0.5);
    EXPECT_DOUBLE_EQ(s.size, 5);
    EXPECT_DOUBLE_EQ(s.xScale, 0.7);
    EXPECT_EQ(s.typeface, L"GOST");
}

TEST_F(TextStyles, RefusedValuesAndNoDrawingAreReported) {
    AcDbObjectId id;
    EXPECT_EQ(createTextStyle(id, L"Узкий", 0, 2.5, 0, L"Шрифт", false), Acad::eInvalidInput);
    EXPECT_EQ(createTextStyle(id, L"Низкий", 0, -1, 1, L"Шрифт", false), Acad::eInvalidInput);
    // For an empty name just the failure is pinned, not a particular status.
    EXPECT_NE(createTextStyle(id, L"", 0, 1, 1, L"Шрифт", false), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(createTextStyle(id, L"Подписи", 0, 1, 1, L"Шрифт", false), Acad::eInvalidInput);
    acdbHostApplicationServices()->setWorkingDatabase(db());
}

}  // namespace
