#include "common/units/core/OperationKind.h"

#include <array>
#include <cstddef>

namespace kest {

namespace {

#define KEST_OPERATION_SUFFIX(Unused, Kind) L"" #Kind "Op",
constexpr std::array kSuffixes{KEST_OPERATION_KINDS(KEST_OPERATION_SUFFIX, )};
#undef KEST_OPERATION_SUFFIX

}  // namespace

const wchar_t* OperationSuffix(OperationKind kind) {
    return kSuffixes.at(static_cast<std::size_t>(kind));
}

const wchar_t* FactoryEntryName(OperationKind kind) {
    return kind == OperationKind::SetParam ? L"SetUserParamOp" : OperationSuffix(kind);
}

CString OperationName(const OperationTexts& texts, OperationKind kind) {
    if (texts.oddName != nullptr && kind == texts.oddKind) return texts.oddName;
    return CString(texts.operationStem) + OperationSuffix(kind);
}

}  // namespace kest
