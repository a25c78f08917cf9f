#pragma once
// Tests that run the host's editing commands on a drawing of the session: one document,
// locked as a command would lock it, and the commands typed as a user types them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/EditCommands.h"

namespace coretest {

class EditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        openDrawing();
        platform::Interaction::instance().Reset();
        platform::ed::RegisterEditingCommands();
    }
    void TearDown() override {
        closeDrawing();
        acedRegCmds->removeGroup(L"ACAD");
        platform::Interaction::instance().Reset();
    }

    void openDrawing() {
        document = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"Drawing1.dxf");
        // Outside a command the tests change the drawing as a command would.
        acDocManager->lockDocument(document);
    }
    void closeDrawing() {
        acDocManager->unlockDocument(document);
        acDocManager->closeAll();
    }

    void run(const std::vector<std::wstring>& lines) {
        platform::ed::CommandSession session;
        for (const std::wstring& line : lines) session.type(line);
        const platform::ed::SessionResult result = session.run();
        ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    }

    AcApDocument* document = nullptr;
};

}  // namespace coretest
