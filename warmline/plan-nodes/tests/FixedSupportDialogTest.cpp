// The fixed support's properties dialog answered as a user would: what it shows of the
// support map, what it refuses, what OK stores, and the edit of a double-clicked support.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportIds.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportPropDlg.h"
#include "warmline/plan-nodes/tests/FixedSupportTesting.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/tests/DialogAnswers.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using dialogtest::Answer;
using dialogtest::Messages;
using fixsuptest::Record;
using Rows = std::vector<std::pair<CString, CString>>;

// Keeps the rows of the device list when OK is pressed.
class WatchedPropDlg : public wl::plan::CFixedSupportPropDlg {
public:
    using CFixedSupportPropDlg::CFixedSupportPropDlg;
    // Filled only when OK is pressed; after a cancel it stays empty.
    Rows rows;

protected:
    // The rows are copied before the base handler runs, because the list control is gone once the
    // dialog has closed.
    void OnOK() override {
        auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_FIXED_SUPPORT_DEVICES));
        for (int row = 0; row < list->GetItemCount(); ++row)
            rows.emplace_back(list->GetItemText(row, 0), list->GetItemText(row, 1));
        CFixedSupportPropDlg::OnOK();
    }
};

class FixedSupportDialog : public fixsuptest::FixedSupportDrawing {
protected:
    // Answers are queued in an object shared by all tests. Clearing it on both sides keeps an
    // unused answer from reaching the next dialog.
    FixedSupportDialog() { platform::Interaction::instance().Reset(); }
    ~FixedSupportDialog() override { platform::Interaction::instance().Reset(); }

    static wl::FixedSupportInfo Mapped() {
        wl::FixedSupportInfo info = Record(L"Н-1", 4, 0);
        // The values differ in where their empty fields are: none, one in the middle, and several
        // including the first and the last.
        info.GetSupportMap4M() = {{L"Т1", L"a;b;c;d"}, {L"Т2", L"a;;b"}, {L"Т3", L";x;;y;z;"}};
        return info;
    }
};

TEST_F(FixedSupportDialog, TheListShowsEachKeysThirdFieldAndOkStoresTheTrimmedMarking) {
    wl::FixedSupportInfo info = Mapped();
    WatchedPropDlg dialog(info);
    Answer(L"OK", {{L"117", L"  Н-5 "}});
    ASSERT_EQ(wl::plan::ShowPlanDialog(dialog), IDOK);
    // Empty fields are skipped before counting. In a;b;c;d the third is c. a;;b has only a and b,
    // so the third is empty. ;x;;y;z; leaves x, y and z, which gives z.
    EXPECT_EQ(dialog.rows, (Rows{{L"Т1", L"c"}, {L"Т2", L""}, {L"Т3", L"z"}}));
    EXPECT_EQ(CString(info.GetName()), CString(L"Н-5"));
    // OK changes the marking only; the full values behind the shown fields are kept.
    EXPECT_EQ(info.GetSupportMap(), Mapped().GetSupportMap());
    ASSERT_FALSE(platform::Interaction::instance().ShownDialogs().empty());
    EXPECT_EQ(platform::Interaction::instance().ShownDialogs()[0], L"121");
}

TEST_F(FixedSupportDialog, ABlankMarkingIsRefusedAndTheDialogStays) {
    wl::FixedSupportInfo info = Mapped();
    Answer(L"OK", {{L"117", L"   "}});
    // Three spaces count as no marking. The OK is refused with a message and does not finish the
    // edit, so the result is false and the record keeps its old name.
    EXPECT_FALSE(Supports().EditInfo(info));
    EXPECT_EQ(Messages(),
              (std::vector<std::wstring>{
                  L"Свойства неподвижной опоры: Введите маркировку неподвижной опоры!"}));
    EXPECT_EQ(CString(info.GetName()), CString(L"Н-1"));
}

TEST_F(FixedSupportDialog, AMarkingStopsAtThirtyTwoCharacters) {
    wl::FixedSupportInfo info = Record(L"Н-1", 4, 0);
    const std::wstring typed(33, L'Ж');
    Answer(L"OK", {{L"117", typed}});
    ASSERT_TRUE(Supports().EditInfo(info));
    // A marking that is too long is cut and not refused: of 33 typed characters the first 32 are
    // stored and the edit succeeds.
    EXPECT_EQ(std::wstring(info.GetName()), typed.substr(0, 32));
}

TEST_F(FixedSupportDialog, CancelLeavesTheRecordAndWithoutTraceCutsThePickDoesNothing) {
    wl::FixedSupportInfo info = Mapped();
    // 129 is pressed before the cancel. With no trace cuts to pick from it shows no message and
    // changes nothing.
    Answer(L"Отмена", {{L"117", L"Н-9"}, {L"129", L""}});
    EXPECT_FALSE(Supports().EditInfo(info));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(CString(info.GetName()), CString(L"Н-1"));
    EXPECT_EQ(info.GetSupportMap(), Mapped().GetSupportMap());
}

TEST_F(FixedSupportDialog, ADoubleClickedSupportStoresItsMarkingTurnedAlongItsTrace) {
    auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
        wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, {0, 0}, {20, 10}));
    ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    EXPECT_FALSE(Supports().EditObject(segment->getObjectId()));
    // The support stands at the middle of the segment from (0, 0) to (20, 10), with an angle of
    // 2.0 that does not follow it, so any later turn can be seen.
    wl::plan::CFixedSupport* support = Create(Record(L"Н-1", 10, 5, 2.0));
    ASSERT_NE(support, nullptr);
    const AcDbObjectId id = support->getObjectId();

    Answer(L"Отмена", {{L"117", L"Н-7"}});
    // True although cancelled, as the entity was a support of this collection. The angle stays at
    // 2.0 because turning along the trace is part of storing.
    EXPECT_TRUE(Supports().EditSupport(id));
    EXPECT_EQ(CString(support->GetInfo().GetName()), CString(L"Н-1"));
    EXPECT_DOUBLE_EQ(support->GetInfo().GetAngle(), 2.0);

    Answer(L"OK", {{L"117", L"Н-7"}});
    EXPECT_TRUE(Supports().EditSupport(id));
    EXPECT_EQ(CString(support->GetInfo().GetName()), CString(L"Н-7"));
    // The sine of the difference is zero for both 0 and half a turn, so the support may face
    // either way along the trace.
    EXPECT_NEAR(std::sin(support->GetInfo().GetAngle() - std::atan2(10, 20)), 0.0, 1e-9);
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    EXPECT_NEAR(std::sin(reference->rotation() - std::atan2(10, 20)), 0.0, 1e-9);
}

}  // namespace
