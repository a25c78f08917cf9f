// The drawing list from the notebook: the host's command runs when the host has one, else
// the notebook places the selected project's list in the current drawing itself.

#include <memory>
#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/explorer/ProjCmds.h"
#include "project/ui/tests/drawinglist/DrawingListDrawings.h"
#include "project/ui/tests/explorer/ExplorerTrackingFixture.h"
#include "project/ui/tests/titleblock/TitleBlockTemplate.h"

namespace kest::project::testing {
namespace {

// Counts the drawing-list requests that reach the host; the other events are handled as in
// EventRecorder.
class ListRecorder : public EventRecorder {
public:
    void OnDrawingList() override { ++lists; }
    int lists = 0;
};

class ExplorerDrawingList : public ExplorerTrackingTest {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        // The last test searches this text for a message, so text left by an earlier test must not
        // be there.
        platform::ed::clearCommandLine();
        std::filesystem::create_directories(Disk("a"));
        m_project = MakeProject("a/A.prj", {}, {{{}, L"x.dwg", "a/x.dwg"}});
        WriteTemplate(Wide("штампы.dwg").str());
        WriteListTemplate(Wide("Ведомость чертежей.dwg").str());
        // Written again: listing the file wrote a placeholder over it.
        WriteStampedDrawing(Wide("a/x.dwg"), Wide("штампы.dwg"),
                            {{L"ШТАМП", L"4", L"План", L"трассы"}, {L"ШТАМП_М", L"1"}});
        TrackDocuments(m_events);
        ProjectSettings settings;
        settings.drawingListTemplatePath = Wide("Ведомость чертежей.dwg");
        settings.stampBlockName = L"ШТАМП";
        settings.stampSmallBlockName = L"ШТАМП_М";
        settings.drawingListEntOpt.layer = L"ВЛ_ВЕДОМОСТЬ_ЧЕРТЕЖЕЙ";
        m_palette->SetSettings(settings);
        // Lists() uses curDoc() without a null check, so a drawing must be open first. This one
        // starts with an empty database, so a table found in it came from the command.
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), Wide("plan.dwg").str());
    }
    void SelectProject() {
        CExplorerTree& tree = TreeOf(*m_palette);
        ASSERT_TRUE(tree.SelectItem(tree.FindProjectItem(TreeText(m_project))));
    }
    // SendMessage returns after the handler has run, so answers to its prompts must be queued
    // before the call.
    void Press(UINT id) { m_palette->SendMessage(WM_COMMAND, id, 0); }
    // The rows' first cells of each table in the current drawing.
    static std::vector<std::vector<std::wstring>> Lists() {
        std::vector<std::vector<std::wstring>> lists;
        dbtest::ForEachLiveEntity(curDoc()->database()->modelSpaceId(),
                                  [&](const AcDbEntity& entity) {
                                      const auto* table = AcDbTable::cast(&entity);
                                      if (table == nullptr) return;
                                      // Added before the rows are read, so that a table without
                                      // rows still counts in Lists().size().
                                      lists.emplace_back();
                                      for (int row = 0; row < table->numRows(); ++row)
                                          lists.back().push_back(table->textString(row, 0).str());
                                  });
        return lists;
    }

    // Hides the inherited recorder of the same name, so that TrackDocuments in SetUp gets the
    // counting one.
    ListRecorder m_events;
    CString m_project;
};

TEST_F(ExplorerDrawingList, TheHostsCommandRunsWhenTheHostHasOne) {
    SelectProject();
    Press(IDC_NOTEBOOK_DRAWING_LIST);
    Press(ID_NOTEBOOK_PROJECT_DRAWING_LIST);
    // One request from each of the two commands, and no table, since the notebook leaves the work
    // to the host.
    EXPECT_EQ(m_events.lists, 2);
    EXPECT_TRUE(Lists().empty());
}

TEST_F(ExplorerDrawingList, WithoutAHostTheNotebookPlacesTheSelectedProjectsList) {
    SelectProject();
    m_palette->SetEventInterface(nullptr);
    platform::Interaction::instance().QueuePromptAnswer(L"10,10");
    Press(IDC_NOTEBOOK_DRAWING_LIST);
    // One table: the heading cell, then the sheet numbers. SetUp stamps sheet 4 before sheet 1, so
    // the expected 1, 4 follows the numbers and not the order written.
    const std::vector<std::vector<std::wstring>> expected = {{L"Лист", L"1", L"4"}};
    EXPECT_EQ(Lists(), expected);
    EXPECT_TRUE(m_palette->IsWindowEnabled());
    EXPECT_EQ(platform::Interaction::instance().UnansweredPrompts(), 0u);
}

TEST_F(ExplorerDrawingList, TheHostsEntryPlacesTheListWithoutAskingTheHost) {
    SelectProject();
    platform::Interaction::instance().QueuePromptAnswer(L"10,10");
    CProjCmds::CreateList(*m_palette);
    // The host is still set here, but a host that calls this entry from its own OnDrawingList must
    // not be called back, so the count stays 0.
    EXPECT_EQ(m_events.lists, 0);
    EXPECT_EQ(Lists().size(), 1u);
}

TEST_F(ExplorerDrawingList, WithoutASelectedProjectNothingIsBuilt) {
    CProjCmds::CreateList(*m_palette);
    // No prompt answer is queued, and the refusal is looked for on the command line, not among the
    // message boxes.
    EXPECT_NE(platform::ed::commandLineText().find(ui::MsgNoCurrentProject.str()),
              std::wstring::npos);
    EXPECT_TRUE(Lists().empty());
}

}  // namespace
}  // namespace kest::project::testing
