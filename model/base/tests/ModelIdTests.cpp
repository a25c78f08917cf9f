/*
 * Checks how entities get their ids from the one counter in CModelId, where GetMaxId gives the
 * next id to be handed out. Constructing without an id takes that value and advances the counter,
 * while an explicit id can only push it upwards. Copying and assigning are checked for their
 * effect on both the id and the counter.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "model/base/Agent.h"
#include "model/base/AgentProp.h"
#include "model/base/Consumer.h"
#include "model/base/Net.h"
#include "model/base/Source.h"
#include "model/base/System.h"

using namespace wl::BaseModel;

namespace {

// The counter is shared by the whole process, so every expectation is taken
// relative to where it stands.

// A bare entity, to see what CModelId's own copy does.
class Bare : public CModelId {
public:
    Bare() = default;
    // Being defaulted, it runs the copy constructor of CModelId with nothing added.
    Bare(const Bare&) = default;
    const wchar_t* GetObjName() const override { return L"bare"; }
};

// Gives no id, so every call uses one up; its -1 is the id of the property set.
CAgent NewAgent() { return CAgent(L"Вода", L"", -1); }

TEST(ModelIds, ComeFromTheCounterInTurn) {
    const LONG first = CModelId::GetMaxId();
    const CAgent a = NewAgent();
    const CNet b(L"T1", L"", -1, 0, 0, NetFlags{});
    EXPECT_EQ(a.GetId(), first);
    EXPECT_EQ(b.GetId(), first + 1);
    EXPECT_EQ(CModelId::GetMaxId(), first + 2);
}

TEST(ModelIds, AGivenIdRaisesTheCounterAboveIt) {
    const LONG base = CModelId::GetMaxId();
    const CSource given(L"S", L"", {}, base + 10);
    EXPECT_EQ(given.GetId(), base + 10);
    // The given id moved the counter from base to base + 11, and this agent takes that value.
    EXPECT_EQ(NewAgent().GetId(), base + 11);
    const CSystem lower(L"s", 0, true, {}, base + 3);
    EXPECT_EQ(lower.GetId(), base + 3);
    // The lower id base + 3 was accepted as it is and did not pull the counter back from base +
    // 12.
    EXPECT_EQ(CModelId::GetMaxId(), base + 12);
}

// In a child process: the counter cannot be lowered again for the other tests.
TEST(ModelIdsDeathTest, StopAtTheEndOfTheRange) {
    // Expectations inside the child would not reach the parent, so the result travels as the exit
    // code. Raising the counter past kLast would overflow LONG; it stays there instead, and the
    // next agent gets the same id again.
    EXPECT_EXIT(
        {
            constexpr LONG kLast = std::numeric_limits<LONG>::max();
            const CAgent last(L"x", L"", -1, kLast);
            const CAgent next = NewAgent();
            std::exit(CModelId::GetMaxId() == kLast && next.GetId() == kLast ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(ModelIds, CopiesOfEntitiesKeepTheIdAndTheCounter) {
    const CAgent agent = NewAgent();
    const LONG counter = CModelId::GetMaxId();
    const CAgent copy(agent);
    EXPECT_EQ(copy.GetId(), agent.GetId());
    EXPECT_EQ(CModelId::GetMaxId(), counter);
}

TEST(ModelIds, ABareCopyKeepsTheIdAndAdvancesTheCounter) {
    const Bare original;
    const LONG counter = CModelId::GetMaxId();
    const Bare copy(original);
    EXPECT_EQ(copy.GetId(), original.GetId());
    // The counter moves although the id is kept. Entities such as CAgent do not show this step
    // when copied, as the test above checks.
    EXPECT_EQ(CModelId::GetMaxId(), counter + 1);
}

TEST(ModelIds, AssignmentCopiesTheIdAndLeavesTheCounter) {
    CAgent target = NewAgent();
    const CAgent source(L"Пар", L"перегретый", 7);
    const LONG counter = CModelId::GetMaxId();
    target = source;
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.GetDescription(), L"перегретый");
    EXPECT_EQ(CModelId::GetMaxId(), counter);
}

TEST(ModelIds, KindNames) {
    // The kind names are wide C strings, so EXPECT_STREQ is needed to compare characters and not
    // addresses.
    EXPECT_STREQ(NewAgent().GetObjName(), L"Вещество");
    EXPECT_STREQ(CAgentProp(L"", {}).GetObjName(), L"СвойстваВещества");
    EXPECT_STREQ(CConsumer(L"", L"", {}, {}).GetObjName(), L"Потребитель");
    EXPECT_STREQ(CNet(CNetTemplate()).GetObjName(), L"Сеть");
    EXPECT_STREQ(CSource(L"", L"", {}).GetObjName(), L"Источник");
    EXPECT_STREQ(CSystem(L"", 0, true, {}).GetObjName(), L"Система");
}

}  // namespace
