// A row's buttons pressed by their captions, and a grid made without an id over a hidden
// placeholder static, answered by the static's id.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

// The id of the static; the answers below use it as their prefix to reach the grid.
constexpr int kPlaceholder = 223;
constexpr int kNarrow = 15;
constexpr int kWide = 50;

// A group row with two captioned buttons at its right end: "Х" rightmost, "Указать" left of
// it; it keeps the captions of the buttons pressed.
class TwoButtonRow : public CMFCPropertyGridProperty {
public:
    // The row keeps a pointer to the caller's list, so the list must outlive the row.
    explicit TwoButtonRow(std::vector<std::wstring>& pressed)
        : CMFCPropertyGridProperty(L"Труба"), m_pressed(&pressed) {}

    BOOL HasButton() const override { return TRUE; }
    void AdjustButtonRect() override {
        CMFCPropertyGridProperty::AdjustButtonRect();
        // Widens the base class's button area to 65 pixels from its right edge, room for both
        // captions.
        m_rectButton.left = m_rectButton.right - kNarrow - kWide;
    }
    void OnDrawButton(CDC* dc, CRect rect) override {
        for (const Span& span : Spans(rect)) {
            CRect text = span.rect;
            dc->DrawText(span.caption, text, DT_CENTER);
        }
    }
    // Drawing and clicking both take their areas from Spans, so a caption is always pressed where
    // it is drawn. PtInRect leaves out the right edge, so the neighbours do not overlap: with a
    // right edge of 200, a click at 185 presses the right button and one at 184 the left.
    void OnClickButton(CPoint point) override {
        for (const Span& span : Spans(m_rectButton))
            if (span.rect.PtInRect(point)) m_pressed->push_back(span.caption);
    }

private:
    struct Span {
        const wchar_t* caption;
        CRect rect;
    };
    static std::vector<Span> Spans(const CRect& area) {
        return {{L"Х", CRect(area.right - kNarrow, area.top, area.right, area.bottom)},
                {L"Указать",
                 CRect(area.right - kNarrow - kWide, area.top, area.right - kNarrow, area.bottom)}};
    }
    std::vector<std::wstring>* m_pressed;
};

class PlaceholderGridDialog : public CDialog {
public:
    PlaceholderGridDialog() : CDialog(L"PLACEHOLDER") {}

    // Declared before the grid and so destroyed after it, which keeps the list alive as long as
    // the rows that point to it.
    std::vector<std::wstring> pressed;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CRect place;
        GetDlgItem(kPlaceholder)->GetWindowRect(&place);
        // The static's rectangle comes in screen points, while a child is created in the dialog's
        // client points.
        ScreenToClient(&place);
        // The grid has no id of its own to be addressed by, so an answer can find it just through
        // the static whose place it takes.
        m_grid.Create(WS_CHILD | WS_VISIBLE, place, this, static_cast<UINT>(-1));
        m_grid.AddProperty(new TwoButtonRow(pressed));
        return TRUE;
    }

private:
    CMFCPropertyGridCtrl m_grid;
};

class GridButtonAnswer : public ::testing::Test {
protected:
    GridButtonAnswer() { service().Reset(); }
    ~GridButtonAnswer() override { service().Reset(); }
    static platform::Interaction& service() { return platform::Interaction::instance(); }
};

TEST_F(GridButtonAnswer, TheCaptionPicksTheButtonOfARowAndTheStaticsIdNamesTheGrid) {
    const struct {
        const wchar_t* caption;
        std::vector<std::wstring> pressed;
    } cases[] = {{L"Указать", {L"Указать"}}, {L"Х", {L"Х"}}};
    for (const auto& c : cases) {
        // The ending "/..." after the row's name addresses its buttons instead of its value, and
        // the answer's text is the caption to press.
        service().QueueDialogAnswer({L"OK", {{L"223:Труба/...", c.caption}}});
        // A new dialog for each case starts with an empty list, so a press from the case before
        // cannot pass for this one.
        PlaceholderGridDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.pressed, c.pressed);
        EXPECT_TRUE(service().TakeAnswerFaults().empty());
    }
}

TEST_F(GridButtonAnswer, ACaptionTheRowDoesNotShowIsAFault) {
    // No span has this caption, so nothing is pressed, the dialog is cancelled and one fault is
    // left.
    service().QueueDialogAnswer({L"OK", {{L"223:Труба/...", L"Очистить"}}});
    PlaceholderGridDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.pressed.empty());
    const std::vector<std::wstring> faults = service().TakeAnswerFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(L"shows no button \"Очистить\""), std::wstring::npos) << faults[0];
}

}  // namespace
