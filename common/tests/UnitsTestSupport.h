#pragma once
// Helpers shared by the tests of the type library.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/system/LanguagePack.h"
#include "errors/Mishap.h"

namespace unitstest {

// The text of the library error the action throws; a marker when it throws none.
template <class Action>
std::wstring ErrorOf(Action action) {
    try {
        action();
    } catch (const Mishap::CErrorI& error) {
        return error.GetMessageW();
    }
    return L"<no error>";
}

// The message of an operation that does not take its operand.
inline std::wstring UndefinedText(const std::wstring& type, const std::wstring& operation,
                                  const std::wstring& operand) {
    return type + L" " + operation + L" " + operand + L"\n Undefined in derived!!!";
}

inline testing::AssertionResult RelativelyNear(double actual, double expected,
                                               double tolerance = 1e-12) {
    const double scale = std::fabs(expected) > 1.0 ? std::fabs(expected) : 1.0;
    if (std::fabs(actual - expected) <= tolerance * scale) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << actual << " is not within " << tolerance << " (relative) of " << expected;
}

// The texts are process-wide: a test that chooses a language leaves them English.
class WithLanguage : public testing::Test {
protected:
    void TearDown() override {
        languagePack::InitKestFuncsLanguage(languagePack::Localization::English);
    }
};

}  // namespace unitstest
