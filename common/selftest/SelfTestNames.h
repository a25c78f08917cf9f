#pragma once
// The names of the twelve operation tests of the self-tests of the units of
// measure, which live in this library: a result is named
// "<unit test name>::<operation name>". Only code of this library uses them.

#include "platform/base/strings/CString.h"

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

}  // namespace kest::selftest

namespace kest {

// first, "::", second: the name of an operation test from its unit test's name.
CString JoinWithScope(const CString& first, const CString& second);

}  // namespace kest
