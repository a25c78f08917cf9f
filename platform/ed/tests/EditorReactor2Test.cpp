#include <gtest/gtest.h>

#include <vector>

#include "platform/ed/documents/EditorReactor3.h"

namespace {

struct Heard : AcEditorReactor2 {
    Heard(std::vector<int>& log, int name, Acad::ErrorStatus answer)
        : log(log), name(name), answer(answer) {}
    Acad::ErrorStatus xrefSubCommandStart(AcXrefSubCommand subcommand, const AcDbObjectIdArray&,
                                          const ACHAR* const*, const ACHAR* const*) override {
        if (subcommand == AcXrefSubCommand::kReload) log.push_back(name);
        return answer;
    }
    std::vector<int>& log;
    int name;
    Acad::ErrorStatus answer;
};

// The notice lets the subcommand go on by default; the first reactor that stops it is the
// last to hear it, and reactors of the first generation hear nothing.
TEST(EditorReactor2, TheExternalReferenceNoticeGoesOnUntilAReactorStopsIt) {
    const AcDbObjectIdArray ids;
    const ACHAR* const names[] = {nullptr};
    AcEditorReactor2 plain;
    EXPECT_EQ(plain.xrefSubCommandStart(AcXrefSubCommand::kReload, ids, names, names), Acad::eOk);

    std::vector<int> log;
    AcEditorReactor first;
    Heard going(log, 1, Acad::eOk);
    Heard stopping(log, 2, Acad::eNotApplicable);
    Heard late(log, 3, Acad::eOk);
    for (AcEditorReactor* reactor : std::vector<AcEditorReactor*>{&first, &going, &plain})
        acedEditor->addReactor(reactor);
    EXPECT_EQ(acedEditor->notifyXrefSubCommandStart(AcXrefSubCommand::kReload, ids, names, names),
              Acad::eOk);
    acedEditor->addReactor(&stopping);
    acedEditor->addReactor(&late);
    EXPECT_EQ(acedEditor->notifyXrefSubCommandStart(AcXrefSubCommand::kReload, ids, names, names),
              Acad::eNotApplicable);
    EXPECT_EQ(log, (std::vector<int>{1, 1, 2}));
    for (AcEditorReactor* reactor :
         std::vector<AcEditorReactor*>{&first, &going, &plain, &stopping, &late})
        acedEditor->removeReactor(reactor);
}

}  // namespace
