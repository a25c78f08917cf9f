/*
 * Feeds getFile queued answers in place of a real path dialog and checks the return code, the
 * caller's buffer and the request the dialog received. A path that is too long or a cancelled
 * dialog must leave the buffer's old text alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "plinth/interact/FilePrompt.h"

namespace {

struct Case {
    std::optional<std::wstring> chosen;  // none: the user cancels
    int code;
    std::wstring buffer;  // after the call
};

TEST(FilePrompt, PathsFitTheBufferOrLeaveIt) {
    // With its terminator this takes 260 characters and is accepted; one more character is refused
    // with RTERROR.
    const std::wstring longest = L"/d/" + std::wstring(256, L'ф');  // 259 characters
    const std::vector<Case> cases = {
        {L"/data/сеть.xml", RTNORM, L"/data/сеть.xml"},
        {L"/data/no-extension", RTNORM, L"/data/no-extension"},
        {longest, RTNORM, longest},
        {longest + L"x", RTERROR, L"old"},
        {std::nullopt, RTCAN, L"old"},
    };
    platform::Interaction& interaction = platform::Interaction::instance();
    for (const Case& c : cases) {
        // The interaction object is shared, so the reset drops earlier dialogs and lets the count
        // of 1 below hold in each pass.
        interaction.Reset();
        if (c.chosen)
            interaction.QueuePathDialogAnswer(*c.chosen);
        else
            interaction.QueuePathDialogCancel();
        // The eight extra characters are a guard zone: the '#' at index kMaxFilePath must survive
        // the call, which shows that no terminator or text was written there.
        std::vector<ACHAR> buffer(cmnAcadDB::kMaxFilePath + 8, L'#');
        std::wcscpy(buffer.data(), L"old");
        EXPECT_EQ(cmnAcadDB::getFile(L"Файл сети", L"сеть", L"xml", L"NetFile", buffer.data()),
                  c.code);
        EXPECT_EQ(std::wstring(buffer.data()), c.buffer);
        EXPECT_EQ(buffer[cmnAcadDB::kMaxFilePath], L'#');
        const std::vector<platform::ShownPathDialog> dialogs = interaction.ShownPathDialogs();
        ASSERT_EQ(dialogs.size(), 1u);
        const platform::ShownPathDialog& shown = dialogs.front();
        EXPECT_EQ(shown.request.kind, platform::PathDialogKind::Open);
        EXPECT_EQ(shown.request.title, L"Файл сети");
        EXPECT_EQ(shown.request.initialName, L"сеть");
    }
    // Keeps the last case's dialog from reaching other tests in the process.
    interaction.Reset();
}

}  // namespace
