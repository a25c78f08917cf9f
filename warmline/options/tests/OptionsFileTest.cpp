/*
 * Tests the life of the options file: building the schema, saving, loading back, and what happens
 * when a file is absent, foreign, incomplete or cannot be written. BuildSchema sets the option
 * values and the known layers to their defaults and has to come before a load. The tests use it
 * again between saving and loading, so that a value found afterwards must come from the file.
 * Values are read and set through OptionValue, layers through the table of the options object.
 */
#include <gtest/gtest.h>

#include "options/records/EntOptItem.h"
#include "options/records/MTextOptItem.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/xml/CMarkup.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/tests/OptionsTestSupport.h"

namespace {

using wl::OptionValue;
using wloptionstest::BuiltOptions;
using wloptionstest::FirstDifference;
using wloptionstest::ReadBytes;
using wloptionstest::WriteBytes;

TEST(OptionsBeforeTheBuild, LoadOnlyAfterTheSchemaIsBuilt) {
    kest::testing::TempFolder folder;
    WriteBytes(folder / "o.xml", "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<options/>");
    wl::COptions options;
    EXPECT_TRUE(options.GetPath().IsEmpty());
    // The file is well formed and has the right root, so the refusal is due to the schema that has
    // not been built.
    EXPECT_FALSE(options.LoadXml(folder.Wide("o.xml").c_str(), true));
    EXPECT_FALSE(options.Load(folder.Wide("o.xml").c_str(), true));
}

TEST_F(BuiltOptions, TheOptionsFileIsInTheDataFolder) {
    EXPECT_EQ(options.GetPath(), Root() + L"Настройки.xml");
    // An empty path stands for the file that GetPath names.
    ASSERT_TRUE(options.Save(L""));
    EXPECT_TRUE(std::filesystem::exists(OptionsFile()));
}

TEST_F(BuiltOptions, SavedValuesLoadBackAndSaveAlike) {
    // The text holds characters that must be escaped in XML, the temperature differs from its
    // default of -5, and 0.125 is exact in binary, so it can be compared without a tolerance.
    OptionValue<CString>(L"project-opt", L"file-filter") = L"<a & \"b\">";
    OptionValue<int>(L"project-opt", L"AmbientTemperature") = -27;
    OptionValue<double>(L"project-opt", L"WaterLoss") = 0.125;
    OptionValue<bool>(L"project-opt", L"file-hide") = true;
    OptionValue<CMTextOptItem>(L"trace-cut-opt", L"cut-opt-note").fontName = L"GOST";
    ASSERT_TRUE(options.Save(WidePath("first.xml")));

    options.BuildSchema();
    // Proves that the rebuild took the values back; otherwise the checks after Load would pass on
    // what was left in memory.
    ASSERT_EQ(OptionValue<int>(L"project-opt", L"AmbientTemperature"), -5);
    ASSERT_TRUE(options.Load(WidePath("first.xml"), true));
    EXPECT_EQ(OptionValue<CString>(L"project-opt", L"file-filter"), L"<a & \"b\">");
    EXPECT_EQ(OptionValue<int>(L"project-opt", L"AmbientTemperature"), -27);
    EXPECT_EQ(OptionValue<double>(L"project-opt", L"WaterLoss"), 0.125);
    EXPECT_TRUE(OptionValue<bool>(L"project-opt", L"file-hide"));
    EXPECT_EQ(OptionValue<CMTextOptItem>(L"trace-cut-opt", L"cut-opt-note").fontName, L"GOST");

    ASSERT_TRUE(options.Save(WidePath("second.xml")));
    EXPECT_EQ(FirstDifference(ReadBytes(File("first.xml")), ReadBytes(File("second.xml"))), "");
}

TEST_F(BuiltOptions, GroupsAreFoundForwardInKeyOrder) {
    // "db-opt" sorts before "project-opt"; standing after it, it alone is found.
    OptionValue<int>(L"project-opt", L"ActivePalette") = 1;
    // The search takes "db-opt" first and finds it at the end of the file. Looking on from there
    // for "project-opt" it meets nothing more, so ActivePalette stays 1 and not 4. A file written
    // by hand must keep the groups in key order.
    WriteBytes(File("reversed.xml"),
               "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<options>"
               "<project-opt><ActivePalette>4</ActivePalette></project-opt>"
               "<db-opt><uid>someone</uid></db-opt></options>");
    ASSERT_TRUE(options.LoadXml(WidePath("reversed.xml"), false));
    EXPECT_EQ(OptionValue<CString>(L"db-opt", L"uid"), L"someone");
    EXPECT_EQ(OptionValue<int>(L"project-opt", L"ActivePalette"), 1);
}

TEST_F(BuiltOptions, AFileOfOneGroupChangesOnlyThatGroup) {
    ASSERT_TRUE(options.Save(WidePath("before.xml")));
    WriteBytes(File("project.xml"),
               "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<options>"
               "<project-opt><ActivePalette>3</ActivePalette><unknown>1</unknown></project-opt>"
               "</options>");
    ASSERT_TRUE(options.Load(WidePath("project.xml"), true));
    EXPECT_EQ(OptionValue<int>(L"project-opt", L"ActivePalette"), 3);
    // Takes back the one value that the file changed, so that any other difference between the two
    // saved files would be a side effect of the load.
    OptionValue<int>(L"project-opt", L"ActivePalette") = 0;
    ASSERT_TRUE(options.Save(WidePath("after.xml")));
    EXPECT_EQ(FirstDifference(ReadBytes(File("before.xml")), ReadBytes(File("after.xml"))), "");
}

TEST_F(BuiltOptions, NoFileOrNoOptionsRootChangesNothing) {
    OptionValue<int>(L"project-opt", L"ActivePalette") = 2;
    WriteBytes(File("other.xml"), "<?xml version=\"1.0\"?>\n<settings><project-opt/></settings>");
    // The elements are never closed, so this file fails as markup, while the one before is well
    // formed with another root.
    WriteBytes(File("broken.xml"), "<options><project-opt>");
    for (const char* name : {"missing.xml", "other.xml", "broken.xml"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(options.Load(WidePath(name), true));
        EXPECT_EQ(OptionValue<int>(L"project-opt", L"ActivePalette"), 2);
    }
}

TEST_F(BuiltOptions, GraphicRecordsShareTheConfigurationOfTheirLayer) {
    // With the table emptied, the configuration found below must have been made by Load from the
    // records themselves.
    options.GetLayers().clear();
    auto& first = OptionValue<CEntOptItem>(L"project-opt", L"StampEntOpt");
    auto& second = OptionValue<CEntOptItem>(L"project-opt", L"VedomEntOpt");
    first.layer = second.layer = L"SHARED";
    first.layerDoPrint = false;
    second.layerDoPrint = true;
    // Returns false for want of a file and still joins the records to their layers, so this step
    // does not depend on a file being read.
    EXPECT_FALSE(options.Load(WidePath("missing.xml"), true));
    ASSERT_TRUE(first.layerConfig);
    EXPECT_EQ(first.layerConfig, second.layerConfig);
    EXPECT_EQ(options.GetLayers().at(L"SHARED"), first.layerConfig);
    // "StampEntOpt" comes first in key order.
    EXPECT_FALSE(first.layerConfig->plottable);
}

TEST_F(BuiltOptions, TheLayerTableIsReadOnlyWhenAsked) {
    options.GetLayers().at(L"ВЛ_ПРОФИЛЬ")->color = 3;
    ASSERT_TRUE(options.Save(WidePath("layers.xml")));
    options.BuildSchema();
    ASSERT_EQ(options.GetLayers().at(L"ВЛ_ПРОФИЛЬ")->color, 7);
    // The flag decides on the layer table alone: without it the file's color 3 is ignored and the
    // default 7 stays, and with it the same file gives 3.
    ASSERT_TRUE(options.LoadXml(WidePath("layers.xml"), false));
    EXPECT_EQ(options.GetLayers().at(L"ВЛ_ПРОФИЛЬ")->color, 7);
    ASSERT_TRUE(options.LoadXml(WidePath("layers.xml"), true));
    EXPECT_EQ(options.GetLayers().at(L"ВЛ_ПРОФИЛЬ")->color, 3);
}

TEST_F(BuiltOptions, RebuildingKeepsOtherLayersAndReplacesItsOwn) {
    // A layer the schema does not define stands for one added by the user and must outlast a
    // rebuild, whereas the color 1 set on a layer of the schema goes back to 7.
    options.GetLayers()[L"USER"] = std::make_shared<CLayerOptConfig>();
    options.GetLayers().at(L"ВЛ_ГРУНТЫ")->color = 1;
    options.BuildSchema();
    EXPECT_EQ(options.GetLayers().count(L"USER"), 1u);
    EXPECT_EQ(options.GetLayers().at(L"ВЛ_ГРУНТЫ")->color, 7);
    EXPECT_FALSE(options.GetLayers().at(L"ВЛ_ТРАССА_РАЗРЕЗ_НЕПЕЧАТАЕМЫЙ")->plottable);
}

TEST_F(BuiltOptions, ADocumentEndsWithTheLayerTable) {
    CMarkup document;
    document.SetDoc(L"<old/>");
    // ToXml starts the document anew, so the earlier content does not remain beside the options.
    options.ToXml(document);
    const CString text = document.GetDoc();
    EXPECT_EQ(text.Find(L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<options>"), 0);
    EXPECT_EQ(text.Find(L"<old"), -1);
    EXPECT_GT(text.Find(L"</layer-table>\r\n</options>"), 0) << text.str();
}

TEST_F(BuiltOptions, AFailedSaveSaysSoAndKeepsTheOldFile) {
    ASSERT_TRUE(options.Save(L""));
    const std::string saved = ReadBytes(OptionsFile());
    OptionValue<CString>(L"db-opt", L"uid") = L"changed";
    CString error;
    {
        // Files cannot grow past 64 bytes within this block, so the save breaks off partway. The
        // limit has to end before the old file is compared.
        kest::testing::FileSizeLimit limit(64);
        EXPECT_FALSE(options.Save(L"", &error));
    }
    EXPECT_FALSE(error.IsEmpty());
    // The old content survives a failed save in full, so an interrupted write never leaves a
    // truncated options file here.
    EXPECT_EQ(ReadBytes(OptionsFile()), saved);
}

TEST_F(BuiltOptions, ARealWithoutTextIsRefusedByName) {
    // Infinity has no text that could be read back as a number. The save is refused before a file
    // appears, and the message names the option as group and key.
    OptionValue<double>(L"project-opt", L"WaterLoss") = std::numeric_limits<double>::infinity();
    CString error;
    EXPECT_FALSE(options.Save(WidePath("inf.xml"), &error));
    EXPECT_NE(error.Find(L"project-opt/WaterLoss"), -1) << error.str();
    EXPECT_FALSE(std::filesystem::exists(File("inf.xml")));
}

}  // namespace
