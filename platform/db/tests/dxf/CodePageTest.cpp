// Before 2007 a drawing's texts stand in its code page: a character the code page lacks is
// written as \U+ and its four hexadecimal digits, and both read back as they were.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/TextEncoding.h"
#include "platform/db/database/Database.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/FileBytes.h"

namespace {

TEST(CodePage, TextsOfAnOlderVersionAreWrittenInTheDrawingsCodePageAndReadBack) {
    dbtest::TempFolder folder;
    const auto source = folder / "source.dxf";
    const dbtest::ProgramResult made =
        dbtest::RunScript("make_drawing.py", {"R2000", source.string()});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const std::wstring name = L"Сети 水";
    {
        AcDbDatabase database(false);
        ASSERT_EQ(database.readDwgFile(dbtest::Wide(source).c_str()), Acad::eOk);
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(database.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
        auto* layer = new AcDbLayerTableRecord;
        ASSERT_EQ(layer->setName(name.c_str()), Acad::eOk);
        ASSERT_EQ(layers->add(layer), Acad::eOk);
        layer->close();
        layers->close();
        ASSERT_EQ(database.saveAs(dbtest::Wide(folder / "saved.dxf").c_str()), Acad::eOk);
    }
    const std::string saved = kest::testing::ReadBytes(folder / "saved.dxf");
    const auto cyrillic = platform::EncodeText(L"Сети", "windows-1251");
    ASSERT_TRUE(cyrillic.ok());
    EXPECT_NE(saved.find(cyrillic.value + " \\U+6C34"), std::string::npos);
    EXPECT_NE(saved.find("ANSI_1251"), std::string::npos);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(folder / "saved.dxf").c_str()), Acad::eOk);
    EXPECT_FALSE(platform::db::FindRecord(&back, platform::db::TableKind::kLayer, name).isNull());
}

}  // namespace
