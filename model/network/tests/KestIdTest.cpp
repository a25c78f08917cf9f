/*
 * Sets out when a KestId gets a new number and when it keeps one. Constructing by kind or by copy
 * draws a fresh number, while a move or an assignment carries the existing one over. Numbers drawn
 * from the counter are compared only with each other, because their absolute values depend on how
 * many identities were made earlier in the process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/network/KestId.h"
#include "platform/testing/TableRow.h"

namespace wl {
namespace {

TEST(KestId, IdentitiesOfOneKindTakeConsecutiveNumbers) {
    const KestId first(KestId::kAbonent);
    const KestId second(KestId::kAbonent);
    EXPECT_EQ(second.Id(), first.Id() + 1);
    EXPECT_NE(first, second);
    EXPECT_EQ(second.Type(), KestId::kAbonent);
}

TEST(KestId, DefaultAndExplicitIdentitiesLeaveTheCounterAlone) {
    const KestId before(KestId::kCamera);
    const KestId unset;
    const KestId given(42, KestId::kCamera);
    // The unset and the given identity were built between the two counted ones. Had either drawn a
    // number, this one would be more than one above the first.
    const KestId after(KestId::kCamera);
    EXPECT_EQ(unset.Id(), 0);
    EXPECT_EQ(unset.Type(), KestId::kNotDefined);
    EXPECT_EQ(given.Id(), 42);
    EXPECT_EQ(after.Id(), before.Id() + 1);
}

TEST(KestId, ACopyIsANewIdentityAnAssignmentTheSame) {
    const KestId source(KestId::kCharPoint);
    // Copying makes a new identity of the same kind, so a KestId copied into a by-value parameter
    // no longer equals the original. Assignment, below, takes over number and kind.
    const KestId copy(source);
    EXPECT_EQ(copy.Type(), KestId::kCharPoint);
    EXPECT_NE(copy, source);
    EXPECT_GT(copy.Id(), source.Id());

    KestId assigned;
    assigned = source;
    EXPECT_EQ(assigned, source);
    EXPECT_EQ(assigned.Type(), KestId::kCharPoint);
}

TEST(KestId, AMoveKeepsTheIdentitySoAGrowingVectorKeepsItsNumbers) {
    std::vector<KestId> ids;
    std::vector<int> numbers;
    for (int i = 0; i < 100; ++i) {
        // A hundred additions force the vector to reallocate several times. It moves its elements
        // only if the move constructor cannot throw; otherwise it copies them, and each copy would
        // take a new number.
        ids.emplace_back(KestId::kSLSupport);
        numbers.push_back(ids.back().Id());
    }
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i].Id(), numbers[i]);
}

TEST(KestId, NumbersAloneCompare) {
    // Equality and order ignore the kind, so number 5 of one kind equals number 5 of another. An
    // ordered set of KestId would treat the two as duplicates.
    EXPECT_EQ(KestId(5, KestId::kAbonent), KestId(5, KestId::kProfValve));
    EXPECT_LT(KestId(-1, KestId::kAbonent), KestId(0, KestId::kAbonent));
    EXPECT_FALSE(KestId(3, KestId::kProfValve) < KestId(3, KestId::kAbonent));
}

TEST(KestId, SetTypeKeepsTheNumber) {
    KestId id(KestId::kCamera);
    const int number = id.Id();
    id.SetType(KestId::kOverfall);
    EXPECT_EQ(id.Id(), number);
    EXPECT_EQ(id.Type(), KestId::kOverfall);
}

TEST(KestId, KindNames) {
    const std::wstring undefined = L"Не определён";
    const struct {
        int kind;
        std::wstring name;
    } cases[] = {
        {0, undefined},
        {1, L"Сегмент трассы"},
        {2, L"Узел трассы"},
        {3, L"Абонент системы"},
        {4, L"Характерная точка"},
        {5, L"Подвижная опора"},
        {6, L"Неподвижная опора"},
        {7, undefined},
        {8, undefined},
        {9, undefined},
        {10, undefined},
        {11, undefined},
        {12, undefined},
        {13, undefined},
        {14, undefined},
        {-1, undefined},
        {1000, undefined},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        EXPECT_EQ(KestId(1, static_cast<KestId::ObjType>(c.kind)).GetObjName(), c.name)
            << "kind " << c.kind;
    }
}

}  // namespace
}  // namespace wl
