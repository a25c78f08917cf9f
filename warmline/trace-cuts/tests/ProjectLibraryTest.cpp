/*
 * Checks the naming of projects in the library and the conversion between a drawing scale and its
 * list text. Names are compared within one template only, so Library() always adds a project of
 * another template that must not influence the result. Renaming acts on the edited copy and the
 * stored project together, or on neither.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "warmline/trace-cuts/ProjectLibrary.h"

namespace {

wl::CTraceCutProject Project(const wchar_t* templateName, const CString& name) {
    wl::CTraceCutProject project;
    project.SetTemplateName(templateName);
    project.SetName(name);
    return project;
}

wl::CTraceCutProjectList Library(std::initializer_list<CString> names) {
    wl::CTraceCutProjectList projects;
    for (const CString& name : names) projects.GetProjects().push_back(Project(L"Канал", name));
    // Another template's projects take no part.
    projects.GetProjects().push_back(Project(L"Эстакада", L"Новый_1"));
    return projects;
}

TEST(ProjectLibrary, ANewProjectTakesTheLeastFreeNumber) {
    // Gaps are filled before the row is extended: 1 and 3 give 2, while 1, 2 and 3 give 4. Order
    // and duplicates make no difference.
    const struct {
        std::initializer_list<CString> names;
        const wchar_t* expected;
    } cases[] = {
        {{}, L"Новый_1"},
        {{L"Новый_2", L"Новый_3"}, L"Новый_1"},
        {{L"Новый_1", L"Новый_2", L"Новый_3"}, L"Новый_4"},
        {{L"Новый_1", L"Новый_3"}, L"Новый_2"},
        {{L"Новый_3", L"Новый_1", L"Новый_1"}, L"Новый_2"},
        // A name ending in no number counts nothing; an empty end counts as 0.
        {{L"Теплосеть_1а"}, L"Новый_1"},
        {{L"Теплосеть_1а", L"Сеть_"}, L"Новый_2"},
        {{L"3"}, L"Новый_1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wl::NewProjectName(Library(c.names), L"Канал"), c.expected);
}

TEST(ProjectLibrary, RenamingOntoAnotherProjectsNameIsRefused) {
    wl::CTraceCutProjectList projects = Library({L"Новый_1", L"Новый_2"});
    wl::CTraceCutProject edited = Project(L"Канал", L"Новый_1");
    // The refusal must leave both sides untouched, so the edited copy and the stored project are
    // each checked under the old name.
    EXPECT_FALSE(wl::RenameStoredProject(projects, edited, L"Новый_2"));
    EXPECT_EQ(edited.GetName(), L"Новый_1");
    EXPECT_NE(wl::FindTraceCutProject(projects, L"Канал", L"Новый_1"), nullptr);
    // Another template's project of that name is no clash.
    EXPECT_TRUE(wl::RenameStoredProject(projects, edited, L"Новый_1 "));
    EXPECT_TRUE(wl::RenameStoredProject(projects, edited, L"Новый_1"));
    wl::CTraceCutProject other = Project(L"Эстакада", L"Новый_1");
    EXPECT_TRUE(wl::RenameStoredProject(projects, other, L"Проект"));
    EXPECT_EQ(other.GetName(), L"Проект");
}

TEST(ProjectLibrary, AnEmptyNameIsLetStandAndAnUnstoredCopyIsNotRenamed) {
    wl::CTraceCutProjectList projects = Library({L"Новый_1"});
    wl::CTraceCutProject edited = Project(L"Канал", L"Новый_1");
    EXPECT_TRUE(wl::RenameStoredProject(projects, edited, L""));
    EXPECT_EQ(edited.GetName(), L"");
    // Finding the stored project under the empty name shows that it was renamed along with the
    // edited copy.
    EXPECT_NE(wl::FindTraceCutProject(projects, L"Канал", L""), nullptr);
    // No stored project has this name, so there is nothing to rename and the copy keeps its name
    // as well.
    wl::CTraceCutProject loose = Project(L"Канал", L"Нигде");
    EXPECT_FALSE(wl::RenameStoredProject(projects, loose, L"Где-то"));
    EXPECT_EQ(loose.GetName(), L"Нигде");
}

TEST(ProjectLibrary, ScaleItemsAreTheWholeInverseOfTheFactor) {
    const struct {
        // The text is 1 / scale, so 0.05 gives "20". A scale of 0 has no inverse and is shown as
        // "1".
        double scale;
        const wchar_t* text;
    } cases[] = {{0.05, L"20"}, {1.0, L"1"}, {0.1, L"10"}, {0.02, L"50"}, {0.0, L"1"}};
    for (const auto& c : cases) EXPECT_EQ(wl::ScaleItemText(c.scale), c.text) << c.scale;
    EXPECT_DOUBLE_EQ(wl::ScaleOfItemText(L"20"), 0.05);
    // Spaces and a decimal comma are accepted: 1 / 2.5 = 0.4. Text that is no number falls back to
    // a scale of 1.
    EXPECT_DOUBLE_EQ(wl::ScaleOfItemText(L" 2,5 "), 0.4);
    EXPECT_DOUBLE_EQ(wl::ScaleOfItemText(L"нет"), 1.0);
}

}  // namespace
