#pragma once
// A link of a quantity chain that passes every operation to the object it
// decorates and puts its own text in front of the denotation.

#include <memory>

#include "common/units/quantity/PhysicalQuantity.h"

namespace kest {

class CPQDecorator : public CPhysicalQuantity {
public:
    // Throws Mishap::CRuntimeError when `inner` is empty: a chain must end in a unit.
    CPQDecorator(std::shared_ptr<CPhysicalQuantity> inner, const CString& text);
    // Copies the whole chain beneath, so two objects never share one.
    CPQDecorator(const CPQDecorator& other);
    ~CPQDecorator() override;
    // Copies the number in the base unit only; texts and chain stay.
    const CPQDecorator& operator=(const CPQDecorator& other);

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

private:
    CString m_text;
    std::shared_ptr<CPhysicalQuantity> m_inner;
};

}  // namespace kest
