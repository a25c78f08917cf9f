#pragma once
// A physical quantity value: one number kept in the base unit of its
// quantity at the end of a short chain (quantity layer, optional decimal
// prefix, unit), read and written in the object's own unit.

#include <memory>

#include "platform/base/strings/CString.h"

namespace kest {

class CPQAccessor;

class CPhysicalQuantity {
public:
    CPhysicalQuantity() = default;
    CPhysicalQuantity(const CPhysicalQuantity&) = default;
    // The number lives at the end of the chain; a layer copies nothing.
    CPhysicalQuantity& operator=(const CPhysicalQuantity&) { return *this; }
    virtual ~CPhysicalQuantity();

    virtual int AsInt() const = 0;
    virtual double AsReal() const = 0;
    virtual CString AsStr() const = 0;
    // A new, independent object of the same class with the same state.
    virtual std::shared_ptr<CPhysicalQuantity> Copy() const = 0;
    virtual CString Denotation() const = 0;
    virtual void Set(const CString& text) = 0;
    virtual void Set(double value) = 0;
    virtual void Set(int value) = 0;

protected:
    friend class CPQAccessor;

    // The number in the base unit of the quantity.
    virtual void AsignBase(double base) = 0;
    virtual double Base() const = 0;

    CPQAccessor GetAccessor() const;
};

// Reaches the base numbers of any quantity object. Only a quantity class can
// make one, so the base numbers stay inside the quantity classes and the
// operations they hand the accessor to.
class CPQAccessor {
public:
    void AsignBase(CPhysicalQuantity& quantity, double base) const { quantity.AsignBase(base); }
    double Base(const CPhysicalQuantity& quantity) const { return quantity.Base(); }

private:
    friend class CPhysicalQuantity;
    CPQAccessor() = default;
};

}  // namespace kest
