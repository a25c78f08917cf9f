#include <gtest/gtest.h>

#include "converters/hydroui/dialog/ObjPropDlg.h"
#include "converters/hydroui/module/HydroUiModule.h"
#include "converters/zulu/termo/Node.h"
#include "platform/base/interaction/Interaction.h"

namespace {

// A node whose grid rows cannot be read back, as when the grid lost its group.
class UnreadableNode : public zuluRunner::termo::CNode {
public:
    using CNode::CNode;
    bool Grid2Data(CMFCPropertyGridCtrl*, const int&) override { return false; }
};

class ObjPropDlgTest : public ::testing::Test {
protected:
    ObjPropDlgTest() { service().Reset(); }
    ~ObjPropDlgTest() override { service().Reset(); }
    static platform::Interaction& service() { return platform::Interaction::instance(); }

    static INT_PTR AnswerOk(zuluRunner::CZuluObject& object) {
        service().QueueDialogAnswer({L"OK"});
        const wl::zulu::CModuleResourceScope resources;
        wl::zulu::CObjPropDlg dialog(object, nullptr);
        return dialog.DoModal();
    }
};

TEST_F(ObjPropDlgTest, ChangesThatCannotBeStoredAreReportedAndTheDialogStillCloses) {
    UnreadableNode node(4);
    EXPECT_EQ(AnswerOk(node), IDOK);
    const auto shown = service().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"Не удалось сохранить изменения!");
}

TEST_F(ObjPropDlgTest, StoredChangesShowNoMessage) {
    zuluRunner::termo::CNode node(4);
    EXPECT_EQ(AnswerOk(node), IDOK);
    EXPECT_TRUE(service().ShownMessages().empty());
    EXPECT_TRUE(service().TakeAnswerFaults().empty());
}

}  // namespace
