#include "common/selftest/SelfTestNames.h"

#include <array>

namespace kest::selftest {

namespace {

// The spellings ("Greter") are those of the result files already written.
const std::array<CString, 12> gOperationNames{
    L"Constructor",     L"AssignMethod", L"SetterMethod",  L"EqualOp",
    L"NotEqualOp",      L"LessOp",       L"LessOrEqualOp", L"GreterOp",
    L"GreterOrEqualOp", L"CopyMethod",   L"CloneMethod",   L"DebugInfo",
};

}  // namespace

const CString& OperationName(Operation operation) {
    return gOperationNames.at(static_cast<std::size_t>(operation));
}

}  // namespace kest::selftest

namespace kest {

CString JoinWithScope(const CString& first, const CString& second) {
    return first + L"::" + second;
}

}  // namespace kest
