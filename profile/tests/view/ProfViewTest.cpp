/*
 * Checks the state a profile view keeps outside the parameter map: the path length and options
 * taken by Set, the rule's visibility, and the cellar that copies share. The cellar tests compare
 * pointers, since sharing means the same object and not an equal one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "profile/tests/info/ProfileFixture.h"
#include "profile/view/ProfView.h"

namespace {

TEST(ProfView, SetSumsThePathAndRefusesNegativeValues) {
    CProfInfo info = profiletest::MakeProfile();
    info.SetPathPntDist({10.0, 20.5});
    ProfOpt opt;
    opt.blockName = L"РАМКА";
    CProfView view;
    ASSERT_TRUE(view.Set(info, opt));
    EXPECT_EQ(view.GetProfInfo().length, 30.5);
    EXPECT_EQ(view.BlockName(), CString(L"РАМКА"));

    info.SetPathPntDist({10.0, -1.0, 5.0});
    EXPECT_FALSE(view.Set(info, opt));
    // Summing stops at -1, so 10 is the length so far, while the whole list of three distances has
    // already been copied.
    EXPECT_EQ(view.GetProfInfo().length, 10.0);
    EXPECT_EQ(view.GetProfInfo().GetPathPntDist().size(), 3u);

    CProfInfo negative = profiletest::MakeProfile();
    negative.SetVertScale(-0.02);
    opt.blockName = L"ДРУГОЙ";
    EXPECT_FALSE(view.Set(negative, opt));
    // A negative scale is refused before anything is copied, so the earlier block name and scale
    // remain.
    EXPECT_EQ(view.BlockName(), CString(L"РАМКА"));
    EXPECT_EQ(view.GetProfInfo().GetVertScale(), 0.02);
}

TEST(ProfView, ScaleRuleIsShownExactlyWhenItHasEntities) {
    CProfView view;
    AcDbObjectIdArray ids;
    view.SetScaleRuleArray(ids);
    EXPECT_FALSE(view.GetProfInfo().GetShowRule());
    // A null id counts too: the flag depends on the array's length, not on what the ids refer to.
    ids.append(AcDbObjectId());
    view.SetScaleRuleArray(ids);
    EXPECT_TRUE(view.GetProfInfo().GetShowRule());
    EXPECT_EQ(view.GetScaleRuleArray().length(), 1);
}

TEST(ProfView, CopiesShareTheCellarUntilOneIsGivenAnother) {
    CProfView first;
    CProfView second(first);
    EXPECT_EQ(first.GetDezudi(), second.GetDezudi());
    CProfView third;
    third = first;
    EXPECT_EQ(third.GetDezudi(), first.GetDezudi());
    second.SetDezudi(new CDezudi(second.GetProfOpt().xDataMark));
    EXPECT_NE(second.GetDezudi(), first.GetDezudi());
    EXPECT_EQ(third.GetDezudi(), first.GetDezudi());
}

TEST(ProfView, CellarOutlivesTheViewThatMadeIt) {
    auto original = std::make_unique<CProfView>();
    ProfOpt opt;
    opt.xDataMark = L"KEST_WL";
    ASSERT_TRUE(original->Set(profiletest::MakeProfile(), opt));
    const std::shared_ptr<CDezudi> cellar = original->dezudi;
    const CProfView copy(*original);
    original.reset();
    EXPECT_EQ(copy.GetDezudi(), cellar.get());
    // The local pointer and the copy are the two owners left once the original is destroyed.
    EXPECT_EQ(cellar.use_count(), 2);
}

}  // namespace
