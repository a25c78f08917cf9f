// WL_PROFILE in cadhost on a project whose plan ezdxf wrote: the profile made from a path of
// typed vertices, the plan's segments marked with it, the data collected in one drawing and
// the profile made in another, and the profiles drawn again until the input is cancelled.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "warmline/tests/ProjectSession.h"

namespace {

class ProfileCommandScript : public warmlinetest::ProjectSession {
protected:
    void SetUp() override {
        ProjectSession::SetUp();
        std::filesystem::copy(std::string(KEST_TEST_SCRIPTS) + "/data", data(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        NameCellarTemplates();
        SetOptions({"dezudi-opt/underground-tml-name=Теплосеть в канале",
                    "dezudi-opt/overground-tml-name=Теплосеть на эстакаде",
                    "prof-graphics-opt/profile-bottom-offset=2", "mark-opt/use-dynamic-DTM=false"});
    }

    // Three templates: "Первый", the fallback, before the two the options propose.
    void NameCellarTemplates() const {
        std::string text = kest::testing::ReadBytes(data() / "Подвал.xml");
        const std::string first = "<dezudi name=\"Б\">";
        const auto begin = text.find(first);
        const auto end = text.find("</dezudi>", begin) + std::string("</dezudi>\n").size();
        std::string copy = text.substr(begin, end - begin);
        copy.replace(0, first.size(), "<dezudi name=\"Первый\">");
        text.insert(begin, copy);
        Rename(text, "name=\"Б\"", "name=\"Теплосеть в канале\"");
        Rename(text, "name=\"А\"", "name=\"Теплосеть на эстакаде\"");
        kest::testing::WriteBytes(data() / "Подвал.xml", text);
    }
    static void Rename(std::string& text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    }

    void WritePlan(int laying) const {
        const auto written = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/profile_plan.py", "write",
             listed.string(), std::to_string(laying)},
            std::chrono::seconds(120));
        ASSERT_EQ(written.exitCode, 0) << written.errors;
    }

    // The script run on the plan, saved; what ezdxf reads of the saved drawing.
    std::string RunOnPlan(const std::string& lines) {
        Script(lines);
        const auto run =
            Run(KEST_WARMLINE, {"--open", listed.string(), "--save", saved.string(), "--echo"});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        printed = run.output;
        return Inspect(saved);
    }

    static std::string Inspect(const std::filesystem::path& drawing) {
        const auto read = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/profile_plan.py", "inspect",
             drawing.string()},
            std::chrono::seconds(120));
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }

    std::filesystem::path saved = folder / "saved.dxf";
    std::string printed;
};

constexpr const char* kPath = "0,0\n100,0\n100,80\n\n";

// The horizon offered is the ceiling of the lowest mark 95.3 less the bottom offset 2.
TEST_F(ProfileCommandScript, EnterMakesAProfileOfTheTypedPathAndMarksItsSegments) {
    WritePlan(0);
    const std::string inspected =
        RunOnPlan(std::string("WL_PROFILE\n\n") + kPath +
                  "500,500\n[OK@115] ?128=1:500 ?129=1:100 ?118=94.00 117=\"Профиль 1\" 128=1:1000 "
                  "129=1:200\n");
    EXPECT_EQ(inspected,
              "frame F1 НАЗВАНИЕ=Профиль 1 ГОРИЗОНТАЛЬНЫЙ_МАСШТАБ=Масштаб по горизонтали: 1:1000 "
              "ВЕРТИКАЛЬНЫЙ_МАСШТАБ=Масштаб по вертикали: 1:200 HOR_SCALE=0.00100000000000 "
              "VERT_SCALE=0.00500000000000 HORIZON=94.00000000000000 "
              "template=Теплосеть в канале\n"
              "codes 102:1 104:1 108:2\n"
              "segment (0,0)-(100,0) F1#0;\n"
              "segment (100,0)-(100,80) F1#2;\n"
              "segment (100,80)-(160,80) -\n")
        << printed;
}

}  // namespace
