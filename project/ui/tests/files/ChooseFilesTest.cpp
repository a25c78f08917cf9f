/*
 * Drives ChooseFilesToAdd with answers queued in Interaction, so no dialog waits for a user. A
 * test queues the chosen paths or a cancel, calls the function, and compares the path list; the
 * first test also checks the dialog request that was recorded. Interaction is one shared instance,
 * so it is reset before and after each test to keep a queued answer from reaching the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/testing/TempFolder.h"
#include "project/ui/files/ChooseFiles.h"

namespace {

using kest::project::ChooseFilesToAdd;
using platform::Interaction;

class ChooseFiles : public testing::Test {
protected:
    void SetUp() override { Interaction::instance().Reset(); }
    void TearDown() override { Interaction::instance().Reset(); }

    kest::testing::TempFolder folder;
};

TEST_F(ChooseFiles, TheChosenPathsAreAppendedInTheDialogsOrder) {
    Interaction::instance().QueuePathDialogAnswer(
        {folder.Wide("Plan.dwg"), folder.Wide("Notes.txt"), folder.Wide("Photo.jpg")});
    // The list starts with an entry to show that choices are added behind it, not put in its
    // place.
    std::vector<CString> paths = {L"/already/there.dwg"};
    const CString title = L"Присоединение файла к проекту [/p/Сеть.prj]";
    ASSERT_TRUE(ChooseFilesToAdd(title, paths));
    EXPECT_EQ(paths, (std::vector<CString>{L"/already/there.dwg", folder.Wide("Plan.dwg").c_str(),
                                           folder.Wide("Notes.txt").c_str(),
                                           folder.Wide("Photo.jpg").c_str()}));
    const auto shown = Interaction::instance().ShownPathDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].request.kind, platform::PathDialogKind::Open);
    EXPECT_EQ(shown[0].request.title, static_cast<const wchar_t*>(title));
    EXPECT_EQ(shown[0].request.defaultExtension, L"");
    // Label and pattern alternate between bars, a double bar ends the list, and several patterns
    // for one label are split by semicolons.
    EXPECT_EQ(shown[0].request.filter,
              L"Чертежи AutoCAD(*.dwg)|*.dwg|Текстовые файлы(*.txt)|*.txt|Точечные "
              L"рисунки(*.bmp;*.jpeg;*.jpg)|*.bmp;*.jpeg;*.jpg|Документы MS "
              L"Office(*.doc;*.xls;*.docx;*.xlsx)|*.doc;*.xls;*.docx;*.xlsx|Все файлы|*.*||");
}

TEST_F(ChooseFiles, OneFileIsChosenAsWell) {
    Interaction::instance().QueuePathDialogAnswer(folder.Wide("Plan.dwg"));
    std::vector<CString> paths;
    ASSERT_TRUE(ChooseFilesToAdd(L"t", paths));
    EXPECT_EQ(paths, std::vector<CString>{folder.Wide("Plan.dwg").c_str()});
}

TEST_F(ChooseFiles, CancelOrMoreNamesThanTheBufferHoldsChooseNothing) {
    std::vector<CString> paths = {L"kept"};
    Interaction::instance().QueuePathDialogCancel();
    EXPECT_FALSE(ChooseFilesToAdd(L"t", paths));
    // 300 names of 90 characters need more than the 26101 the buffer holds.
    std::vector<std::wstring> many;
    // Each name is 80 n's, four digits and .dwg, 88 characters, so 300 of them take 26400 before
    // any separator. The list must come out of the failed call as it went in, without a partial
    // choice.
    for (int i = 0; i < 300; ++i)
        many.push_back(folder.Wide(std::string(80, 'n') + std::to_string(1000 + i) + ".dwg"));
    Interaction::instance().QueuePathDialogAnswer(many);
    EXPECT_FALSE(ChooseFilesToAdd(L"t", paths));
    EXPECT_EQ(paths, std::vector<CString>{L"kept"});
}

}  // namespace
