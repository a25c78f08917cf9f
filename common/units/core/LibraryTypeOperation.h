#pragma once
// The base of every operation object. The left operand's factory makes the
// object; the right operand calls the overload for its own type. Whatever a
// concrete operation does not override fails with an error naming the pair.

#include <memory>

#include "common/units/core/LibraryTypes.h"
#include "platform/base/strings/CString.h"

namespace kest {

class ConverterToLibraryType;

class CLibraryTypeOperation {
public:
    virtual ~CLibraryTypeOperation();

#define KEST_DECLARE_TYPED_OPERATE(Type, Text) virtual void Operate(const Type& operand);
    KEST_LIBRARY_TYPES(KEST_DECLARE_TYPED_OPERATE)
#undef KEST_DECLARE_TYPED_OPERATE
    virtual void Operate(const CString& operand);
    virtual void Operate(double operand);
    virtual void Operate(int operand);
    virtual void Operate();

    // Operates on a value of a type outside the library, given as a library value.
    virtual void OperateExternal(std::shared_ptr<ConverterToLibraryType>& converter) = 0;
    virtual CString GetTypeName() const = 0;
    virtual CString GetOperationName() const = 0;

protected:
    // Throws Mishap::CRuntimeError: the type name, the operation and the operand.
    [[noreturn]] void ThrowExeption(const CString& operation, const CString& operand) const;
};

}  // namespace kest
