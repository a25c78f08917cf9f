#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/TempFolder.h"
#include "plinth/tests/OracleSupport.h"
#include "terrain/tests/DtmSession.h"

namespace {

using dtmtest::Has;

// The terrain command and its dialogs answered by scripts in a session, on the drawing that
// sources_oracle.py writes with ezdxf; the saved drawing is read back by ezdxf.
class DtmCommand : public ::testing::Test {
protected:
    DtmCommand() {
        const auto made = kest::testing::RunProgram(
            {"/usr/bin/python3",
             (std::filesystem::path(KEST_TEST_DATA).parent_path() / "sources_oracle.py").string(),
             drawing.string()},
            std::chrono::seconds(120));
        EXPECT_EQ(made.exitCode, 0) << made.output << made.errors;
    }

    kest::testing::ProgramResult Run(const std::string& script) {
        return dtmtest::RunDialogScript(drawing, script, {"--save", saved.string()});
    }

    // The faces of the saved drawing against scipy's triangulation of the points.
    void ExpectFaces(const std::string& layer, const std::string& points) {
        plinthtest::ExpectScriptAgrees(
            "cmr_oracle.py", "{\"layer\": \"" + layer + "\", \"points\": [" + points + "]}",
            {saved.string()});
    }

    int FaceCount() {
        const auto counted = kest::testing::RunProgram(
            {"/usr/bin/python3", "-c",
             "import sys, ezdxf; print(len(ezdxf.readfile(sys.argv[1]).modelspace()"
             ".query('3DFACE')))",
             saved.string()});
        EXPECT_EQ(counted.exitCode, 0) << counted.errors;
        return std::stoi(counted.output);
    }

    kest::testing::TempFolder folder;
    std::filesystem::path drawing = folder / "sources.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
};

// The vertices of the polylines on ЛИНИИ: the lightweight one at its elevation, the 2D one at
// its own, the 3D one at its vertices'.
const std::string kLineMarks = "[0,0,5],[1,0,5],[1,1,5],[2,0,6],[3,1,6],[4,0,7],[5,1,8],[6,2,9]";

TEST_F(DtmCommand, PolylineMarksBecomeFacesOnTheExistingSurfacesLayerWithItsOptions) {
    // A pick on the lightweight polyline, Enter, a look at the drawing from the layer list
    // (a click brings it back), the list as picked, the filter's layer as it opens (the one
    // that sorts last).
    const auto result = Run("DTMCREATE\nЛиния\n0.5,0\n\n[OK@1000] 1001=\n0,0\n[OK@1001]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "Слоев выбрано:<1>")) << result.output;
    EXPECT_TRUE(Has(result.output, "Для возвращения к работе с диалогом")) << result.output;
    ExpectFaces("РЕЛЬЕФ", kLineMarks);
    const auto colour = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
         "print(sorted({f.dxf.color for f in d.modelspace().query('3DFACE')}), "
         "'РЕЛЬЕФ' in d.layers)",
         saved.string()});
    EXPECT_EQ(colour.output, "[3] True\n") << colour.errors;
}

TEST_F(DtmCommand, EnterAtTheSourcePromptTakesTheTexts) {
    const auto result = Run("DTMCREATE\n\n0.1,10.1\n\n[OK@1000]\n[OK@1001] 1002=ПРОЕКТ\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    ExpectFaces("ПРОЕКТ",
                "[0,10,12.5],[0,20,12.5],[1,10,12.5],[3,10,0],[3,20,0],[4,10,7],"
                "[4,20,7]");
}

TEST_F(DtmCommand, TheFilterNarrowsTheMarksAndDeleteTakesTheRowsMark) {
    // On: the marks from 6 to 8; then the first listed row (2,0,6) is deleted.
    const auto result =
        Run("DTMCREATE\nЛиния\n0.5,0\n\n[OK@1000]\n[1007@1001] 1012=1 1003=6.000 1004=8.000 "
            "1015=#1\n[OK@1001]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    ExpectFaces("РЕЛЬЕФ", "[3,1,6],[4,0,7],[5,1,8]");
}

TEST_F(DtmCommand, TooFewMarksKeepTheFilterOpenWithItsMessage) {
    const auto result =
        Run("DTMCREATE\nЛиния\n0.5,0\n\n[OK@1000]\n[OK@1001] 1012=1 1003=9.000\n[OK]\n"
            "[Cancel@1001]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "Не достаточно точек для построения триангуляции!"))
        << result.output;
    EXPECT_EQ(FaceCount(), 0);
}

TEST_F(DtmCommand, FileMarksPassTheImportAndTheFilter) {
    kest::testing::WriteBytes(folder / "marks.csv",
                              "X;Y;Z\r\n0;0;1\r\n10;0;2\r\n12;9;3\r\n0;10;4,5\r\n");
    const auto result = Run("DTMCREATE\nФайл\n[OK] path=" + (folder / "marks.csv").string() +
                            "\n[OK@1014] Разделитель=\"Точка с запятой\"\n[OK@1001]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    ExpectFaces("РЕЛЬЕФ", "[0,0,1],[10,0,2],[12,9,3],[0,10,4.5]");
}

// A refused OK writes the filter's layer, but a source that ends unconfirmed hands back the
// caller's layer and points as they were.
TEST_F(DtmCommand, AnUnconfirmedSourceLeavesTheCallersLayerAndPoints) {
    const auto result = Run("DTMPOINTS\nтОчка\n1,2\n\n[OK@1000]\n[OK@1001]\n[OK]\n[Cancel@1001]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "Не достаточно точек для построения триангуляции!"));
    EXPECT_TRUE(Has(result.output, "kind=4 points=0 layer=прежний")) << result.output;
}

TEST_F(DtmCommand, TheTrianglesAreOfferedButCollectNothing) {
    const auto result = Run("DTMPOINTS\nтреУгольники\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "kind=0 points=0 layer=прежний")) << result.output;
}

struct CancelCase {
    const char* name;
    const char* script;
    const char* printed;
};

class DtmCommandCancel : public DtmCommand, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(DtmCommandCancel, DrawsNothing) {
    const auto result = Run(GetParam().script);
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, GetParam().printed)) << result.output;
    EXPECT_EQ(FaceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, DtmCommandCancel,
    ::testing::Values(
        CancelCase{"SourcePrompt", "DTMCREATE\n\x1b\n", "Команда прервана пользователем."},
        CancelCase{"NoLayerPicked", "DTMCREATE\nЛиния\n\n", "Команда прервана пользователем."},
        CancelCase{"LayerList", "DTMCREATE\nЛиния\n0.5,0\n\n[Cancel@1000]\n", "Линия"},
        CancelCase{"Filter", "DTMCREATE\nЛиния\n0.5,0\n\n[OK@1000]\n[Cancel@1001]\n",
                   "Команда прервана пользователем."},
        CancelCase{"FileDialog", "DTMCREATE\nФайл\n[Cancel]\n", "Команда прервана пользователем."},
        CancelCase{"PickedTwice", "DTMCREATE\nЛиния\n0.5,0\n0.5,0\n\n[Cancel@1000]\n",
                   "Слой ЛИНИИ уже выбран!"}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return info.param.name; });

}  // namespace
