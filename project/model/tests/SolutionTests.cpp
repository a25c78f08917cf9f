/*
 * Checks the solution file, which lists projects with a name, a path and a saved tree state,
 * through one holder that writes and others that load the same file. CreateNew or Load comes
 * first; AddProject, ChangeProjectName and DelProject then write at once, while SetProjectState
 * waits for Save. Project names and paths that differ only in case count as the same.
 */
#include <gtest/gtest.h>

#include "project/model/ProjectMessages.h"
#include "project/model/SolutionHolder.h"
#include "project/model/tests/ProjectTestSupport.h"

using namespace projecttest;
using kest::project::CSolutionHolder;
using kest::project::FormatMessage;

namespace {

class SolutionTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return temp / "Проекты.xml"; }
    TempFolder temp;
    // Its initial value calls File(), so temp must stay declared above it.
    CSolutionHolder solution{Wide(File())};
};

TEST_F(SolutionTest, WritesTheLayout) {
    ASSERT_TRUE(solution.CreateNew());
    ASSERT_TRUE(solution.AddProject(L"C:\\P\\Сеть.prj", L"Сеть [C:\\P\\Сеть.prj]"));
    // The state is XML put into the file as given, and the project is found by its display name,
    // not its path.
    solution.SetProjectState(L"Сеть [C:\\P\\Сеть.prj]",
                             L"<item name=\"Сеть [C:\\P\\Сеть.prj]\"><item name=\"F\"/></item>");
    ASSERT_TRUE(solution.Save());
    EXPECT_EQ(ReadBytes(File()),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<solution>\r\n<project name=\"Сеть "
              "[C:\\P\\Сеть.prj]\">\r\n"
              "<path>C:\\P\\Сеть.prj</path>\r\n<state><item name=\"Сеть [C:\\P\\Сеть.prj]\"><item "
              "name=\"F\"/></item>"
              "</state>\r\n</project>\r\n</solution>\r\n");
    EXPECT_EQ(XmllintComplaint(File()), "");
    CSolutionHolder loaded(Wide(File()));
    ASSERT_TRUE(loaded.Load());
    // An empty list asks about the project's own node, a list of names about a filter below it.
    // The saved state names F, so f matches and G does not.
    EXPECT_TRUE(loaded.ReadTreeExpansion().IsExpanded(L"Сеть [C:\\P\\Сеть.prj]", {}));
    EXPECT_TRUE(loaded.ReadTreeExpansion().IsExpanded(L"СЕТЬ [C:\\P\\Сеть.prj]", {L"f"}));
    EXPECT_FALSE(loaded.ReadTreeExpansion().IsExpanded(L"Сеть [C:\\P\\Сеть.prj]", {L"G"}));
}

TEST_F(SolutionTest, AddsRenamesAndRemovesProjects) {
    ASSERT_TRUE(solution.CreateNew());
    ASSERT_TRUE(solution.AddProject(L"/p/b.prj", L"b"));
    ASSERT_TRUE(solution.AddProject(L"/p/a.prj", L"A"));
    EXPECT_FALSE(solution.AddProject(L"/p/B.PRJ", L"c"));
    EXPECT_EQ(solution.GetErrMsg(), FormatMessage(kest::project::MsgProjectExists, L"/p/B.PRJ"));
    EXPECT_FALSE(solution.AddProject(L"/p/c.prj", L"B"));
    // b and B count as one name, so the project being renamed meets its own entry and the change
    // is refused.
    EXPECT_FALSE(solution.ChangeProjectName(L"b", L"B", L"/p/b.prj"));
    EXPECT_EQ(solution.GetErrMsg(), FormatMessage(kest::project::MsgProjectExists, L"B"));
    ASSERT_TRUE(solution.ChangeProjectName(L"b", L"c", L"/p/c.prj"));
    std::vector<std::shared_ptr<kest::project::ProjectItem>> projects;
    CSolutionHolder loaded(Wide(File()));
    ASSERT_TRUE(loaded.Load());
    // Passing true gives the list in name order: b was added first and is now c, yet A comes at
    // index 0.
    ASSERT_TRUE(loaded.GetProjects(projects, true));
    ASSERT_EQ(projects.size(), 2u);
    EXPECT_EQ(projects[0]->name, L"A");
    EXPECT_EQ(projects[1]->path, L"/p/c.prj");
    ASSERT_TRUE(solution.DelProject(L"a"));
    EXPECT_FALSE(solution.DelProject(L"a"));
    EXPECT_EQ(solution.GetErrMsg(),
              FormatMessage(kest::project::MsgProjectNotFoundForDelete, L"a"));
    ASSERT_TRUE(loaded.Load());
    CString path;
    EXPECT_FALSE(loaded.GetProjectPath(path, L"A"));
    EXPECT_TRUE(loaded.GetProjectPath(path, L"C"));
    EXPECT_EQ(path, L"/p/c.prj");
    EXPECT_EQ(XmllintComplaint(File()), "");
}

TEST_F(SolutionTest, RefusesDamagedFiles) {
    WriteBytes(
        File(),
        "<solution><project name=\"a\"><path>x</path></project><project name=\"b\"/></solution>");
    EXPECT_FALSE(solution.Load());
    EXPECT_EQ(solution.GetErrMsg(), kest::project::MsgSolutionCorrupted);
    std::vector<std::shared_ptr<kest::project::ProjectItem>> projects;
    // The first project was read before the second was found to lack its path. GetProjects returns
    // false for the damaged file but still hands out that one.
    EXPECT_FALSE(solution.GetProjects(projects, false));
    EXPECT_EQ(projects.size(), 1u);
    WriteBytes(File(), "<solution><project name=\"a\">");
    EXPECT_FALSE(solution.Load());
    EXPECT_EQ(solution.GetErrMsg(), kest::project::MsgSolutionReadFailed);
    EXPECT_EQ(ReadBytes(File()), "<solution><project name=\"a\">");
}

TEST_F(SolutionTest, AStateIsNotWrittenUntilSaved) {
    ASSERT_TRUE(solution.CreateNew());
    ASSERT_TRUE(solution.AddProject(L"/p/a.prj", L"a"));
    solution.SetProjectState(L"a", L"<item name=\"a\"/>");
    CString state = L"kept";
    solution.GetProjectState(L"a", state);
    EXPECT_EQ(state, L"<item name=\"a\"/>");
    CSolutionHolder other(Wide(File()));
    ASSERT_TRUE(other.Load());
    EXPECT_FALSE(other.ReadTreeExpansion().IsExpanded(L"a", {}));
    CSolutionHolder copy(solution);
    std::vector<std::shared_ptr<kest::project::ProjectItem>> projects;
    // GetProjects fails on the copy although solution holds a project, so a holder passed by value
    // cannot stand in for the original.
    EXPECT_FALSE(copy.GetProjects(projects, false));
}

}  // namespace
