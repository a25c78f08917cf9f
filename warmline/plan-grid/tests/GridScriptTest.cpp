// The coordinate grid, its dialog and the drawing scale run in cadhost on plans written by
// grid_plan.py; the saved grid is held against the one the script's numpy oracle lays out
// from the same parameters, the stored record read back by ezdxf.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "warmline/tests/PlanScriptSession.h"

namespace {

// Corners of a 200 x 200 frame at the world origin, and the dialog taken as it opens.
const std::string kCreate = "WL_COORD\n\n0,0\n200,200\n";

// A test writes a plan, runs command lines on it and reads the saved file back through the script.
// Input and result are two files, so a run sees the results of an earlier one only after they are
// copied over the plan.
class GridScript : public warmlinetest::PluginSession {
protected:
    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file later runs are set in.
        Run();
    }

    // The script gets 120 seconds. A non-zero exit marks the test as failed but the output is
    // still returned, so the caller's comparison runs too. For "check" an empty output means the
    // grid matches.
    std::string Grid(const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{"/usr/bin/python3",
                                         std::string(KEST_PLAN_GRID_TESTS) + "/grid_plan.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const kest::testing::ProgramResult result =
            kest::testing::RunProgram(command, std::chrono::seconds(120));
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    // A fresh plan, 1:scale (no scale record for 0), as the drawing the runs open.
    void WritePlan(int scale = 0, const std::vector<std::string>& more = {}) const {
        std::vector<std::string> arguments{"write", plan.string(), std::to_string(scale)};
        arguments.insert(arguments.end(), more.begin(), more.end());
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_EQ(Grid(arguments), "");
    }

    // The command lines on the plan, saved; the output.
    std::string RunOn(const std::string& lines, int expectedExit = 0) const {
        // The lines must be written before the run that reads them. An expected exit of 1 serves
        // the tests that name a list entry which is not there.
        Script(lines);
        const kest::testing::ProgramResult run =
            Run(KEST_WARMLINE, {"--open", plan.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, expectedExit) << run.output << run.errors;
        return run.output;
    }

    // The saved plan becomes the one the next run opens.
    void KeepSaved() const { std::filesystem::copy_file(saved, plan, copyOptions); }

    std::string Record() const { return Grid({"record", saved.string()}); }
    std::string Check(const std::string& parameters) const {
        return Grid({"check", saved.string(), parameters});
    }

    // These initializers use the base class's folder, which is ready because base classes are
    // constructed first.
    std::filesystem::path plan = folder / "plan.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
    std::filesystem::copy_options copyOptions = std::filesystem::copy_options::overwrite_existing;
};

// The parameters of the oracle's grid: origin, start numbers, frame in metres, scale,
// text height (the label offset too) and the grid's turn against the world.
std::string Parameters(const std::string& origin, const std::string& start, const std::string& size,
                       int scale, double height, const std::string& prefixes = "\"Б\",\"А\"",
                       int step = 50, double angle = 0.0) {
    // The JSON is pasted together, so pairs come without brackets and the prefixes must bring
    // their own quotes. std::to_string writes six decimals: a height of 1.75 becomes 1.750000.
    return "{\"origin\":[" + origin + "],\"start\":[" + start + "],\"size\":[" + size +
           "],\"step\":" + std::to_string(step) + ",\"scale\":" + std::to_string(scale) +
           ",\"indent\":5,\"height\":" + std::to_string(height) + ",\"prefix\":[" + prefixes +
           "],\"angle\":" + std::to_string(angle) + "}";
}

// A 200 m side at step 50 has lines at 0, 50, 100, 150 and 200, and one step more adds 250. That
// sixth line is why a label such as 2Б+50 is expected.
TEST_F(GridScript, TheDefaultGridHasSixRowsAndColumnsFromTheFrameAndOneStepMore) {
    WritePlan();
    RunOn(kCreate + "[OK]");
    EXPECT_EQ(Check(Parameters("0,0", "0,0", "200,200", 1000, 1.75)), "");
    const std::string inspected = Grid({"inspect", saved.string()});
    for (const char* label : {"0А+0", "0А+50", "1А+0", "1А+50", "2А+0", "2А+50", "0Б+0", "2Б+50"})
        EXPECT_NE(inspected.find(std::string("\"") + label + "\""), std::string::npos) << label;
    // The first row's left label: the indent and the text height before X = 0.
    EXPECT_NE(inspected.find("\"text\": \"0А+0\", \"at\": [-6.75, 0.0]"), std::string::npos)
        << inspected;
    const std::string record = Record();
    // The refusing and cancelling tests below look for the absence of this same line, so it is
    // what shows that a confirmed grid was stored.
    EXPECT_NE(record.find("20010 2\n"), std::string::npos) << record;
    EXPECT_NE(record.find("20001 200.000000\n"), std::string::npos) << record;
}

TEST_F(GridScript, AtOneToFiveHundredTheFrameIsAHundredMetresAndTheLabelsTwiceAsHigh) {
    WritePlan(500);
    RunOn(kCreate + "[OK]");
    // 200 drawing units at 1:500 are 200 * 500 / 1000 = 100 m, and the label height is 1.75 * 1000
    // / 500 = 3.5.
    EXPECT_EQ(Check(Parameters("0,0", "0,0", "100,100", 500, 3.5)), "");
}

// The start number is the hundreds times 100 plus the rest, and what is cut off it moves the
// origin, so points keep their coordinates. In the last case 299.9 along Y loses 0.9 and then 49
// to reach 250, which puts the origin at -49.9.
TEST_F(GridScript, TypedStartNumbersAreSnappedToTheStepAndTheOriginFollows) {
    const struct {
        const char* answer;
        const char* origin;
        const char* start;
        const char* stored;
    } cases[] = {
        // 123 snaps to 100: the origin goes 23 m back along X.
        {"[OK] 118=1 119=23", "-23,0", "100,0", "20005 100\n"},
        // 312.5: half a metre of fraction, then 12 m of snap.
        {"[OK] 118=3 119=12.5", "-12.5,0", "300,0", "20005 300\n"},
        {"[OK] 124=2 125=99.9", "0,-49.9", "0,250", "20006 250\n"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.answer);
        WritePlan();
        RunOn(kCreate + item.answer);
        EXPECT_EQ(Check(Parameters(item.origin, item.start, "200,200", 1000, 1.75)), "");
        EXPECT_NE(Record().find(item.stored), std::string::npos) << Record();
    }
}

// The frame and start numbers are those of the default grid; the turn of 30 degrees is the one
// difference. The stored axis is its cosine and sine, 0.866025 and 0.5.
TEST_F(GridScript, AGridLaidOutInATurnedUcsRunsAlongIt) {
    WritePlan(0, {"30"});
    RunOn(kCreate + "[OK]");
    EXPECT_EQ(Check(Parameters("0,0", "0,0", "200,200", 1000, 1.75, "\"Б\",\"А\"", 50, 30.0)), "");
    // The record keeps the UCS's axes.
    EXPECT_NE(Record().find("20011 0.866025,0.500000,0.000000\n"), std::string::npos) << Record();
}

// The cases sit around the ends of the accepted ranges: "_" lies between Z and a, "я" comes after
// ь, and "Ё" is coded before А. The empty prefix is refused as well.
TEST_F(GridScript, TheDialogTakesLetterPrefixesOnly) {
    const struct {
        const char* prefix;
        bool taken;
    } cases[] = {{"Б", true},  {"Я", true},  {"Q", true},  {"_", true},
                 {"я", false}, {"Ё", false}, {"1", false}, {"", false}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.prefix);
        WritePlan();
        const std::string answer = std::string("[OK] 117=\"") + item.prefix + "\"";
        // A refused prefix is told in a box; the dialog then stays until cancelled.
        const std::string output = RunOn(kCreate + answer + (item.taken ? "" : "\n[OK]\n[Cancel]"));
        const std::string record = Record();
        if (item.taken) {
            EXPECT_NE(record.find(std::string("20003 ") + item.prefix + "\n"), std::string::npos)
                << record;
            EXPECT_EQ(Check(Parameters("0,0", "0,0", "200,200", 1000, 1.75,
                                       std::string("\"") + item.prefix + "\",\"А\"")),
                      "");
        } else {
            // After a refusal the second [OK] answers the message box and [Cancel] leaves the
            // dialog, so no confirmed grid may be in the record and the abort message must appear.
            EXPECT_EQ(record.find("20010 2\n"), std::string::npos) << record;
            EXPECT_NE(output.find("Команда прервана пользователем."), std::string::npos) << output;
        }
    }
}

// 100 and -1 lie outside the range. The upper bound is not 99 itself, since the snapping test has
// 99.9 accepted.
TEST_F(GridScript, TheRestOfAStartNumberMustLieBetweenZeroAndNinetyNine) {
    for (const char* rest : {"100", "-1"}) {
        SCOPED_TRACE(rest);
        WritePlan();
        RunOn(kCreate + "[OK] 119=" + rest + "\n[OK]\n[Cancel]");
        EXPECT_EQ(Record().find("20010 2\n"), std::string::npos) << Record();
    }
}

// In these answers "?" states what a control should show, while an entry without it sets the
// control. Steps 10 and 5 select 100 and 50 by their leading digits, and 75 ends on 100.
TEST_F(GridScript, TheStepListSelectsByPrefixAndNegativeHundredsAreTaken) {
    const struct {
        const char* step;
        const char* shown;
    } cases[] = {{"10", "100"}, {"5", "50"}, {"75", "100"}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.step);
        SetOptions({std::string("plan-opt/Step=") + item.step, "plan-opt/Number-Start-X=-500"});
        WritePlan();
        // The default command goes first so that the record takes the options just set before the
        // dialog shows them. Hundreds of -5 with no rest are stored as -500.
        RunOn("WL_COORD_DEFAULT\n" + kCreate + "[OK] ?120=" + item.shown + " ?118=-5");
        const std::string record = Record();
        EXPECT_NE(record.find(std::string("20007 ") + item.shown + "\n"), std::string::npos)
            << record;
        EXPECT_NE(record.find("20005 -500\n"), std::string::npos) << record;
    }
}

TEST_F(GridScript, TheScaleButtonsChoiceIsStoredOnOkOnly) {
    WritePlan();
    // Pressing 122 opens the scale dialog, which is answered by the second [OK]. Id 120 is the
    // scale list there, but the step list in the grid dialog.
    RunOn(kCreate + "[OK] ?122=1:1000 122=\n[OK] 120=500");
    EXPECT_NE(Record().find("scale 500\n"), std::string::npos) << Record();
    EXPECT_EQ(Check(Parameters("0,0", "0,0", "100,100", 500, 3.5)), "");
    WritePlan();
    // The inner dialog is confirmed and the outer one cancelled, so the scale picked inside must
    // not lead to a stored grid.
    RunOn(kCreate + "[Cancel] 122=\n[OK] 120=500");
    EXPECT_EQ(Record().find("20010 2\n"), std::string::npos) << Record();
}

TEST_F(GridScript, ShowDrawsTheStoredGridAndStoresNothing) {
    WritePlan();
    RunOn("WL_COORD\nОтобразить");
    EXPECT_EQ(Check(Parameters("0,0", "0,0", "200,200", 1000, 1.75)), "");
    EXPECT_EQ(Record().find("20010 2\n"), std::string::npos) << Record();
    // Drawn again, the old grid goes first.
    KeepSaved();
    RunOn("WL_COORD\nОтобразить");
    // The same check passes on the second drawing only if the first grid's entities are gone,
    // since the run opened a plan that already held them.
    EXPECT_EQ(Check(Parameters("0,0", "0,0", "200,200", 1000, 1.75)), "");
}

// The parts are split toward zero: -150 gives -1 hundred and a rest of -50, hence "-1А+-50", not
// -2 and +50.
TEST_F(GridScript, ANegativeCoordinateIsLabelledWithTheSignOfBothParts) {
    SetOptions({"plan-opt/Number-Start-Y=-150"});
    WritePlan();
    RunOn("WL_COORD\nОтобразить");
    EXPECT_EQ(Check(Parameters("0,0", "0,-150", "200,200", 1000, 1.75)), "");
    const std::string inspected = Grid({"inspect", saved.string()});
    EXPECT_NE(inspected.find("\"text\": \"-1А+-50\", \"at\": [-6.75, 0.0]"), std::string::npos)
        << inspected;
}

TEST_F(GridScript, AStepOrScaleThatIsNotPositiveDrawsNothing) {
    for (const char* option : {"plan-opt/Step=0", "plan-opt/Step=-50", "plan-opt/Scale=0"}) {
        SCOPED_TRACE(option);
        SetOptions({option});
        WritePlan();
        // Both commands run on the same bad option: showing the grid must report its failure, and
        // restoring the defaults must say that the values have to be above zero.
        const std::string output = RunOn("WL_COORD\nОтобразить\nWL_COORD_DEFAULT");
        EXPECT_NE(output.find("Не удалось обновить координатную сетку!"), std::string::npos)
            << output;
        EXPECT_NE(output.find("должны быть больше нуля"), std::string::npos) << output;
        EXPECT_EQ(Grid({"inspect", saved.string()}).find("\"lines\": []") != std::string::npos,
                  true);
        // Options outlast a run. Without putting these back, the Scale=0 case would still have
        // Step=-50 and would not test the scale alone.
        SetOptions({"plan-opt/Step=50", "plan-opt/Scale=1000"});
    }
}

TEST_F(GridScript, TheDefaultCommandPutsTheOptionsBack) {
    WritePlan();
    RunOn(kCreate + "[OK] 117=Q 118=1");
    // The second run has to open the drawing with the changed prefix and start number; on the
    // untouched plan there would be nothing to put back.
    KeepSaved();
    RunOn("WL_COORD_DEFAULT");
    const std::string record = Record();
    EXPECT_NE(record.find("20010 0\n"), std::string::npos) << record;
    EXPECT_NE(record.find("20003 Б\n"), std::string::npos) << record;
    EXPECT_NE(record.find("20005 0\n"), std::string::npos) << record;
}

TEST_F(GridScript, TheScaleDialogOffersTheListSortedWithTheDrawingsScale) {
    WritePlan(250);
    // 250 must be shown on opening because it is the drawing's own scale, whether or not the
    // options list it.
    RunOn("WL_SCALE\n[OK] ?120=250 120=5000");
    EXPECT_NE(Record().find("scale 5000\n"), std::string::npos) << Record();

    SetOptions({"plan-opt/scale-list=2000;500;abc;0;1000"});
    WritePlan();
    // A plan written without a scale record opens at 1000. The broken pieces "abc" and "0" must
    // not keep the valid 2000 from being offered.
    RunOn("WL_SCALE\n[OK] ?120=1000 120=2000");
    EXPECT_NE(Record().find("scale 2000\n"), std::string::npos) << Record();
    // Pieces that are no positive number are not offered.
    for (const char* piece : {"0", "abc"}) RunOn(std::string("WL_SCALE\n[OK] 120=") + piece, 1);
    // Cancel keeps the scale.
    const std::string output = RunOn("WL_SCALE\n[Cancel]");
    // The message comes from the command's own branch for a dialog that did not end with OK,
    // before the draft's scale is set.
    EXPECT_NE(output.find("Команда прервана пользователем."), std::string::npos) << output;
}

TEST_F(GridScript, AReferencesScaleIsTakenWhenItsListHadTheFocusLast) {
    const std::filesystem::path reference = folder / "ref.dxf";
    ASSERT_EQ(Grid({"write", reference.string(), "2000"}), "");
    ASSERT_EQ(Grid({"xrefs", plan.string(), "ref.dxf"}), "");
    // Naming a row of list 118 gives that list the focus, so OK reads the reference's "1:2000". In
    // the later run the entry for 120 moves the focus on, and 500 wins over the still selected
    // row.
    RunOn("WL_SCALE\n[OK] 118=ref");
    EXPECT_NE(Record().find("scale 2000\n"), std::string::npos) << Record();
    // The scale list clicked again afterwards is what counts.
    ASSERT_EQ(Grid({"xrefs", plan.string(), "ref.dxf"}), "");
    RunOn("WL_SCALE\n[OK] 118=ref 120=500");
    EXPECT_NE(Record().find("scale 500\n"), std::string::npos) << Record();
}

// Rows are keyed by file title, so both site.dxf files fall on one key. Their paths are walked in
// order, a before b, and the 5000 of b replaces the 2000 of a.
TEST_F(GridScript, TwoReferencedDrawingsOfOneNameAreOneRowWithTheLatersScale) {
    for (const auto& [sub, scale] : {std::pair{"a", "2000"}, std::pair{"b", "5000"}}) {
        std::filesystem::create_directories(folder / sub);
        ASSERT_EQ(Grid({"write", (folder / sub / "site.dxf").string(), scale}), "");
    }
    const std::filesystem::path host = folder / "host.dxf";
    ASSERT_EQ(Grid({"xrefs", host.string(), (folder / "a" / "site.dxf").string(),
                    (folder / "b" / "site.dxf").string()}),
              "");
    std::filesystem::copy_file(host, plan, copyOptions);
    RunOn("WL_SCALE\n[OK] 118=site");
    EXPECT_NE(Record().find("scale 5000\n"), std::string::npos) << Record();
    // No second row.
    std::filesystem::copy_file(host, plan, copyOptions);
    // "#2" asks for a second row; the run is expected to fail with exit 1 because the list has
    // just one.
    RunOn("WL_SCALE\n[OK] 118=#2", 1);
}

TEST_F(GridScript, TheGridOfTheOneReferenceWithAGridIsTaken) {
    // Two references with grids, one without.
    for (const char* name : {"ref1.dxf", "ref2.dxf", "bare.dxf"}) {
        WritePlan();
        if (std::string(name) != "bare.dxf")
            RunOn(kCreate + (std::string(name) == "ref1.dxf" ? "[OK] 118=10 124=20" : "[OK]"));
        else
            RunOn("WL_COORD_DEFAULT");
        // The three results are kept under their own names, because the next pass writes plan and
        // saved anew.
        std::filesystem::copy_file(saved, folder / name, copyOptions);
    }
    // A grid is taken when exactly one reference has one. None and two give the same message, and
    // a drawing without references gives another.
    const struct {
        std::vector<std::string> refs;
        const char* said;
        const char* state;
    } cases[] = {
        {{"ref1.dxf", "bare.dxf"}, "Координатная сетка получена!", "20010 1\n"},
        {{"bare.dxf"}, "возможно несколько координатных сетей", nullptr},
        {{"ref1.dxf", "ref2.dxf"}, "возможно несколько координатных сетей", nullptr},
        {{}, "Не удалось получить информацию о внешних ссылках", nullptr},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.said);
        std::vector<std::string> arguments{"xrefs", plan.string()};
        arguments.insert(arguments.end(), item.refs.begin(), item.refs.end());
        ASSERT_EQ(Grid(arguments), "");
        const std::string output = RunOn("WL_COORD\nпоссыЛке");
        EXPECT_NE(output.find(item.said), std::string::npos) << output;
        const std::string record = Record();
        if (item.state != nullptr) {
            EXPECT_NE(record.find(item.state), std::string::npos) << record;
            // ref1 was made with hundreds 10 and 20, so its start numbers are 1000 and 2000.
            // Finding them here shows that the numbering came over from the reference.
            EXPECT_NE(record.find("20005 1000\n"), std::string::npos) << record;
            EXPECT_NE(record.find("20006 2000\n"), std::string::npos) << record;
        } else {
            EXPECT_EQ(record.find("20005 1000\n"), std::string::npos) << record;
        }
        // Nothing is drawn: the grid is the reference's.
        EXPECT_NE(Grid({"inspect", saved.string()}).find("\"lines\": []"), std::string::npos);
    }
}

// The source grid starts at 1000 and 2000, so its point (50,50) has the numbers 1050 and 2050.
// They become the start numbers at (10,10), and the dialog shows 1050 as 10 hundreds and a rest of
// 50. Both are multiples of the step 50, so the origin is not shifted.
TEST_F(GridScript, AWindowOfAnotherDrawingsGridGoesOnWithItsNumbering) {
    const std::filesystem::path source = folder / "source.dxf";
    WritePlan();
    RunOn(kCreate + "[OK] 118=10 124=20");
    std::filesystem::copy_file(saved, source, copyOptions);
    WritePlan();
    // The window from (50, 50) of the source's grid, laid at (10, 10) of this drawing.
    RunOn("WL_COORD\nПеренести\n[OK] path=" + source.string() +
          "\n50,50\n150,150\n10,10\n[OK] ?118=10 ?119=50");
    EXPECT_EQ(Check(Parameters("10,10", "1050,2050", "100,100", 1000, 1.75)), "");
    // No file chosen: the command ends without a word and stores nothing.
    WritePlan();
    const std::string output = RunOn("WL_COORD\nПеренести\n[Cancel]");
    // Cancelling the file choice is silent, unlike cancelling the scale or grid dialog, which
    // prints the abort message.
    EXPECT_EQ(output.find("прервана"), std::string::npos) << output;
    EXPECT_EQ(Record().find("20010 2\n"), std::string::npos) << Record();
}

}  // namespace
