// The sliding support's properties dialog answered as a user would: the blocks it lists and
// selects, what it refuses, what it remembers, and the edit of a double-clicked support.

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "warmline/plan-nodes/slsupport/SLSupportDlg.h"
#include "warmline/plan-nodes/slsupport/SLSupportDlgIds.h"
#include "warmline/plan-nodes/tests/SLSupportTesting.h"
#include "warmline/plan-traces/tests/DialogAnswers.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using dialogtest::Answer;
using dialogtest::Messages;
using slsuptest::Record;

// Runs the dialog on queued answers. Remember and Remembered reach the value it keeps between
// openings without showing it.
class SLSupportDialog : public slsuptest::SLSupportDrawing {
protected:
    // The queue of answers is one shared instance, so it is emptied before and after each test; a
    // leftover answer would be taken by the next dialog.
    SLSupportDialog() { platform::Interaction::instance().Reset(); }

    // The list shows blocks with previews: those of the data folder's template.
    const wltest::ScopedOption<CString> shipped{
        L"slsupport-opt", L"SLSupportTemplatePath",
        CString(platform::Utf8ToWide(
                    (std::filesystem::path(KEST_PLAN_DATA) / "Шаблоны" / "Опоры.dwg").string())
                    .c_str())};
    ~SLSupportDialog() override { platform::Interaction::instance().Reset(); }

    // A dialog object that is never shown writes the value. Its dialog name and key must match
    // those the properties dialog uses, or the tests would prepare a value nobody reads.
    static void Remember(const wchar_t* block) {
        CAcUiDialog store(IDD_SLSUPPORT);
        store.SetDialogName(L"WL_SLSuppPropDlg");
        ASSERT_TRUE(store.SetDialogData(L"SLBlockName", block));
    }

    static CString Remembered() {
        CAcUiDialog store(IDD_SLSUPPORT);
        store.SetDialogName(L"WL_SLSuppPropDlg");
        CString value;
        store.GetDialogData(L"SLBlockName", value);
        return value;
    }
};

TEST_F(SLSupportDialog, ANewSupportStartsFromTheBlockChosenLastAndOkKeepsTheChoice) {
    Remember(L"ВЛ_ОПОРА_НА_СТЕНЕ");
    // The record names no block, so the dialog falls back on the remembered one.
    wl::SLSupportInfo info;
    Answer(L"OK");
    ASSERT_TRUE(Supports().EditInfo(info));
    EXPECT_EQ(CString(info.GetBlockName()), CString(L"ВЛ_ОПОРА_НА_СТЕНЕ"));

    Answer(L"OK", {{L"144", L"ВЛ_ВЫСОКАЯ_ОПОРА"}});
    ASSERT_TRUE(Supports().EditInfo(info));
    EXPECT_EQ(CString(info.GetBlockName()), CString(L"ВЛ_ВЫСОКАЯ_ОПОРА"));
    EXPECT_EQ(Remembered(), CString(L"ВЛ_ВЫСОКАЯ_ОПОРА"));
    // Another empty record, so its block can only come from the choice that the OK above stored.
    wl::SLSupportInfo fresh;
    Answer(L"OK");
    ASSERT_TRUE(Supports().EditInfo(fresh));
    EXPECT_EQ(CString(fresh.GetBlockName()), CString(L"ВЛ_ВЫСОКАЯ_ОПОРА"));
    const auto& shown = platform::Interaction::instance().ShownDialogs();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], L"122");
}

TEST_F(SLSupportDialog, ABlockTheTemplateLacksSelectsNothingAndOkWarnsAndStays) {
    Remember(L"НЕТ_ТАКОГО");
    wl::SLSupportInfo info;
    Answer(L"OK");
    // OK is refused, and no further answer is queued that could end the dialog with a valid
    // choice, so the edit reports false.
    EXPECT_FALSE(Supports().EditInfo(info));
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"Свойства опоры: Выберите блок опоры!"}));
    EXPECT_EQ(CString(info.GetBlockName()), CString());
    // A refused OK must not overwrite the remembered block with an empty selection.
    EXPECT_EQ(Remembered(), CString(L"НЕТ_ТАКОГО"));
}

TEST_F(SLSupportDialog, ADoubleClickedSupportTakesTheBlockInPlaceTurnedAlongItsTrace) {
    // The trace runs through (10, 5), where the support is placed later, and gives the direction
    // the support is turned to.
    auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
        wl::CHeatMainSegment(wl::HeatingMainType::kLowSupports, {0, 0}, {20, 10}));
    ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    // The id belongs to a trace segment, not a support: EditObject returns false before any dialog
    // opens.
    EXPECT_FALSE(Supports().EditObject(segment->getObjectId()));
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());

    wl::plan::CSLSupport* support = Create(Record(10, 5, 2.0));
    ASSERT_NE(support, nullptr);
    const AcDbObjectId id = support->getObjectId();
    Answer(L"Отмена", {{L"144", L"ВЛ_ОПОРА_ЭСТАКАДА"}});
    // True even though the dialog was cancelled: the result says the object was a support, not
    // that it changed. Block and angle stay as they were.
    EXPECT_TRUE(Supports().EditObject(id));
    EXPECT_EQ(BlockOf(id), L"ВЛ_НИЗКАЯ_ОПОРА");
    EXPECT_DOUBLE_EQ(support->GetInfo().GetAngle(), 2.0);

    Answer(L"OK", {{L"144", L"ВЛ_ОПОРА_ЭСТАКАДА"}});
    EXPECT_TRUE(Supports().EditObject(id));
    EXPECT_EQ(support->getObjectId(), id);
    EXPECT_EQ(BlockOf(id), L"ВЛ_ОПОРА_ЭСТАКАДА");
    EXPECT_EQ(CString(support->GetInfo().GetName()), CString(L"ОП-1"));
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    EXPECT_EQ(reference->position(), AcGePoint3d(10, 5, 0));
    // The sine is zero for a support facing along the trace or against it, so both pass. The old
    // angle would fail: 2.0 - 0.4636 has a sine of about 0.999.
    EXPECT_NEAR(std::sin(reference->rotation() - std::atan2(10, 20)), 0.0, 1e-9);
}

}  // namespace
