/*
 * Tests the layer search and the model's loading when the drawing refers to other drawings. A
 * script writes the set of drawings into a temporary folder before each test, and the fixture
 * makes the host drawing the working one. The tests then compare the layers found, the messages on
 * the command line and the marks at points where faces are expected. The command line text is
 * shared by the whole process, so it is cleared after the host is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/ed/CommandLine.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/model/Dtm.h"
#include "terrain/surface/LayerSearch.h"

namespace {

class XrefLayers : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string script =
            (std::filesystem::path(KEST_TEST_DATA).parent_path() / "xref_drawings.py").string();
        const auto made = kest::testing::RunProgram(
            {"/usr/bin/python3", script, folder.Path().string()}, std::chrono::seconds(120));
        // A fatal failure here keeps the test body from running, while TearDown still runs.
        ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
        ASSERT_EQ(host.dxfIn(dbtest::Wide(folder / "host.dxf").c_str()), Acad::eOk);
        acdbHostApplicationServices()->setWorkingDatabase(&host);
        platform::ed::clearCommandLine();
    }
    // Runs before the members are destroyed, so the working database never points at a dead host.
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // Declared before the database, so the folder outlives it.
    dbtest::TempFolder folder;
    AcDbDatabase host{false, true};
};

TEST_F(XrefLayers, WithoutReferencesOnlyTheHostsLayersCount) {
    std::vector<CString> layers;
    ASSERT_TRUE(dtm::FindCmrLayers(layers, false));
    EXPECT_EQ(layers, std::vector<CString>{L"host"});
    EXPECT_TRUE(platform::ed::commandLineText().empty());
}

TEST_F(XrefLayers, NestedLayersFollowAndABrokenReferenceIsPrinted) {
    std::vector<CString> layers;
    // False reports the broken references, yet the list still holds every layer that could be
    // reached.
    EXPECT_FALSE(dtm::FindCmrLayers(layers, true));
    EXPECT_EQ(layers, (std::vector<CString>{L"host", L"child", L"grand"}));
    CString gone;
    gone.Format(languagePack::txtBadXref.GetString(), L"Gone");
    CString ghost;
    ghost.Format(languagePack::txtBadXref.GetString(), L"Ghost");
    const std::wstring printed = platform::ed::commandLineText();
    // Searched for within the text, so neither the order of the messages nor other output matters.
    EXPECT_NE(printed.find(gone.GetString()), std::wstring::npos) << platform::WideToUtf8(printed);
    EXPECT_NE(printed.find(ghost.GetString()), std::wstring::npos);
    // Unloaded below a reference is as broken as a missing file.
    CString nap;
    nap.Format(languagePack::txtBadXref.GetString(), L"Nap");
    EXPECT_NE(printed.find(nap.GetString()), std::wstring::npos);
}

// Unlike Nap in the test above, this unloaded reference belongs to the working drawing itself, so
// the search succeeds and prints nothing.
TEST_F(XrefLayers, AnUnloadedReferenceOfTheDrawingIsPassedOverSilently) {
    AcDbDatabase parked(false, true);
    ASSERT_EQ(parked.dxfIn(dbtest::Wide(folder / "parked.dxf").c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(&parked);
    std::vector<CString> layers;
    EXPECT_TRUE(dtm::FindCmrLayers(layers, true));
    EXPECT_EQ(layers, std::vector<CString>{L"host"});
    EXPECT_TRUE(platform::ed::commandLineText().empty())
        << platform::WideToUtf8(platform::ed::commandLineText());
    dtm::CDtm model;
    model.SetUseXRef(true);
    EXPECT_TRUE(model.Load({L"child"}, {L"host"}));
    double mark = 0;
    EXPECT_TRUE(model.GetMark(AcGePoint2d(2, 1), mark, false));
    EXPECT_FALSE(model.GetMark(AcGePoint2d(252, 1), mark, true));
    // The local database dies at the end of this body, before TearDown, so it must stop being the
    // working one here.
    acdbHostApplicationServices()->setWorkingDatabase(&host);
}

// The name is more than a label: "host" asks the existing surface first, every other name the
// design surface.
struct MarkCase {
    const char* where;
    AcGePoint2d point;
    bool withReferences;
    bool found;
};

TEST_F(XrefLayers, LoadReadsTheFacesOfReferencesWhereTheyAreInserted) {
    // Each drawing's face rises as 1 + 0.1 x + 0.2 y from its own origin.
    const MarkCase cases[] = {
        {"host", AcGePoint2d(2, 1), false, true},
        {"child unread", AcGePoint2d(52, 1), false, false},
        {"child at its first insertion", AcGePoint2d(52, 1), true, true},
        {"grand below the child", AcGePoint2d(102, 1), true, true},
        {"child's original place", AcGePoint2d(2, 1), true, true},
        {"unloaded below the child", AcGePoint2d(202, 1), true, false},
    };
    // A fresh model for each case, so no faces carry over from the one before.
    for (const MarkCase& test : cases) {
        dtm::CDtm model;
        model.SetUseXRef(test.withReferences);
        // References that cannot be read are passed over.
        EXPECT_TRUE(model.Load({L"child", L"grand"}, {L"host"})) << test.where;
        double mark = 0;
        const bool design = std::string(test.where) != "host";
        EXPECT_EQ(
            model.GetMark(test.point, mark, design) || model.GetMark(test.point, mark, !design),
            test.found)
            << test.where;
        if (test.found) {
            // Each point found is (2, 1) from the origin of its drawing: 1 + 0.2 + 0.2 = 1.4. If
            // the insertion were ignored, the plane at (52, 1) would give 6.4.
            EXPECT_NEAR(mark, 1.4, 1e-9) << test.where;
        }
    }
}

}  // namespace
