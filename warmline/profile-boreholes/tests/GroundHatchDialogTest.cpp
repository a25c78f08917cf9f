// The ground hatch settings answered as a user does: grounds created, edited, renamed and
// deleted on the dialog's copy, the grounds file written on OK only, the ground dialog's
// refusal of an empty name, and the legend drawn from the copy.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include "options/records/TextOptItem.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ui/controls/ListCtrl.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/tests/DialogInput.h"
#include "warmline/profile-boreholes/GroundHatchCfgDlg.h"
#include "warmline/profile-boreholes/GroundHatchIds.h"
#include "warmline/profile-boreholes/tests/BoreholeDrawing.h"

namespace {

using boreholetest::Hatch;
using dialogtest::Messages;
using dialogtest::Queue;
using platform::DialogAnswer;

// The list's bar: new, delete; the list itself, 239.
const wchar_t* const kNew = L"200/102";
// An answer reaches a button in the bar by the bar's id, a slash and the button's id, and an empty
// value presses it. Delete works on the selected row, so an answer has to select a ground in 239
// before it names this button.
const wchar_t* const kDelete = L"200/103";

// Reads the file in binary mode, so that line ends and encoding are compared exactly as stored. A
// file that cannot be opened gives an empty string.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Adds to the drawing fixture a way to read the stored grounds back through the holder, not
// through the dialog, so a test compares what was kept and not what the list displayed.
class GroundHatchDialog : public boreholetest::BoreholeDialogDrawing {
protected:
    // The grounds file's grounds, "name:pattern" each, in file order.
    static std::vector<std::wstring> Saved() {
        std::vector<std::wstring> saved;
        wl::CGroundHatchHolder* holder = wl::CGroundHatchHolder::Instance();
        std::list<CString> names;
        holder->GetNames(names);
        for (const CString& name : names) {
            // Declared inside the loop so that no pattern is carried over from the ground before.
            // A ground without a pattern ends in a bare colon, as in "Торф:".
            CHatchOptItem hatch;
            holder->Find(name, hatch);
            saved.push_back(std::wstring(name.GetString()) + L":" + hatch.patternName.GetString());
        }
        return saved;
    }
};

TEST_F(GroundHatchDialog, GroundsChangeOnTheCopyAndOkWritesThem) {
    // Answers are taken in the order the dialogs open. The ground dialog opens while the first
    // answer's inputs are still being played, so the settings dialog takes answer one, closing
    // button included, and the ground dialog takes answer two. Renaming "Глина" to "Песок" leaves
    // the single entry "Песок:ANSI31": the edited ground replaces the one that held the name, and
    // the old name goes.
    const struct {
        const char* what;
        std::vector<DialogAnswer> answers;
        std::vector<std::wstring> saved;
    } cases[] = {
        {"untouched", {DialogAnswer(L"OK")}, {L"Глина:ANSI31", L"Песок:AR-SAND"}},
        {"created",
         {DialogAnswer(L"OK", {{kNew, L""}}), DialogAnswer(L"OK", {{L"240", L"Торф"}})},
         {L"Глина:ANSI31", L"Песок:AR-SAND", L"Торф:"}},
        {"created over another: its hatch goes",
         {DialogAnswer(L"OK", {{kNew, L""}}), DialogAnswer(L"OK", {{L"240", L"Песок"}})},
         {L"Глина:ANSI31", L"Песок:"}},
        {"renamed by a double click",
         {DialogAnswer(L"OK", {{L"239", L"*Глина"}}), DialogAnswer(L"OK", {{L"240", L"Суглинок"}})},
         {L"Песок:AR-SAND", L"Суглинок:ANSI31"}},
        {"renamed onto another: one of that name, with the edited hatch",
         {DialogAnswer(L"OK", {{L"239", L"*Глина"}}), DialogAnswer(L"OK", {{L"240", L"Песок"}})},
         {L"Песок:ANSI31"}},
        {"an edit cancelled",
         {DialogAnswer(L"OK", {{L"239", L"*Глина"}}),
          DialogAnswer(L"Отмена", {{L"240", L"Суглинок"}})},
         {L"Глина:ANSI31", L"Песок:AR-SAND"}},
        {"deleted", {DialogAnswer(L"OK", {{L"239", L"Песок"}, {kDelete, L""}})}, {L"Глина:ANSI31"}},
        {"deleting without a selection",
         {DialogAnswer(L"OK", {{kDelete, L""}})},
         {L"Глина:ANSI31", L"Песок:AR-SAND"}},
    };
    for (const auto& c : cases) {
        // Clears what the previous case left in the shared interaction, so an unused answer cannot
        // slip into this one.
        platform::Interaction::instance().Reset();
        // A case that ends in OK changes the file, so the same two grounds are written again
        // before each round.
        WriteGrounds({{L"Глина", Hatch(L"ANSI31")}, {L"Песок", Hatch(L"AR-SAND")}});
        // The dialog call returns only once the dialog is closed, so the answers have to be
        // waiting before it starts.
        for (const DialogAnswer& answer : c.answers)
            platform::Interaction::instance().QueueDialogAnswer(answer);
        EXPECT_EQ(wl::profile::ShowGroundHatchCfgDlg(), IDOK) << c.what;
        EXPECT_EQ(Faults(), std::vector<std::wstring>{}) << c.what;
        EXPECT_EQ(Saved(), c.saved) << c.what;
    }
}

// The rows the list shows when the user confirms.
class ShownRows : public wl::profile::CGroundHatchCfgDlg {
public:
    std::vector<std::wstring> rows;

protected:
    // The rows are read before the base handler runs, because that handler closes the dialog and
    // the list's window goes with it.
    void OnOK() override {
        // FromHandlePermanent gives only the object already attached to the window, never a
        // temporary wrapper, so the cast can find the real list control. If there is none, the
        // rows stay empty and the comparison in the test fails.
        auto* list = dynamic_cast<CListCtrl*>(
            CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IDC_GROUND_HATCH_LIST)));
        for (int row = 0; list != nullptr && row < list->GetItemCount(); ++row)
            rows.push_back(std::wstring(list->GetItemText(row, 0).GetString()) + L"|" +
                           list->GetItemText(row, 1).GetString());
        CGroundHatchCfgDlg::OnOK();
    }
};

TEST_F(GroundHatchDialog, TheListShowsEachGroundWithItsPatternInNameOrder) {
    // Written out of name order on purpose, so the sorted result cannot come from the file's
    // order. "Пусто" has no pattern but keeps its row, with an empty second column.
    WriteGrounds(
        {{L"Песок", Hatch(L"AR-SAND")}, {L"Пусто", Hatch(L"")}, {L"Глина", Hatch(L"ANSI31")}});
    ShownRows dialog;
    Queue({DialogAnswer(L"OK")});
    // ShowGroundHatchCfgDlg takes no dialog, so the derived one is shown through ShowPlanDialog.
    EXPECT_EQ(wl::plan::ShowPlanDialog(dialog), IDOK);
    EXPECT_EQ(dialog.rows,
              (std::vector<std::wstring>{L"Глина|ANSI31", L"Песок|AR-SAND", L"Пусто|"}));
}

TEST_F(GroundHatchDialog, CancelLeavesTheGroundsFileAsItWas) {
    const std::string before = Bytes(GroundsFile());
    // Both a creation and a deletion are made before the cancel, so the copy differs from the file
    // when it is dropped.
    Queue({DialogAnswer(L"Отмена", {{kNew, L""}, {L"239", L"Песок"}, {kDelete, L""}}),
           DialogAnswer(L"OK", {{L"240", L"Торф"}})});
    EXPECT_EQ(wl::profile::ShowGroundHatchCfgDlg(), IDCANCEL);
    EXPECT_EQ(Faults(), std::vector<std::wstring>{});
    EXPECT_EQ(Bytes(GroundsFile()), before);
}

TEST_F(GroundHatchDialog, AGroundWithoutANameIsRefused) {
    // Four answers for three windows: the settings dialog, the ground dialog with an empty name,
    // the message box, and the ground dialog again, which stays open after the refusal and is then
    // cancelled.
    Queue({DialogAnswer(L"Отмена", {{kNew, L""}}), DialogAnswer(L"OK", {{L"240", L""}}),
           DialogAnswer(L"OK"), DialogAnswer(L"Отмена")});
    EXPECT_EQ(wl::profile::ShowGroundHatchCfgDlg(), IDCANCEL);
    EXPECT_EQ(Faults(), std::vector<std::wstring>{});
    const std::vector<std::wstring> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    // Only the end of the message is compared; what stands before the colon is left open.
    EXPECT_TRUE(messages[0].ends_with(L": Не задано имя грунта!")) << messages[0];
}

TEST_F(GroundHatchDialog, WithoutTheGroundsFileOkWritesOne) {
    // With no file there are no grounds to start from, so the result holds the new one alone.
    std::filesystem::remove(GroundsFile());
    Queue({DialogAnswer(L"OK", {{kNew, L""}}), DialogAnswer(L"OK", {{L"240", L"Торф"}})});
    EXPECT_EQ(wl::profile::ShowGroundHatchCfgDlg(), IDOK);
    EXPECT_EQ(Faults(), std::vector<std::wstring>{});
    EXPECT_EQ(Saved(), std::vector<std::wstring>{L"Торф:"});
}

// At the default text height 2.5 in the world UCS: boxes of 10 by 2.5 down and right of the
// point, 3.75 apart, in name order; a ground without a pattern has no row.
TEST_F(GroundHatchDialog, TheLegendRowsFollowEachOtherDownFromThePoint) {
    WriteGrounds(
        {{L"Песок", Hatch(L"AR-SAND")}, {L"Пусто", Hatch(L"")}, {L"Глина", Hatch(L"ANSI31")}});
    CTextOptItem legend;
    legend.height = 2.5;
    legend.layer = L"ВЛ_ПРОФИЛЬ_СКВАЖИНА";
    // A named variable keeps the option in force until the test ends; a temporary would be gone
    // before the dialog opens.
    const wltest::ScopedOption<CTextOptItem> text{L"prof-borehole-opt", L"legend-text-opt", legend};
    const int before = EntitiesInModelSpace();
    // Button 129 asks for a point and draws at once, so the legend stays in the drawing although
    // the dialog is cancelled.
    Queue({DialogAnswer(L"Отмена", {{L"129", L""}}), std::wstring(L"100,200")});
    EXPECT_EQ(wl::profile::ShowGroundHatchCfgDlg(), IDCANCEL);
    EXPECT_EQ(Faults(), std::vector<std::wstring>{});
    // Two of the three grounds have a pattern, and each gives a hatch, a frame and a text: 2 × 3 =
    // 6.
    EXPECT_EQ(EntitiesInModelSpace(), before + 6);
    std::vector<std::wstring> rows;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        wchar_t row[160];
        // A cast gives null for an entity of another class, so each entity falls into one branch,
        // and other kinds are skipped.
        if (auto* hatch = AcDbHatch::cast(entity.object())) {
            Adesk::Int32 type = 0;
            AcGePoint2dArray loop;
            AcGeDoubleArray bulges;
            hatch->getLoopAt(0, type, loop, bulges);
            swprintf(row, 160, L"hatch %ls %g,%g %g,%g %g,%g %g,%g", hatch->patternName(),
                     loop[0].x, loop[0].y, loop[1].x, loop[1].y, loop[2].x, loop[2].y, loop[3].x,
                     loop[3].y);
        } else if (auto* frame = AcDbPolyline::cast(entity.object())) {
            // Points 0 and 2 are opposite corners, enough to place the box.
            AcGePoint2d first, third;
            frame->getPointAt(0, first);
            frame->getPointAt(2, third);
            swprintf(row, 160, L"frame %g,%g %g,%g", first.x, first.y, third.x, third.y);
        } else if (auto* name = AcDbText::cast(entity.object())) {
            swprintf(row, 160, L"text %ls %g,%g %g", name->textStringConst(), name->position().x,
                     name->position().y, name->height());
        } else {
            continue;
        }
        rows.push_back(row);
    }
    // The names start half a text height right of the box, 100 + 10 + 1.25 = 111.25, at its
    // mid-height: 200 - 1.25 = 198.75, then 196.25 - 1.25 = 195.
    EXPECT_EQ(rows, (std::vector<std::wstring>{
                        L"hatch ANSI31 100,200 110,200 110,197.5 100,197.5",
                        L"frame 100,200 110,197.5",
                        L"text Глина 111.25,198.75 2.5",
                        L"hatch AR-SAND 100,196.25 110,196.25 110,193.75 100,193.75",
                        L"frame 100,196.25 110,193.75",
                        L"text Песок 111.25,195 2.5",
                    }));
}

TEST_F(GroundHatchDialog, NoPointForTheLegendDrawsNothing) {
    const int before = EntitiesInModelSpace();
    // The escape character cancels the point prompt, and the settings dialog then goes on to its
    // own cancel.
    Queue({DialogAnswer(L"Отмена", {{L"129", L""}}), std::wstring(L"\x1b")});
    EXPECT_EQ(wl::profile::ShowGroundHatchCfgDlg(), IDCANCEL);
    EXPECT_EQ(EntitiesInModelSpace(), before);
}

}  // namespace
