#pragma once
// Data shared by the self-tests of the units of measure, which live in this
// library: the names of the twelve operation tests (a result is named
// "<unit test name>::<operation name>") and the conversion-factor table
// that the self-test framework fills on its first look-up. Only code of
// this library uses them.

#include <cstdint>
#include <map>

#include "platform/base/CString.h"

namespace kest::selftest {

enum class Operation {
    Constructor,
    Assign,
    Setter,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Copy,
    Clone,
    DebugInfo,
};

// The same in every language: result files are compared across runs.
const CString& OperationName(Operation operation);

// Unit key -> unit key -> factor that turns a value of the first unit into
// the second. Not guarded: the self-tests run on one thread.
using ConversionFactorTable = std::map<std::uint64_t, std::map<std::uint64_t, double>>;
ConversionFactorTable& ConversionFactors();

}  // namespace kest::selftest
