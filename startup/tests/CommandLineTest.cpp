#include <gtest/gtest.h>

#include <filesystem>

#include "startup/cad/CommandLine.h"
#include "startup/cad/VersionInfo.h"
#include "startup/tests/ProgramBeside.h"

namespace {

using startup::testing::ProgramBeside;

struct CommandLineCase {
    int year;
    bool langParam;
    const wchar_t* productId;
    const wchar_t* expected;  // after the program folder is put for "<F>"
};

CString WithFolder(const wchar_t* pattern, const std::wstring& folder) {
    CString text = pattern;
    std::wstring result;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text.Mid(i, 3) == L"<F>")
            result += folder, i += 2;
        else
            result += text[i];
    return CString(result);
}

TEST(CommandLineTest, GroupsComeInTheirOrderEachWithOneSpace) {
    ProgramBeside program;
    CLoaderConfig config;
    const std::vector<CString> arx = {L"\\a.arx\"", L"\\b c.arx\""};
    const std::vector<CString> switches = {L"/nologo", L"/p \"Kest\""};
    const CommandLineCase cases[] = {
        {2015, true, L"E017",
         L" /language \"ru-RU\" /ld \"<F>K\\a.arx\" /ld \"<F>K\\b c.arx\" /nologo /p \"Kest\""
         L" /product PLNT3D"},
        {2015, false, L"E028", L" /ld \"<F>K\\a.arx\" /ld \"<F>K\\b c.arx\" /nologo /p \"Kest\""},
        {2009, true, L"E001", L" /ld \"<F>K\\a.arx\" /ld \"<F>K\\b c.arx\" /nologo /p \"Kest\""},
        {2010, true, L"X",
         L" /language \"ru-RU\" /ld \"<F>K\\a.arx\" /ld \"<F>K\\b c.arx\""
         L" /nologo /p \"Kest\""},
    };
    for (const CommandLineCase& c : cases) {
        CAcadProduct product;
        product.year = c.year;
        product.langParam = c.langParam;
        product.productId = c.productId;
        product.uiLanguage = L"ru-RU";
        EXPECT_EQ(startup::BuildCommandLine(product, config, L"K", arx, switches),
                  WithFolder(c.expected, program.Folder()))
            << c.year;
    }
    CAcadProduct bare;
    bare.year = 2016;
    bare.productId = L"F001";
    EXPECT_EQ(startup::BuildCommandLine(bare, config, L"K", {}, {}), L" /product ACAD");
    EXPECT_EQ(startup::BuildWorkDir(L"Kest2020"), program.Folder() + L"Kest2020");
}

class VersionTest : public ::testing::Test {
protected:
    void PutModule(const char* built, const std::string& kestDir) {
        std::filesystem::create_directories(program.folder / kestDir);
        std::filesystem::copy_file(built, program.folder / kestDir / "Kest.dll");
    }
    ProgramBeside program;
    CLoaderConfig config;
};

TEST_F(VersionTest, TheVersionComesFromTheModuleOfThe2020Release) {
    config.dllName = L"Kest.dll";
    config.releases = {{2015, L"R20.0", L"K2015", false, false},
                       {2020, L"R23.1", L"K2020", false, true}};
    PutModule(KEST_VersionedModule, "K2020");
    PutModule(KEST_PlainModule, "K2015");
    CVersionInfo info;
    startup::ReadProductVersion(config, info);
    EXPECT_EQ(info.version, L"4.2.17.3021");
    EXPECT_EQ(info.specialBuild, L"Сборка для заказчика");

    CString version, special;
    startup::ReadFileVersion(program.Wide("K2015/Kest.dll"), version, special);
    EXPECT_EQ(version, L"1.0.0.65535");
    EXPECT_TRUE(special.IsEmpty());
}

TEST_F(VersionTest, WithoutThe2020ReleaseOrItsModuleTheTextsStayEmpty) {
    config.dllName = L"Kest.dll";
    config.releases = {{2015, L"R20.0", L"K2015", false, false}};
    PutModule(KEST_VersionedModule, "K2015");
    CVersionInfo info;
    startup::ReadProductVersion(config, info);
    EXPECT_TRUE(info.version.IsEmpty());
    config.releases.push_back({2020, L"R23.1", L"missing", false, true});
    startup::ReadProductVersion(config, info);
    EXPECT_TRUE(info.version.IsEmpty());
    EXPECT_TRUE(info.specialBuild.IsEmpty());
}

}  // namespace
