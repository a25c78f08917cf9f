// The grid's header, description area, alphabetic order and colours, and rows drawn through
// the overridable row painter.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/controls/PropertyGrid.h"

namespace {

// A grid of one group in a visible owner window. The row pointers only look into the grid, which
// owns the rows; the grid is declared after its owner and so is destroyed first.
class PropertyGridLook : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, 300, 300), nullptr, 0));
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &m_owner, 9));
        auto* group = new CMFCPropertyGridProperty(L"Группа");
        // beta goes in before Alpha on purpose of order: the sequence of adding then differs from
        // the sequence by name, and the two modes can be told apart.
        m_beta = new CMFCPropertyGridProperty(L"beta", COleVariant(L"2"), L"The second");
        m_alpha = new CMFCPropertyGridProperty(L"Alpha", COleVariant(L"1"), L"The first");
        group->AddSubItem(m_beta);
        group->AddSubItem(m_alpha);
        m_grid.AddProperty(group);
        m_group = group;
    }

    // The names in the order the grid lays the rows out, so a test can compare order and
    // visibility at once.
    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        for (CMFCPropertyGridProperty* row : m_grid.VisibleRows()) names.push_back(row->GetName());
        return names;
    }

    CWnd m_owner;
    CMFCPropertyGridCtrl m_grid;
    CMFCPropertyGridProperty* m_group = nullptr;
    CMFCPropertyGridProperty* m_beta = nullptr;
    CMFCPropertyGridProperty* m_alpha = nullptr;
};

// The device context keeps what is drawn on it, and DrawnTexts gives the texts in drawing order:
// the header's come first and the description's last. Switching the header off gives its row back,
// so the group returns to 0.
TEST_F(PropertyGridLook, TheHeaderTakesTheFirstRowAndTheDescriptionTheBottom) {
    const int row = m_grid.GetRowHeight();
    EXPECT_EQ(m_group->GetRect().top, 0);
    m_grid.EnableHeaderCtrl(TRUE, L"Свойство", L"Значение");
    EXPECT_TRUE(m_grid.IsHeaderCtrl());
    EXPECT_EQ(m_group->GetRect().top, row);
    m_grid.EnableDescriptionArea();
    ASSERT_GT(m_grid.GetDescriptionHeight(), 0);
    // The description area shows the selected row, so one must be selected before drawing.
    m_grid.SetCurSel(m_alpha);
    CClientDC dc(&m_grid);
    m_grid.OnDrawList(&dc);
    const std::vector<std::wstring> texts = dc.DrawnTexts();
    EXPECT_EQ(texts.front(), L"Свойство");
    // The selected row's name and description close the drawing.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], L"Alpha");
    EXPECT_EQ(texts.back(), L"The first");
    m_grid.EnableHeaderCtrl(FALSE);
    EXPECT_EQ(m_group->GetRect().top, 0);
}

// The height is one row for the name plus the count of description rows, so the default 3 gives 4
// row heights. A negative count is kept as 0, which leaves just the name's row.
TEST_F(PropertyGridLook, TheDescriptionAreaHoldsTheNameAndItsCountOfRows) {
    const int row = m_grid.GetRowHeight();
    m_grid.EnableDescriptionArea();
    EXPECT_EQ(m_grid.GetDescriptionRows(), 3);
    EXPECT_EQ(m_grid.GetDescriptionHeight(), 4 * row);
    // Measured with the default 3 rows, the base for the sums below: keeping 1 gives the list two
    // rows more, keeping 5 takes two away, keeping 0 gives three more.
    const int listArea = m_grid.GetListAreaHeight();
    const struct { int asked, kept; } cases[] = {{1, 1}, {5, 5}, {0, 0}, {-2, 0}};
    for (const auto& c : cases) {
        m_grid.SetDescriptionRows(c.asked);
        EXPECT_EQ(m_grid.GetDescriptionRows(), c.kept);
        EXPECT_EQ(m_grid.GetDescriptionHeight(), (1 + c.kept) * row);
        // The rows' area gives up what the description takes.
        EXPECT_EQ(m_grid.GetListAreaHeight(), listArea + (3 - c.kept) * row);
    }
    m_grid.EnableDescriptionArea(FALSE);
    EXPECT_EQ(m_grid.GetDescriptionHeight(), 0);
}

// The mode changes what is shown, not the tree: the group loses its place and has an empty
// rectangle, Alpha moves to the top, and leaving the mode brings back the order of adding.
TEST_F(PropertyGridLook, AlphabeticModeShowsTheRowsByNameWithoutGroups) {
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Группа", L"beta", L"Alpha"}));
    m_grid.SetAlphabeticMode();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Alpha", L"beta"}));
    EXPECT_EQ(m_alpha->GetRect().top, 0);
    EXPECT_EQ(m_group->GetRect(), CRect());
    m_grid.SetAlphabeticMode(FALSE);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Группа", L"beta", L"Alpha"}));
}

TEST_F(PropertyGridLook, CustomColoursPaintTheRowsAndCanBeReadBack) {
    // Seven different colours, so that two arguments exchanged on the way in or out would be
    // noticed. The drawing below shows the first as the rows' background, the second as their text
    // and the fourth as the group's text.
    m_grid.SetCustomColors(RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4), RGB(5, 5, 5),
                           RGB(6, 6, 6), RGB(7, 7, 7));
    COLORREF colours[7] = {};
    m_grid.GetCustomColors(colours[0], colours[1], colours[2], colours[3], colours[4], colours[5],
                           colours[6]);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(colours[i], RGB(i + 1, i + 1, i + 1));
    CClientDC dc(&m_grid);
    m_grid.OnDrawList(&dc);
    // These flags make sure that both kinds of text were really drawn; without them the colour
    // checks in the loop would pass on an empty drawing.
    bool groupSeen = false, valueSeen = false;
    for (const platform::ui::DrawnItem& item : dc.Drawn()) {
        if (item.kind != platform::ui::DrawnItem::Text) continue;
        if (item.text == L"Группа") {
            groupSeen = true;
            EXPECT_EQ(item.textColor, RGB(4, 4, 4));
        } else {
            // Neither header nor description is on, so every text besides the group's is a row's
            // name or value and takes the plain text colour.
            valueSeen = valueSeen || item.text == L"2";
            EXPECT_EQ(item.textColor, RGB(2, 2, 2))
                << std::string(item.text.begin(), item.text.end());
        }
    }
    EXPECT_TRUE(groupSeen);
    EXPECT_TRUE(valueSeen);
    ASSERT_FALSE(dc.Drawn().empty());
    // The background has to be filled before anything else, or it would cover the rows.
    EXPECT_EQ(dc.Drawn().front().kind, platform::ui::DrawnItem::FilledRect);
    EXPECT_EQ(dc.Drawn().front().fill, RGB(1, 1, 1));
}

// The box before the group's name: a bar across while open, a cross while closed.
TEST_F(PropertyGridLook, AGroupsBoxShowsWhetherItIsOpen) {
    // Counts the bars of the sign: filled rectangles in the window text colour that start inside
    // the group's row. A wide one adds to across, a tall one to upright, and a square to neither.
    const auto signs = [&] {
        CClientDC dc(&m_grid);
        m_grid.OnDrawList(&dc);
        int across = 0, upright = 0;
        for (const platform::ui::DrawnItem& item : dc.Drawn()) {
            if (item.kind != platform::ui::DrawnItem::FilledRect ||
                item.fill != GetSysColor(COLOR_WINDOWTEXT) ||
                !CRect(m_group->GetRect()).PtInRect(item.rect.TopLeft()))
                continue;
            across += item.rect.Width() > item.rect.Height();
            upright += item.rect.Height() > item.rect.Width();
        }
        return std::pair{across, upright};
    };
    EXPECT_EQ(signs(), std::pair(1, 0));
    m_group->Expand(FALSE);
    // The bar across stays when the group closes and an upright one joins it, which makes the
    // cross.
    EXPECT_EQ(signs(), std::pair(1, 1));
}

TEST_F(PropertyGridLook, AGroupsNameTakesTheWholeRowOrTheNameColumn) {
    // Draws afresh at each call, so the rectangle follows the setting of the moment. The empty
    // rectangle means that the name was not drawn.
    const auto groupText = [&] {
        CClientDC dc(&m_grid);
        m_grid.OnDrawList(&dc);
        for (const platform::ui::DrawnItem& item : dc.Drawn())
            if (item.kind == platform::ui::DrawnItem::Text && item.text == L"Группа")
                return CRect(item.rect);
        return CRect();
    };
    EXPECT_TRUE(m_grid.IsGroupNameFullWidth());
    // The name's rectangle runs past the name column while the full width is on, and ends within
    // that column once it is off.
    EXPECT_GT(groupText().right, m_grid.GetLeftColumnWidth());
    m_grid.SetGroupNameFullWidth(FALSE);
    EXPECT_LE(groupText().right, m_grid.GetLeftColumnWidth());
}

// Draws nothing for rows named "beta".
class SkippingGrid : public CMFCPropertyGridCtrl {
public:
    int OnDrawProperty(CDC* dc, CMFCPropertyGridProperty* row) const override {
        // Wrapping the name in a CString compares the text; two bare pointers would compare
        // addresses.
        return CString(row->GetName()) == L"beta" ? 0
                                                  : CMFCPropertyGridCtrl::OnDrawProperty(dc, row);
    }
};

// Skipping the base painter drops both the name and the value of beta, so x is missing too. The 0
// it returns does not stop the drawing, as gamma still follows. The grid has no window here and
// draws on a plain CDC.
TEST(PropertyGridPainter, EveryRowIsDrawnThroughTheOverridablePainter) {
    SkippingGrid grid;
    auto* group = new CMFCPropertyGridProperty(L"g");
    group->AddSubItem(new CMFCPropertyGridProperty(L"beta", COleVariant(L"x")));
    group->AddSubItem(new CMFCPropertyGridProperty(L"gamma", COleVariant(L"y")));
    grid.AddProperty(group);
    CDC dc;
    grid.OnDrawList(&dc);
    EXPECT_EQ(dc.DrawnTexts(), (std::vector<std::wstring>{L"g", L"gamma", L"y"}));
}

}  // namespace
