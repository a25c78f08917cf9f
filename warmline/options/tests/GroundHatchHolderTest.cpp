/*
 * Tests the shared holder that keeps a hatch for each named ground and stores them in "Грунты.xml"
 * in the data folder. Instance reads that file again when called, so what was assigned but not
 * saved is lost at the next call. Layers must be handed over before Instance for the hatches to be
 * joined to them. The holder, the layer pointer and the data root are static state, which the
 * fixture sets up and clears around each test.
 */
#include <gtest/gtest.h>

#include "platform/ed/CommandLine.h"
#include "warmline/options/holders/GroundHatchHolder.h"
#include "warmline/options/tests/OptionsTestSupport.h"

namespace {

using wloptionstest::ReadBytes;
using wloptionstest::WriteBytes;

class GroundHatches : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to exist before the tests write the grounds file into it; Save is shown
        // to create the file, not the folder.
        std::filesystem::create_directories(m_folder / "data");
        wloptionstest::UseDataRoot(m_folder.Wide("data/", L'\\').c_str());
    }
    void TearDown() override {
        // A test may have passed the address of its own local map, which is gone by now, so the
        // static pointer must not outlive it.
        wl::CGroundHatchHolder::SetLayers(nullptr);
        wl::CGroundHatchHolder::Release();
        wl::CDataFolder::Reset();
    }
    std::filesystem::path File() const { return m_folder / "data" / "Грунты.xml"; }

    kest::testing::TempFolder m_folder;
    kest::testing::ScopedEnv m_registry{"KEST_REGISTRY_DIR", (m_folder / "registry").string()};
};

CHatchOptItem Hatch(const wchar_t* layer, const wchar_t* pattern) {
    CHatchOptItem hatch;
    hatch.layer = layer;
    hatch.patternName = pattern;
    return hatch;
}

TEST_F(GroundHatches, WithoutItsFileTheHolderIsEmptyAndSaveCreatesIt) {
    platform::ed::clearCommandLine();
    wl::CGroundHatchHolder* holder = wl::CGroundHatchHolder::Instance();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(platform::ed::commandLineText(), L"\nНе найден файл настройки грунтов: Грунты.xml");
    std::list<CString> names;
    // GetNames returns false when there are no grounds to list.
    EXPECT_FALSE(holder->GetNames(names));
    holder->Assign({{L"Песок", Hatch(L"ВЛ_ГРУНТЫ", L"AR-SAND")}});
    ASSERT_TRUE(holder->Save());
    // Emptied so that the check below proves that the second Instance found the file and printed
    // no message.
    platform::ed::clearCommandLine();
    CHatchOptItem read;
    ASSERT_TRUE(wl::CGroundHatchHolder::Instance()->Find(L"Песок", read));
    EXPECT_EQ(platform::ed::commandLineText(), L"");
    EXPECT_EQ(read.patternName, L"AR-SAND");
}

TEST_F(GroundHatches, GroundsAreSavedInNameOrderAndReadAfresh) {
    wl::CGroundHatchHolder* holder = wl::CGroundHatchHolder::Instance();
    // Given in the reverse of name order, so the order in the file must come from the holder and
    // not from the caller.
    holder->Assign({{L"Суглинок", Hatch(L"L2", L"ANSI32")}, {L"Глина", Hatch(L"L1", L"ANSI31")}});
    ASSERT_TRUE(holder->Save());
    const std::string saved = ReadBytes(File());
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<options>", 0), 0u);
    EXPECT_LT(saved.find("name=\"Глина\""), saved.find("name=\"Суглинок\""));

    // Empties the grounds in memory without saving. The next Instance reads the file again and
    // brings both names back.
    holder->Assign({});
    std::list<CString> names{L"before"};
    ASSERT_TRUE(wl::CGroundHatchHolder::Instance()->GetNames(names));
    // GetNames appends to the list it is given, so the entry already there stays in front.
    EXPECT_EQ(names, (std::list<CString>{L"before", L"Глина", L"Суглинок"}));
}

TEST_F(GroundHatches, AnEmptyMapSavesAnEmptyRoot) {
    wl::CGroundHatchHolder* holder = wl::CGroundHatchHolder::Instance();
    holder->Assign({});
    ASSERT_TRUE(holder->Save());
    const std::string saved = ReadBytes(File());
    EXPECT_NE(saved.find("<options"), std::string::npos);
    EXPECT_EQ(saved.find("<ground"), std::string::npos);
    std::list<CString> names;
    // An empty root is a valid file, yet it yields no names, so the result is false just as
    // without a file.
    EXPECT_FALSE(wl::CGroundHatchHolder::Instance()->GetNames(names));
}

TEST_F(GroundHatches, RecordsShareTheConfigurationOfTheirLayer) {
    // The fields of a hatch are stored as escaped markup in the text of the ground element, not as
    // child elements. "Глина" occurs twice, and the later record with the pattern LAST is the one
    // kept.
    WriteBytes(File(),
               "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<options>"
               "<ground name=\"Глина\">&lt;ent-layer&gt;ВЛ_ГРУНТЫ&lt;/ent-layer&gt;</ground>"
               "<ground name=\"Торф\">&lt;ent-layer&gt;OTHER&lt;/ent-layer&gt;</ground>"
               "<ground name=\"Глина\">&lt;ent-layer&gt;ВЛ_ГРУНТЫ&lt;/ent-layer&gt;"
               "&lt;pattern-name&gt;LAST&lt;/pattern-name&gt;</ground></options>");
    CLayerOptMap layers{{L"ВЛ_ГРУНТЫ", std::make_shared<CLayerOptConfig>()}};
    wl::CGroundHatchHolder::SetLayers(&layers);
    CHatchOptItem clay;
    CHatchOptItem peat;
    ASSERT_TRUE(wl::CGroundHatchHolder::Instance()->Find(L"Глина", clay));
    ASSERT_TRUE(wl::CGroundHatchHolder::Instance()->Find(L"Торф", peat));
    // Both sides hold the same object, so a change to the layer's configuration reaches the hatch.
    // "OTHER" is not in the map and leaves a null pointer, which users of the hatch must expect.
    EXPECT_EQ(clay.layerConfig, layers.at(L"ВЛ_ГРУНТЫ"));
    EXPECT_EQ(clay.patternName, L"LAST");
    EXPECT_EQ(peat.layerConfig, nullptr);
    // Names are compared with letter case.
    EXPECT_FALSE(wl::CGroundHatchHolder::Instance()->Find(L"торф", peat));
}

TEST_F(GroundHatches, AFileOfAnotherRootLeavesTheHolderEmpty) {
    WriteBytes(File(), "<grounds><ground name=\"Глина\"/></grounds>");
    platform::ed::clearCommandLine();
    std::list<CString> names;
    EXPECT_FALSE(wl::CGroundHatchHolder::Instance()->GetNames(names));
    // The same message as for an absent file, so the text does not tell the two apart; MaySave
    // does.
    EXPECT_EQ(platform::ed::commandLineText(), L"\nНе найден файл настройки грунтов: Грунты.xml");
}

// Saving over a file that could not be read would lose its grounds.
TEST_F(GroundHatches, OnlyAFileReadOrMissingMayBeSavedOver) {
    // Null bytes stand for no file at all. The two refused files exist but could not be read as
    // grounds, while an empty root counts as read and may be replaced.
    const struct {
        const char* what;
        const char* bytes;
        bool maySave;
    } cases[] = {
        {"missing", nullptr, true},
        {"read", "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<options></options>", true},
        {"cut off", "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<options><ground name=", false},
        {"another root", "<grounds><ground name=\"Глина\"/></grounds>", false},
    };
    for (const auto& c : cases) {
        // Removes what the previous case left, so that a case without bytes really meets no file;
        // removing an absent file is no error.
        std::filesystem::remove(File());
        if (c.bytes != nullptr) WriteBytes(File(), c.bytes);
        EXPECT_EQ(wl::CGroundHatchHolder::Instance()->MaySave(), c.maySave) << c.what;
    }
}

}  // namespace
