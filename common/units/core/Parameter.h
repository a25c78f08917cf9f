#pragma once
// The two faces of every library value: the parameter interface callers use,
// and the user-type side through which an operation learns the type of its
// right operand (the second half of the double dispatch).

#include <memory>

#include "platform/base/strings/CString.h"

namespace kest {

class CUserType;
class CLibraryTypeOperation;
class CLibraryOperationsFactory;
class CExternalTypeOperation;
class CExternalOperationsFactory;
class CLibraryTypesDelegate;

class CParameter {
public:
    virtual ~CParameter();
    virtual std::shared_ptr<CParameter> Clone() const = 0;
    virtual int GetIntParam() const = 0;
    virtual double GetRealParam() const = 0;
    virtual CString GetStrParam() const = 0;
    virtual const CUserType* GetUserTyte() const = 0;
    virtual CString GetNameParam() const = 0;
    virtual void SetIntParam(int value) = 0;
    virtual void SetRealParam(double value) = 0;
    virtual void SetStrParam(const CString& value) = 0;
    // Takes over the value of `other`; a null one changes nothing.
    virtual void SetUserParam(const CParameter* other) = 0;
    // This value is the left operand; a null right operand gives no result.
    virtual std::shared_ptr<CParameter> Addition(const CParameter* right) const = 0;
    virtual std::shared_ptr<CParameter> Subtraction(const CParameter* right) const = 0;
    virtual std::shared_ptr<CParameter> Multiplication(const CParameter* right) const = 0;
    virtual std::shared_ptr<CParameter> Division(const CParameter* right) const = 0;
    // A null right operand compares false, NotEqual included.
    virtual bool Equal(const CParameter* right) const = 0;
    virtual bool Less(const CParameter* right) const = 0;
    virtual bool Greater(const CParameter* right) const = 0;
    virtual bool LessEqual(const CParameter* right) const = 0;
    virtual bool GreaterEqual(const CParameter* right) const = 0;
    virtual bool NotEqual(const CParameter* right) const = 0;
};

class CUserType {
public:
    virtual ~CUserType();
    virtual void Read(std::shared_ptr<CExternalTypeOperation> operation,
                      std::shared_ptr<const CLibraryTypesDelegate> delegate) const = 0;
    // Calls the operation's overload for this value's own type.
    virtual void Read(std::shared_ptr<CLibraryTypeOperation> operation,
                      std::shared_ptr<const CLibraryTypesDelegate> delegate) const = 0;
    virtual void GetUTOFactory(std::shared_ptr<CExternalOperationsFactory>& factory) = 0;
    virtual void GetUTOFactory(std::shared_ptr<CLibraryOperationsFactory>& factory) = 0;
    virtual void GetConstUTOFactory(
        std::shared_ptr<const CExternalOperationsFactory>& factory) const = 0;
    virtual void GetConstUTOFactory(
        std::shared_ptr<const CLibraryOperationsFactory>& factory) const = 0;
};

}  // namespace kest
