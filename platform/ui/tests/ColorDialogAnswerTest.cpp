/*
 * Runs a table of queued answers through CColorDialog and compares the dialog's result, its colour
 * and the faults reported.
 */
#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/dialogs/ColorDialog.h"

namespace {

platform::Interaction& Service() { return platform::Interaction::instance(); }

TEST(ColorDialogAnswer, TheColourIsAFieldOfTheOneGrammar) {
    Service().Reset();
    // Button and field names match whatever their case, and the last of two equal fields wins:
    // 1,2,3 then 4,5,6 gives 4,5,6. A refused answer ends as IDCANCEL with one fault, while a
    // plain Cancel has none.
    const struct {
        platform::DialogAnswer answer;
        INT_PTR result;
        COLORREF color;
        const wchar_t* fault;  // empty when none
    } cases[] = {
        {{L"OK", {{L"color", L"10,20,30"}}}, IDOK, RGB(10, 20, 30), L""},
        {{L"ok", {{L"Color", L"1,2,3"}, {L"color", L"4,5,6"}}}, IDOK, RGB(4, 5, 6), L""},
        {{L"OK", {}}, IDOK, RGB(7, 8, 9), L""},
        {{L"Cancel", {{L"color", L"1,1,1"}}}, IDCANCEL, RGB(7, 8, 9), L""},
        {{L"OK", {{L"color", L"300,0,0"}}},
         IDCANCEL,
         RGB(7, 8, 9),
         L"the dialog CColorDialog: the control color refuses \"300,0,0\""},
        {{L"OK", {{L"colour", L"1,2,3"}}},
         IDCANCEL,
         RGB(7, 8, 9),
         L"the dialog CColorDialog: there is no control colour"},
        {{L"Yes", {}},
         IDCANCEL,
         RGB(7, 8, 9),
         L"the dialog CColorDialog: there is no button [Yes]"},
    };
    for (const auto& c : cases) {
        Service().QueueDialogAnswer(c.answer);
        // Every dialog starts from this colour, so finding it afterwards means the answer changed
        // nothing.
        CColorDialog dialog(RGB(7, 8, 9));
        EXPECT_EQ(dialog.DoModal(), c.result) << c.fault;
        EXPECT_EQ(dialog.GetColor(), c.color) << c.fault;
        // Taken in each round, so that a fault is not counted again in the next case.
        const std::vector<std::wstring> faults = Service().TakeAnswerFaults();
        EXPECT_EQ(faults,
                  *c.fault == 0 ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.fault});
    }
    Service().Reset();
}

}  // namespace
