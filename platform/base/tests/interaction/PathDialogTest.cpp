/*
 * Queues paths on the shared Interaction service and checks that file dialogs and the folder
 * browser take them as a user's choice. A choice the dialog would refuse is passed over and the
 * next one tried within the same call, so several queued answers may serve one dialog; with none
 * left, the dialog is cancelled. Paths and message box answers wait in separate queues, which a
 * save dialog draws on in turn when it asks about overwriting. The tests then read the results
 * from the dialog, from the caller's buffers and from the service's record.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/interaction/FileDialog.h"
#include "platform/base/interaction/FolderBrowser.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/SystemMemory.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::Interaction;
using platform::PathDialogKind;

class PathDialogTest : public ::testing::Test {
protected:
    // Leaves one existing file and one existing folder, which the tests use as choices to be
    // accepted or refused.
    void SetUp() override {
        Interaction::instance().Reset();
        std::ofstream(folder.Path() / "plan.xml") << "x";
        fs::create_directory(folder.Path() / "projects");
    }
    void TearDown() override { Interaction::instance().Reset(); }

    // The fixture is built anew for each test, so files that one test adds are not there for the
    // next.
    filetest::TempFolder folder;
};

TEST_F(PathDialogTest, FileDialogTakesTheQueuedFileAndIsRecorded) {
    // Backslashes are used here to show that the file is found and its name split all the same,
    // while the path comes back as it was queued.
    const std::wstring chosen = folder.Wide("plan.xml", L'\\');
    Interaction::instance().QueuePathDialogAnswer(chosen);
    CFileDialog dialog(TRUE, L"xml", nullptr, OFN_FILEMUSTEXIST, L"Data (*.xml)|*.xml|All|*.*||");
    // Set between the constructor and DoModal, since the structure is read when the dialog runs.
    dialog.m_ofn.lpstrTitle = L"Выберите файл";
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), chosen.c_str());
    EXPECT_EQ(dialog.GetFileName(), L"plan.xml");
    EXPECT_EQ(dialog.GetFileExt(), L"xml");
    EXPECT_EQ(dialog.GetFileTitle(), L"plan");
    // In the structure, nulls separate the parts that the constructor's text separates with bars,
    // so reading it as a plain string ends after the first description. The recorded request keeps
    // the form with bars.
    EXPECT_EQ(std::wstring(dialog.m_ofn.lpstrFilter), L"Data (*.xml)");

    const auto shown = Interaction::instance().ShownPathDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].request.kind, PathDialogKind::Open);
    EXPECT_EQ(shown[0].request.title, L"Выберите файл");
    EXPECT_EQ(shown[0].request.filter, L"Data (*.xml)|*.xml|All|*.*||");
    EXPECT_EQ(shown[0].request.defaultExtension, L"xml");
    EXPECT_EQ(shown[0].result, IDOK);
}

// Windows's save dialog ignores the flag but for the folder, so a new file can be named.
TEST_F(PathDialogTest, ASaveDialogAsksOnlyForTheFolderOfAFileThatMustExist) {
    auto& service = Interaction::instance();
    // The folder "none" is missing, so this choice is refused. The next names a file that does not
    // exist either, but in a folder that does, and is taken.
    service.QueuePathDialogAnswer(folder.Wide("none/new.pxf"));
    service.QueuePathDialogAnswer(folder.Wide("new.pxf"));
    CFileDialog save(FALSE, L"pxf", L"", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), folder.Wide("new.pxf").c_str());
}

TEST_F(PathDialogTest, ChoicesTheDialogRefusesArePassedOver) {
    auto& service = Interaction::instance();
    // Refused in turn: a file that is missing, a folder, and two files in a dialog that allows
    // one. The fourth choice is taken within the same DoModal.
    service.QueuePathDialogAnswer(folder.Wide("absent.xml"));
    service.QueuePathDialogAnswer(folder.Wide("projects"));
    service.QueuePathDialogAnswer({folder.Wide("plan.xml"), folder.Wide("plan.xml")});
    service.QueuePathDialogAnswer(folder.Wide("plan.xml"));
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), folder.Wide("plan.xml").c_str());

    service.QueuePathDialogAnswer(folder.Wide("none/new.xml"));
    service.QueuePathDialogAnswer(folder.Wide("new.xml"));
    CFileDialog save(FALSE, nullptr, L"new.xml", OFN_PATHMUSTEXIST);
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), folder.Wide("new.xml").c_str());
    // The record also holds the first dialog of this test, so the last entry is the one to look
    // at.
    EXPECT_EQ(service.ShownPathDialogs().back().request.initialName, L"new.xml");
    // No title was set, so the request carries the default one of a save dialog.
    EXPECT_EQ(service.ShownPathDialogs().back().request.title, L"Save As");
}

TEST_F(PathDialogTest, ASaveDialogAsksBeforeItNamesAnExistingFile) {
    auto& service = Interaction::instance();
    // The two queues are used in turn: plan.xml is chosen and the question answered No, which
    // sends the dialog on to its next choice; plan.xml comes again and Yes accepts it. Hence two
    // boxes for a single DoModal.
    service.QueuePathDialogAnswer(folder.Wide("plan.xml"));
    service.QueueMessageBoxAnswer(IDNO);
    service.QueuePathDialogAnswer(folder.Wide("plan.xml"));
    service.QueueMessageBoxAnswer(IDYES);
    CFileDialog save(FALSE, L"xml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), folder.Wide("plan.xml").c_str());
    const auto boxes = service.ShownMessages();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, L"plan.xml already exists.\nDo you want to replace it?");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));

    // Dropped so that the check below speaks for the next dialog alone.
    service.ClearShownMessages();
    service.QueuePathDialogAnswer(folder.Wide("new.xml"));
    CFileDialog fresh(FALSE, L"xml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    ASSERT_EQ(fresh.DoModal(), IDOK);
    EXPECT_TRUE(service.ShownMessages().empty());

    service.QueuePathDialogAnswer(folder.Wide("plan.xml"));
    // The same existing file, but without OFN_OVERWRITEPROMPT, is accepted without a question.
    CFileDialog quiet(FALSE, L"xml", nullptr, OFN_HIDEREADONLY);
    ASSERT_EQ(quiet.DoModal(), IDOK);
    EXPECT_TRUE(service.ShownMessages().empty());
}

std::vector<std::wstring> ChosenPaths(const CFileDialog& dialog) {
    std::vector<std::wstring> paths;
    // GetNextPathName moves the position on by itself and sets it to null after the last path, so
    // the loop has no step of its own.
    for (POSITION at = dialog.GetStartPosition(); at != nullptr;)
        paths.push_back(static_cast<LPCWSTR>(dialog.GetNextPathName(at)));
    return paths;
}

TEST_F(PathDialogTest, AMultipleChoiceFillsTheBufferWithTheFolderAndEachName) {
    std::ofstream(folder.Path() / "b.dwg") << "b";
    std::ofstream(folder.Path() / "a.dwg") << "a";
    std::ofstream(folder.Path() / "projects" / "c.dwg") << "c";
    auto& service = Interaction::instance();
    // Files of two folders cannot be chosen together.
    service.QueuePathDialogAnswer({folder.Wide("b.dwg"), folder.Wide("projects/c.dwg")});
    service.QueuePathDialogAnswer({folder.Wide("b.dwg"), folder.Wide("a.dwg")});
    // Filled with a letter rather than zeros, so a terminator the dialog fails to write would
    // show.
    std::vector<wchar_t> buffer(26101, L'x');
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST);
    // The dialog writes into the caller's memory, so the vector must outlive the dialog's use of
    // it.
    dialog.m_ofn.lpstrFile = buffer.data();
    dialog.m_ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const std::wstring base = platform::Utf8ToWide(folder.Path().string());
    EXPECT_EQ(std::wstring(buffer.data()), base);
    // The folder comes first, then each name, with a terminator after each part, so the first name
    // starts one past the folder's length. The names keep the order of the choice, b before a.
    EXPECT_EQ(std::wstring(buffer.data() + base.size() + 1), L"b.dwg");
    EXPECT_EQ(ChosenPaths(dialog),
              (std::vector<std::wstring>{folder.Wide("b.dwg"), folder.Wide("a.dwg")}));
    // With several files chosen, the single path is that of the first.
    EXPECT_EQ(dialog.GetPathName(), folder.Wide("b.dwg").c_str());

    // One file alone is its whole path.
    service.QueuePathDialogAnswer(folder.Wide("a.dwg", L'\\'));
    CFileDialog single(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT);
    ASSERT_EQ(single.DoModal(), IDOK);
    EXPECT_EQ(ChosenPaths(single), std::vector<std::wstring>{folder.Wide("a.dwg", L'\\')});
}

TEST_F(PathDialogTest, ChoicesTheNameBufferCannotHoldFailTheDialog) {
    std::ofstream(folder.Path() / "a.dwg") << "a";
    Interaction::instance().QueuePathDialogAnswer(folder.Wide("a.dwg"));
    // Room for seven characters and the terminator, while the file's full path is longer than
    // that.
    wchar_t small[8] = {};
    CFileDialog dialog(TRUE);
    dialog.m_ofn.lpstrFile = small;
    dialog.m_ofn.nMaxFile = 8;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The choice is dropped as a whole, so there is not even a first path to walk from.
    EXPECT_EQ(dialog.GetStartPosition(), nullptr);
}

TEST_F(PathDialogTest, WithoutAnAnswerOrWithACancelTheDialogIsCancelled) {
    CFileDialog unanswered(TRUE);
    EXPECT_EQ(unanswered.DoModal(), IDCANCEL);
    EXPECT_EQ(unanswered.GetPathName(), L"");

    // A cancel waits in the queue like any choice and is used up by one dialog.
    Interaction::instance().QueuePathDialogCancel();
    Interaction::instance().QueuePathDialogAnswer(folder.Wide("plan.xml"));
    CFileDialog cancelled(TRUE);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // The answer after the cancel is left for the next dialog.
    CFileDialog next(TRUE);
    EXPECT_EQ(next.DoModal(), IDOK);
    // Dialogs that end in a cancel are recorded too.
    EXPECT_EQ(Interaction::instance().ShownPathDialogs().size(), 3u);
}

TEST_F(PathDialogTest, FolderBrowserGivesAnItemWithThePath) {
    auto& service = Interaction::instance();
    // A file is no answer to a folder browser, so this one is passed over and the folder behind it
    // is taken, all within one recorded dialog.
    service.QueuePathDialogAnswer(folder.Wide("plan.xml"));
    service.QueuePathDialogAnswer(folder.Wide("projects"));
    wchar_t name[MAX_PATH] = {};
    BROWSEINFOW info{};
    info.pszDisplayName = name;
    info.lpszTitle = L"Выберите папку";
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    const PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
    ASSERT_NE(item, nullptr);
    wchar_t path[MAX_PATH] = {};
    EXPECT_TRUE(SHGetPathFromIDListW(item, path));
    // The item belongs to the caller and is freed once its path has been copied out; the checks
    // below read just the copies.
    CoTaskMemFree(item);
    EXPECT_EQ(std::wstring(path), folder.Wide("projects"));
    // The display name is the last part of the path, not the whole.
    EXPECT_EQ(std::wstring(name), L"projects");
    const auto shown = service.ShownPathDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].request.kind, PathDialogKind::Folder);
    EXPECT_EQ(shown[0].request.title, L"Выберите папку");

    // The queue is empty by now, so browsing again counts as cancelled and gives no item.
    EXPECT_EQ(SHBrowseForFolderW(&info), nullptr);
}

TEST_F(PathDialogTest, ItemWithoutAPathHasNone) {
    // An empty path stands for an item that has no place in the file system: there is an item, but
    // no path can be had from it.
    Interaction::instance().QueuePathDialogAnswer(std::wstring());
    BROWSEINFOW info{};
    const PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
    ASSERT_NE(item, nullptr);
    // Starts with a letter, so the check shows that the failed call empties the buffer.
    wchar_t path[MAX_PATH] = L"x";
    EXPECT_FALSE(SHGetPathFromIDListW(item, path));
    EXPECT_EQ(path[0], 0);
    CoTaskMemFree(item);

    Interaction::instance().QueuePathDialogAnswer(std::wstring());
    // With this flag an item without a path is refused, and as nothing else is queued the browser
    // gives null.
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    EXPECT_EQ(SHBrowseForFolderW(&info), nullptr);
}

}  // namespace
