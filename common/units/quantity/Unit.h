#pragma once
// The end of a quantity chain: holds the one number, in the base unit of
// the quantity, and converts between that base unit and its own.

#include "common/units/quantity/PhysicalQuantity.h"

namespace kest {

class CUnit : public CPhysicalQuantity {
public:
    explicit CUnit(const CString& symbol);
    CUnit(const CUnit& other);
    ~CUnit() override;
    const CUnit& operator=(const CUnit& other);

    int AsInt() const override;
    double AsReal() const override;
    CString AsStr() const override;
    CString Denotation() const override;
    void Set(const CString& text) override;
    void Set(double value) override;
    void Set(int value) override;

protected:
    void AsignBase(double base) override;
    double Base() const override;

    virtual double ToBaseUnit(double value) const = 0;
    virtual double FromBaseUnit(double base) const = 0;

private:
    CString m_symbol;
    double m_number = 0.0;
};

}  // namespace kest
