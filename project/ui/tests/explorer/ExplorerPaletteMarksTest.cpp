// How the notebook paints its files: the text colour of files outside the project folder
// or missing, and the mark left of a file open by this user, by another, or not writable.

#include "platform/base/files/FileApi.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/modules/BinaryResources.h"
#include "platform/ed/WhoHasInfo.h"
#include "platform/ui/windows/IconDrawing.h"
#include "platform/ui/windows/IconResource.h"
#include "project/ui/module/ModuleResources.h"
#include "project/ui/tests/explorer/ExplorerPaletteFixture.h"

namespace kest::project::testing {
namespace {

// SetUp gives each file one state, paints the tree once, and both tests read that single painting:
// text colours from m_rows, marks from the list of drawn icons.
class ExplorerPaletteMarks : public ExplorerPaletteTest {
protected:
    void SetUp() override {
        MakeProject("a/A.prj", {},
                    {{{}, L"both.dwg", "elsewhere/both.dwg", false},
                     {{}, L"gone.dwg", "a/gone.dwg", false},
                     {{}, L"inside.dwg", "a/inside.dwg"},
                     {{}, L"mine.dwg", "a/mine.dwg"},
                     {{}, L"out.dwg", "elsewhere/out.dwg"},
                     {{}, L"read.dwg", "a/read.dwg"},
                     {{}, L"theirs.dwg", "a/theirs.dwg"}});
        // The owner records and the read-only attribute must be in place before the tree is
        // painted, since the tests look only at what that one painting showed.
        ASSERT_TRUE(platform::ed::WriteOwnerRecord(Wide("a/mine.dwg").str()));
        kest::testing::WriteBytes(Disk("a/theirs.dwl"), "somebody-else\nfar\n2026-01-01\n");
        ASSERT_TRUE(SetFileAttributesW(Wide("a/read.dwg").GetString(), FILE_ATTRIBUTE_READONLY));
        m_palette = AddPalette();
        CExplorerTree& tree = TreeOf(*m_palette);
        // The first child of the root is the project; left collapsed, it would give no rows for
        // its files.
        tree.Expand(tree.GetChildItem(tree.RootItem()), TVE_EXPAND);
        tree.SetTextColor(0x123456);
        // Keeps the selection off the file rows, so none of them is painted as the selected one.
        tree.SelectItem(tree.RootItem());
        // Drops icons drawn by earlier paintings, so the marks test can count exactly those of the
        // next line.
        platform::ui::ClearDrawnIcons();
        m_rows = platform::ui::PaintTree(tree.m_hWnd);
    }

    // Gives null when no painted row has this text. The pointer leads into m_rows and holds only
    // while that vector is unchanged.
    const platform::ui::PaintedTreeRow* Row(const std::wstring& text) const {
        for (const platform::ui::PaintedTreeRow& row : m_rows)
            if (row.text == text) return &row;
        return nullptr;
    }

    // Copies the pixels out before the icon is destroyed. A failed load gives an empty vector.
    static std::vector<COLORREF> IconPixels(int id) {
        const HICON icon = LoadIconImage(ModuleInstance(), MAKEINTRESOURCEW(id), 16, 16);
        if (icon == nullptr) return {};
        std::vector<COLORREF> pixels = static_cast<const KestIcon*>(icon)->pixels;
        DestroyIcon(icon);
        return pixels;
    }

    CExplorerPalette* m_palette = nullptr;
    std::vector<platform::ui::PaintedTreeRow> m_rows;
};

struct ColorCase {
    const wchar_t* file;
    COLORREF color;
};

TEST_F(ExplorerPaletteMarks, FilesOutsideTheFolderOrMissingChangeTheirColour) {
    // The low byte of a COLORREF is red, so an outside file turns 0x123456 into 0x1234A9 (0x56 ^
    // 0xFF = 0xA9) and a missing one is pure red. A file that is both keeps the tree's own colour.
    const ColorCase cases[] = {{L"inside.dwg", 0x123456},
                               {L"out.dwg", 0x123456 ^ 0xFF},
                               {L"gone.dwg", 0x0000FF},
                               {L"both.dwg", 0x123456}};
    for (const ColorCase& each : cases) {
        SCOPED_TRACE(platform::WideToUtf8(each.file));
        const platform::ui::PaintedTreeRow* row = Row(each.file);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->textColor, each.color);
    }
}

struct MarkCase {
    const wchar_t* file;
    int icon;
};

TEST_F(ExplorerPaletteMarks, FilesInUseOrReadOnlyGetTheirMarkLeftOfTheText) {
    // A missing file cannot be written either.
    const MarkCase cases[] = {{L"both.dwg", IDI_READ_ONLY},
                              {L"gone.dwg", IDI_READ_ONLY},
                              {L"mine.dwg", IDI_USED_BY_ME},
                              {L"read.dwg", IDI_READ_ONLY},
                              {L"theirs.dwg", IDI_USED_BY_OTHER}};
    CExplorerTree& tree = TreeOf(*m_palette);
    const std::vector<platform::ui::DrawnIcon>& drawn = platform::ui::DrawnIcons();
    // Five marks for seven files also proves that inside.dwg and out.dwg get none, and it keeps
    // the index below within the list.
    ASSERT_EQ(drawn.size(), std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(platform::WideToUtf8(cases[index].file));
        const platform::ui::PaintedTreeRow* row = Row(cases[index].file);
        ASSERT_NE(row, nullptr);
        CRect text;
        // The mark is a 16 by 16 square ending 2 pixels before the label: a label at left 60, top
        // 20 gives the rectangle 42, 21, 58, 37.
        ASSERT_TRUE(tree.GetItemRect(row->item, &text, TRUE));
        // The rows are painted top down, so the marks come in the files' order.
        EXPECT_EQ(drawn[index].rect,
                  CRect(text.left - 18, text.top + 1, text.left - 2, text.top + 17));
        EXPECT_EQ(drawn[index].pixels, IconPixels(cases[index].icon));
        // Without this check, an icon that failed to load would match a mark drawn with no pixels.
        EXPECT_FALSE(drawn[index].pixels.empty());
    }
}

}  // namespace
}  // namespace kest::project::testing
