// What the calculations of the traced project show and write, against the plan: the START
// export's soil dialog and the project's ground layers, the test calculation's result rows,
// and the hydraulic exchange file and report.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/excel/ExcelServer.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/ScopedEnv.h"
#include "warmline/tests/CalcProjectSession.h"
#include "warmline/tests/SqliteDriverLeaks.h"
#include "warmline/tests/ZuluDoubleServer.h"

namespace {

namespace fs = std::filesystem;

class CalcResultsScript : public warmlinetest::CalcProjectSession {
protected:
    // The section's pipes get their sizes: Т1 DN 100, Т2 DN 80.
    void SizePipes() { Python("calc_results.py", {"sizes", data().string()}); }

    // The entries of one key in the INI's pieces, in file order.
    std::vector<std::string> PieceValues(const fs::path& ini, const std::string& key) {
        const std::string entries =
            Python("../../converters/startui/tests/data/ini_entries.py", {ini.string()}).output;
        const std::string head = "Участок\t" + key + "\t";
        std::vector<std::string> values;
        for (std::size_t at = entries.find(head); at != std::string::npos;
             at = entries.find(head, at + 1)) {
            const std::size_t from = at + head.size();
            values.push_back(entries.substr(from, entries.find('\n', from) - from));
        }
        return values;
    }

    std::string Exchange(const std::vector<std::string>& keys) {
        std::vector<std::string> arguments{"exchange", (project / "ГидроРасчет.xml").string()};
        arguments.insert(arguments.end(), keys.begin(), keys.end());
        return Python("calc_results.py", arguments).output;
    }

    std::string Grounds() {
        return Python("calc_results.py", {"grounds", grounds.string()}).output;
    }

    // A soils database SQLite's driver reads through a data source of its name, and the
    // project's ground layers.
    void PrepareStart() {
        driverLeaks.emplace();
        const fs::path soils = folder / "грунты.db";
        Python("../../converters/startui/tests/data/make_soils.py", {soils.string(), "Grounds"});
        kest::testing::WriteBytes(folder / "odbc.ini",
                                  "[Грунты]\nDriver=SQLite3\nDatabase=" + soils.string() + "\n");
        SetOptions({"exp-opt/start-gdb-path=" + soils.string(), "exp-opt/start-gdb-driver=SQLite3",
                    "exp-opt/start-gdb-dsn=Грунты"});
        kest::testing::WriteBytes(grounds, kGrounds);
    }

    // Out of level order, two bases: the lower one is the one the export takes.
    static constexpr const char* kGrounds =
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<grounds>"
        "<ground level=\"2.50\" name=\"Суглинок\" code=\"301\" purpose=\"Засыпка\"/>"
        "<ground level=\"0.00\" name=\"песок мелкий\" code=\"101\" purpose=\"Основание\"/>"
        "<ground level=\"1.23\" name=\"глина твердая\" code=\"201\" purpose=\"Основание\"/>"
        "</grounds>\n";

    kest::testing::ScopedEnv odbcIni{"ODBCINI", (folder / "odbc.ini").string()};
    std::optional<warmlinetest::SqliteDriverLeaks> driverLeaks;
    // The soil dialog tells that it connects, then that it has.
    static constexpr const char* kConnectionBoxes = "[OK]\n[OK]\n";

    fs::path grounds = project / "Грунты.xml";
    fs::path ini = folder / "сеть.ini";
};

const std::vector<std::string> Four(const char* value) { return {value, value, value, value}; }

// The project's layers reach every piece of the network as they stand; the file is written
// back in level order.
TEST_F(CalcResultsScript, TheProjectsGroundLayersReachEveryPieceAndAreKeptInLevelOrder) {
    PrepareStart();
    RunTraced("WL_START_EXP\n[OK@2039] 2000=\"" + ini.string() + "\"\n");
    EXPECT_NE(printed.find("\nЭкспорт в СТАРТ успешно завершен!"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("\nНе удалось загрузить или отсутствуют настройки грунтов."),
              std::string::npos)
        << printed;
    EXPECT_EQ(PieceValues(ini, "Грунт_основание"), Four("101"));
    EXPECT_EQ(PieceValues(ini, "Грунт_верх"), Four("301"));
    EXPECT_EQ(Grounds(),
              "0.00|песок мелкий|101|Основание\n1.23|глина твердая|201|Основание\n"
              "2.50|Суглинок|301|Засыпка\n");
}

// The soil dialog shows the project's base and backfill with their codes; a base chosen
// there reaches every piece, and the project keeps the two layers the dialog gives.
TEST_F(CalcResultsScript, TheSoilDialogShowsTheProjectsLayersAndItsChoiceIsKept) {
    PrepareStart();
    RunTraced("WL_START_EXP\n[Грунт...@2039]\n" + std::string(kConnectionBoxes) +
              "[OK@2044] ?2014=\"песок мелкий\" ?2015=101 ?2013=Суглинок ?2009=301 "
              "2014=\"глина твердая\" ?2015=201\n"
              "[OK@2039] 2000=\"" +
              ini.string() + "\"\n");
    EXPECT_NE(printed.find("\nЭкспорт в СТАРТ успешно завершен!"), std::string::npos) << printed;
    EXPECT_EQ(PieceValues(ini, "Грунт_основание"), Four("201"));
    EXPECT_EQ(PieceValues(ini, "Грунт_верх"), Four("301"));
    EXPECT_EQ(Grounds(), "1.00|глина твердая|201|Основание\n2.00|Суглинок|301|Засыпка\n");
}

// A choice made in the soil dialog and then cancelled with the export leaves the project's
// file as it was, byte for byte.
TEST_F(CalcResultsScript, ACancelledExportLeavesTheProjectsGroundLayers) {
    PrepareStart();
    RunTraced("WL_START_EXP\n[Грунт...@2039]\n" + std::string(kConnectionBoxes) +
              "[OK@2044] 2014=\"глина твердая\"\n[Cancel@2039]\n");
    EXPECT_NE(printed.find("\nКоманда прервана пользователем."), std::string::npos) << printed;
    EXPECT_EQ(kest::testing::ReadBytes(grounds), kGrounds);
    EXPECT_FALSE(fs::exists(ini));
}

// Where the project's layers cannot be read nor written, the export still runs without them
// and tells both, the failed save before the success.
TEST_F(CalcResultsScript, GroundLayersThatCannotBeKeptAreToldAfterTheExport) {
    PrepareStart();
    fs::remove(grounds);
    fs::create_directories(grounds);
    RunTraced("WL_START_EXP\n[OK@2039] 2000=\"" + ini.string() + "\"\n");
    const std::size_t unread =
        printed.find("\nНе удалось загрузить или отсутствуют настройки грунтов.");
    const std::size_t unsaved = printed.find("\nНе удалось сохранить настройки грунтов!");
    const std::size_t done = printed.find("\nЭкспорт в СТАРТ успешно завершен!");
    ASSERT_NE(unread, std::string::npos) << printed;
    ASSERT_NE(unsaved, std::string::npos) << printed;
    ASSERT_NE(done, std::string::npos) << printed;
    EXPECT_LT(unread, unsaved);
    EXPECT_LT(unsaved, done);
    // Without layers the four pieces carry no soil.
    EXPECT_EQ(PieceValues(ini, "Nузла_начало").size(), 4U);
    EXPECT_TRUE(PieceValues(ini, "Грунт_основание").empty());
    EXPECT_TRUE(fs::is_directory(grounds));
}

// A grounds file cut short may hold the user's layers: it is kept beside before the export
// writes the dialog's layers over it, and left as it is when it cannot be kept.
TEST_F(CalcResultsScript, AGroundsFileThatCannotBeReadIsKeptBesideBeforeItIsWrittenOver) {
    PrepareStart();
    const std::string cut = std::string(kGrounds).substr(0, 120);
    const fs::path kept = project / "Грунты.xml.bak";
    for (const bool keepable : {true, false}) {
        SCOPED_TRACE(keepable ? "kept" : "not kept");
        kest::testing::WriteBytes(grounds, cut);
        fs::remove_all(kept);
        if (!keepable) fs::create_directories(kept);
        RunTraced("WL_START_EXP\n[OK@2039] 2000=\"" + ini.string() + "\"\n");
        EXPECT_NE(printed.find("\nЭкспорт в СТАРТ успешно завершен!"), std::string::npos)
            << printed;
        if (keepable) {
            EXPECT_NE(printed.find("Грунты.xml\" сохранен как \""), std::string::npos) << printed;
            EXPECT_EQ(kest::testing::ReadBytes(kept), cut);
            EXPECT_EQ(Grounds(), "");
        } else {
            EXPECT_NE(printed.find("оставлен как есть, настройки грунтов не будут записаны."),
                      std::string::npos)
                << printed;
            EXPECT_EQ(kest::testing::ReadBytes(grounds), cut);
        }
    }
}

// The test calculation from a copy of the plug-in with the calculation module beside it; the
// result dialog stays after the command, and `answers` answer it.
class TestCalcResultsScript : public CalcResultsScript {
protected:
    std::string Calculate(const std::string& answers) { return RunTestCalculation(answers).output; }
};

// Each pipe the calculation took is a row of the pipes' list, in the order the PXF export
// writes them: its ends back in the plan (the traced run's points, the marks the profile gave
// its axis), its size and network, and the results the module gave it.
TEST_F(TestCalcResultsScript, TheResultRowsAreThePipesOfTheTracedPlan) {
    SizePipes();
    const fs::path written = folder / "сеть.pxf";
    RunTraced("WL_PXF_EXP\n[OK] path=\"" + written.string() + "\"\n");
    const std::string rows =
        Python("calc_results.py", {"rows", written.string(), "500", "Т1", "Т2"}).output;
    std::string checks;
    int row = 0;
    for (std::size_t at = 0; at < rows.size(); at = rows.find('\n', at) + 1)
        checks +=
            " ?351:#" + std::to_string(++row) + "=" + rows.substr(at, rows.find('\n', at) - at);
    ASSERT_EQ(row, 8) << rows;
    const std::string output = Calculate("[Cancel@222]" + checks + "\n");
    EXPECT_NE(output.find("\nТестовый расчет PXF-модели успешно завершен!"), std::string::npos)
        << output;
    // The turn (100, 0) to the first break (100, 70) of the supply network: the axis is the
    // pipe's radius, 54 mm, above the bottom marks 94.5 and 97.19 the profile gives the run.
    EXPECT_EQ(rows.rfind("2|100,0000|0,0000|94,5540|1|100,0000|70,0000|97,2440|100,0000|Т1|", 0),
              0U)
        << rows;
    EXPECT_NE(rows.find("|80,0000|Т2|"), std::string::npos) << rows;
}

// The calculation through the Zulu double on the traced plan, its sizes given, then `lines`.
class HydroResultsScript : public CalcResultsScript {
protected:
    void Calculate(const std::string& lines) {
        SizePipes();
        const fs::path script = folder / "double.txt";
        const kest::testing::ScopedEnv scripted("KEST_ZULU_DOUBLE_SCRIPT", script.string());
        warmlinetest::RegisterZuluDouble(script, "");
        RunTraced("ВЛ_ГИДРО_РАСЧЕТ\n[Рассчитать]\n[OK]\n[3006]\n" + lines);
        EXPECT_EQ(printed.find("\nПроизошла ошибка"), std::string::npos) << printed;
    }

    std::string Records() {
        return Exchange({"Name", "H_geo", "Dpod", "Dobr", "L", "Begin_uch", "End_uch"});
    }
};

// Both segments carry the supply pipe's DN 100 and the return pipe's DN 80 in metres and
// their plan lengths at 1:500; the heights are the design marks' over the source's 96.0:
// the consumer's ground 97.2, and the turn's node at the mark the profile gave its pipe, 94.5.
// The report shows the same sizes in millimetres, the points by identifier at their plan
// positions and the segments by their begins.
TEST_F(HydroResultsScript, TheModelTakesTheSectionsPipeSizesAndTheReportShowsThem) {
    ASSERT_TRUE(platform::excel::EnsureExcelServer());
    fs::create_directories(data() / "Отчеты");
    fs::copy_file(fs::path(KEST_PLAN_DATA) / "Отчеты" / "Гидравлический расчет.xls",
                  data() / "Отчеты" / "Гидравлический расчет.xls");
    Calculate("");
    EXPECT_EQ(printed.find("\nНе удалось сформировать отчет"), std::string::npos) << printed;
    EXPECT_EQ(Records(),
              "1 2 Name=К-1 H_geo=0,0\n"
              "6 4 Dpod=0,1 Dobr=0,08 L=50,0 Begin_uch=2 End_uch=0\n"
              "2 0 H_geo=-1,5\n"
              "6 5 Dpod=0,1 Dobr=0,08 L=40,0 Begin_uch=0 End_uch=1\n"
              "3 1 Name=1 H_geo=1,2\n");
    const std::string cells =
        Python("../reports/tests/report_cells.py",
               {(project / "Прилагаемое" / "Гидравлический расчет.xls").string()})
            .output;
    for (const char* cell :
         {"B4|100.0|",       "C4|0.0|", "D4|Узел|", "I4|0|",    "B5|100.0|", "C5|80.0|",
          "D5|Потребитель|", "E5|1|",   "I5|1|",    "B6|0.0|",  "C6|0.0|",   "D6|Источник|",
          "E6|К-1|",         "I6|2|",   "K4|0|",    "L4|1|",    "M4|40,0|",  "N4|100,0|",
          "O4|80,0|",        "K5|2|",   "L5|0|",    "M5|50,0|", "N5|100,0|", "O5|80,0|"})
        EXPECT_NE(cells.find(std::string(cell) + "\n"), std::string::npos) << cell << "\n" << cells;
    EXPECT_EQ(cells.find("K6|"), std::string::npos) << cells;
    EXPECT_EQ(cells.find("D7|"), std::string::npos) << cells;
}

double Number(const std::string& text) {
    std::string point = text;
    for (char& c : point)
        if (c == ',') c = '.';
    return std::stod(point);
}

// Over a design terrain z = 100 + x / 10 + y / 20 the source stands at 100 and the consumer
// at 114, so 14 above it; the turn's node is at the mark its pipe has there, as the graph
// view draws the vertex.
TEST_F(HydroResultsScript, TheHeightsAreTheTerrainsAboveTheSource) {
    Python("calc_results.py", {"terrain", listed.string()});
    SetOptions({"mark-opt/use-dynamic-DTM=true"});
    Calculate("WL_3D_AXIS\n");
    const std::string records = Records();
    EXPECT_EQ(records.rfind("1 2 Name=К-1 H_geo=0,0\n", 0), 0U) << records;
    EXPECT_NE(records.find("\n3 1 Name=1 H_geo=14,0\n"), std::string::npos) << records;
    const std::string drawn =
        Python("calc_project.py", {"entities", saved.string(), "ВЛ_ТЕСТ_СЕТИ_ГРАФ"}).output;
    const std::string turn = "-(100,0,";
    const std::size_t at = drawn.find(turn);
    ASSERT_NE(at, std::string::npos) << drawn;
    const double mark =
        Number(drawn.substr(at + turn.size(), drawn.find(')', at) - at - turn.size()));
    // Below the terrain's 110 there, so not the ground's.
    EXPECT_LT(mark, 109.0);
    const std::string node = "\n2 0 H_geo=";
    const std::size_t found = records.find(node);
    ASSERT_NE(found, std::string::npos) << records;
    const std::size_t from = found + node.size();
    EXPECT_NEAR(Number(records.substr(from, records.find('\n', from) - from)), mark - 100.0, 1e-3)
        << records << drawn;
}

}  // namespace
