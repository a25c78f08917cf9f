/*
 * Tests the new-file dialog along two paths. The fixture's tests hand a script to the PRJNEWFILE
 * command through RunScript and search the program's output for the record it prints, while the
 * layout test creates the dialog in this process and measures its controls. The scripted tests
 * share one temporary folder, which is also the folder given to the dialog, so a file written
 * there first is one the typed name can collide with. A separate test covers how copies of the
 * record own their extra data.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "project/ui/files/NewFileDlg.h"
#include "project/ui/module/ModuleResources.h"
#include "project/ui/resource.h"
#include "project/ui/tests/CadhostRun.h"

namespace {

class NewFileDialog : public testing::Test {
protected:
    // The script names the command, then the folder and the template on lines of their own, then
    // the answers. Each test ends its answers with a line break itself.
    kest::testing::ProgramResult run(const std::string& answers) {
        return projectuitest::RunScript(folder.Path(), "PRJNEWFILE\n" + folder.Path().string() +
                                                           "\nC:\\t\\acad.dwt\n" + answers);
    }

    // An empty name gives empty brackets, not the folder with a trailing backslash. For "Plan.dwg"
    // and result 1 the text is "New file: 1 [folder\Plan.dwg] [C:\t\acad.dwt]".
    std::string shown(int result, const std::string& name) const {
        return "New file: " + std::to_string(result) + " [" +
               (name.empty() ? "" : folder.Path().string() + "\\" + name) + "] [C:\\t\\acad.dwt]";
    }

    kest::testing::TempFolder folder;
};

TEST_F(NewFileDialog, TheNameGetsTheDrawingExtensionUnlessItEndsInIt) {
    struct Case {
        const char* typed;
        const char* file;
    };
    // The extension is compared with its case, so "Plan.DWG" does not count as ending in it and
    // becomes "Plan.DWG.dwg". The quotes in the last case belong to the script and let the name
    // hold a space.
    const Case cases[] = {
        {"Plan", "Plan.dwg"},
        {"Plan.dwg", "Plan.dwg"},
        {"Plan.DWG", "Plan.DWG.dwg"},
        {"\"План 2\"", "План 2.dwg"},
    };
    for (const Case& c : cases) {
        // The name box is addressed by its label here and by its number, 123, in the other tests.
        const auto result = run(std::string("[OK] \"Название файла\"=") + c.typed + "\n");
        ASSERT_EQ(result.exitCode, 0) << c.typed << result.output << result.errors;
        EXPECT_NE(result.output.find(shown(1, c.file)), std::string::npos) << result.output;
    }
}

TEST_F(NewFileDialog, ABadNameKeepsTheDialogOpen) {
    // A leading space, a colon, a trailing space and an empty name.
    for (const char* typed : {"\" Plan\"", "a:b", "\"Plan \"", "\"\""}) {
        // The second answer closes the message about the name. The third can cancel the dialog
        // only if it is still open, which gives result 2.
        const auto result = run(std::string("[OK] 123=") + typed + "\n[OK]\n[Cancel]\n");
        ASSERT_EQ(result.exitCode, 0) << typed << result.output << result.errors;
        EXPECT_NE(result.output.find("Некорректное имя"), std::string::npos)
            << typed << result.output;
        EXPECT_NE(result.output.find("New file: 2 []"), std::string::npos) << result.output;
    }
}

TEST_F(NewFileDialog, ATakenNameIsShownWithItsPathAndTheDialogStays) {
    // Written before the run, so that "Plan" with its added extension meets an existing file.
    kest::testing::WriteBytes(folder.Path() / "Plan.dwg", "taken");
    const auto result = run("[OK] 123=Plan\n[OK]\n[OK] 123=Plan2\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Файл уже существует \n" + folder.Path().string() + "\\Plan.dwg"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find(shown(1, "Plan2.dwg")), std::string::npos) << result.output;
}

TEST_F(NewFileDialog, CancelLeavesTheRecordAsItWas) {
    const auto result = run("[Cancel] 123=Plan\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // A name was typed before the cancel, yet the path is empty and the template is still the one
    // given.
    EXPECT_NE(result.output.find(shown(2, "")), std::string::npos) << result.output;
}

TEST(FileCreateData, CopiesShareTheExtraDataWhichGoesWithTheLast) {
    auto block = std::make_shared<int>(5);
    std::weak_ptr<int> watch = block;
    {
        kest::project::FileCreateData first;
        // The move leaves the records as sole owners; a share kept in `block` would keep the data
        // alive to the end and fail the last check.
        first.extraData = std::move(block);
        kest::project::FileCreateData copy = first;
        EXPECT_EQ(copy.extraData.get(), first.extraData.get());
        // Drops the share of `first`; `copy` still holds the data until the scope closes.
        first = kest::project::FileCreateData();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

}  // namespace

namespace {

// Client coordinates make places comparable wherever the dialog stands on the screen. A missing
// control is recorded as a failure and gives an empty rectangle instead of a null dereference.
CRect PlaceIn(CWnd& dialog, int id) {
    CRect place;
    CWnd* control = dialog.GetDlgItem(id);
    if (control == nullptr) {
        ADD_FAILURE() << "no control " << id;
        return place;
    }
    control->GetWindowRect(&place);
    dialog.ScreenToClient(&place);
    return place;
}

TEST(NewFileDialogLayout, WideningStretchesTheFieldsAndMovesTheButtonsButTheHeightStays) {
    const kest::project::ModuleResources resources;
    kest::project::FileCreateData data;
    data.folder = L"/p/Сеть";
    data.templatePath = L"/t/acad.dwt";
    kest::project::CProjFileNewDlg dialog(&data);
    ASSERT_TRUE(dialog.Create(IDD_NEW_DRAWING_RU));
    CRect frame;
    dialog.GetWindowRect(&frame);
    const int ids[] = {IDC_NEW_GROUP, IDC_NEW_FOLDER,       IDC_NEW_NAME, IDC_NEW_TEMPLATE,
                       IDOK,          IDC_NEW_FOLDER_LABEL, IDCANCEL};
    std::map<int, CRect> before;
    for (const int id : ids) before[id] = PlaceIn(dialog, id);

    // Asks for more height as well, so that the lock is put to the test. SWP_NOMOVE makes the two
    // zeros for the position irrelevant.
    dialog.SetWindowPos(nullptr, 0, 0, frame.Width() + 100, frame.Height() + 50,
                        SWP_NOMOVE | SWP_NOZORDER);
    CRect wider;
    dialog.GetWindowRect(&wider);
    EXPECT_EQ(wider.Width(), frame.Width() + 100);
    EXPECT_EQ(wider.Height(), frame.Height()) << "the height is locked";
    for (const int id : {IDC_NEW_GROUP, IDC_NEW_FOLDER, IDC_NEW_NAME, IDC_NEW_TEMPLATE}) {
        const CRect now = PlaceIn(dialog, id);
        EXPECT_EQ(now.left, before[id].left) << id;
        EXPECT_EQ(now.Width(), before[id].Width() + 100) << id;
        EXPECT_EQ(now.Height(), before[id].Height()) << id;
    }
    for (const int id : {IDOK, IDCANCEL}) {
        const CRect now = PlaceIn(dialog, id);
        // Moving by the full 100 at the same width keeps the distance to the right edge.
        EXPECT_EQ(now.left, before[id].left + 100) << id;
        EXPECT_EQ(now.Width(), before[id].Width()) << id;
        EXPECT_EQ(now.top, before[id].top) << id;
    }
    EXPECT_EQ(PlaceIn(dialog, IDC_NEW_FOLDER_LABEL), before[IDC_NEW_FOLDER_LABEL]);

    // Narrowing again gives the first layout back.
    dialog.MoveWindow(frame.left, frame.top, frame.Width(), frame.Height() - 30);
    // Whole rectangles are compared, so an error that builds up from one resize to the next would
    // show here.
    for (const int id : ids) EXPECT_EQ(PlaceIn(dialog, id), before[id]) << id;
    dialog.DestroyWindow();
}

}  // namespace
