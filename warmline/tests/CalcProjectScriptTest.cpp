// The calculation exports, the hydraulic calculation and its graph, and the test calculation
// in cadhost on a project whose plan ezdxf wrote and the plug-in's own commands traced: the
// cross-section drawn by WL_TRACE_CUT, the pipes' marks given by a profile WL_PROFILE made.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/excel/ExcelServer.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "warmline/tests/CalcProjectSession.h"
#include "warmline/tests/ZuluDoubleServer.h"

namespace {

namespace fs = std::filesystem;

class CalcProjectScript : public warmlinetest::CalcProjectSession {};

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
    EXPECT_EQ(printed.find("проложены профилями"), std::string::npos) << printed;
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
    const auto run = RunTestCalculation();
    EXPECT_NE(run.output.find("\nТестовый расчет PXF-модели успешно завершен!"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("\nНе удалось собрать модель сетей!"), std::string::npos);
    // The eight pipes the PXF export writes, no bend: the lost ones are named first.
    EXPECT_EQ(kest::testing::ReadBytes(calculationFolder / "runs.txt"), "8 0\n");
    EXPECT_LT(run.output.find("\nОтвод сети Т2 в точке (10.00, 0.00) пропущен: "
                              "не удалось определить его угол!"),
              run.output.find("\nТестовый расчет PXF-модели успешно завершен!"))
        << run.output;
}

// The section drawn and no profile made: the tracing finds no mark for the section's supports,
// and either export says the marks come from the profiles before it stops, asking for no file.
TEST_F(CalcProjectScript, WithoutAProfileEitherExportSaysTheSegmentsNeedOne) {
    for (const char* command : {"WL_PXF_EXP", "WL_START_EXP"}) {
        SCOPED_TRACE(command);
        RunOnPlan(SectionDrawn() + command + "\n");
        EXPECT_NE(printed.find("\nНе все сегменты трассы проложены профилями, а отметки труб "
                               "берутся из профилей.\nНе удалось выполнить трассировку модели!"),
                  std::string::npos)
            << printed;
        EXPECT_EQ(printed.find("PXF Files"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("dialog 2039"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("успешно завершен"), std::string::npos) << printed;
    }
}

}  // namespace

namespace {

// The device view draws the node devices before the line devices, each with its progress.
void ExpectNodeDevicesDrawnFirst(const std::string& printed) {
    const std::size_t nodes = printed.find("[progress] Рисование узловых изделий");
    const std::size_t lines = printed.find("[progress] Рисование линейных изделий");
    ASSERT_NE(nodes, std::string::npos) << printed;
    ASSERT_NE(lines, std::string::npos) << printed;
    EXPECT_LT(nodes, lines);
}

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

// One line per edge and network, each named at the edge's middle. The plain section keeps no
// room between its nets, so the editor lays both on the axis and each edge is drawn twice.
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
    ExpectNodeDevicesDrawnFirst(printed);
    EXPECT_NE(printed.find("Изделие - Отвод Гост - Нестандартный Вид - 3М-1 не нарисовано"),
              std::string::npos);
    EXPECT_EQ(printed.find("Не удалось создать 3Д вид модели сетей!"), std::string::npos);
}

}  // namespace

namespace {

// The traced plan laid in a channel whose section keeps Т1 and Т2 300 mm either side of the
// axis, each on a sliding support, the nets described as the base model has them.
class SpacedSectionScript : public CalcProjectScript {
protected:
    void SetUp() override {
        CalcProjectScript::SetUp();
        warmlinetest::WriteDrawableSectionLibrary(
            data(), {.room = 300, .supports = true, .modelNets = true});
        // Laid in a channel, so the profile keeps the trace's supports.
        ASSERT_EQ(Python("calc_project.py", {"write", listed.string(), "3"}).exitCode, 0);
    }

    // What the support test printed after the pick (30,5), through its last dashed line.
    std::string SupportPrintout() const {
        const std::string prompt = "Выберите скльзящую опору на чертеже:30,5\n";
        const std::size_t start = printed.find(prompt);
        const std::string dashes(57, '-');
        const std::size_t end = printed.rfind(dashes);
        if (start == std::string::npos || end == std::string::npos || end < start)
            return "no printout in:\n" + printed;
        return printed.substr(start + prompt.size(), end + dashes.size() - start - prompt.size()) +
               "\n";
    }
};

// The printout for each net on a support, as Python computes it from the section, the base
// model and the pipe's mark on the profile WL_PROFILE drew: the pipes lie 0.6 units either
// side of the trace at 1:500.
TEST_F(SpacedSectionScript, TheSupportTestPrintsEachNetsSupport) {
    RunTraced("WL_TEST_SUPPORT\n30,5\n");
    EXPECT_EQ(SupportPrintout(), Python("calc_project.py", {"support", saved.string(),
                                                            (project / "Модель.xml").string()})
                                     .output);
}

// The same channel with its support as a net of its own between Т1 and Т2, which keeps no
// room, so the pipes stand where they did.
class SupportNetScript : public SpacedSectionScript {
protected:
    void SetUp() override {
        SpacedSectionScript::SetUp();
        warmlinetest::WriteDrawableSectionLibrary(
            data(), {.room = 300, .supports = true, .modelNets = true, .supportNet = true});
    }
};

// The support net has no pipe and so no point on a run: its block holds the network lines,
// the support's record and its parameters, and none of the lines about the pipe's axis.
TEST_F(SupportNetScript, TheSupportTestPrintsTheSupportNetWithoutAxisLines) {
    RunTraced("WL_TEST_SUPPORT\n30,5\n");
    EXPECT_EQ(SupportPrintout(),
              Python("calc_project.py",
                     {"support", saved.string(), (project / "Модель.xml").string(), "support-net"})
                  .output);
}

// The editor lays Т1 and Т2 300 mm either side of the axis, so the graph of each network
// follows its own run: the trace offset by 0.6 units at 1:500, left for Т1 and right for Т2,
// as shapely offsets it, its corner and ends met.
TEST_F(SpacedSectionScript, TheGraphViewDrawsEachNetworkOnItsOwnRun) {
    RunTraced("WL_3D_AXIS\n");
    const std::string drawn = Python("calc_project.py", {"runs", saved.string()}).output;
    EXPECT_EQ(Python("../tracing/tests/runs_oracle.py", {drawn}).output,
              "Т1 0.000000000 0\nТ2 0.000000000 0\n")
        << drawn << printed;
}

}  // namespace

namespace {

// The spaced section's pipes in pieces of 12.5 m, laid by the tracing rules of their GOST,
// with 3D views of the pipe and the bend.
class TracedDevicesScript : public SpacedSectionScript {
protected:
    void SetUp() override {
        SpacedSectionScript::SetUp();
        warmlinetest::WriteDrawableSectionLibrary(data(), {.room = 300,
                                                           .supports = true,
                                                           .modelNets = true,
                                                           .pieceLength = 12500,
                                                           .views3d = true});
        kest::testing::WriteBytes(
            data() / "Трассировка.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tracing><system pipe=\"ГОСТ 1\">"
            "<line><device name=\"Труба\" gost=\"ГОСТ 1\"/></line></system></tracing>\n");
        // The sizes the fitting choice reads: the pipe's from its parameters, the
        // non-standard bend's from the fields it is made with, its legs as long as its radius;
        // any device's mark from its own.
        kest::testing::WriteBytes(
            data() / "Определение размеров.xml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<devices>"
            "<device name=\"Труба\"><gost val=\"ГОСТ 1\">"
            "<param name=\"НаружныйД\" instruction=\"[D, мм]\"/>"
            "<param name=\"Длинна\" instruction=\"[L, мм]\"/></gost></device>"
            "<device name=\"Отвод\"><gost val=\"Нестандартный\">"
            "<param name=\"НаружныйД\" instruction=\"[D, мм]\"/>"
            "<param name=\"Толщина\" instruction=\"[s, мм]\"/>"
            "<param name=\"РадиусПоворота\" instruction=\"[R, мм]\"/>"
            "<param name=\"Угол\" instruction=\"[A]\"/>"
            "<param name=\"УсловныйД\" instruction=\"[DN, мм]\"/>"
            "<param name=\"Длинна\" instruction=\"[R, мм]\"/></gost></device>"
            "<device name=\"Общий\"><gost val=\"Общий\">"
            "<param name=\"Марка\" instruction=\"[Марка]\"/></gost></device></devices>\n");
    }
};

// Every device of each network drawn by its 3D view on the model layer, node devices first,
// with the network's texts; each pipe is drawn as long as its "L, мм" says, which Python
// checks by where the drawn pipe ends: at the next pipe, at its run's end or a bend's leg
// short of a node; each bend's leg drawn from its point ends at its node. The 45 m leg takes three
// whole 12.5 m pieces, the 35 m leg two; the bends stand at the corner and where the profile breaks
// 10 units after the start (by 0.51° in metres, above the 0.45° a bend takes) and 10 units before
// the consumer.
TEST_F(TracedDevicesScript, TheDeviceViewDrawsEachNetworksPipesBendsAndSupports) {
    RunTraced("WL_3D_NETS\n");
    ExpectNodeDevicesDrawnFirst(printed);
    for (const char* fault : {"не нарисовано", "не найдено в чертеже", "Ошибка трассировки изделий",
                              "Не удалось создать 3Д вид модели сетей!"})
        EXPECT_EQ(printed.find(fault), std::string::npos) << fault << printed;
    EXPECT_EQ(Python("calc_project.py", {"devices", saved.string()}).output,
              "Т1 Теплоснабжение | Подающий трубопровод отопления\n"
              "Т1 branches 0 1 2 3\n"
              "Т1 Опора 1 Отвод 3 Труба 9 full 5\n"
              "Т2 Теплоснабжение | Обратный трубопровод отопления\n"
              "Т2 branches 0 1 2 3\n"
              "Т2 Опора 1 Отвод 3 Труба 9 full 5\n");
}

// The first list of sliding supports from the supports the device view drew: each row the
// support's network, its mark and its seat on the pipe, as ezdxf reads the drawn blocks, and
// the design ground under the seat, from a design surface beside the trace; openpyxl reads
// the workbook back.
TEST_F(TracedDevicesScript, TheFirstSupportListTakesEachDrawnSupportsMarkAndSeat) {
    ASSERT_TRUE(platform::excel::EnsureExcelServer());
    Python("calc_project.py", {"surface", listed.string()});
    SetOptions({"mark-opt/use-dynamic-DTM=true"});
    const char* workbook = "Скользящие опоры.xls";
    fs::create_directories(data() / "Отчеты");
    fs::copy_file(fs::path(KEST_PLAN_DATA) / "Отчеты" / workbook, data() / "Отчеты" / workbook);
    RunTraced("WL_3D_NETS\nWL_REPORT\nСкользящиеопоры\n");
    EXPECT_EQ(printed.find("Не удалось создать отчет!"), std::string::npos) << printed;
    const std::string cells =
        Python("../reports/tests/report_cells.py", {(project / "Прилагаемое" / workbook).string()})
            .output;
    // The rows after the template's heading.
    const std::size_t rows = cells.find("\nA2|");
    ASSERT_NE(rows, std::string::npos) << cells;
    EXPECT_EQ(cells.substr(rows + 1), Python("calc_project.py", {"sliding", saved.string()}).output)
        << printed;
}

}  // namespace
