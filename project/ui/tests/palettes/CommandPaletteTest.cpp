/*
 * Works the command palette through its own controls and checks what comes out: the tree built
 * from an XML file, the description of the selected item, the strings queued for the editor and
 * the messages shown. A test loads a data file into a new palette, then selects or double-clicks
 * items it has looked up by text. A drawing is opened beforehand, because a sent command is
 * recorded with the document it goes to. The message record and the queue of pending strings
 * outlive a single test, so both are emptied on the way in and on the way out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/PendingInput.h"
#include "platform/testing/FileBytes.h"
#include "project/ui/palettes/CommandPalette.h"
#include "project/ui/palettes/ProjPaletteSet.h"

namespace {

using kest::project::CCommandPalette;

// The tree as "text" lines indented two blanks a level.
void Outline(CTreeCtrl& tree, HTREEITEM item, int depth, std::vector<std::string>& lines) {
    // Each item is followed by its whole branch before its next sibling, so the lines read as the
    // opened tree would. A null item ends the loop, which covers both a leaf and an empty tree.
    for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
        lines.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') +
                        platform::WideToUtf8(static_cast<const wchar_t*>(tree.GetItemText(item))));
        Outline(tree, tree.GetChildItem(item), depth + 1, lines);
    }
}

HTREEITEM Find(CTreeCtrl& tree, HTREEITEM item, const CString& text) {
    // Searches depth first, an item before its children and they before its next sibling; where
    // texts repeat, the topmost one in that order is returned.
    for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item) == text) return item;
        if (HTREEITEM below = Find(tree, tree.GetChildItem(item), text); below != nullptr)
            return below;
    }
    return nullptr;
}

class CommandPaletteTest : public testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ed::pendingStrings().clear();
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"/tmp/Drawing1.dxf");
    }
    void TearDown() override {
        platform::ed::pendingStrings().clear();
        acDocManager->closeAll();
        platform::Interaction::instance().Reset();
    }

    CCommandPalette* add(const std::string& file) {
        auto* palette = new CCommandPalette(
            handler, platform::Utf8ToWide(kest::testing::DataFile(file).string()).c_str());
        // An EXPECT, since GoogleTest's ASSERT macros return without a value and do not compile in
        // a function that returns one.
        EXPECT_TRUE(set.AddPalette(L"Команды", palette));
        return palette;
    }

    void doubleClick(CTreeCtrl& tree, HTREEITEM item) {
        CRect rect;
        // The item must be visible: the tree gives no rectangle for one inside a closed branch. A
        // failure here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(tree.GetItemRect(item, &rect, TRUE));
        tree.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(rect.left + 2, rect.top + 2));
    }

    // Stands before the set, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    Mishap::CStandardErrorHandler handler;
    kest::project::CProjPaletteSet set{handler, 0};
};

TEST_F(CommandPaletteTest, GroupsComeFirstAndCommandsBeforeThemAreNotRead) {
    CCommandPalette* palette = add("commands/commands.xml");
    std::vector<std::string> lines;
    // The empty line in the expected list is a root item without text, as a deeper one would still
    // show its indent; "Порядок" is its child.
    Outline(palette->Tree(), palette->Tree().GetRootItem(), 0, lines);
    // "Трасса" stands before a group of its level, so it is not read either.
    EXPECT_EQ(lines, (std::vector<std::string>{"Трассы", "  Уровень 2", "    Уровень 3",
                                               "      Глубоко", "", "  Порядок", "После групп"}));
    EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
}

TEST_F(CommandPaletteTest, SelectingShowsTheDescriptionAndAGroupEmptiesIt) {
    CCommandPalette* palette = add("commands/commands.xml");
    CTreeCtrl& tree = palette->Tree();
    CString text;
    tree.SelectItem(Find(tree, tree.GetRootItem(), L"Глубоко"));
    palette->Description().GetWindowText(text);
    EXPECT_EQ(text, CString(L"Третий уровень"));
    // Comes after an item that has a description, so an empty pane here means the old text was
    // cleared.
    tree.SelectItem(Find(tree, tree.GetRootItem(), L"Трассы"));
    palette->Description().GetWindowText(text);
    EXPECT_EQ(text, CString());
    // The command text stands before the description: it is looked up after the
    // description and reads as missing.
    tree.SelectItem(Find(tree, tree.GetRootItem(), L"Порядок"));
    palette->Description().GetWindowText(text);
    EXPECT_EQ(text, CString(L"после команды"));
}

TEST_F(CommandPaletteTest, ADoubleClickSendsTheCommandTextAndAGroupSendsNothing) {
    CCommandPalette* palette = add("commands/commands.xml");
    CTreeCtrl& tree = palette->Tree();
    const HTREEITEM group = Find(tree, tree.GetRootItem(), L"Трассы");
    doubleClick(tree, group);
    EXPECT_TRUE(platform::ed::pendingStrings().empty());
    // The tree's own handling still opens the group.
    EXPECT_NE(tree.GetItemState(group, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    // Opening the group has moved this item down, so its place is taken only now, at the click.
    doubleClick(tree, Find(tree, tree.GetRootItem(), L"После групп"));
    ASSERT_EQ(platform::ed::pendingStrings().size(), 1u);
    const auto& sent = platform::ed::pendingStrings().front();
    EXPECT_EQ(sent.document, acDocManager->curDocument());
    ASSERT_EQ(sent.input.size(), 1u);
    EXPECT_EQ(sent.input[0].text, L"WL_LAST");
}

TEST_F(CommandPaletteTest, AFileThatCannotBeReadIsShownOnceAndTheTreeStaysEmpty) {
    CCommandPalette* palette = add("commands/missing.xml");
    EXPECT_EQ(palette->Tree().GetCount(), 0u);
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    // With a start of 0, rfind can match only at the very beginning, so this is a prefix test. The
    // rest of the message is left out of the comparison.
    EXPECT_EQ(shown[0].text.rfind(L"Не удалось загрузить файл команд по пути\n", 0), 0u);
}

}  // namespace
