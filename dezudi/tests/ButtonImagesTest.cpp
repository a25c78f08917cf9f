/*
 * Runs the union dialog's template with a queued answer in place of a user, and checks that its
 * two small buttons find their images and tooltips. The interaction object is shared by the
 * process, so it is reset before and after the test.
 */
#include <gtest/gtest.h>

#include "dezudi/resource.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace {

// The union dialog's template with its two small buttons loaded from their captions.
class ButtonsOfTheUnionDialog : public CAcUiDialog {
public:
    ButtonsOfTheUnionDialog() : CAcUiDialog(IDD_UNION_PROP) {}

    bool loaded[2] = {false, false};
    CString tips[2];

protected:
    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Control(exchange, IDC_UNION_BORDER, m_buttons[0]);
        DDX_Control(exchange, IDC_UNION_TEXT, m_buttons[1]);
    }
    BOOL OnInitDialog() override {
        // The base call runs the data exchange that ties the buttons to their controls, so it has
        // to come before AutoLoad.
        CAcUiDialog::OnInitDialog();
        for (int index = 0; index < 2; ++index) {
            loaded[index] = m_buttons[index].AutoLoad() != FALSE;
            tips[index] = m_buttons[index].GetToolTipText();
        }
        return TRUE;
    }

private:
    CAdUiBitmapButton m_buttons[2];
};

TEST(ButtonImages, TheSmallButtonsFindTheirImagesAmongTheModulesResources) {
    auto& interaction = platform::Interaction::instance();
    interaction.Reset();
    // DoModal takes this answer to close, so it must be queued first.
    interaction.QueueDialogAnswer(platform::DialogAnswer(L"OK", {}));
    ButtonsOfTheUnionDialog dialog;
    dialog.DoModal();
    EXPECT_TRUE(dialog.loaded[0]);
    EXPECT_TRUE(dialog.loaded[1]);
    EXPECT_EQ(dialog.tips[0], CString(L"Свойства полилинии"));
    EXPECT_EQ(dialog.tips[1], CString(L"Свойства текста"));
    interaction.Reset();
}

}  // namespace
