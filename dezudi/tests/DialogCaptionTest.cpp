/*
 * Opens the section data dialog with a queued Cancel and checks how a section title of several
 * lines is flattened into the window caption. The subclass catches the caption while the window
 * still exists, and the answer has to be queued before DoModal runs.
 */
#include <gtest/gtest.h>

#include "dezudi/dialogs/PartDataPropDlg.h"
#include "dezudi/tests/ScriptedDataSource.h"
#include "platform/base/interaction/Interaction.h"

namespace {

// Keeps the caption the dialog shows when it is cancelled.
class CaptionOfPartData : public CPartDataPropDlg {
public:
    using CPartDataPropDlg::CPartDataPropDlg;
    CString caption;

protected:
    // The text is read before the base class handles Cancel, because that call ends the dialog.
    void OnCancel() override {
        GetWindowText(caption);
        CPartDataPropDlg::OnCancel();
    }
};

TEST(DialogCaption, TheSectionDataDialogNamesTheSectionOnOneLine) {
    struct Case {
        const wchar_t* title;
        const wchar_t* caption;
    };
    // A line break becomes one space, whether written as \n or \r\n, and a tab vanishes without a
    // space, which joins the words on either side. An empty title still leaves the prefix with its
    // dash.
    const Case cases[] = {
        {L"Отметка\nземли", L"Свойства раздела подвала - Отметка земли"},
        {L"Отметка\r\nземли\tпроектная", L"Свойства раздела подвала - Отметка землипроектная"},
        {L"", L"Свойства раздела подвала - "},
    };
    auto& interaction = platform::Interaction::instance();
    for (const Case& c : cases) {
        // The interaction object is one shared instance, so it is reset before each case and once
        // more after the loop; no answer carries over to another dialog.
        interaction.Reset();
        PartStyleInfo style;
        style.title = c.title;
        dezuditest::ScriptedInterface data;
        CaptionOfPartData dialog(&style, &data);
        interaction.QueueDialogAnswer(platform::DialogAnswer(L"Cancel", {}, L"119"));
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.caption, CString(c.caption));
        // Opening gave the record its first data row; the caller drops the copy on Cancel.
        EXPECT_EQ(style.dataKeys.size(), 1u);
    }
    interaction.Reset();
}

}  // namespace
