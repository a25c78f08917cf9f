#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "startup/config/LoaderConfig.h"
#include "startup/tests/ProgramBeside.h"

namespace {

using startup::testing::ProgramBeside;

const char kConfig[] = R"(<?xml version="1.0" encoding="utf-8"?>
<config>
  <cad_params>
    <cad year="2020a" year_code="R24.0" write_location="true" lang_param="True" kest_dir="Kest2020"/>
    <cad year="x2015" year_code="R20.0" write_location="True" lang_param="true" kest_dir="K15"/>
    <cad year="2015" year_code="R20.0" kest_dir="second"/>
  </cad_params>
  <arx_files>\a.arx"</arx_files>
  <arx_files>\b &amp; c.arx"</arx_files>
  <switch>/nologo</switch>
  <update_file_url>https://127.0.0.1:8443/versions.xml</update_file_url>
  <support_url lang="Русский">ru-first</support_url>
  <support_url lang="English">en</support_url>
  <support_url lang="Русский">ru-second</support_url>
  <phone> 123 </phone>
  <psz_caption>Tessary2015</psz_caption>
  <email>late@example.org</email>
  <acad_reg_path>SOFTWARE\Autodesk\AutoCAD</acad_reg_path>
  <dll_name>Kest.dll</dll_name>
  <reg_key>Tessary</reg_key>
</config>
)";

class LoaderConfigTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Interaction::instance().Reset(); }
    ProgramBeside program;
    CLoaderConfig config;
};

TEST_F(LoaderConfigTest, ReadsTheElementsInTheirOrderAndPassesOverThoseBeforeTheLastFound) {
    program.Write("Startup.dat", kConfig);
    ASSERT_TRUE(config.Load());
    ASSERT_EQ(config.releases.size(), 3u);
    EXPECT_EQ(config.releases[0].year, 2020);
    EXPECT_EQ(config.releases[0].yearCode, L"R24.0");
    EXPECT_TRUE(config.releases[0].writeLocation);
    EXPECT_FALSE(config.releases[0].langParam);  // "True" is not "true"
    EXPECT_EQ(config.releases[0].kestDir, L"Kest2020");
    EXPECT_EQ(config.releases[1].year, 0);
    EXPECT_FALSE(config.releases[1].writeLocation);
    EXPECT_TRUE(config.releases[1].langParam);
    EXPECT_EQ(config.arxFiles, (std::vector<CString>{L"\\a.arx\"", L"\\b & c.arx\""}));
    EXPECT_EQ(config.switches, std::vector<CString>{L"/nologo"});
    EXPECT_EQ(config.updateFileUrl, L"https://127.0.0.1:8443/versions.xml");
    EXPECT_EQ(config.phone, L" 123 ");
    EXPECT_EQ(config.email, L"late@example.org");
    EXPECT_EQ(config.caption, L"");  // stands before email, found after it
    EXPECT_EQ(config.acadRegPath, L"SOFTWARE\\Autodesk\\AutoCAD");
    EXPECT_EQ(config.dllName, L"Kest.dll");
    EXPECT_EQ(config.regKey, L"Tessary");
    EXPECT_EQ(config.supportUrls.size(), 2u);
    EXPECT_EQ(config.GetSupportUrl(L"Русский"), L"ru-first");
    EXPECT_EQ(config.GetSupportUrl(L"Español"), L"en");  // first in name order

    CCadRelease release;
    ASSERT_TRUE(config.FindRelease(2015, release));
    EXPECT_EQ(release.kestDir, L"second");
    ASSERT_TRUE(config.FindReleaseByCode(L"R20.0", release));
    EXPECT_EQ(release.kestDir, L"K15");
    EXPECT_FALSE(config.FindReleaseByCode(L"r20.0", release));
    EXPECT_FALSE(config.FindRelease(2021, release));
    EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
}

TEST_F(LoaderConfigTest, AnEmptyReleaseListIsPassedOver) {
    program.Write("Startup.dat",
                  "<config><cad_params/><arx_files>x</arx_files><reg_key>k</reg_key></config>");
    ASSERT_TRUE(config.Load());
    EXPECT_TRUE(config.releases.empty());
    EXPECT_EQ(config.arxFiles, std::vector<CString>{L"x"});
    EXPECT_EQ(config.regKey, L"k");
}

TEST_F(LoaderConfigTest, AProgramWithoutExtensionReadsItsOwnName) {
    ProgramBeside bare("Startup");
    bare.Write("Startup.dat", "<config><reg_key>bare</reg_key></config>");
    ASSERT_TRUE(config.Load());
    EXPECT_EQ(config.regKey, L"bare");
}

TEST_F(LoaderConfigTest, AFileWithoutConfigIsAnEmptyConfiguration) {
    program.Write("Startup.dat", "<other><reg_key>k</reg_key></other>");
    ASSERT_TRUE(config.Load());
    EXPECT_TRUE(config.regKey.IsEmpty());
    EXPECT_EQ(config.GetSupportUrl(L"English"), L"");
}

TEST_F(LoaderConfigTest, AMissingOrBrokenFileIsToldAndRefused) {
    for (const char* bytes : {"", "<config><reg_key>k</config>", "<a/><b/>"}) {
        platform::Interaction::instance().Reset();
        if (*bytes != 0) program.Write("Startup.dat", bytes);
        CLoaderConfig fresh;
        EXPECT_FALSE(fresh.Load()) << bytes;
        const auto shown = platform::Interaction::instance().ShownMessages();
        ASSERT_EQ(shown.size(), 1u) << bytes;
        EXPECT_EQ(shown[0].text,
                  L"Невозможно загрузить программу! Обратитесь в службу техподдержки.");
    }
}

TEST_F(LoaderConfigTest, ProductSwitchesByYearAndId) {
    CString value = L"kept";
    EXPECT_TRUE(config.FindProductSwitch(2015, L"E017", value));
    EXPECT_EQ(value, L"PLNT3D");
    EXPECT_TRUE(config.FindProductSwitch(2016, L"F001", value));
    EXPECT_EQ(value, L"ACAD");
    EXPECT_TRUE(config.FindProductSwitch(2015, L"E028", value));
    EXPECT_EQ(value, L"");
    value = L"kept";
    EXPECT_FALSE(config.FindProductSwitch(2014, L"D001", value));
    EXPECT_FALSE(config.FindProductSwitch(2015, L"e001", value));
    EXPECT_EQ(value, L"kept");
}

const char kLanguages[] = R"(<?xml version="1.0" encoding="utf-8"?>
<languages>
  <language name="English">
    <string id="201" text="Choose AutoCAD"/>
    <string id="201" text="repeated"/>
    <string id="700x" text="Access denied."/>
  </language>
  <language name="Empty"/>
  <language name="NoStrings"><other/></language>
  <language name="English"><string id="1" text="second English"/></language>
  <language name="Українська"><string id="201" text="Оберіть"/></language>
</languages>
)";

struct UiLanguageCase {
    const wchar_t* tag;
    const wchar_t* defaultName;
    const wchar_t* current;
};

TEST_F(LoaderConfigTest, LanguageFileAndTheMachineLanguage) {
    program.Write("Startup.lng", kLanguages);
    ASSERT_TRUE(config.LoadLanguages());
    CLanguagePack& pack = config.languages;
    std::vector<CString> names;
    pack.GetLanguageNames(names);
    EXPECT_EQ(names, (std::vector<CString>{L"English", L"Українська"}));

    CString text = L"built-in";
    EXPECT_FALSE(pack.GetString(201, text));  // no language chosen yet
    pack.SetLanguage(L"English");
    EXPECT_TRUE(pack.GetString(201, text));
    EXPECT_EQ(text, L"Choose AutoCAD");
    EXPECT_EQ(pack.Text(700, L"x"), L"Access denied.");
    EXPECT_EQ(pack.Text(1, L"built-in"), L"built-in");

    const UiLanguageCase cases[] = {
        {L"en-US", L"English", L"English"}, {L"uk-UA", L"Українська", L"Українська"},
        {L"ru-RU", L"Русский", L"Русский"}, {L"es", L"Espanol", L"Русский"},
        {L"de-DE", L"Espanol", L"Русский"}, {L"EN-us", L"Espanol", L"Русский"},
    };
    for (const UiLanguageCase& c : cases) {
        pack.SetDefaultFromUiLanguage(c.tag);
        EXPECT_EQ(pack.GetDefaultName(), c.defaultName) << CString(c.tag);
        EXPECT_EQ(pack.GetCurrent(), c.current) << CString(c.tag);
    }
}

TEST_F(LoaderConfigTest, UkrainianMachineWithoutUkrainianTextsGetsRussian) {
    program.Write("Startup.lng",
                  "<languages><language name=\"English\"><string id=\"1\" text=\"a\"/></language>"
                  "</languages>");
    ASSERT_TRUE(config.LoadLanguages());
    config.languages.SetDefaultFromUiLanguage(L"uk-UA");
    EXPECT_EQ(config.languages.GetDefaultName(), L"Українська");
    EXPECT_EQ(config.languages.GetCurrent(), L"Русский");
}

TEST_F(LoaderConfigTest, MissingOrBrokenLanguageFileLeavesTheBuiltInTexts) {
    EXPECT_FALSE(config.LoadLanguages());
    program.Write("Startup.lng", "<languages><language name=\"a\">");
    EXPECT_FALSE(config.LoadLanguages());
    config.languages.SetLanguage(L"a");
    EXPECT_EQ(config.languages.Text(201, L"built-in"), L"built-in");
    program.Write("Startup.lng", "<other/>");
    EXPECT_TRUE(config.LoadLanguages());
}

class CountingView : public CLanguageView {
public:
    void RefreshLanguage() override { ++refreshed; }
    int refreshed = 0;
};

TEST_F(LoaderConfigTest, AChangeOfLanguageRefreshesTheRegisteredWindows) {
    CountingView sheet, about;
    config.languages.RegisterWindows(&sheet, nullptr, nullptr, nullptr, &about);
    config.languages.SetLanguage(L"English");
    config.languages.SetDefaultFromUiLanguage(L"ru");
    EXPECT_EQ(sheet.refreshed, 2);
    EXPECT_EQ(about.refreshed, 2);
}

}  // namespace
