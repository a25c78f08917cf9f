/*
 * Checks that each of the two posting functions leaves one waiting string for the current drawing,
 * with echo and activation on, and that neither leaves anything when no drawing is open. The
 * waiting strings and the document manager are shared by the whole process, so the fixture empties
 * the queue before and after a test and closes the documents afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/database/Database.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/PendingInput.h"
#include "warmline/project/PostedCommands.h"

namespace {

class PostedCommands : public testing::Test {
protected:
    void SetUp() override { platform::ed::pendingStrings().clear(); }
    void TearDown() override {
        platform::ed::pendingStrings().clear();
        acDocManager->closeAll();
    }
};

TEST_F(PostedCommands, TheNotebooksCommandsAreTypedIntoTheCurrentDrawingAndEchoed) {
    AcApDocument* document = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"a.dwg");
    ASSERT_EQ(acDocManager->activateDocument(document), Acad::eOk);
    struct Case {
        void (*post)();
        const wchar_t* command;
    };
    for (const Case& c : {Case{&wl::PostStampCommand, L"WL_STAMP"},
                          Case{&wl::PostDrawingListCommand, L"WL_DRAFT_REPORT"}}) {
        c.post();
        ASSERT_EQ(platform::ed::pendingStrings().size(), 1u);
        const platform::ed::PendingString& posted = platform::ed::pendingStrings().front();
        EXPECT_EQ(posted.document, document);
        EXPECT_TRUE(posted.activate);
        ASSERT_EQ(posted.input.size(), 1u);
        EXPECT_EQ(posted.input[0].text, c.command);
        EXPECT_TRUE(posted.input[0].echo);
        // The next round expects a queue of one, so the string of this round has to go first.
        platform::ed::pendingStrings().clear();
    }
}

TEST_F(PostedCommands, WithoutADrawingNothingWaits) {
    acDocManager->closeAll();
    wl::PostStampCommand();
    wl::PostDrawingListCommand();
    EXPECT_TRUE(platform::ed::pendingStrings().empty());
}

}  // namespace
