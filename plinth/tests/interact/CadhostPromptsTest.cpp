/*
 * Runs the cadhost program as a child process on a small drawing and checks that script lines
 * answer the prompts of the loaded modules. The fixture saves the drawing, the test body writes
 * the case's lines as a script, and the outcome is read back from a line starting with "=> " in
 * the child's output. Each case gets its own fixture and its own process, so no prompt state
 * carries over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

// A line of the Escape character cancels the prompt it answers.
const std::string kEscape = "\x1b";

// The first line is the command and the rest answer its prompts in turn; printed is the text
// expected after the "=> " mark.
struct PromptCase {
    std::vector<std::string> lines;
    std::string printed;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; without it
// a failing case would be shown as raw bytes.
void PrintTo(const PromptCase& c, std::ostream* out) { *out << testing::PrintToString(c.lines); }

class CadhostPrompts : public testing::TestWithParam<PromptCase> {
protected:
    CadhostPrompts() {
        AcDbDatabase database;
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
        auto* trace = new AcDbPolyline();
        // The picks among the cases depend on these vertices: 5,0 lies on the first segment and
        // 10,2.5 on the second, while 50,50 misses both.
        for (const AcGePoint2d& vertex :
             {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 5)})
            trace->addVertexAt(trace->numVerts(), vertex);
        AcDbObjectId traceId;
        platform::db::AppendNewEntity(*space, trace, traceId);
        // The record is open for writing and is released before the database is saved.
        space.close();
        drawing = (folder / "trace.dxf").string();
        EXPECT_EQ(database.saveAs(platform::Utf8ToWide(drawing).c_str()), Acad::eOk);
    }

    // A member, because the test body also writes the script here and passes the drawing's path to
    // the child.
    kest::testing::TempFolder folder;
    std::string drawing;
};

TEST_P(CadhostPrompts, ScriptAnswersReachTheLibrarysPrompts) {
    std::string script;
    // An empty entry becomes a blank line, which is a bare Enter: {"ASKINT", ""} is written as the
    // command followed by an empty answer.
    for (const std::string& line : GetParam().lines) script += line + "\n";
    kest::testing::WriteBytes(folder / "ask.scr", script);
    std::error_code error;
    // The link names the running test binary, so cadhost must be built into the same directory;
    // the working directory doesn't matter.
    const std::filesystem::path cadhost =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "cadhost";
    const kest::testing::ProgramResult result = kest::testing::RunProgram(
        {cadhost.string(), "--load", "Plinth.dll", "--load", KEST_PROMPT_CHECK_MODULE, "--open",
         drawing, "--script", (folder / "ask.scr").string()});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // The line breaks on both sides force a whole-line match, or "1 5" would also be found in "1
    // 50".
    EXPECT_NE(result.output.find("\n=> " + GetParam().printed + "\n"), std::string::npos)
        << result.output;
}

// A blank answer and Escape must stay distinguishable: at ASKPOINT both leave the point at
// -1,-1,-1, but the codes are 5000 and -5002. An answer that fits no choice, such as "может", asks
// again, so that case needs the Escape to finish.
INSTANTIATE_TEST_SUITE_P(
    Answers, CadhostPrompts,
    testing::Values(
        PromptCase{{"ASKINT", ""}, "1 3"}, PromptCase{{"ASKINT", "7"}, "1 7"},
        // A refused number is asked again; the next line answers it.
        PromptCase{{"ASKINT", "0", "5"}, "1 5"}, PromptCase{{"ASKINT", "-2", "5"}, "1 5"},
        PromptCase{{"ASKINT", kEscape}, "0 -1"}, PromptCase{{"ASKYESNO", ""}, "1 1"},
        PromptCase{{"ASKYESNO", "No"}, "1 0"}, PromptCase{{"ASKYESNO", "н"}, "1 0"},
        PromptCase{{"ASKYESNO", "может", kEscape}, "0 0"}, PromptCase{{"ASKKWORD", ""}, "1 Право"},
        PromptCase{{"ASKKWORD", "Л"}, "1 Лево"}, PromptCase{{"ASKKWORD", kEscape}, "0 -"},
        PromptCase{{"ASKPOINT", "3,4"}, "5100 3,4,0"},
        PromptCase{{"ASKPOINT", ""}, "5000 -1,-1,-1"},
        PromptCase{{"ASKPOINT", kEscape}, "-5002 -1,-1,-1"},
        PromptCase{{"PICKPOLY", "5,0"}, "5100 3"},
        PromptCase{{"PICKPOLY", "50,50", "10,2.5"}, "5100 3"},
        PromptCase{{"PICKPOLY", kEscape}, "-5002 0"}));

}  // namespace
