/*
 * Checks the command-line parser and the script reader by direct calls, then cadhost itself as a
 * child process. The process tests share a fixture that writes the script, builds a small drawing
 * with the database library and reads saved drawings back with it, so results are judged from the
 * file as well as from what cadhost prints. Throughout, exit code 0 means the run succeeded, 1
 * that something failed while running, and 2 that the command line was not understood.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/host/HostOptions.h"
#include "platform/host/ScriptFile.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using platform::host::ParseHostOptions;

// The arguments come without the program's name. A usable line gives options, an unusable one
// gives none.
struct OptionCase {
    std::vector<std::string> arguments;
    bool usable;
};

TEST(HostOptions, TheCommandLineNeedsAScriptAndTakesEachOtherOptionOnceButModulesOften) {
    // Rows 1 and 10 are used again by index after the loop, so a new row belongs at the end, or
    // those indexes have to move with it.
    const OptionCase cases[] = {
        {{"--script", "a.scr"}, true},
        {{"--load", "A.arx", "--load", "B.dll", "--open", "d.dxf", "--script", "a.scr", "--save",
          "o.dxf"},
         true},
        {{}, false},
        {{"--open", "d.dxf"}, false},
        {{"--script"}, false},
        {{"--script", ""}, false},
        {{"--script", "a.scr", "--script", "b.scr"}, false},
        {{"--script", "a.scr", "--open", "a.dxf", "--open", "b.dxf"}, false},
        {{"--script", "a.scr", "--save", "a.dxf", "--save", "b.dxf"}, false},
        {{"--script", "a.scr", "extra"}, false},
        {{"--script", "a.scr", "--save-version", "R2000"}, true},
        {{"--script", "a.scr", "--save-version", "R14"}, false},
        {{"--script", "a.scr", "--save-version", "R12", "--save-version", "R12"}, false},
    };
    for (const OptionCase& c : cases) {
        const auto parsed = ParseHostOptions(c.arguments);
        EXPECT_EQ(parsed.options.has_value(), c.usable) << parsed.error;
        // Options and error text exclude each other: a refused line must say why, and an accepted
        // one must leave the error empty.
        EXPECT_EQ(parsed.error.empty(), c.usable);
    }
    const auto parsed = ParseHostOptions(cases[1].arguments);
    // Modules keep the order in which the command line names them.
    EXPECT_EQ(parsed.options->modules, (std::vector<std::string>{"A.arx", "B.dll"}));
    EXPECT_EQ(parsed.options->drawing, "d.dxf");
    EXPECT_EQ(parsed.options->saveAs, "o.dxf");
    EXPECT_EQ(ParseHostOptions(cases[10].arguments).options->saveVersion, AcDb::kDHL_1015);
    // Asking for help lifts the need for a script; the same line without --help would have no
    // options to dereference.
    EXPECT_TRUE(ParseHostOptions({"--load", "a.arx", "--help"}).options->help);
}

TEST(HostOptions, TheCadProgramsSwitchesStandForTheOptionsOrAreKept) {
    // A line with one of these switches may do without a script, while "--open d.dxf" alone is
    // refused above. /b counts as the script and so may come once, and /LD fails because case
    // matters. Rows 0 and 2 are read again by index below.
    const OptionCase cases[] = {
        {{"/ld", "C:\\k\\a.arx", "/ld", "b.arx", "/language", "ru-RU", "/product", "ACAD"}, true},
        {{"/language", "en-US"}, true},
        {{"/b", "a.scr", "--load", "c.arx"}, true},
        {{"/nologo"}, false},
        {{"/ld"}, false},
        {{"/b", "a.scr", "/b", "b.scr"}, false},
        {{"/LD", "a.arx"}, false},
    };
    for (const OptionCase& c : cases) {
        const auto parsed = ParseHostOptions(c.arguments);
        EXPECT_EQ(parsed.options.has_value(), c.usable) << parsed.error;
    }
    const auto parsed = ParseHostOptions(cases[0].arguments);
    EXPECT_EQ(parsed.options->modules, (std::vector<std::string>{"C:\\k\\a.arx", "b.arx"}));
    EXPECT_EQ(parsed.options->script, "");
    // The kept switches are joined in their order without the slash, each followed by its value;
    // /ld is absent because it was turned into a module.
    EXPECT_EQ(platform::host::KeptSwitchesLine(*parsed.options), "language ru-RU product ACAD");
    EXPECT_EQ(ParseHostOptions(cases[2].arguments).options->script, "a.scr");
    EXPECT_EQ(platform::host::KeptSwitchesLine(*ParseHostOptions(cases[2].arguments).options), "");
}

TEST(ScriptFile, LinesAreReadAsUtf8WithoutLineEndsOrByteOrderMark) {
    kest::testing::TempFolder folder;
    // The byte order mark is a literal of its own because a hex escape takes in every hex digit
    // that follows: written together, \xBF would swallow the E of ERASE.
    kest::testing::WriteBytes(folder / "a.scr",
                              "\xEF\xBB\xBF"
                              "ERASE\r\n; a comment\r\n\r\nСЛОЙ\n;\nlast");
    const auto lines = platform::host::ReadScript(folder / "a.scr");
    ASSERT_TRUE(lines);
    std::vector<std::pair<int, std::wstring>> read;
    for (const platform::host::ScriptFileLine& line : *lines)
        read.emplace_back(line.number, line.text);
    // Lines keep their numbers in the file, comments counted, for the errors that name them.
    EXPECT_EQ(read, (std::vector<std::pair<int, std::wstring>>{
                        {1, L"ERASE"}, {3, L""}, {4, L"СЛОЙ"}, {6, L"last"}}));
    // The bytes FF and FE never occur in UTF-8. One bad line refuses the whole file, even though
    // ERASE before it is readable.
    kest::testing::WriteBytes(folder / "bad.scr", "ERASE\n\xFF\xFE\n");
    EXPECT_FALSE(platform::host::ReadScript(folder / "bad.scr"));
    EXPECT_FALSE(platform::host::ReadScript(folder / "missing.scr"));
}

// The tests below share the script writer, the sample drawing and the entity count; each gets a
// folder of its own.
class Cadhost : public ::testing::Test {
protected:
    // Rewrites run.scr on each call, so one test can run cadhost several times; an empty script is
    // still written, because --script needs a file to read.
    kest::testing::ProgramResult run(const std::string& script, std::vector<std::string> options) {
        kest::testing::WriteBytes(folder / "run.scr", script);
        std::vector<std::string> arguments{KEST_CADHOST, "--script", (folder / "run.scr").string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return kest::testing::RunProgram(arguments);
    }

    // A drawing with two lines in model space.
    std::string drawingWithTwoLines() {
        AcDbDatabase database;
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
        for (double y : {0.0, 1.0}) {
            // Once appended, the line belongs to the database, so it is closed here and not
            // deleted.
            auto* line = new AcDbLine({0, y, 0}, {1, y, 0});
            space->appendAcDbEntity(line);
            line->close();
        }
        // Closed by hand so that the block is no longer open for writing when the database is
        // saved; the smart pointer alone would hold it until the function returns.
        space.close();
        const std::string file = (folder / "two.dxf").string();
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a string.
        EXPECT_EQ(database.saveAs(platform::Utf8ToWide(file).c_str()), Acad::eOk);
        return file;
    }

    // Counts every entity in model space whatever its type, which equals the number of lines as
    // long as a test puts nothing else there.
    size_t linesIn(const std::string& file) {
        // With false no default drawing is built, as the library wants for a database about to be
        // filled by readDwgFile.
        AcDbDatabase database(false);
        EXPECT_EQ(database.readDwgFile(platform::Utf8ToWide(file).c_str()), Acad::eOk);
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
        return space->entityIds().size();
    }

    kest::testing::TempFolder folder;
};

// ERASE takes the last line and the empty answer ends the selection, leaving one. COPY then takes
// all and shifts it from 0,0 to 5,0: 2 - 1 + 1 = 2.
TEST_F(Cadhost, RunsTheScriptOnTheDrawingAndSavesIt) {
    const std::string out = (folder / "out.dxf").string();
    const auto result = run("ERASE\nL\n\nCOPY\nALL\n\n0,0\n5,0\n",
                            {"--open", drawingWithTwoLines(), "--save", out});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Command: ERASE"), std::string::npos);
    EXPECT_EQ(linesIn(out), 2u);
}

// The empty line that would end the selection is left out, so the script runs dry while ERASE is
// still asking. The save must not happen after such a failure.
TEST_F(Cadhost, AScriptEndingInsideAPromptFailsAndSavesNothing) {
    const std::string out = (folder / "out.dxf").string();
    const auto result = run("ERASE\nALL\n", {"--save", out});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.errors.find("prompt"), std::string::npos) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Faults met while running give 1, while an unknown option gives 2 together with the usage text.
// Empty lines with no command in progress are not a fault.
TEST_F(Cadhost, AnUnknownCommandAMissingModuleOrABadCommandLineFail) {
    EXPECT_EQ(run("NOSUCHCOMMAND\n", {}).exitCode, 1);
    EXPECT_EQ(run("", {"--load", "NoSuchModule.arx"}).exitCode, 1);
    EXPECT_EQ(run("", {"--open", (folder / "missing.dxf").string()}).exitCode, 1);
    const auto bad = run("", {"--frobnicate"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.errors.find("usage"), std::string::npos);
    EXPECT_EQ(run("\n\n", {}).exitCode, 0);
}

TEST_F(Cadhost, ADrawingIsSavedInTheVersionItWasReadInOrTheOneAskedFor) {
    const std::string drawing = drawingWithTwoLines();
    const std::string kept = (folder / "kept.dxf").string();
    const std::string older = (folder / "older.dxf").string();
    ASSERT_EQ(run("", {"--open", drawing, "--save", older, "--save-version", "R2000"}).exitCode, 0);
    // No version is asked for here, so kept.dxf can be R2000 only by taking it over from
    // older.dxf.
    ASSERT_EQ(run("", {"--open", older, "--save", kept}).exitCode, 0);
    for (const std::string& file : {older, kept}) {
        const std::string text = kest::testing::ReadBytes(file);
        const size_t variable = text.find("$ACADVER");
        ASSERT_NE(variable, std::string::npos) << file;
        // The first AC10 after the variable must also be the start of AC1015. For a version such
        // as AC1009 the two searches would stop at different places.
        EXPECT_EQ(text.find("AC10", variable), text.find("AC1015", variable)) << file;
    }
    EXPECT_EQ(linesIn(kept), 2u);
}

TEST_F(Cadhost, ASaveOverTheFileSizeLimitFailsAsOneOnAFullDiskAndLeavesTheTargetAlone) {
    const std::string drawing = drawingWithTwoLines();
    const std::string out = (folder / "out.dxf").string();
    // An ordinary save comes first, so there are known bytes to compare with after the failed one.
    ASSERT_EQ(run("", {"--open", drawing, "--save", out}).exitCode, 0);
    const std::string saved = kest::testing::ReadBytes(out);
    kest::testing::WriteBytes(folder / "run.scr", "");
    // The limit is set in a shell because it passes on to the program started there; exec puts
    // cadhost in the shell's place, so the exit code is its own.
    const std::string limited = "ulimit -f 2; exec " + std::string(KEST_CADHOST) + " --script " +
                                (folder / "run.scr").string() + " --open " + drawing + " --save " +
                                out;
    const auto overLimit = kest::testing::RunProgram({"/bin/sh", "-c", limited});
    // On Linux, writing to /dev/full fails as if the disk had no room left.
    const auto fullDisk = run("", {"--open", drawing, "--save", "/dev/full"});
    EXPECT_EQ(fullDisk.exitCode, 1) << fullDisk.errors;
    EXPECT_NE(fullDisk.errors.find("cannot save /dev/full: "), std::string::npos)
        << fullDisk.errors;
    EXPECT_EQ(overLimit.exitCode, fullDisk.exitCode) << overLimit.output << overLimit.errors;
    EXPECT_NE(overLimit.errors.find("cannot save " + out + ": "), std::string::npos)
        << overLimit.errors;
    // Going over the limit also raises SIGXFSZ, which by default kills the process. Seeing the
    // EFBIG text and a normal exit code shows that cadhost outlives the signal and reports the
    // failed write.
    EXPECT_NE(overLimit.errors.find(std::strerror(EFBIG)), std::string::npos) << overLimit.errors;
    EXPECT_EQ(kest::testing::ReadBytes(out), saved);
    // A failed save must not leave a temporary file beside the target either.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(Cadhost, HelpFoldersAndMissingModulesAreToldOnce) {
    const auto help = kest::testing::RunProgram({KEST_CADHOST, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("usage: cadhost"), std::string::npos) << help.output;
    // A folder is a path that exists but cannot be read as a script. The command line itself is
    // well formed, so the code is 1 and not 2.
    const auto folderScript =
        kest::testing::RunProgram({KEST_CADHOST, "--script", folder.Path().string()});
    EXPECT_EQ(folderScript.exitCode, 1);
    EXPECT_NE(folderScript.errors.find("cannot read the script"), std::string::npos)
        << folderScript.errors;
    const auto folderDrawing = run("", {"--open", folder.Path().string()});
    EXPECT_EQ(folderDrawing.exitCode, 1);
    EXPECT_NE(folderDrawing.errors.find("cannot open"), std::string::npos);
    const auto missing = run("", {"--load", "NoSuchModule.arx"});
    // Both streams are joined so that a message sent once to each would count as told twice.
    const std::string said = missing.output + missing.errors;
    const size_t first = said.find("Unable to find module");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("Unable to find module", first + 1), std::string::npos) << said;
}

// The module's folder is beside the working folder, so only the working folder resolves the
// typed path; a bare name still goes by the module search.
TEST_F(Cadhost, AModuleTypedAsAPathIsFoundFromTheWorkingFolder) {
    const std::filesystem::path module(KEST_ASK_MODULE);
    kest::testing::WriteBytes(folder / "run.scr", "ASKYESNO\n[Yes]\n");
    // For a module at /x/mods/A.arx the working folder is /x and the typed path is mods/./A.arx,
    // which leads nowhere from any other folder without a mods of its own.
    const std::string typed = (module.parent_path().filename() / "." / module.filename()).string();
    const auto loaded = kest::testing::RunProgram(
        {"/usr/bin/env", "-C", module.parent_path().parent_path().string(), KEST_CADHOST, "--load",
         typed, "--script", (folder / "run.scr").string()});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.output << loaded.errors;
    EXPECT_EQ(run("", {"--load", module.filename().string()}).exitCode, 0);
}

TEST_F(Cadhost, WithTheCadSwitchesAndNoScriptItLoadsTellsTheKeptSwitchesAndEnds) {
    const auto loaded =
        kest::testing::RunProgram({KEST_CADHOST, "/language", "uk-UA", "/product", "ACAD"});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.errors;
    // The kept switches must be the very first line printed, ahead of anything else the run says.
    EXPECT_EQ(loaded.output.substr(0, loaded.output.find('\n')), "language uk-UA product ACAD");
    // Having no script does not excuse a module that fails to load, and an unknown switch is still
    // a bad command line.
    EXPECT_EQ(kest::testing::RunProgram({KEST_CADHOST, "/ld", "NoSuchModule.arx"}).exitCode, 1);
    EXPECT_EQ(kest::testing::RunProgram({KEST_CADHOST, "/nologo"}).exitCode, 2);
}

}  // namespace
