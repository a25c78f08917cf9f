#pragma once
// The base of every operation test: one Test overload per partner type, each answering
// with one message. The base answers every overload with a warning that the test is not
// defined for that type; a test overrides the overloads of the partners its operation
// takes and lists them as its hooks, which are all that a driver calls.

#include <memory>
#include <vector>

#include "common/selftest/Messages.h"
#include "common/selftest/PartnerTable.h"
#include "common/units/Units.h"

namespace kest {

// One Test overload, named by its partner type.
enum class Hook {
    Void,
#define KEST_VALUE_HOOK(Type, Name, Word) Name,
    KEST_VALUE_PARTNERS(KEST_VALUE_HOOK)
#undef KEST_VALUE_HOOK
#define KEST_UNIT_HOOK(Unit, Quantity, Word) Unit,
        KEST_UNIT_PARTNERS(KEST_UNIT_HOOK)
#undef KEST_UNIT_HOOK
};

inline constexpr int kHookCount = static_cast<int>(Hook::CHorsepower) + 1;

class COperationTest {
public:
    virtual ~COperationTest() = default;
    virtual CString GetTestName() const = 0;

    virtual std::shared_ptr<CMessage> Test() const;
#define KEST_DECLARE_VALUE_TEST(Type, Name, Word) \
    virtual std::shared_ptr<CMessage> Test(Type& partner) const;
    KEST_VALUE_PARTNERS(KEST_DECLARE_VALUE_TEST)
#undef KEST_DECLARE_VALUE_TEST
#define KEST_DECLARE_UNIT_TEST(Unit, Quantity, Word) \
    virtual std::shared_ptr<CMessage> Test(Unit& partner) const;
    KEST_UNIT_PARTNERS(KEST_DECLARE_UNIT_TEST)
#undef KEST_DECLARE_UNIT_TEST

    // The overloads this test answers itself, in overload order.
    virtual std::vector<Hook> Hooks() const { return {}; }
};

// Calls the overload of `hook` with a fresh default partner of its type.
std::shared_ptr<CMessage> CallHook(const COperationTest& test, Hook hook);

// Hands out the operation tests of a type test one at a time; it refers to the type
// test's list, which must outlive it.
class COperationTestIterator {
public:
    virtual ~COperationTestIterator() = default;
    virtual void First() = 0;
    // Null past the end.
    virtual COperationTest* Current() const = 0;
    virtual bool Next() = 0;
};

}  // namespace kest
