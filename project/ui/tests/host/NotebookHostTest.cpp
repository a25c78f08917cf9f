// The notebook worked in a session as the host plug-in works it (the module
// tests/modules/NotebookHostModule.cpp): each case is a script of actions, the tree the
// notebook shows afterwards, what the project files on disk hold (read by xmllint and by
// Python's own XML reader) and what the host was told.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/testing/RunProgram.h"
#include "project/ui/tests/CadhostRun.h"
#include "project/ui/tests/explorer/ExplorerPaletteFixture.h"

namespace kest::project::testing {
namespace {

using Lines = std::vector<std::string>;
using kest::testing::RunProgram;

// The filters (as "parent/child") and the files of a project file, in file order.
constexpr const char* kReadProject = R"(
import sys, xml.etree.ElementTree as ET
def walk(node, above):
    for child in node:
        if child.tag == "filter":
            name = above + child.get("name")
            print("filter " + name)
            walk(child, name + "/")
        elif child.tag == "file":
            print("file " + above + child.get("name"))
walk(ET.parse(sys.argv[1]).getroot().find("files"), "")
)";

// The folder as the physical view shows it: names in code-point order, folders before
// their contents, "name kind flags" indented two blanks a level.
constexpr const char* kWalkFolder = R"(
import os, sys
top, depth = sys.argv[1], int(sys.argv[2])
entries = {}
for root, folders, files in os.walk(top):
    entries[root] = [(n, True) for n in folders] + [(n, False) for n in files]
def show(root, level):
    for name, folder in sorted(entries[root]):
        print("  " * level + name + (" 2 0" if folder else " 4 0"))
        if folder:
            show(os.path.join(root, name), level + 1)
show(top, depth)
)";

// The projects the solution file lists, by their names without the bracketed path.
constexpr const char* kReadSolution = R"(
import sys, xml.etree.ElementTree as ET
for project in ET.parse(sys.argv[1]).getroot().iter("project"):
    print(project.get("name").split(" [")[0])
)";

// Empty lines are dropped, so a closing line break adds no entry. Leading blanks stay, because
// they carry the tree level.
Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Runs scripts against the notebook in a separate session and reads the files afterwards with
// xmllint and Python, so a mistake that the notebook's own writer and reader share would still
// show.
class NotebookHost : public ExplorerPaletteTest {
protected:
    // The lines the module printed after "=> <prefix> ".
    struct Session {
        kest::testing::ProgramResult run;
        // The mark may stand anywhere in the line, after a prompt for instance. For the prefix
        // item, "=> item   A 1 0" gives "  A 1 0": one blank belongs to the mark and the rest is
        // indentation.
        Lines Printed(const std::string& prefix) const {
            Lines lines;
            const std::string mark = "=> " + prefix + " ";
            for (const std::string& line : SplitLines(run.output))
                if (const auto at = line.find(mark); at != std::string::npos)
                    lines.push_back(line.substr(at + mark.size()));
            return lines;
        }
    };

    // Wraps the actions in starting and stopping the notebook on the solution file. With
    // "NBTREE\n" the script is NBSTART, the solution path, NBEVENTS, NBTREE, NBEVENTS, NBSTOP.
    // Actions must end with a line break, or their last line would run into the NBEVENTS that
    // follows.
    Session Run(const std::string& actions) {
        Session session;
        const std::string script = "NBSTART\n" + platform::WideToUtf8(m_solutionPath.str()) +
                                   "\nNBEVENTS\n" + actions + "NBEVENTS\nNBSTOP\n";
        // Made on each run because ClearFolder removes it along with the rest. It stands beside
        // the project folder a, so it does not appear in the physical view.
        std::filesystem::create_directories(Disk("session"));
        session.run =
            projectuitest::RunScript(Disk("session"), script, {}, KEST_NOTEBOOK_HOST_MODULE);
        EXPECT_EQ(session.run.exitCode, 0) << session.run.output << session.run.errors;
        return session;
    }

    std::string Path(const std::string& relative) const { return Disk(relative).string(); }

    // Each case starts from an empty folder.
    void ClearFolder() {
        // Has to run before MakeProject, since it deletes what lies in the folder, project files
        // and drawings alike.
        for (const auto& entry : std::filesystem::directory_iterator(Disk("")))
            std::filesystem::remove_all(entry.path());
    }

    // What the file holds as the reader tells it, after xmllint found it well formed.
    Lines ReadXml(const char* reader, const std::string& path) {
        // Checked with EXPECT, so a malformed file still goes on to the reader and the output
        // reports both tools' errors.
        const auto lint = RunProgram({"xmllint", "--noout", path});
        EXPECT_EQ(lint.exitCode, 0) << lint.errors;
        // -X utf8 makes Python print UTF-8 whatever the locale, which the Cyrillic names need to
        // compare equal.
        const auto read = RunProgram({"/usr/bin/python3", "-X", "utf8", "-c", reader, path});
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return SplitLines(read.output);
    }
    Lines ProjectContent(const std::string& relative) {
        return ReadXml(kReadProject, Path(relative));
    }
    Lines SolutionProjects() {
        return ReadXml(kReadSolution, platform::WideToUtf8(m_solutionPath.str()));
    }
};

// One script with the full lists expected after it. The lists are compared whole and in order, so
// an extra line fails as well as a missing one.
struct ActionCase {
    const char* what;
    std::string actions;
    Lines tree;
    Lines projectFile;
    Lines solution;
    Lines events;
};

// Two blanks a level, then text, kind and flag. The filter precedes the files, which are sorted by
// name. Flag 2 marks what is missing or cannot be read, flag 1 a file outside the project folder.
const Lines kBuiltTree = {"Проекты 0 0",     "  A 1 0",          "    Раздел 3 0",
                          "      y.dwg 4 0", "    gone.dwg 4 2", "    out.dwg 4 1",
                          "    x.dwg 4 0",   "  Lost 1 2"};
// The stored order is not the tree's: here the root files keep the order they were added in and
// stand before the filter, so the sorting seen in the tree must not reach the file.
const Lines kStoredFiles = {"file x.dwg", "file gone.dwg", "file out.dwg", "filter Раздел",
                            "file Раздел/y.dwg"};
const Lines kBothListed = {"A", "Lost"};

TEST_F(NotebookHost, ActionsChangeTheTreeTheProjectFileAndWhatTheHostHears) {
    // Excluding a project takes it from the solution and leaves its file as it was, so
    // kStoredFiles is still expected there. Excluding a file tells the host of a removal and a
    // change, excluding the filter just of a change, and answering No of nothing.
    const ActionCase cases[] = {
        {"the tree as built: sorted, a missing file red, one outside the folder marked, the "
         "project that cannot be read red and empty",
         "NBTREE\n",
         kBuiltTree,
         kStoredFiles,
         kBothListed,
         {}},
        {"a file excluded",
         "NBPICK\nA/x.dwg\nNBEXCLUDE\n[Yes]\nNBTREE\n",
         {"Проекты 0 0", "  A 1 0", "    Раздел 3 0", "      y.dwg 4 0", "    gone.dwg 4 2",
          "    out.dwg 4 1", "  Lost 1 2"},
         {"file gone.dwg", "file out.dwg", "filter Раздел", "file Раздел/y.dwg"},
         kBothListed,
         {"removed A.prj", "changed A.prj"}},
        {"a file kept when the question is answered No",
         "NBPICK\nA/x.dwg\nNBEXCLUDE\n[No]\nNBTREE\n",
         kBuiltTree,
         kStoredFiles,
         kBothListed,
         {}},
        {"a filter excluded with its file",
         "NBPICK\nA/Раздел\nNBEXCLUDE\n[Yes]\nNBTREE\n",
         {"Проекты 0 0", "  A 1 0", "    gone.dwg 4 2", "    out.dwg 4 1", "    x.dwg 4 0",
          "  Lost 1 2"},
         {"file x.dwg", "file gone.dwg", "file out.dwg"},
         kBothListed,
         {"changed A.prj"}},
        {"the project that cannot be read excluded",
         "NBPICK\nLost\nNBEXCLUDE\n[Yes]\nNBTREE\n",
         {"Проекты 0 0", "  A 1 0", "    Раздел 3 0", "      y.dwg 4 0", "    gone.dwg 4 2",
          "    out.dwg 4 1", "    x.dwg 4 0"},
         kStoredFiles,
         {"A"},
         {"deleted Lost.prj", "solution"}},
        {"the current project excluded: the host hears none is current before the deletion",
         "NBDRAWING\n" + std::string("A_DRAWING") + "\nNBPICK\nA\nNBEXCLUDE\n[Yes]\nNBTREE\n",
         {"Проекты 0 0", "  Lost 1 2"},
         kStoredFiles,
         {"Lost"},
         {"current A.prj", "current A.prj", "current", "deleted A.prj", "solution"}},
    };
    for (const ActionCase& test : cases) {
        SCOPED_TRACE(test.what);
        ClearFolder();
        // false leaves gone.dwg listed but not on disk, and out.dwg lies in a sibling of the
        // project folder; these give the flags 2 and 1.
        MakeProject("a/A.prj", {L"Раздел"},
                    {{{L"Раздел"}, L"y.dwg", "a/y.dwg"},
                     {{}, L"x.dwg", "a/x.dwg"},
                     {{}, L"gone.dwg", "a/gone.dwg", false},
                     {{}, L"out.dwg", "elsewhere/out.dwg"}});
        // Listed in the solution without a project file being made for it, which is what turns
        // Lost red and empty.
        ListProject(Wide("lost/Lost.prj"));
        std::string actions = test.actions;
        // The drawing's path depends on the test folder, so the table holds a placeholder; 9 is
        // the length of A_DRAWING.
        if (const auto at = actions.find("A_DRAWING"); at != std::string::npos)
            actions.replace(at, 9, Path("a/x.dwg"));
        const Session session = Run(actions);
        EXPECT_EQ(session.Printed("item"), test.tree);
        // Run has returned, so the session is over and the readers see what it left on disk.
        EXPECT_EQ(ProjectContent("a/A.prj"), test.projectFile);
        EXPECT_EQ(SolutionProjects(), test.solution);
        EXPECT_EQ(session.Printed("event"), test.events);
    }
}

TEST_F(NotebookHost, ThePhysicalViewShowsTheProjectFolderAsItIsOnDisk) {
    MakeProject("a/A.prj", {L"Раздел"},
                {{{L"Раздел"}, L"y.dwg", "a/Планы/y.dwg"}, {{}, L"x.dwg", "a/x.dwg"}});
    // An empty folder, a nested one and two files the project does not list must appear as well,
    // since this view follows the disk and not the project file.
    std::filesystem::create_directories(Disk("a/Планы/Пусто"));
    std::filesystem::create_directories(Disk("a/b/c"));
    kest::testing::WriteBytes(Disk("a/b/c/note.txt"), "note");
    kest::testing::WriteBytes(Disk("a/Zeta.dwg"), "drawing");
    const Session session = Run("NBVIEW\n1\nNBTREE\n");
    // The walk starts at level 2 to match the items below a project, so b is printed with four
    // blanks and c with six. Sorting by code point puts Zeta.dwg before the folder b.
    const auto walked =
        RunProgram({"/usr/bin/python3", "-X", "utf8", "-c", kWalkFolder, Path("a"), "2"});
    ASSERT_EQ(walked.exitCode, 0) << walked.errors;
    Lines expected = {"Проекты 0 0", "  A 1 0"};
    for (const std::string& line : SplitLines(walked.output)) expected.push_back(line);
    EXPECT_EQ(session.Printed("item"), expected);
}

struct SaveCase {
    const char* what;
    const char* target;
    bool refuse;
    Lines events;
};

TEST_F(NotebookHost, SavesOfAProjectDrawingAreReportedByTheNameTheyWrite) {
    // The ending is matched with its case: x.sv$ passes unreported, x.SV$ counts as a save under
    // another name. With a save-as the host also hears that A is closed and that no project is
    // current, both before the change is reported.
    const SaveCase cases[] = {
        {"its own name",
         "a/x.dwg",
         false,
         {"can-save A.prj", "save A.prj", "changed A.prj", "saved A.prj"}},
        {"refused by the host", "a/x.dwg", true, {"can-save A.prj"}},
        {"an automatic save", "a/x.sv$", false, {}},
        {"a name only like an automatic save",
         "a/x.SV$",
         false,
         {"save-as A.prj", "closed A.prj", "current", "changed A.prj", "saved-as A.prj"}},
        {"another name",
         "elsewhere/w.dwg",
         false,
         {"save-as A.prj", "closed A.prj", "current", "changed A.prj", "saved-as A.prj"}},
    };
    for (const SaveCase& test : cases) {
        SCOPED_TRACE(test.what);
        ClearFolder();
        const CString project = MakeProject("a/A.prj", {}, {{{}, L"x.dwg", "a/x.dwg"}});
        std::filesystem::create_directories(Disk("elsewhere"));
        // The drawing is opened before the veto is set and the save comes last, so the refusal
        // bears on the save alone.
        const Session session =
            Run("NBDRAWING\n" + Path("a/x.dwg") + "\nNBVETO\n" + (test.refuse ? "1" : "0") +
                "\nNBSAVE\n" + Path(test.target) + "\n");
        // Opened, then activated: both times the drawing's project is made current.
        Lines expected = {"current A.prj", "current A.prj"};
        expected.insert(expected.end(), test.events.begin(), test.events.end());
        EXPECT_EQ(session.Printed("event"), expected);
        // x.dwg is there from the start with the content "drawing", so its existence proves no
        // save, but other bytes do. For the refused save both sides of the check below are false.
        const bool written = std::filesystem::exists(Disk(test.target)) &&
                             kest::testing::ReadBytes(Disk(test.target)) != "drawing";
        EXPECT_EQ(written, !test.refuse);
        // The project goes on listing x.dwg even when the drawing was saved elsewhere.
        EXPECT_EQ(ProjectContent("a/A.prj"), Lines{"file x.dwg"});
        EXPECT_EQ(SolutionProjects(), Lines{"A"});
    }
}

struct RenameCase {
    const char* what;
    const char* typed;
    const char* answers;
    const char* drawing;  // the file the drawing is found in afterwards
    Lines tree;
    Lines boxes;
};

TEST_F(NotebookHost, AnOpenDrawingRenamedInTheGridIsSavedUnderTheNewNameAndStaysOpen) {
    // The forbidden name brings two boxes, one from the renamer and one about the failed rename,
    // hence the two [OK] lines.
    const RenameCase cases[] = {
        {"a free name", "y.dwg", "", "a/y.dwg", {"Проекты 0 0", "  A 1 0", "    y.dwg 4 0"}, {}},
        {"a name with a forbidden character: the renamer's own box names them",
         "Чертёж:4.dxf",
         "[OK]\n[OK]\n",
         "a/x.dwg",
         {"Проекты 0 0", "  A 1 0", "    x.dwg 4 0"},
         {"Некорректное имя файла.", "Ошибка переименования файла"}},
    };
    for (const RenameCase& test : cases) {
        SCOPED_TRACE(test.what);
        ClearFolder();
        MakeProject("a/A.prj", {}, {{{}, L"x.dwg", "a/x.dwg"}});
        // Answers to boxes come straight after the typed name that raises them, ahead of the
        // listing commands.
        const Session session =
            Run("NBDRAWING\n" + Path("a/x.dwg") + "\nNBPICK\nA/x.dwg\nNBTYPE\n0\n" + test.typed +
                "\n" + test.answers + "NBTREE\nNBDOCS\n");
        EXPECT_EQ(session.Printed("item"), test.tree);
        // The file name settles the rest of the case: y.dwg means renamed and x.dwg refused, and
        // it is also the name expected in the project file and among the documents.
        const std::string kept = std::filesystem::path(test.drawing).filename().string();
        EXPECT_EQ(ProjectContent("a/A.prj"), Lines{"file " + kept});
        // The session's own empty drawing, and the project's under the name it has now.
        EXPECT_EQ(session.Printed("doc"), (Lines{"Drawing1.dxf", kept}));
        EXPECT_TRUE(std::filesystem::exists(Disk(test.drawing)));
        const bool renamed = kept != "x.dwg";
        EXPECT_EQ(std::filesystem::exists(Disk("a/x.dwg")), !renamed);
        // The drawing written under the new name is the open one, not the old file moved.
        if (renamed) {
            AcDbDatabase back(false);
            EXPECT_EQ(back.readDwgFile(Wide(test.drawing)), Acad::eOk);
        }
        for (const std::string& box : test.boxes)
            EXPECT_NE(session.run.output.find(box), std::string::npos) << box << session.run.output;
        // With no boxes expected, the word for an error must not occur anywhere in the output.
        if (test.boxes.empty()) {
            EXPECT_EQ(session.run.output.find("Ошибка"), std::string::npos) << session.run.output;
        }
        // Opened and activated, the description saved; a rename tells the host the new name
        // and the project's change.
        Lines events = {"current A.prj", "current A.prj", "changed A.prj"};
        if (renamed) events.insert(events.end(), {"renamed A.prj", "changed A.prj"});
        EXPECT_EQ(session.Printed("event"), events);
    }
}

}  // namespace
}  // namespace kest::project::testing
