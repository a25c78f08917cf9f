// WL_COLLISION in cadhost on a project plan written by ezdxf (collision_plan.py): its
// standing result window answered at the command prompt, one window a drawing, the settings'
// OK storing the sets (read back by ezdxf) and searching again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "warmline/tests/ProjectSession.h"

namespace {

// Closes the bracket that Button opens: Button("195") yields "[195@ВЛ_РЕЗУЛЬТАТЫ_КОЛЛИЗИЙ]", so an
// answer names both the button and its window.
constexpr const char* kWindow = "@ВЛ_РЕЗУЛЬТАТЫ_КОЛЛИЗИЙ]";

class CollisionScript : public warmlinetest::ProjectSession {
protected:
    void SetUp() override {
        ProjectSession::SetUp();
        Python({"write", listed.string()});
    }

    // Starts the command itself, so `answers` holds only what follows it. The fixed options go in
    // front of the caller's, which keeps a pair such as "--save" and its path together at the end.
    kest::testing::ProgramResult Collisions(const std::string& answers,
                                            std::vector<std::string> options = {}) {
        Script("WL_COLLISION\n" + answers);
        options.insert(options.begin(), {"--open", listed.string(), "--echo"});
        return Run(KEST_WARMLINE, options);
    }

    static std::string Button(const std::string& id) { return "[" + id + kWindow; }

    std::string Python(const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{"/usr/bin/python3",
                                         std::string(KEST_TEST_SCRIPTS) + "/collision_plan.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const kest::testing::ProgramResult result =
            kest::testing::RunProgram(command, std::chrono::seconds(60));
        // A fatal assertion cannot be used in a function that returns a value, so a failed script
        // is recorded and the test goes on with whatever output there is.
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    std::filesystem::path saved = folder / "saved.dxf";
};

TEST_F(CollisionScript, TheWindowListsTwoCollisionsAndShowsARow) {
    auto run = Collisions(Button("195") + " 194=#2");
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    // The plan has two collisions, no third row.
    run = Collisions(Button("195") + " 194=#3");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE((run.output + run.errors).find("the list has no row \"#3\""), std::string::npos)
        << run.output << run.errors;
}

TEST_F(CollisionScript, ShowingWithoutARowSelectedSaysSo) {
    // No "194=#n" follows the button, so no row is selected; the closing "[OK]" answers the
    // message.
    const auto run = Collisions(Button("195") + "\n[OK]");
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Укажите коллизию для отображения!"), std::string::npos)
        << run.output;
}

TEST_F(CollisionScript, ADrawingKeepsOneWindowAndARefreshSearchesAgain) {
    const std::filesystem::path pictures = folder / "pictures";
    // Collisions already writes one WL_COLLISION, so the command runs twice here before the first
    // button is pressed.
    const auto run = Collisions("WL_COLLISION\n" + Button("197") + "\n" + Button("195") + " 194=#1",
                                {"--dialog-pictures", pictures.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    // A second window would leave a second picture with "198" in its name.
    int windows = 0;
    for (const auto& picture : std::filesystem::directory_iterator(pictures))
        if (picture.path().filename().string().find("198") != std::string::npos) ++windows;
    EXPECT_EQ(windows, 1);
}

TEST_F(CollisionScript, TheSettingsOkStoresTheSetsAndSearchesWithThem) {
    // The one set deleted: the record keeps no set and the list no row.
    auto run =
        Collisions(Button("196") + "\n[184@182] 185=#1\n[OK@182]\n" + Button("195") + " 194=#1");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE((run.output + run.errors).find("the list has no row \"#1\""), std::string::npos)
        << run.output << run.errors;
    // The run above ends in a failure on purpose, as row 1 is gone. The deletion is repeated
    // without that last pick, so that the program exits with 0 and the saved drawing can be read.
    run = Collisions(Button("196") + "\n[184@182] 185=#1\n[OK@182]", {"--save", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_EQ(Python({"record", saved.string()}), "21000 1070 0\n");
}

TEST_F(CollisionScript, ADrawingOutsideTheProjectIsNotSearched) {
    // The same plan as in `listed`, written to another path: the drawing's place outside the
    // project, not its content, stops the search.
    Python({"write", other.string()});
    Script("WL_COLLISION\n[OK]");
    const auto run = Run(KEST_WARMLINE, {"--open", other.string(), "--echo"});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Не удалось собрать модель проекта для поиска коллизий"),
              std::string::npos)
        << run.output;
}

}  // namespace
