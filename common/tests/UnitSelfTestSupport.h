#pragma once
// What the tests of the generated unit tests share: message kinds, values made from the
// probe, walks of suites, and a conversion-factor table set back after each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/selftest/ConversionFactors.h"
#include "common/selftest/MethodsSetTest.h"
#include "common/selftest/UnitTestClasses.h"

namespace kest::testing {

class UnitSelfTestFixture : public ::testing::Test {
protected:
    void SetUp() override { FillConversionFactors(); }
    void TearDown() override { FillConversionFactors(); }
};

inline bool IsSuccess(const std::shared_ptr<CMessage>& message) {
    return dynamic_cast<const CSuccessMessage*>(message.get()) != nullptr;
}

inline bool IsError(const std::shared_ptr<CMessage>& message) {
    return dynamic_cast<const CErrorMessage*>(message.get()) != nullptr;
}

inline bool IsWarning(const std::shared_ptr<CMessage>& message) {
    return dynamic_cast<const CWarningMessage*>(message.get()) != nullptr;
}

// The answer of a new test of class Test to the overload of the partners given, through
// the base, as the driver asks it.
template <class Test, class... Partner>
std::shared_ptr<CMessage> Ask(Partner&... partner) {
    const Test test;
    return static_cast<const COperationTest&>(test).Test(partner...);
}

// The value that a T made from 1.66 of P holds.
template <class T, class P>
double MadeFromProbe() {
    P partner;
    partner.SetRealParam(1.66);
    return T(checks::Operand<T>(partner)).GetRealParam();
}

// The names of the operation tests a walk of the type test meets.
inline std::vector<std::wstring> Walk(CTypeTest& test) {
    std::vector<std::wstring> names;
    const auto iterator = test.CreateIterator();
    iterator->First();
    do {
        if (const COperationTest* current = iterator->Current())
            names.push_back(current->GetTestName().str());
    } while (iterator->Next());
    return names;
}

// A unit test of unit U named `Name` with the operation classes the pattern makes, for
// units that exist only in the tests.
template <class U>
class TTestOnlyUnitTest : public TUnitTest<U> {
public:
    static CString Name() { return L"TestOnly"; }
    CString GetTestName() const override { return Name(); }
};

template <class U>
std::shared_ptr<CTypeTest> TestOnlySuite() {
    using Unit = TTestOnlyUnitTest<U>;
    auto set = std::make_shared<CMethodsSetTest<Unit>>();
    set->Add(std::make_shared<TOperationTest<Unit, pattern::Constructor>>());
    set->Add(std::make_shared<TOperationTest<Unit, pattern::Assign>>());
    set->Add(std::make_shared<TOperationTest<Unit, pattern::Equal>>());
    set->Add(std::make_shared<TOperationTest<Unit, pattern::NotEqual>>());
    set->Add(std::make_shared<TOperationTest<Unit, pattern::Less>>());
    set->Add(std::make_shared<TOperationTest<Unit, pattern::Greater>>());
    set->Add(std::make_shared<TOperationTest<Unit, pattern::LessOrEqual>>());
    set->Add(std::make_shared<TOperationTest<Unit, pattern::GreaterOrEqual>>());
    set->Add(std::make_shared<TOperationTest<Unit, pattern::Setter>>());
    return set;
}

}  // namespace kest::testing
