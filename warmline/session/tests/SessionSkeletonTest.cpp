/*
 * Checks that a drawing session gives back the path it was built with.
 */
#include <gtest/gtest.h>

#include "warmline/session/WLDraft.h"

TEST(DraftSession, KeepsItsPath) {
    const wl::CWLDraft draft(L"c:\\work\\plan.dwg");
    EXPECT_EQ(draft.GetPath(), CString(L"c:\\work\\plan.dwg"));
}
