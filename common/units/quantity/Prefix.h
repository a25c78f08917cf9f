#pragma once
// A decimal prefix in a quantity chain: scales the number by a fixed factor
// and puts its text in front of the unit's symbol.

#include <memory>

#include "common/units/quantity/PQDecorator.h"

namespace kest {

class CPrefix : public CPQDecorator {
public:
    // The factor is base raised to exponent, worked out once.
    CPrefix(const CString& text, double base, double exponent,
            std::shared_ptr<CPhysicalQuantity> inner);
    CPrefix(const CPrefix& other);
    ~CPrefix() override;
    // Copies the number in the base unit only, as every link does.
    const CPrefix& operator=(const CPrefix& other);

    int AsInt() const override;
    double AsReal() const override;
    CString AsStr() const override;
    std::shared_ptr<CPhysicalQuantity> Copy() const override;
    void Set(const CString& text) override;
    void Set(double value) override;
    void Set(int value) override;

private:
    double m_factor;
};

}  // namespace kest
