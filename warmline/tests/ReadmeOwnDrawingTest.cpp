// The README's section "Your own drawing" followed as a designer would: its lines run in a
// home folder of the test's own, on a drawing of ezdxf's.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

// Going up twice suits a path exactly two levels below the root: /src/a/b gives /src. A trailing
// slash would use up one of the steps.
std::filesystem::path SourceRoot() {
    return std::filesystem::path(KEST_EXAMPLE_DATA).parent_path().parent_path();
}
std::filesystem::path BuildRoot() {
    return std::filesystem::path(KEST_CADHOST).parent_path().parent_path();
}

// The section's indented lines, as a shell reads them.
std::string SectionCommands(const std::string& readme) {
    // The leading newline ties the heading to the start of a line. Without the section the result
    // is empty, which the test catches before running anything.
    const std::size_t start = readme.find("\n## Your own drawing\n");
    if (start == std::string::npos) return {};
    // The search for the next heading starts one past this one, so as not to find it again. In the
    // last section nothing is found and the substring runs to the end of the text. A deeper "###"
    // heading does not end the section.
    std::istringstream lines(readme.substr(start, readme.find("\n## ", start + 1) - start));
    std::string commands;
    // Four spaces are taken off and any further indentation stays; lines without them, blank ones
    // included, are dropped.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("    ", 0) == 0) commands += line.substr(4) + "\n";
    return commands;
}

// The drawing is the test's, and the build is the one under test, wherever it lies.
std::string ForThisRun(std::string commands, const std::filesystem::path& plan) {
    const std::size_t planLine = commands.find("plan=");
    if (planLine == std::string::npos) return {};
    commands.replace(planLine, commands.find('\n', planLine) - planLine, "plan=" + plan.string());
    const std::string build = BuildRoot().string() + "/";
    // A match counts only at the start or after a space or newline, so the middle of a longer path
    // such as out/build/x is left alone.
    for (std::size_t at = commands.find("build/"); at != std::string::npos;
         at = commands.find("build/", at + 1))
        if (at == 0 || commands[at - 1] == ' ' || commands[at - 1] == '\n') {
            commands.replace(at, 6, build);
            // Moves to the last inserted character, so the search goes on behind the new path even
            // if that contains "build/" itself. With "/w/build/", nine characters put in at 10, it
            // resumes at 19.
            at += build.size() - 1;
        }
    return commands;
}

TEST(ReadmeOwnDrawing, ItsLinesMakeAProjectWhoseDrawingTakesTheCommand) {
    const kest::testing::TempFolder home;
    const std::filesystem::path plan = home / "plan.dxf";
    const kest::testing::ProgramResult made = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, ezdxf\n"
         "doc = ezdxf.new('R2013')\n"
         "doc.modelspace().add_line((0, 0), (120, 40), dxfattribs={'layer': 'Трасса'})\n"
         "doc.saveas(sys.argv[1])\n",
         plan.string()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const std::string commands =
        ForThisRun(SectionCommands(kest::testing::ReadBytes(SourceRoot() / "README.md")), plan);
    ASSERT_FALSE(commands.empty());
    kest::testing::WriteBytes(home / "own-drawing.sh", commands);

    // The lines run from the source root, so relative paths resolve there, while HOME points into
    // the temporary folder. With -e the shell stops at the first simple command that fails, and
    // its exit code reaches the check below.
    const kest::testing::ProgramResult run = kest::testing::RunProgram(
        {"/usr/bin/env", "-C", SourceRoot().string(), "HOME=" + home.Path().string(), "/bin/bash",
         "-e", (home / "own-drawing.sh").string()},
        std::chrono::seconds(180));
    ASSERT_EQ(run.exitCode, 0) << commands << run.output << run.errors;
    EXPECT_EQ(run.output.find("Нет активного проекта"), std::string::npos) << run.output;
    const std::filesystem::path own = home / "kest";
    EXPECT_NE(kest::testing::ReadBytes(own / "Проект" / "Сеть.prj").find("ТС-1"),
              std::string::npos);
    // The saved drawing still holds the line ezdxf drew.
    const kest::testing::ProgramResult read = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, ezdxf\n"
         "print(len(ezdxf.readfile(sys.argv[1]).modelspace().query('LINE[layer==\"Трасса\"]')))\n",
         (own / "Проект" / "план.dxf").string()});
    // The script prints the number of matching lines, so one that was lost or doubled would both
    // fail.
    EXPECT_EQ(read.output, "1\n") << read.errors;
}

}  // namespace
