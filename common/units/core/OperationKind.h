#pragma once
// The eighteen operations every library type's factory hands out, and the
// texts by which operation objects name themselves in error messages.

#include "platform/base/strings/CString.h"

// Each operation kind; the class of a type's operation is named by the
// type's stem, the kind and "Op" (CRealAdditionOp, CRealSetParamOp).
#define KEST_OPERATION_KINDS(KIND, ...) \
    KIND(__VA_ARGS__, GetInt)           \
    KIND(__VA_ARGS__, GetReal)          \
    KIND(__VA_ARGS__, GetStr)           \
    KIND(__VA_ARGS__, GetName)          \
    KIND(__VA_ARGS__, SetInt)           \
    KIND(__VA_ARGS__, SetReal)          \
    KIND(__VA_ARGS__, SetStr)           \
    KIND(__VA_ARGS__, SetParam)         \
    KIND(__VA_ARGS__, Addition)         \
    KIND(__VA_ARGS__, Subtraction)      \
    KIND(__VA_ARGS__, Multiplication)   \
    KIND(__VA_ARGS__, Division)         \
    KIND(__VA_ARGS__, Equal)            \
    KIND(__VA_ARGS__, Less)             \
    KIND(__VA_ARGS__, Greater)          \
    KIND(__VA_ARGS__, LessEqual)        \
    KIND(__VA_ARGS__, GreaterEqual)     \
    KIND(__VA_ARGS__, NotEqual)

// Names every operation class of one type: `using CRealAdditionOp = Set::Addition;`.
#define KEST_OPERATION_ALIAS(Stem, Set, Kind) using Stem##Kind##Op = Set::Kind;
#define KEST_OPERATION_ALIASES(Stem, Set) KEST_OPERATION_KINDS(KEST_OPERATION_ALIAS, Stem, Set)

namespace kest {

#define KEST_OPERATION_ENUMERATOR(Unused, Kind) Kind,
enum class OperationKind { KEST_OPERATION_KINDS(KEST_OPERATION_ENUMERATOR, ) };
#undef KEST_OPERATION_ENUMERATOR

// "AdditionOp", "SetParamOp": the end of an operation class name.
const wchar_t* OperationSuffix(OperationKind kind);
// "AdditionOp", "SetUserParamOp": the name of the factory entry.
const wchar_t* FactoryEntryName(OperationKind kind);

// How one type's operations name themselves. Most names are the stem and
// the suffix; a type may have one operation whose name breaks that rule.
struct OperationTexts {
    const wchar_t* typeName;
    const wchar_t* operationStem;
    OperationKind oddKind = OperationKind::GetInt;
    const wchar_t* oddName = nullptr;
};

CString OperationName(const OperationTexts& texts, OperationKind kind);

}  // namespace kest
