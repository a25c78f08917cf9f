#include <gtest/gtest.h>

#include "platform/ed/documents/EditorReactor3.h"

namespace {

// The external-reference notice goes on by default; a reactor may stop the subcommand.
TEST(EditorReactor2, TheExternalReferenceNoticeLetsTheSubcommandGoOnUnlessStopped) {
    struct Stopping : AcEditorReactor2 {
        Acad::ErrorStatus xrefSubCommandStart(AcXrefSubCommand subcommand,
                                              const AcDbObjectIdArray& ids, const ACHAR* const*,
                                              const ACHAR* const*) override {
            heard = subcommand;
            blocks = ids.length();
            return Acad::eNotApplicable;
        }
        AcXrefSubCommand heard = AcXrefSubCommand::kAttach;
        int blocks = -1;
    };
    const AcDbObjectIdArray ids;
    const ACHAR* const names[] = {nullptr};
    AcEditorReactor2 plain;
    EXPECT_EQ(plain.xrefSubCommandStart(AcXrefSubCommand::kReload, ids, names, names), Acad::eOk);
    Stopping stopping;
    AcEditorReactor2& reactor = stopping;
    EXPECT_EQ(reactor.xrefSubCommandStart(AcXrefSubCommand::kUnload, ids, names, names),
              Acad::eNotApplicable);
    EXPECT_EQ(stopping.heard, AcXrefSubCommand::kUnload);
    EXPECT_EQ(stopping.blocks, 0);
}

}  // namespace
