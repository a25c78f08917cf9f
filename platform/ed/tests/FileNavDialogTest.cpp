/*
 * Queues two paths as dialog answers in the shared Interaction and checks that the one with an
 * unlisted extension is passed over.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/ed/FileNavDialog.h"

namespace {

TEST(FileNavDialog, WithoutTheAnyExtensionFlagOnlyListedExtensionsAreTaken) {
    platform::Interaction& interaction = platform::Interaction::instance();
    interaction.Reset();
    interaction.QueuePathDialogAnswer(L"/data/plan.txt");
    interaction.QueuePathDialogAnswer(L"/data/plan.DXF");
    resbuf* result = nullptr;
    ASSERT_EQ(acedGetFileNavDialog(L"Чертёж", L"", L"dwg;dxf", L"Drawing", 1, &result), RTNORM);
    const ResBufChain owned(result);
    // The match ignores case: "dxf" in the list admits "plan.DXF", and the path comes back in its
    // original spelling.
    EXPECT_EQ(result->restype, RTSTR);
    EXPECT_EQ(std::wstring(result->resval.rstring), L"/data/plan.DXF");
    EXPECT_EQ(interaction.ShownPathDialogs().front().request.kind, platform::PathDialogKind::Save);
    interaction.Reset();
}

}  // namespace
