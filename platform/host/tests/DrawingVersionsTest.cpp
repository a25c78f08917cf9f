// Drawings written by another DXF program in every version, opened, saved and moved by the
// host, and compared with what that program reads back.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

// Every kind the drawings hold moves.
const std::vector<std::string> kMovedKinds = {
    "LINE",  "CIRCLE", "ARC",      "TEXT",   "MTEXT", "INSERT",    "POINT",   "LWPOLYLINE",
    "XLINE", "RAY",    "POLYLINE", "3DFACE", "SOLID", "DIMENSION", "ELLIPSE", "SPLINE",
    "HATCH", "LEADER", "IMAGE",    "MLINE",  "MESH",  "HELIX",     "REGION"};

// The judge of these tests, run with Python. Its first argument says what to do: "make" writes a
// source drawing of a version, "compare" and "copies" check a result against its source.
const std::string kOracle = std::string(KEST_TEST_SCRIPTS) + "/drawing_versions.py";

class DrawingVersions : public ::testing::TestWithParam<const char*> {
protected:
    kest::testing::ProgramResult oracle(std::vector<std::string> arguments) {
        // The interpreter and the script go in front, so callers pass only the task and its
        // operands.
        arguments.insert(arguments.begin(), {"/usr/bin/python3", kOracle});
        return kest::testing::RunProgram(arguments);
    }

    kest::testing::ProgramResult host(const std::string& script, const std::string& in,
                                      const std::string& out) {
        kest::testing::WriteBytes(folder / "run.scr", script);
        return kest::testing::RunProgram(
            {KEST_CADHOST, "--open", in, "--script", (folder / "run.scr").string(), "--save", out});
    }

    std::string made() {
        const std::string file = (folder / "source.dxf").string();
        const auto made = oracle({"make", GetParam(), file});
        // EXPECT and not ASSERT, as ASSERT can only be used in a function that returns nothing.
        // After a failure the test goes on with the path, and the later steps fail too.
        EXPECT_EQ(made.exitCode, 0) << made.output << made.errors;
        return file;
    }

    // Runs the command on everything from 1,1,0 to 4,-2,2.5 and has the oracle check the
    // result that way.
    void editEverything(const std::string& command, const std::string& check) {
        const std::string source = made();
        const std::string edited = (folder / "edited.dxf").string();
        // ALL selects everything, the empty line ends the selection, and the two points give the
        // displacement.
        const auto run = host(command + "\nALL\n\n1,1,0\n4,-2,2.5\n", source, edited);
        ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
        // MOVE and COPY name each object they cannot transform with these words; here there must
        // be none.
        EXPECT_EQ(run.output.find("could not be"), std::string::npos) << run.output;
        // The displacement is the second point less the first: 4 - 1 = 3, -2 - 1 = -3, 2.5 - 0 =
        // 2.5. These numbers must change together with the points in the script above.
        std::vector<std::string> arguments{check, source, edited, "3", "-3", "2.5"};
        arguments.insert(arguments.end(), kMovedKinds.begin(), kMovedKinds.end());
        const auto compared = oracle(arguments);
        EXPECT_EQ(compared.exitCode, 0) << compared.output << compared.errors;
    }

    kest::testing::TempFolder folder;
};

TEST_P(DrawingVersions, EveryEntityLayerLayoutAndBlockComesBackAfterASave) {
    const std::string source = made();
    const std::string saved = (folder / "saved.dxf").string();
    // The script is a comment only, so a difference can come only from reading and writing; the
    // displacement handed to the comparison is zero.
    const auto run = host("; nothing but a save\n", source, saved);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const auto compared = oracle({"compare", source, saved, "0", "0", "0"});
    EXPECT_EQ(compared.exitCode, 0) << compared.output << compared.errors;
}

TEST_P(DrawingVersions, MoveDisplacesEveryEntityAsTheOtherProgramDoes) {
    editEverything("MOVE", "compare");
}

TEST_P(DrawingVersions, CopyLeavesEveryEntityAndPlacesItsTwinWhereTheOtherProgramMovesIt) {
    editEverything("COPY", "copies");
}

// Two older versions, two outcomes: for R2000 the colour is replaced by a near one with a warning
// and the save succeeds, while for R12 an entity without a counterpart makes the save fail.
TEST(OlderVersions, TrueColoursAreToldOnceAndWhatR12CannotHoldIsNamedAndNotSaved) {
    kest::testing::TempFolder folder;
    const std::string source = (folder / "source.dxf").string();
    const auto made =
        kest::testing::RunProgram({"/usr/bin/python3", kOracle, "make", "R2018", source});
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    kest::testing::WriteBytes(folder / "run.scr", "; nothing but a save\n");
    // The file is named after its version, so the check at the end can look for R12.dxf.
    const auto save = [&](const char* version) {
        return kest::testing::RunProgram(
            {KEST_CADHOST, "--open", source, "--script", (folder / "run.scr").string(), "--save",
             (folder / (std::string(version) + ".dxf")).string(), "--save-version", version});
    };
    const auto older = save("R2000");
    ASSERT_EQ(older.exitCode, 0) << older.output << older.errors;
    // The kind and the handle are left open, but the count is fixed at one entity; counting the
    // matches then shows that the warning itself is not repeated.
    const std::regex told(
        "Warning: AC1015 cannot hold 1 true colour \\(1 [A-Z]+ \\([0-9A-F]+\\)\\): saved with "
        "the nearest index colours");
    const auto toldTimes =
        std::distance(std::sregex_iterator(older.output.begin(), older.output.end(), told),
                      std::sregex_iterator());
    EXPECT_EQ(toldTimes, 1) << older.output;
    const auto oldest = save("R12");
    EXPECT_NE(oldest.exitCode, 0);
    const std::string refused = oldest.output + oldest.errors;
    EXPECT_NE(refused.find("AC1009 cannot hold"), std::string::npos) << refused;
    EXPECT_TRUE(std::regex_search(refused, std::regex("1 ELLIPSE \\([0-9A-F]+\\)"))) << refused;
    // A hatch goes as the lines of its boundary and pattern, so it is none of what is refused.
    EXPECT_EQ(refused.find("HATCH ("), std::string::npos) << refused;
    EXPECT_FALSE(std::filesystem::exists(folder / "R12.dxf"));
}

// The line stands between the two foreign objects, so both being named shows that the command goes
// on past the first it cannot transform. The total of 2 shows that the line is not counted among
// them.
TEST(ForeignKinds, MoveAndCopyNameWhatTheyCannotTransformAndFail) {
    kest::testing::TempFolder folder;
    std::string drawing;
    for (const char* kind : {"KEST_GADGET", "LINE", "KEST_GADGET"})
        drawing += std::string("0\n") + kind + "\n8\n0\n10\n1.0\n20\n2.0\n30\n0.0\n";
    kest::testing::WriteBytes(folder / "in.dxf",
                              "0\nSECTION\n2\nENTITIES\n" + drawing + "0\nENDSEC\n0\nEOF\n");
    const struct {
        const char* command;
        const char* what;
    } cases[] = {{"MOVE", "moved"}, {"COPY", "copied"}};
    for (const auto& c : cases) {
        kest::testing::WriteBytes(folder / "run.scr",
                                  std::string(c.command) + "\nALL\n\n0,0\n1,0\n");
        // No --save is given, so the failing exit status comes from the command and not from
        // writing a file.
        const auto run =
            kest::testing::RunProgram({KEST_CADHOST, "--open", (folder / "in.dxf").string(),
                                       "--script", (folder / "run.scr").string()});
        EXPECT_NE(run.exitCode, 0) << run.output << run.errors;
        const std::regex named(std::string("KEST_GADGET [0-9A-F]+ could not be ") + c.what);
        const auto begin = std::sregex_iterator(run.output.begin(), run.output.end(), named);
        EXPECT_EQ(std::distance(begin, std::sregex_iterator()), 2) << run.output;
        EXPECT_NE(run.output.find(std::string("2 objects could not be ") + c.what),
                  std::string::npos)
            << run.output;
    }
}

// The version becomes the end of the test's name, as in .../R2000, so a failure tells which one
// broke. GoogleTest takes only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(EzdxfWritten, DrawingVersions,
                         ::testing::Values("R12", "R2000", "R2004", "R2007", "R2010", "R2013",
                                           "R2018"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

namespace {

// A reference without its block is a warning, not a failure: the run ends with 0. The "A" in the
// message is the handle given under group 5.
TEST(MissingBlocks, OpeningNamesAReferenceToABlockTheDrawingLacksAndTheSaveKeepsTheName) {
    kest::testing::TempFolder folder;
    kest::testing::WriteBytes(folder / "source.dxf",
                              "0\nSECTION\n2\nENTITIES\n0\nINSERT\n5\nA\n100\nAcDbEntity\n8\n0\n"
                              "100\nAcDbBlockReference\n2\nКОЛОДЕЦ\n10\n1\n20\n2\n30\n0\n"
                              "0\nENDSEC\n0\nEOF\n");
    kest::testing::WriteBytes(folder / "run.scr", "; nothing but a save\n");
    const auto run = kest::testing::RunProgram(
        {KEST_CADHOST, "--open", (folder / "source.dxf").string(), "--script",
         (folder / "run.scr").string(), "--save", (folder / "saved.dxf").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Warning: the INSERT A names the block КОЛОДЕЦ, which the drawing "
                              "lacks; kept with its name"),
              std::string::npos)
        << run.output;
    // The name must stand as the value of a group 2 in the saved file, with the code padded to
    // three columns; either kind of line end is accepted.
    EXPECT_TRUE(std::regex_search(kest::testing::ReadBytes(folder / "saved.dxf"),
                                  std::regex("\n  2\r?\nКОЛОДЕЦ\r?\n")));
}

}  // namespace
