#include "common/SelfTestNames.h"

#include <array>

namespace kest::selftest {

namespace {

ConversionFactorTable gConversionFactors;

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

ConversionFactorTable& ConversionFactors() { return gConversionFactors; }

}  // namespace kest::selftest
