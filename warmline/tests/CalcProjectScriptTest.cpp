// The calculation exports, the hydraulic calculation and its graph, and the test calculation
// in cadhost on a project whose plan ezdxf wrote and the plug-in's own commands traced: the
// cross-section drawn by WL_TRACE_CUT, the pipes' marks given by a profile WL_PROFILE made.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "warmline/tests/DrawableSectionLibrary.h"
#include "warmline/tests/ProjectSession.h"
#include "warmline/tests/ZuluDoubleServer.h"

namespace {

namespace fs = std::filesystem;

class CalcProjectScript : public warmlinetest::ProjectSession {
protected:
    void SetUp() override {
        ProjectSession::SetUp();
        fs::copy(std::string(KEST_TEST_SCRIPTS) + "/data", data(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        warmlinetest::WriteDrawableSectionLibrary(data());
        SetOptions({"prof-graphics-opt/profile-bottom-offset=2", "mark-opt/use-dynamic-DTM=false"});
        ASSERT_EQ(Python("calc_project.py", {"write", listed.string()}).exitCode, 0);
        Python("hydro_plan.py", {"model", std::string(KEST_EXAMPLE_DATA) + "/Модель.xml",
                                 (project / "Модель.xml").string()});
    }

    static kest::testing::ProgramResult Python(const std::string& script,
                                               const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"/usr/bin/python3",
                                         std::string(KEST_TEST_SCRIPTS) + "/" + script};
        command.insert(command.end(), arguments.begin(), arguments.end());
        auto result = kest::testing::RunProgram(command, std::chrono::seconds(120));
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result;
    }

    // The lines that trace the plan: section "12" drawn beside it, then the profile of the
    // whole trace inserted at (500, 500).
    static std::string Traced() {
        return "WL_TRACE_CUT\n[OK@175] ?224=\"Разрез 12\" 219=12\n-300,-300\n"
               "WL_PROFILE\nСоздать\n0,0\n100,0\n100,80\n\n500,500\n[OK@115]\n";
    }

    // The plan traced, `lines` run after, the plan saved.
    std::string RunTraced(const std::string& lines) {
        Script(Traced() + lines);
        const auto run =
            Run(KEST_WARMLINE, {"--open", listed.string(), "--save", saved.string(), "--echo"});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        printed = run.output;
        return printed;
    }

    fs::path saved = folder / "saved.dxf";
    std::string printed;
};

// Each network's run is cut where its profile breaks, 10 plan units from either end; the
// pieces meet in shared node numbers, the plan's points in millimetres at 1:500. The bends the
// fitting choice put at the turn and at the breaks are in no catalogue of the project, so
// they have no angle: each is named, and the export does not say that it succeeded.
TEST_F(CalcProjectScript, ThePxfExportWritesTheTracedPipesInAFileTheCheckerTakes) {
    const fs::path written = folder / "сеть.pxf";
    RunTraced("WL_PXF_EXP\n[OK] path=\"" + written.string() + "\"\n");
    std::string leftOut;
    for (const char* network : {"Т1", "Т2"}) {
        for (const char* point : {"100.00, 0.00", "100.00, 70.00", "10.00, 0.00"}) {
            leftOut += std::string("\nОтвод сети ") + network + " в точке (" + point +
                       ") пропущен: не удалось определить его угол!";
        }
    }
    EXPECT_NE(printed.find(leftOut), std::string::npos) << printed;
    EXPECT_NE(printed.find("\nЭкспорт в PXF завершен, но пропущено отводов: 6!"), std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("\nЭкспорт в PXF успешно завершен!"), std::string::npos) << printed;
    const auto checked = Python("../../converters/pxf/tests/validate_pxf.py", {written.string()});
    EXPECT_EQ(checked.output,
              "description 1\npipe 8\nbend 0\ntee 0\nreducer 0\nsupport 0\nvalve 0\nwell 0\n");
    const std::string network =
        "(50000,0) 6 - (50000,35000) 5\n(50000,35000) 5 - (50000,40000) 7\n"
        "(0,0) 9 - (5000,0) 11\n(5000,0) 11 - (50000,0) 6\n";
    EXPECT_EQ(Python("calc_project.py", {"pipes", written.string()}).output, network + network);
}

// The soils database is found, so the dialog opens; its OK writes the first network's INI,
// which configparser reads: four pieces of the run in metres between five nodes.
TEST_F(CalcProjectScript, TheStartExportWritesTheIniOfTheTracedNetwork) {
    const fs::path soils = folder / "грунты.db";
    Python("../../converters/startui/tests/data/make_soils.py", {soils.string(), "Grounds"});
    SetOptions({"exp-opt/start-gdb-path=" + soils.string()});
    const fs::path ini = folder / "сеть.ini";
    RunTraced("WL_START_EXP\n[OK@2039] 2000=\"" + ini.string() + "\"\n");
    EXPECT_NE(printed.find("\nЭкспорт в СТАРТ успешно завершен!"), std::string::npos) << printed;
    const std::string entries =
        Python("../../converters/startui/tests/data/ini_entries.py", {ini.string()}).output;
    std::string pieces;
    for (std::size_t at = entries.find("Участок\tNузла_начало"); at != std::string::npos;
         at = entries.find("Участок\tNузла_начало", at + 1)) {
        std::string piece;
        std::size_t line = at;
        for (int field = 0; field < 5; ++field) {
            const std::size_t tab = entries.rfind('\t', entries.find('\n', line));
            const std::size_t end = entries.find('\n', line);
            piece += entries.substr(tab + 1, end - tab - 1) + (field < 4 ? " " : "\n");
            line = end + 1;
        }
        pieces += piece;
    }
    EXPECT_EQ(pieces, "1 2 0 35 2.69\n2 3 0 5 0.01\n4 5 5 0 -0.01\n5 1 45 0 -1.49\n") << entries;
    EXPECT_NE(entries.find("Узел\t№узла\t5\n"), std::string::npos) << entries;
    EXPECT_EQ(entries.find("Узел\t№узла\t6\n"), std::string::npos) << entries;
}

TEST_F(CalcProjectScript, StartWithoutASoilsDatabaseOpensNoDialog) {
    RunTraced("WL_START_EXP\n");
    EXPECT_NE(printed.find("\nВ настройках программы не задан путь к базе данных грунтов СТАРТ!"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("dialog 2039"), std::string::npos) << printed;
}

// The calculation through the Zulu double: the exchange file holds the source, the turn's
// node and the consumer, and the two segments of the traced run between them.
TEST_F(CalcProjectScript, TheHydraulicCalculationRunsOnTheTracedNetwork) {
    const fs::path script = folder / "double.txt";
    const kest::testing::ScopedEnv scripted("KEST_ZULU_DOUBLE_SCRIPT", script.string());
    warmlinetest::RegisterZuluDouble(script, "");
    RunTraced("ВЛ_ГИДРО_РАСЧЕТ\n[Рассчитать]\n[OK]\n[Закрыть]\n");
    EXPECT_NE(printed.find("Расчет выполнен успешно!"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\nКоманда отменена пользователем!"), std::string::npos) << printed;
    const std::string records =
        Python("hydro_plan.py", {"exchange", (project / "ГидроРасчет.xml").string()}).output;
    EXPECT_EQ(records.rfind("1 2 К-1\n6 4 2 0\n2 0\n6 5 0 1\n3 1 1\n", 0), 0U) << records;
    EXPECT_NE(records.find(" error= "), std::string::npos) << records;
}

// The heads the double calculates, 77.75 at the source (station 0), 61.25 at the turn (50 m)
// and 62.25 at the consumer (90 m), over the profile picked at 1:500: 2 units a metre along,
// the scale's top 80 the next step above 77.75 drawn 70 units high; the arrow heads open at
// 35° over their length 2.
TEST_F(CalcProjectScript, ThePiezometricGraphIsDrawnOverTheProfile) {
    const fs::path script = folder / "double.txt";
    const kest::testing::ScopedEnv scripted("KEST_ZULU_DOUBLE_SCRIPT", script.string());
    warmlinetest::RegisterZuluDouble(script, "");
    RunTraced("ВЛ_ПЬЕЗО_ГРАФИК\n520,505\n[Рассчитать]\n[OK]\n[3006]\n");
    EXPECT_EQ(printed.find("\nНе удалось собрать пьезографик!"), std::string::npos) << printed;
    const std::string heads = "(0,68.031) (100,53.594) (180,54.469)\n";
    EXPECT_EQ(Python("calc_project.py", {"graph", saved.string()}).output,
              "supply " + heads + "return " + heads +
                  "arrow 3 1.1472\narrow 4 1.1472\nscale 0 10 20 30 40 50 60 70 80\n");
}

// A calculation closed unfinished draws no graph.
TEST_F(CalcProjectScript, AClosedCalculationDrawsNoGraph) {
    RunTraced("ВЛ_ПЬЕЗО_ГРАФИК\n520,505\n[Закрыть]\n");
    EXPECT_NE(printed.find("\nКоманда отменена пользователем!"), std::string::npos) << printed;
    EXPECT_EQ(Python("calc_project.py", {"entities", saved.string()}).output.find("ПЬЕЗОГРАФИК"),
              std::string::npos);
}

// The test calculation from a copy of the plug-in with the calculation module beside it: the
// module takes the traced pipes and the results show in the modeless dialog.
TEST_F(CalcProjectScript, TheTestCalculationTakesTheTracedPipes) {
    const fs::path plugIn = folder / "Плагин" / "Warmline.arx";
    fs::create_directories(plugIn.parent_path());
    fs::copy_file(KEST_WARMLINE, plugIn);
    fs::copy_file(KEST_TEST_PXF_CALC, plugIn.parent_path() / "TestPXFCalc.dll");
    const kest::testing::ScopedEnv siblings("KEST_MODULE_PATH",
                                            fs::path(KEST_WARMLINE).parent_path().string());
    Script(Traced() + "WL_TEST_PXFCALC\n");
    const auto run = Run(plugIn.string(), {"--open", listed.string(), "--echo"});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("\nТестовый расчет PXF-модели успешно завершен!"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("\nНе удалось собрать модель сетей!"), std::string::npos);
    // The eight pipes the PXF export writes, no bend: the lost ones are named first.
    EXPECT_EQ(kest::testing::ReadBytes(plugIn.parent_path() / "runs.txt"), "8 0\n");
    EXPECT_LT(run.output.find("\nОтвод сети Т2 в точке (10.00, 0.00) пропущен: "
                              "не удалось определить его угол!"),
              run.output.find("\nТестовый расчет PXF-модели успешно завершен!"))
        << run.output;
}

}  // namespace

namespace {

// The model views of the traced project, read back by ezdxf.
class TracedViewsScript : public CalcProjectScript {
protected:
    std::string Layers(const std::string& lines, const std::vector<std::string>& layers) {
        RunTraced(lines);
        std::vector<std::string> arguments{"entities", saved.string()};
        arguments.insert(arguments.end(), layers.begin(), layers.end());
        const std::string listed = Python("calc_project.py", arguments).output;
        // Only the layers' own lines, after the counts.
        std::string own;
        for (std::size_t at = 0; at < listed.size();) {
            const std::size_t end = listed.find('\n', at);
            const std::string line = listed.substr(at, end - at + 1);
            if (line.find(": ") != std::string::npos) own += line;
            at = end + 1;
        }
        return own;
    }

    // The pipe of each network along the run: the profile's breaks 10 units from either end,
    // 0.8 m under the turn's design mark 95.3.
    static constexpr const char* kRun[] = {"(0,0,96)", "(10,0,95.99)", "(100,0,94.5)",
                                           "(100,70,97.19)", "(100,80,97.2)"};
};

// One line per edge and network, the two networks on one edge drawn twice, each named at the
// edge's middle.
TEST_F(TracedViewsScript, TheGraphViewDrawsEachNetworksEdgesWithTheirNames) {
    const std::string drawn =
        Layers("WL_3D_AXIS\n", {"ВЛ_ТЕСТ_СЕТИ_ГРАФ", "ВЛ_ТЕСТ_СЕТИ_ГРАФ_ТЕКСТ"});
    std::string lines;
    for (int edge = 0; edge < 4; ++edge)
        for (int network = 0; network < 2; ++network)
            lines +=
                std::string("ВЛ_ТЕСТ_СЕТИ_ГРАФ: LINE ") + kRun[edge] + "-" + kRun[edge + 1] + "\n";
    std::string texts;
    for (const char* network : {"Т1", "Т2"})
        for (const char* middle :
             {"(100,35,95.845)", "(100,75,97.195)", "(5,0,95.995)", "(55,0,95.245)"})
            texts +=
                std::string("ВЛ_ТЕСТ_СЕТИ_ГРАФ_ТЕКСТ: TEXT ") + network + " " + middle + " 0.2\n";
    EXPECT_EQ(drawn, lines + texts) << printed;
}

// The contours start at the point picked, their heights kept.
TEST_F(TracedViewsScript, TheContourViewMovesTheContoursToThePointPicked) {
    const std::string drawn = Layers("WL_3D_TRACE\n2000,0\n", {"0"});
    std::string contours;
    const char* moved[] = {"(2000,0,96)", "(2010,0,95.99)", "(2100,0,94.5)", "(2100,70,97.19)",
                           "(2100,80,97.2)"};
    for (int edge = 0; edge < 4; ++edge)
        contours += std::string("0: LINE ") + moved[edge] + "-" + moved[edge + 1] + "\n";
    EXPECT_NE(drawn.find(contours), std::string::npos) << drawn << printed;
}

// The device view draws the node devices first, then the line devices, each with its
// progress; the bends the tracing chose have no 3D view in this library.
TEST_F(TracedViewsScript, TheDeviceViewDrawsNodeDevicesBeforeLineDevices) {
    RunTraced("WL_3D_NETS\n");
    const std::size_t nodes = printed.find("[progress] Рисование узловых изделий");
    const std::size_t lines = printed.find("[progress] Рисование линейных изделий");
    ASSERT_NE(nodes, std::string::npos) << printed;
    ASSERT_NE(lines, std::string::npos) << printed;
    EXPECT_LT(nodes, lines);
    EXPECT_NE(printed.find("Изделие - Отвод Гост - Нестандартный Вид - 3М-1 не нарисовано"),
              std::string::npos);
    EXPECT_EQ(printed.find("Не удалось создать 3Д вид модели сетей!"), std::string::npos);
}

}  // namespace
