/*
 * Runs the property dialog inside the test process, with answers queued beforehand in the
 * interaction service instead of a user. Show opens the dialog on an object and returns its
 * result; the tests then look at the object, the messages shown and the faults the service noted
 * for answers it could not carry out. The service is one shared instance, so it has to be reset
 * between cases.
 */
#include <gtest/gtest.h>

#include "converters/hydroui/dialog/ObjPropDlg.h"
#include "converters/hydroui/module/HydroUiModule.h"
#include "converters/zulu/hydro/ZuluPipeSegment.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/TrassSegment.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"

namespace {

// A node whose grid rows cannot be read back, as when the grid lost its group.
class UnreadableNode : public zuluRunner::termo::CNode {
public:
    using CNode::CNode;
    bool Grid2Data(CMFCPropertyGridCtrl*, const int&) override { return false; }
};

class ObjPropDlgTest : public ::testing::Test {
protected:
    // Reset before and after, so that no queued answer, message or fault passes from one test to
    // the next.
    ObjPropDlgTest() { service().Reset(); }
    ~ObjPropDlgTest() override { service().Reset(); }
    static platform::Interaction& service() { return platform::Interaction::instance(); }

    static INT_PTR AnswerOk(zuluRunner::CZuluObject& object) {
        // DoModal blocks until it is answered, so the answer has to be queued before the dialog
        // opens.
        service().QueueDialogAnswer({L"OK"});
        return Show(object);
    }
    static INT_PTR Show(zuluRunner::CZuluObject& object) {
        // The dialog template belongs to wlHydroUI, so the scope must stay alive until DoModal
        // returns.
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
    // A fault here would mean the queued OK was not carried out as given.
    EXPECT_TRUE(service().TakeAnswerFaults().empty());
}

struct TypedLength {
    const wchar_t* typed;
    bool taken;
    double length;
};

// A segment's length typed into its row: both decimal separators are read; the row refuses a
// text that is no number, so the answer fails and the length stays.
TEST_F(ObjPropDlgTest, ARealTypedWithEitherSeparatorIsKeptAndNoNumberIsRefusedByItsRow) {
    // Blanks around a number are accepted, as in " 7,0 ". A trailing letter, a second separator,
    // an empty text and 1e400, which is beyond the range of a double, refuse the whole text
    // instead of keeping a readable part.
    const TypedLength cases[] = {
        {L"125,75", true, 125.75}, {L"12.5", true, 12.5}, {L" 7,0 ", true, 7.0},
        {L"-0,5", true, -0.5},     {L"12,5x", false, 0},  {L"abc", false, 0},
        {L"", false, 0},           {L"1e400", false, 0},  {L"1,2,3", false, 0},
    };
    for (const TypedLength& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.typed));
        zuluRunner::termo::CTrassSegment heat(6);
        heat.SetL(3.0);
        zuluRunner::hydro::CZuluPipeSegment water(7);
        for (zuluRunner::CZuluObject* object : {static_cast<zuluRunner::CZuluObject*>(&heat),
                                                static_cast<zuluRunner::CZuluObject*>(&water)}) {
            service().Reset();
            // 111 is the grid's control id in the dialog, and the text after the colon is the
            // row's caption, which both kinds of segment share.
            service().QueueDialogAnswer({L"OK", {{L"111:Длина участка, м", c.typed}}});
            EXPECT_EQ(Show(*object), c.taken ? IDOK : IDCANCEL);
            // The heat segment was set to 3.0 above; the water segment keeps the 10.0 it is
            // constructed with.
            const double before = object == &heat ? 3.0 : 10.0;
            const double length = object == &heat ? heat.GetL() : water.GetL();
            EXPECT_EQ(length, c.taken ? c.length : before);
            const auto faults = service().TakeAnswerFaults();
            if (c.taken) {
                EXPECT_TRUE(faults.empty());
            } else {
                ASSERT_EQ(faults.size(), 1u);
                EXPECT_NE(faults[0].find(L"refuses"), std::wstring::npos)
                    << platform::WideToUtf8(faults[0]);
            }
        }
    }
}

}  // namespace
