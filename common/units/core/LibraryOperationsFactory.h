#pragma once
// The source of one value's operation objects. Each entry makes a new
// operation bound to the value and, where it has one, to the caller's
// result variable, which the operation writes when it runs.

#include <memory>

#include "platform/base/strings/CString.h"

namespace kest {

class CParameter;
class CLibraryTypeOperation;
class CLibraryTypesDelegate;

class CLibraryOperationsFactory {
public:
    using Operation = std::shared_ptr<CLibraryTypeOperation>;

    virtual ~CLibraryOperationsFactory();
    virtual std::shared_ptr<const CLibraryTypesDelegate> GetDelegate() const = 0;
    virtual Operation GetIntOp(int& result) const = 0;
    virtual Operation GetRealOp(double& result) const = 0;
    virtual Operation GetStrOp(CString& result) const = 0;
    virtual Operation GetNameOp(CString& result) const = 0;
    virtual Operation SetIntOp() = 0;
    virtual Operation SetRealOp() = 0;
    virtual Operation SetStrOp() = 0;
    virtual Operation SetUserParamOp() = 0;
    virtual Operation AdditionOp(std::shared_ptr<CParameter>& result) const = 0;
    virtual Operation SubtractionOp(std::shared_ptr<CParameter>& result) const = 0;
    virtual Operation MultiplicationOp(std::shared_ptr<CParameter>& result) const = 0;
    virtual Operation DivisionOp(std::shared_ptr<CParameter>& result) const = 0;
    virtual Operation EqualOp(bool& result) const = 0;
    virtual Operation LessOp(bool& result) const = 0;
    virtual Operation GreaterOp(bool& result) const = 0;
    virtual Operation LessEqualOp(bool& result) const = 0;
    virtual Operation GreaterEqualOp(bool& result) const = 0;
    virtual Operation NotEqualOp(bool& result) const = 0;
};

}  // namespace kest
