// WL_PROFILE in cadhost on a project whose plan ezdxf wrote: the profile made from a path of
// typed vertices, the plan's segments marked with it, the data collected in one drawing and
// the profile made in another, and the profiles drawn again until the input is cancelled.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "warmline/tests/ProjectSession.h"

namespace {

class ProfileCommandScript : public warmlinetest::ProjectSession {
protected:
    void SetUp() override {
        ProjectSession::SetUp();
        CopyTestData();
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

    void WritePlan(int laying) const { WritePlan("write", {std::to_string(laying)}); }
    void WriteRoute(int segments) const { WritePlan("write-route", {std::to_string(segments)}); }
    // profile_plan.py's mode on the project's plan.
    void WritePlan(const char* how, const std::vector<std::string>& more = {}) const {
        std::vector<std::string> arguments = {"/usr/bin/python3",
                                              std::string(KEST_TEST_SCRIPTS) + "/profile_plan.py",
                                              how, listed.string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const auto written = kest::testing::RunProgram(arguments, std::chrono::seconds(120));
        ASSERT_EQ(written.exitCode, 0) << written.errors;
    }

    // The script run on the plan with the drawing commands loaded, the plan saved; what ezdxf
    // reads of the saved plan, its frames named after those of `framesFrom` when given.
    std::string RunOnPlan(const std::string& lines, const std::filesystem::path& framesFrom = {}) {
        Script(lines);
        const auto run = Run(KEST_WARMLINE, {"--load", KEST_DOCUMENT_COMMANDS, "--open",
                                             listed.string(), "--save", saved.string(), "--echo"});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        printed = run.output;
        return Inspect(saved, framesFrom);
    }

    static std::string Inspect(const std::filesystem::path& drawing,
                               const std::filesystem::path& framesFrom = {}) {
        std::vector<std::string> arguments = {"/usr/bin/python3",
                                              std::string(KEST_TEST_SCRIPTS) + "/profile_plan.py",
                                              "inspect", drawing.string()};
        if (!framesFrom.empty()) arguments.push_back(framesFrom.string());
        const auto read = kest::testing::RunProgram(arguments, std::chrono::seconds(120));
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }

    std::size_t Printed(const std::string& text) const {
        std::size_t count = 0;
        for (auto at = printed.find(text); at != std::string::npos; at = printed.find(text, at + 1))
            ++count;
        return count;
    }

    std::filesystem::path saved = folder / "saved.dxf";
    std::filesystem::path savedOther = folder / "другой-сохранен.dxf";
    std::string printed;
};

constexpr const char* kPath = "0,0\n100,0\n100,80\n\n";
// The lines from the keyword to the dialog's OK, the profile inserted at (500, 500).
const std::string kCreate = std::string("Создать\n") + kPath + "500,500\n[OK@115]\n";
constexpr const char* kUnmarked =
    "segment (0,0)-(100,0) -\nsegment (100,0)-(100,80) -\nsegment (100,80)-(160,80) -\n";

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

// The plan at a survey's coordinates in a user system there, a point at the path's start stored
// a rounding off it: the profile is made and marks the segments, as at the origin.
TEST_F(ProfileCommandScript, APointARoundingOffThePathAtASurveysCoordinatesTakesItsStation) {
    WritePlan("write-survey");
    const std::string inspected = RunOnPlan("WL_PROFILE\n" + kCreate);
    EXPECT_NE(inspected.find("codes 102:1 104:1 108:2\nsegment"), std::string::npos)
        << inspected << printed;
    EXPECT_NE(inspected.find(") F1#0;\n"), std::string::npos) << inspected;
    EXPECT_NE(inspected.find(") F1#2;\n"), std::string::npos) << inspected;
}

// The designer locked the layer of the finished traces: the new profile marks them all the same,
// and the layer stays locked.
TEST_F(ProfileCommandScript, TracesOnALockedLayerAreMarkedAndTheLayerStaysLocked) {
    WritePlan(0);
    WritePlan("lock");
    const std::string inspected = RunOnPlan("WL_PROFILE\n" + kCreate);
    EXPECT_NE(inspected.find("segment (0,0)-(100,0) F1#0;\nsegment (100,0)-(100,80) F1#2;\n"),
              std::string::npos)
        << inspected << printed;
    EXPECT_NE(inspected.find("\nlocked ТРАССЫ\n"), std::string::npos) << inspected;
    EXPECT_EQ(Printed("\nНе удалось собрать трассы по пути профиля!"), 0U) << printed;
}

// The new profile is drawn on the current layer, which the designer locked: it is saved all the
// same, and the layer stays locked.
TEST_F(ProfileCommandScript, AProfileOnALockedCurrentLayerIsSavedAndTheLayerStaysLocked) {
    WritePlan(0);
    WritePlan("lock-current");
    const std::string inspected = RunOnPlan("WL_PROFILE\n" + kCreate);
    EXPECT_NE(inspected.find("codes 102:1 "), std::string::npos) << inspected << printed;
    EXPECT_NE(inspected.find("segment (0,0)-(100,0) F1#0;\n"), std::string::npos) << inspected;
    EXPECT_NE(inspected.find("\nlocked 0\n"), std::string::npos) << inspected;
    EXPECT_EQ(Printed("не удалось сохранить в чертеже!"), 0U) << printed;
}

// The profile's drawing erased takes the frame's mark off every plan segment: the plan names no
// profile that is gone.
TEST_F(ProfileCommandScript, AnErasedProfileLeavesNoMarkOnThePlan) {
    WritePlan(0);
    const std::string inspected =
        RunOnPlan("WL_PROFILE\n" + kCreate + "ERASE\nW\n400,400\n100000,100000\n\n");
    EXPECT_EQ(inspected.find("frame F1"), std::string::npos) << inspected << printed;
    EXPECT_NE(inspected.find(kUnmarked), std::string::npos) << inspected << printed;

    // Taken back, the profile names its segments again.
    const std::string back =
        RunOnPlan("WL_PROFILE\n" + kCreate + "ERASE\nW\n400,400\n100000,100000\n\nU\n");
    EXPECT_NE(back.find("segment (0,0)-(100,0) F1#0;\nsegment (100,0)-(100,80) F1#2;\n"),
              std::string::npos)
        << back << printed;
}

// The template the options propose by the laying of the path's first segment, taken where the
// data folder has it; "Первый" would be the fallback.
TEST_F(ProfileCommandScript, TheCellarTemplateProposedFollowsTheLayingOfThePath) {
    const struct {
        int laying;
        const char* proposed;
    } cases[] = {{6, "Теплосеть на эстакаде"}, {0, "Теплосеть в канале"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.laying);
        WritePlan(c.laying);
        const std::string inspected = RunOnPlan("WL_PROFILE\n" + kCreate);
        EXPECT_NE(inspected.find(std::string("template=") + c.proposed + "\n"), std::string::npos)
            << inspected << printed;
        EXPECT_NE(inspected.find("codes 102:1 104:1 108:2\n"), std::string::npos) << inspected;
    }
}

// The scale lists are the options' own; a horizon above the one offered is refused with the
// edit's range and the dialog stays open.
TEST_F(ProfileCommandScript, TheDialogOffersTheOptionsScalesAndRefusesAHigherHorizon) {
    WritePlan(0);
    SetOptions(
        {"profile_opt/profile-hor-scales=1:250;1:750", "profile_opt/profile-hor-def-scale=1:750",
         "profile_opt/profile-vert-scales=1:20;1:40", "profile_opt/profile-vert-def-scale=1:40"});
    const std::string inspected = RunOnPlan(
        std::string("WL_PROFILE\nСоздать\n") + kPath +
        "500,500\n[OK@115] ?128=1:750 ?129=1:40 118=94.5\n[OK]\n[OK@115] 118=93.5 128=1:250\n");
    EXPECT_EQ(Printed("Введите значение от -10000 до 94"), 1U) << printed;
    EXPECT_NE(inspected.find("HOR_SCALE=0.00400000000000 VERT_SCALE=0.02500000000000 "
                             "HORIZON=93.50000000000000 "),
              std::string::npos)
        << inspected;
}

// Check box 132 is the option that shows the cellar dialog while the cellar is set up, and
// the next dialog's box shows the option: left as it is, the cellar dialog shows again.
TEST_F(ProfileCommandScript, TheTemplateChoiceBoxSetsWhetherTheCellarDialogShows) {
    WritePlan(0);
    const std::string create = std::string("WL_PROFILE\nСоздать\n") + kPath;
    const std::string inspected =
        RunOnPlan(create + "500,500\n[OK@115] 132=1\n[OK@9]\n" + create +
                  "500,800\n[OK@115]\n[OK@9]\n" + create + "500,1100\n[OK@115] 132=0\n");
    EXPECT_EQ(Printed("dialog 9: [OK@9]"), 2U) << printed;
    EXPECT_NE(inspected.find("codes 102:3 104:3 108:6\n"), std::string::npos) << inspected;
}

TEST_F(ProfileCommandScript, ACancelledDialogAddsNothingAndSaysNothing) {
    WritePlan(0);
    const std::string inspected =
        RunOnPlan(std::string("WL_PROFILE\nСоздать\n") + kPath + "500,500\n[Отмена@115]\n");
    EXPECT_EQ(inspected, std::string("codes \n") + kUnmarked);
    EXPECT_EQ(Printed("Нету трассы"), 0U) << printed;
}

// Collected in the plan, made in another drawing: the plan's segments are marked with the
// frame there, and that drawing is current again.
TEST_F(ProfileCommandScript, ACollectedPathIsMadeInAnotherDrawingAndMarkedInThePlan) {
    WritePlan(0);
    const std::string marked =
        RunOnPlan(std::string("WL_PROFILE\nЗапрос\n") + kPath + "DOCOPEN\n" + other.string() +
                      "\nWL_PROFILE\nСоздать\n[Yes]\n500,500\n[OK@115]\nDOCSAVE\n" +
                      savedOther.string() + "\n",
                  savedOther);
    EXPECT_EQ(Printed("\nДанные для создания профиля в другом чертеже собраны."), 1U) << printed;
    EXPECT_EQ(Printed("\nСохранен: " + other.string()), 1U) << printed;
    EXPECT_EQ(marked,
              "codes \nsegment (0,0)-(100,0) F1#0;\nsegment (100,0)-(100,80) F1#2;\n"
              "segment (100,80)-(160,80) -\n");
    const std::string made = Inspect(savedOther);
    EXPECT_NE(made.find("frame F1 "), std::string::npos) << made;
    EXPECT_NE(made.find("codes 102:1 104:1 108:2\n"), std::string::npos) << made;
}

// [No] makes the profile from a path picked now and keeps what was collected: the next
// "Создать" asks again, and [Yes] makes a second profile of it.
TEST_F(ProfileCommandScript, AnsweringNoKeepsTheCollectedData) {
    WritePlan(0);
    const std::string inspected =
        RunOnPlan(std::string("WL_PROFILE\nЗапрос\n") + kPath + "WL_PROFILE\nСоздать\n[No]\n" +
                  kPath + "500,500\n[OK@115]\nWL_PROFILE\n\n[Yes]\n500,800\n[OK@115]\n");
    EXPECT_NE(inspected.find("codes 102:2 104:2 108:4\n"), std::string::npos) << inspected;
    EXPECT_EQ(Printed("Создать профиль по собранной информации с плана?"), 2U) << printed;
}

// The marking fails when the plan's segments of the path are gone: the user is told and is
// back in the profile's drawing.
TEST_F(ProfileCommandScript, AFailedMarkingIsToldAndTheProfileDrawingIsCurrentAgain) {
    WritePlan(0);
    const std::string marked = RunOnPlan(
        std::string("WL_PROFILE\nЗапрос\n") + kPath + "ERASE\n50,0\n100,40\n\nDOCOPEN\n" +
            other.string() + "\nWL_PROFILE\nСоздать\n[Yes]\n500,500\n[OK@115]\nDOCSAVE\n" +
            savedOther.string() + "\n",
        savedOther);
    EXPECT_EQ(Printed("\nНе удалось собрать трассы по пути профиля!"), 1U) << printed;
    EXPECT_EQ(Printed("\nСохранен: " + other.string()), 1U) << printed;
    EXPECT_EQ(marked, "codes \nsegment (100,80)-(160,80) -\n");
    EXPECT_NE(Inspect(savedOther).find("codes 102:1 104:1 108:2\n"), std::string::npos);
}

// A plan never saved cannot be opened again to be marked: "Запрос" asks for it to be saved
// and keeps nothing, so the next "Создать" asks no question.
TEST_F(ProfileCommandScript, RequestingOnADrawingNeverSavedAsksForItToBeSaved) {
    WritePlan(0);
    Script("DOCOPEN\n" + listed.string() + "\nCOPYCLIP\n50,0\n100,40\n\nDOCCLOSE\n" +
           listed.string() + "\nPASTECLIP\n0,0\nWL_PROFILE\nЗапрос\nWL_PROFILE\nСоздать\n\x1b\n");
    const auto run = Run(KEST_WARMLINE, {"--load", KEST_DOCUMENT_COMMANDS, "--echo"});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    printed = run.output;
    EXPECT_EQ(Printed("\nДля сбора данных профиля чертеж плана должен быть сохранен на диске!"), 1U)
        << printed;
    EXPECT_EQ(Printed("собраны"), 0U) << printed;
    EXPECT_EQ(Printed("Создать профиль по собранной информации с плана?"), 0U) << printed;
}

// "Обновить" asks again outside every profile and goes on until the input is cancelled.
TEST_F(ProfileCommandScript, UpdatingGoesOnUntilTheInputIsCancelled) {
    WritePlan(0);
    const std::string inspected = RunOnPlan("WL_PROFILE\n" + kCreate +
                                            "WL_PROFILE\nОбновить\n-500,-500\n520,503\n530,505\n"
                                            "\x1b\n");
    EXPECT_EQ(Printed("\nВ указанной точке профиль не найден!"), 1U) << printed;
    EXPECT_EQ(Printed("\nПрофиль успешно обновлен!"), 2U) << printed;
    EXPECT_EQ(Printed("\nНе удалось обновить профиль!"), 0U) << printed;
    EXPECT_NE(inspected.find("codes 102:1 104:1 108:2\n"), std::string::npos) << inspected;
}

// A route of a thousand segments keeps more than one object's extended data holds: the frame
// keeps its text aside, marks every segment, and reads back once the drawing is opened again.
TEST_F(ProfileCommandScript, AThousandSegmentRouteMakesAProfileThatReadsBack) {
    WriteRoute(1000);
    const std::string inspected =
        RunOnPlan("WL_PROFILE\nСоздать\n0,0\n4000,0\n\n500,500\n[OK@115]\n");
    EXPECT_NE(inspected.find("HOR_SCALE=0.00200000000000 VERT_SCALE=0.01000000000000 "
                             "HORIZON=94.00000000000000 template=Теплосеть в канале\n"),
              std::string::npos)
        << inspected.substr(0, 1000) << printed;
    EXPECT_NE(inspected.find("codes 102:1 108:1000\n"), std::string::npos);
    std::size_t marked = 0;
    for (auto at = inspected.find(" F1#"); at != std::string::npos;
         at = inspected.find(" F1#", at + 1))
        ++marked;
    EXPECT_EQ(marked, 1000U);
    std::filesystem::copy_file(saved, listed, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(RunOnPlan("WL_PROFILE\nОбновить\n520,503\n\x1b\n"), inspected);
    EXPECT_EQ(Printed("\nПрофиль успешно обновлен!"), 1U) << printed;
}

}  // namespace
