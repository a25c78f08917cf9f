#include <gtest/gtest.h>

#include <string>

#include "platform/base/files/PathParts.h"
#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/system/LastError.h"
#include "platform/db/objects/ProductKey.h"
#include "plinth/ui/LocalizationInit.h"

namespace {

using languagePack::CLocalizationInit;
namespace Localization = languagePack::Localization;

constexpr wchar_t kKeyStem[] = L"Software\\Kest\\CadHost\\R1.0\\KEST-1001:";

// Opens the protected parts and counts the calls of the map's set-up.
class ExposedInit : public CLocalizationInit {
public:
    using CLocalizationInit::GetAcadKey;
    void InitLangFileMap() override {
        ++mapCalls;
        CLocalizationInit::InitLangFileMap();
    }
    const std::map<CString, CString>& map() const { return m_langFileMap; }
    int mapCalls = 0;
};

class NoLanguages : public CLocalizationInit {
public:
    void InitLangFileMap() override {}
};

class AllInEnglish : public CLocalizationInit {
public:
    void InitLangFileMap() override { m_langFileMap[L"419"] = L"en-EN.dll"; }
    CString GetDefaultFile() override { return L"ru-RU.dll"; }
};

class LocalizationInit : public testing::Test {
protected:
    ~LocalizationInit() override { platform::db::SetProductKey(std::wstring(kKeyStem) + L"409"); }

    static void setCode(const wchar_t* code) {
        platform::db::SetProductKey(std::wstring(kKeyStem) + code);
    }

    // The language name in the loaded library's strings and its file's name; the library is
    // freed again.
    static std::pair<std::wstring, std::wstring> library(HINSTANCE module) {
        if (module == nullptr) return {};
        wchar_t name[64] = {};
        LoadStringW(module, 1, name, 64);
        wchar_t file[4096] = {};
        GetModuleFileNameW(module, file, 4096);
        std::wstring path = file;
        EXPECT_TRUE(FreeLibrary(module));
        return {name, std::wstring(platform::SplitPath(path).name)};
    }
};

TEST_F(LocalizationInit, TheMapNamesFiveLibraries) {
    ExposedInit init;
    EXPECT_TRUE(init.map().empty());
    init.InitLangFileMap();
    const std::map<CString, CString> expected = {{L"409", L"en-EN.dll"},
                                                 {L"419", L"ru-RU.dll"},
                                                 {L"40A", L"es-ES.dll"},
                                                 {L"40C", L"fr-FR.dll"},
                                                 {L"407", L"de-DE.dll"}};
    EXPECT_EQ(init.map(), expected);
    const ExposedInit copy = init;
    EXPECT_EQ(copy.map(), expected);
    EXPECT_STREQ(init.GetDefaultFile().GetString(), L"en-EN.dll");
}

TEST_F(LocalizationInit, TheLocaleCodeFollowsTheLastColon) {
    ExposedInit init;
    CString code;
    platform::db::SetProductKey(L"A:B:419");
    EXPECT_TRUE(init.GetAcadKey(code));
    EXPECT_STREQ(code.GetString(), L"419");
    platform::db::SetProductKey(L"Software\\NoCode");
    EXPECT_FALSE(init.GetAcadKey(code));
    EXPECT_STREQ(code.GetString(), L"Software\\NoCode");
}

TEST_F(LocalizationInit, CodesGiveLanguagesExactly) {
    struct Case {
        const wchar_t* code;
        Localization::Language language;
    };
    for (const Case c : {Case{L"409", Localization::English}, Case{L"419", Localization::Russian},
                         Case{L"40A", Localization::Spanish}, Case{L"40C", Localization::French},
                         Case{L"407", Localization::German}, Case{L"40a", Localization::English},
                         Case{L"411", Localization::English}, Case{L"", Localization::English}}) {
        setCode(c.code);
        EXPECT_EQ(CLocalizationInit().GetAcadLanguage(), c.language) << c.code;
    }
    platform::db::SetProductKey(L"Software\\NoCode");
    EXPECT_EQ(CLocalizationInit().GetAcadLanguage(), Localization::English);
}

TEST_F(LocalizationInit, TheLibraryOfTheLanguageIsLoaded) {
    struct Case {
        const wchar_t* code;
        const wchar_t* name;
        const wchar_t* file;
    };
    for (const Case c :
         {Case{L"419", L"Русский", L"ru-RU.dll"}, Case{L"409", L"English", L"en-EN.dll"},
          Case{L"411", L"English", L"en-EN.dll"}, Case{L"40a", L"English", L"en-EN.dll"}}) {
        setCode(c.code);
        CLocalizationInit init;
        EXPECT_EQ(library(init.GetLocalHndl()),
                  std::make_pair(std::wstring(c.name), std::wstring(c.file)))
            << c.code;
    }
}

TEST_F(LocalizationInit, AMissingLibraryGivesNoHandle) {
    setCode(L"40C");
    SetLastError(0);
    EXPECT_EQ(CLocalizationInit().GetLocalHndl(), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST_F(LocalizationInit, AKeyWithoutACodeLoadsNothing) {
    platform::db::SetProductKey(L"Software\\NoCode");
    ExposedInit init;
    EXPECT_EQ(init.GetLocalHndl(), nullptr);
    EXPECT_EQ(init.mapCalls, 0);
}

TEST_F(LocalizationInit, ADerivedClassSuppliesItsOwnMap) {
    setCode(L"419");
    EXPECT_EQ(NoLanguages().GetLocalHndl(), nullptr);
    AllInEnglish english;
    EXPECT_EQ(library(english.GetLocalHndl()).second, L"en-EN.dll");
    setCode(L"409");
    EXPECT_EQ(library(english.GetLocalHndl()).second, L"ru-RU.dll");
}

}  // namespace
