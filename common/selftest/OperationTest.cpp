/*
 * Turns a Hook value into a virtual call: CallHook indexes a table of function pointers, and the
 * entry makes the partner and calls the matching Test overload, so a test's override runs if it
 * has one and the base's warning comes back if not. The table and the base overloads expand the
 * same partner lists as the enum, which keeps their positions in step.
 */
#include "common/selftest/OperationTest.h"

#include <array>

namespace kest {

namespace {

std::shared_ptr<CMessage> NotDefinedFor(const COperationTest& test, const wchar_t* word) {
    return std::make_shared<CCommonWarningMessage>(test.GetTestName(),
                                                   CString(L"Не определено для типа ") + word);
}

template <class Partner>
std::shared_ptr<CMessage> WithFreshPartner(const COperationTest& test) {
    // The overloads take a non-const reference, so the partner must be a named object; the braces
    // make an int or double zero instead of indeterminate.
    Partner partner{};
    return test.Test(partner);
}

using HookCall = std::shared_ptr<CMessage> (*)(const COperationTest&);

std::shared_ptr<CMessage> WithoutPartner(const COperationTest& test) { return test.Test(); }

// Entries must stand in the order of Hook: Void, then the value partners, then the units.
// Hook::CReal is 6, and entry 6 is WithFreshPartner<CReal>.
const std::array<HookCall, kHookCount> kHookCalls{&WithoutPartner,
#define KEST_VALUE_CALL(Type, Name, Word) &WithFreshPartner<Type>,
                                                  KEST_VALUE_PARTNERS(KEST_VALUE_CALL)
#undef KEST_VALUE_CALL
#define KEST_UNIT_CALL(Unit, Quantity, Word) &WithFreshPartner<Unit>,
                                                      KEST_UNIT_PARTNERS(KEST_UNIT_CALL)
#undef KEST_UNIT_CALL
};

}  // namespace

std::shared_ptr<CMessage> COperationTest::Test() const { return NotDefinedFor(*this, L"void"); }

// The warning takes the third column, not the class name: the CKiloGramm row reports CKilogramms.
#define KEST_DEFINE_VALUE_TEST(Type, Name, Word)                              \
    std::shared_ptr<CMessage> COperationTest::Test(Type& /*partner*/) const { \
        return NotDefinedFor(*this, L"" #Word);                               \
    }
KEST_VALUE_PARTNERS(KEST_DEFINE_VALUE_TEST)
#undef KEST_DEFINE_VALUE_TEST

#define KEST_DEFINE_UNIT_TEST(Unit, Quantity, Word)                           \
    std::shared_ptr<CMessage> COperationTest::Test(Unit& /*partner*/) const { \
        return NotDefinedFor(*this, L"" #Word);                               \
    }
KEST_UNIT_PARTNERS(KEST_DEFINE_UNIT_TEST)
#undef KEST_DEFINE_UNIT_TEST

std::shared_ptr<CMessage> CallHook(const COperationTest& test, Hook hook) {
    return kHookCalls.at(static_cast<std::size_t>(hook))(test);
}

}  // namespace kest
