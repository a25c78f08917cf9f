#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/tests/SelfTestStubs.h"

namespace {

using namespace kest;
using kest::testing::CallLog;
using kest::testing::StubTest;

std::shared_ptr<StubTest> Stub(const wchar_t* name) {
    return std::make_shared<StubTest>(name, std::vector<Hook>{}, std::make_shared<CallLog>());
}

std::shared_ptr<CTypeTest> Set(const std::vector<std::shared_ptr<StubTest>>& tests) {
    auto set = std::make_shared<CMethodsSetTest<StubTest>>();
    for (const auto& test : tests) set->Add(test);
    return set;
}

std::shared_ptr<CTypeTest> Family(const std::vector<std::shared_ptr<CTypeTest>>& members) {
    auto family = std::make_shared<CRelatedTypeTest>();
    for (const auto& member : members) family->AddTest(member);
    return family;
}

// A type test that gives no iterator.
class Barren : public CTypeTest {
public:
    std::shared_ptr<COperationTestIterator> CreateIterator() override { return nullptr; }
};

// The walk as Current and Next answer it, from First on: the current test's name ("-" for
// none), then "+" or "." for what Next answered, up to the first false and one step past.
std::wstring Walk(CTypeTest& test) {
    const auto iterator = test.CreateIterator();
    iterator->First();
    std::wstring walk;
    for (int step = 0; step < 20; ++step) {
        const COperationTest* current = iterator->Current();
        walk += current != nullptr ? std::wstring(current->GetTestName()) : L"-";
        const bool more = iterator->Next();
        walk += more ? L"+" : L".";
        if (!more) {
            walk += iterator->Current() != nullptr ? L"?" : L"";
            walk += iterator->Next() ? L"!" : L"";
            break;
        }
    }
    return walk;
}

struct IteratorCase {
    const char* what;
    std::function<std::shared_ptr<CTypeTest>()> make;
    const wchar_t* walk;
};

TEST(SelfTestIterators, WalkAsTheirListsSay) {
    const auto a = Stub(L"A");
    const auto b = Stub(L"B");
    const auto c = Stub(L"C");
    const IteratorCase cases[] = {
        {"empty method set", [] { return Set({}); }, L"-."},
        {"one test", [&] { return Set({a}); }, L"A."},
        {"order kept, duplicates twice",
         [&] {
             return Set({b, a, b});
         },
         L"B+A+B."},
        {"an empty pointer reads as none and is passed",
         [&] {
             return Set({a, nullptr, b});
         },
         L"A+-+B."},
        {"related test without members", [] { return Family({}); }, L"-."},
        {"related test over two sets",
         [&] {
             return Family({Set({a, b}), Set({c})});
         },
         L"A+B+C."},
        {"an empty member answers true once with no current test",
         [&] {
             return Family({Set({a}), Set({}), Set({c})});
         },
         L"A+-+C."},
        {"a member without an iterator ends the walk",
         [&] {
             return Family({Set({a}), std::make_shared<Barren>(), Set({c})});
         },
         L"A."},
        {"an empty member pointer ends the walk",
         [&] {
             return Family({Set({a}), nullptr, Set({c})});
         },
         L"A."},
        {"a family of families",
         [&] {
             return Family({Family({Set({a})}), Set({b})});
         },
         L"A+B."},
    };
    for (const IteratorCase& c : cases) {
        const auto test = c.make();
        EXPECT_EQ(Walk(*test), c.walk) << c.what;
    }
}

TEST(SelfTestIterators, TwoIteratorsOfOneSetWalkApartAndFirstStartsAgain) {
    const auto set = Set({Stub(L"A"), Stub(L"B")});
    const auto one = set->CreateIterator();
    const auto two = set->CreateIterator();
    one->First();
    two->First();
    EXPECT_TRUE(one->Next());
    EXPECT_EQ(one->Current()->GetTestName().str(), L"B");
    EXPECT_EQ(two->Current()->GetTestName().str(), L"A");
    EXPECT_FALSE(one->Next());
    one->First();
    EXPECT_EQ(one->Current()->GetTestName().str(), L"A");
}

TEST(SelfTestIterators, ANewIteratorBeforeFirstStandsAtTheEnd) {
    const auto set = Set({Stub(L"A")});
    const auto iterator = set->CreateIterator();
    EXPECT_EQ(iterator->Current(), nullptr);
    EXPECT_FALSE(iterator->Next());
    const auto family = Family({set});
    const auto walk = family->CreateIterator();
    EXPECT_EQ(walk->Current(), nullptr);
    EXPECT_FALSE(walk->Next());
}

TEST(SelfTestIterators, ASetReleasesItsTestsButNotThoseHeldElsewhere) {
    auto kept = Stub(L"A");
    std::weak_ptr<StubTest> dropped = Stub(L"B");
    {
        auto owned = Stub(L"B");
        dropped = owned;
        const auto set = Set({kept, owned});
    }
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(kept.use_count(), 1);
}

}  // namespace
