/*
 * Checks how long a kept profile lives: wl::CKeptProfile holds a name, points, profile data and a
 * plan model, and Forget with a drawing session drops the lot if the model borrows that session.
 * KeepProfile builds the model and keeps it, then the tests end one session or another and read
 * back what is left through Get.
 */
#include <gtest/gtest.h>

#include "warmline/plan-model/KeptProfile.h"
#include "warmline/plan-model/builder/PlanModelBuilder.h"
#include "warmline/plan-model/tests/ProjectHost.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using wl::CPlanModel;

class KeptProfile : public drafttest::DraftDrawing {
protected:
    // The session host points at `project`, a member of this fixture, so the base's host must be
    // back in place before the members are destroyed.
    ~KeptProfile() override {
        wl::SetSessionHost(&host);
        other.Close();
    }

    // A profile along a complete model of a two-trace plan, the project's only drawing.
    void KeepProfile(const CPlanModel* borrowing = nullptr) {
        OpenNew();
        AddTrace(0, 0, 10, 0);
        AddTrace(10, 0, 10, 10);
        project.ServeOnly(LoadDraft());
        wl::SetSessionHost(&project);
        CPlanModel model;
        ASSERT_TRUE(wl::CPlanModelBuilder().BuildFullModel(model));
        // The given model takes the place of the one just built, so the sessions it borrows decide
        // what Forget does.
        if (borrowing != nullptr) model = *borrowing;
        AcArray<AcGePoint2d> points;
        points.append(AcGePoint2d(0, 0));
        points.append(AcGePoint2d(10, 10));
        CProfInfo info;
        info.SetName(L"Профиль 1");
        kept.Keep(L"Профиль 1", points, info, model);
    }

    struct Held {
        CString name;
        AcArray<AcGePoint2d> points;
        CProfInfo info;
        CPlanModel model;
    };
    Held Get() const {
        Held held;
        kept.Get(held.name, held.points, held.info, held.model);
        return held;
    }

    planmodeltest::ProjectHost project;
    wl::CWLDraft other{L"c:\\work\\other.dwg"};
    wl::CKeptProfile kept;
};

TEST_F(KeptProfile, AnotherSessionEndingKeepsItsPlanDrawingEndingLetsAllOfItGo) {
    KeepProfile();
    EXPECT_FALSE(kept.Forget(&other));
    ASSERT_TRUE(kept.IsKept());
    const Held before = Get();
    EXPECT_EQ(before.name, CString(L"Профиль 1"));
    EXPECT_EQ(before.points.length(), 2);
    EXPECT_EQ(before.info.GetName(), CString(L"Профиль 1"));
    EXPECT_EQ(before.model.GetState(), CPlanModel::kComplete);
    EXPECT_EQ(before.model.GetDraft(), draft.get());

    EXPECT_TRUE(kept.Forget(draft.get()));
    EXPECT_FALSE(kept.IsKept());
    const Held after = Get();
    EXPECT_TRUE(after.name.IsEmpty());
    EXPECT_EQ(after.points.length(), 0);
    EXPECT_TRUE(after.info.GetName().IsEmpty());
    EXPECT_EQ(after.model.GetState(), CPlanModel::kEmpty);
    EXPECT_EQ(after.model.GetDraft(), nullptr);
    // With nothing kept any more, the same session no longer matches and Forget answers false.
    EXPECT_FALSE(kept.Forget(draft.get()));
}

// A model holding the trace cuts of another drawing borrows that session too.
TEST_F(KeptProfile, TheSessionOfItsTraceCutsEndingLetsItGo) {
    // This model is never built: `other` is the one session it is given, and that alone must be
    // enough for Forget to match.
    CPlanModel cuts;
    cuts.AddBorrowedDraft(&other);
    KeepProfile(&cuts);
    EXPECT_TRUE(kept.Forget(&other));
    EXPECT_FALSE(kept.IsKept());
}

}  // namespace
