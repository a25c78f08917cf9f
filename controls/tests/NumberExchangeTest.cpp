/*
 * Runs a dialog with a bound number against queued answers and checks what reaches the variable. A
 * test queues a text and a button for each round of the dialog and then calls DoModal. A refused
 * OK leaves the dialog open for the next answer, and with none left it ends as cancelled. The
 * queues and records live in one shared service, which is why the fixture resets it before and
 * after each test.
 */
#include <gtest/gtest.h>

#include "controls/NumberEdit.h"
#include "controls/tests/resource.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ui/dialogs/Dialog.h"

namespace kest::controls {
namespace {

// Named by a text, which the service records as shown.
constexpr const wchar_t* kDialog = L"NUMBERS";
constexpr int kBox = IDC_NUMBER_BOX;
constexpr int kPlain = IDC_PLAIN_BOX;

// A dialog with one numeric box bound to a variable, range 0 to 100.
class NumberDialog : public CDialog {
public:
    NumberDialog() : CDialog(kDialog) {}

    double m_value = 20;
    bool m_bindPlainBox = false;
    bool m_attachOnly = false;  // DDX_Control instead of DDX_NumEdit
    CNumberEdit m_box;

protected:
    void DoDataExchange(CDataExchange* exchange) override {
        if (m_attachOnly)
            DDX_Control(exchange, kBox, m_box);
        else
            DDX_NumEdit(exchange, kBox, m_box, true);
        // The exchange needs a box that is attached to a CNumberEdit, which the step before does
        // for kBox. Nothing attaches one to kPlain, so binding to that box makes the exchange
        // fail.
        DDX_Double(exchange, m_bindPlainBox ? kPlain : kBox, m_value, true);
    }
    BOOL OnInitDialog() override {
        // The base class runs the first exchange, so the range has to be set before it is called.
        m_box.SetRange(0, 100);
        return CDialog::OnInitDialog();
    }
};

class NumberExchangeTest : public ::testing::Test {
protected:
    void SetUp() override { service().Reset(); }
    void TearDown() override { service().Reset(); }
    static platform::Interaction& service() { return platform::Interaction::instance(); }
    static void Queue(const wchar_t* value, const wchar_t* button) {
        service().QueueDialogAnswer(platform::DialogAnswer{button, {{L"1001", value}}});
    }
};

TEST_F(NumberExchangeTest, AValueInRangeIsSaved) {
    NumberDialog dialog;
    Queue(L"42,5", L"OK");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_value, 42.5);
    EXPECT_TRUE(service().ShownMessages().empty());
}

TEST_F(NumberExchangeTest, AValueOutOfRangeKeepsTheDialogOpenAndTheVariable) {
    NumberDialog dialog;
    Queue(L"150", L"OK");
    // The range message is a box of its own and takes its own answer before the dialog takes the
    // next one.
    service().QueueMessageBoxAnswer(IDOK);
    Queue(L"50", L"OK");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_value, 50);
    const auto shown = service().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"Введите значение от 0 до 100");
    EXPECT_EQ(shown[0].type, MB_OK);
    // A single DoModal call records the dialog twice, once for each answer it took.
    EXPECT_EQ(service().ShownDialogs(), (std::vector<std::wstring>{L"NUMBERS", L"NUMBERS"}));
}

TEST_F(NumberExchangeTest, AFailedSaveLeavesTheBoundVariableAsItWas) {
    NumberDialog dialog;
    Queue(L"-5", L"OK");
    // The refused -5 leaves the dialog open with no further answer, hence the cancel.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(dialog.m_value, 20);
}

TEST_F(NumberExchangeTest, TheValueExchangeAloneRefusesARangeAndKeepsTheVariable) {
    NumberDialog dialog;
    // Without DDX_NumEdit the refusal can only come from DDX_Double, which gives the same message.
    dialog.m_attachOnly = true;
    Queue(L"101", L"OK");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(dialog.m_value, 20);
    ASSERT_EQ(service().ShownMessages().size(), 1u);
    EXPECT_EQ(service().ShownMessages()[0].text, L"Введите значение от 0 до 100");
}

TEST_F(NumberExchangeTest, WithoutAnAnswerTheDialogIsCancelled) {
    NumberDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(dialog.m_value, 20);
}

TEST_F(NumberExchangeTest, CancelKeepsTheVariable) {
    NumberDialog dialog;
    Queue(L"70", L"Cancel");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(dialog.m_value, 20);
}

TEST_F(NumberExchangeTest, ABoxThatIsNoNumericEditFailsTheExchange) {
    NumberDialog dialog;
    dialog.m_bindPlainBox = true;
    Queue(L"70", L"OK");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(dialog.m_value, 20);
}

TEST_F(NumberExchangeTest, AnAnswerForAMissingControlIsAFault) {
    NumberDialog dialog;
    // No control has the id 1999, so the answer is recorded as a fault and its OK does not close
    // the dialog with success.
    service().QueueDialogAnswer(platform::DialogAnswer{L"OK", {{L"1999", L"1"}}});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(service().TakeAnswerFaults().size(), 1u);
}

}  // namespace
}  // namespace kest::controls
