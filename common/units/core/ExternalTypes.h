#pragma once
// Extension points through which a value type from outside the library can
// take part in the double dispatch. The library itself implements none of
// them and hands out no delegate.

#include <memory>

#include "common/units/core/LibraryTypes.h"
#include "platform/base/strings/CString.h"

namespace kest {

class CParameter;
class ConverterToLibraryType;

// An operation of an outside type; the library only passes it along.
class CExternalTypeOperation {
public:
    virtual ~CExternalTypeOperation();
};

// The library's side of an outside operation: one entry per library type.
class CLibraryTypesDelegate {
public:
    virtual ~CLibraryTypesDelegate();
#define KEST_DECLARE_DELEGATE_ENTRY(Type, Text)                                                \
    virtual void Operate(std::shared_ptr<CExternalTypeOperation> operation, const Type& value) \
        const = 0;
    KEST_LIBRARY_TYPES(KEST_DECLARE_DELEGATE_ENTRY)
#undef KEST_DECLARE_DELEGATE_ENTRY
};

// The operations of an outside type, shaped like the library's factories,
// with the delegate and converter that go with them.
class CExternalOperationsFactory {
public:
    using Operation = std::shared_ptr<CExternalTypeOperation>;

    virtual ~CExternalOperationsFactory();
    virtual std::shared_ptr<const CLibraryTypesDelegate> GetDelegate() const = 0;
    virtual std::shared_ptr<ConverterToLibraryType> GetConverter() const = 0;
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

// An outside value as a new value of one library type, or empty when it
// cannot be given as that type.
class ConverterToLibraryType {
public:
    virtual ~ConverterToLibraryType();
    virtual std::shared_ptr<CInteger> ToInteger() = 0;
    virtual std::shared_ptr<CReal> ToReal() = 0;
    virtual std::shared_ptr<CStr> ToStr() = 0;
    virtual std::shared_ptr<CBoolean> ToBoolean() = 0;
    virtual std::shared_ptr<CLength> ToLength() = 0;
    virtual std::shared_ptr<CTimePQ> ToTimePQ() = 0;
    virtual std::shared_ptr<CMass> ToMass() = 0;
    virtual std::shared_ptr<CUnitWeight> ToUnitWeight() = 0;
    virtual std::shared_ptr<CArea> ToArea() = 0;
    virtual std::shared_ptr<CPressure> ToPressure() = 0;
    virtual std::shared_ptr<CTorque> ToTorque() = 0;
    virtual std::shared_ptr<CForce> ToForce() = 0;
    virtual std::shared_ptr<CPlaneAngle> ToPlaneAngle() = 0;
    virtual std::shared_ptr<CDensity> ToDensity() = 0;
    virtual std::shared_ptr<CVolume> ToVolume() = 0;
    virtual std::shared_ptr<CLinearCompliance> ToLinearCompliance() = 0;
    virtual std::shared_ptr<CAngularCompliance> ToAngularCompliance() = 0;
    virtual std::shared_ptr<CPower> ToPower() = 0;
};

}  // namespace kest
