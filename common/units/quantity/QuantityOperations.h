#pragma once
// The eighteen operations of every quantity family Q, written once. A
// number operand is taken in Q's own unit; a second quantity of the family
// meets it through the base numbers. Nothing combines Q with another family
// or multiplies two quantities: those operands keep the failing defaults.

#include <memory>

#include "common/text/Compare.h"
#include "common/units/basic/Arithmetic.h"
#include "common/units/basic/Integer.h"
#include "common/units/basic/Real.h"
#include "common/units/basic/Str.h"
#include "common/units/core/OperationBases.h"
#include "common/units/quantity/QuantityOpFactory.h"

namespace kest {

// The base of the operations that change a quantity.
template <class Q>
class TQuantityOperations : public TOperationsBase<Q> {
public:
    TQuantityOperations(Q& quantity, const CPQAccessor& accessor)
        : m_quantity(quantity), m_accessor(accessor) {}

protected:
    Q& Quantity() const { return m_quantity; }
    void TakeBaseOf(const Q& other) const {
        m_accessor.AsignBase(m_quantity, m_accessor.Base(other));
    }

private:
    Q& m_quantity;
    CPQAccessor m_accessor;
};

// The base of the operations that only read a quantity; the accessor is
// the factory's, which outlives the operation.
template <class Q>
class TConstQuantityOperations : public TOperationsBase<Q> {
public:
    TConstQuantityOperations(const Q& quantity, const CPQAccessor& accessor)
        : m_quantity(quantity), m_accessor(accessor) {}

protected:
    const Q& Quantity() const { return m_quantity; }
    const CPQAccessor& Accessor() const { return m_accessor; }

private:
    const Q& m_quantity;
    const CPQAccessor& m_accessor;
};

template <class Q, OperationKind K>
using TQuantityChangingOp = TNamedOp<TQuantityOperations<Q>, Q, K>;

template <class Q, OperationKind K, class Slot>
class TQuantityReadingOp : public TNamedOp<TConstQuantityOperations<Q>, Q, K> {
public:
    TQuantityReadingOp(const Q& quantity, const CPQAccessor& accessor, Slot& result)
        : TNamedOp<TConstQuantityOperations<Q>, Q, K>(quantity, accessor), m_result(result) {}

protected:
    Slot& Result() const { return m_result; }

private:
    Slot& m_result;
};

template <class Q, OperationKind K, class Slot>
class TQuantityGetOp : public TQuantityReadingOp<Q, K, Slot> {
public:
    using TQuantityReadingOp<Q, K, Slot>::TQuantityReadingOp;
    void Operate() override {
        if constexpr (K == OperationKind::GetInt) this->Result() = this->Quantity().AsInt();
        if constexpr (K == OperationKind::GetReal) this->Result() = this->Quantity().AsReal();
        if constexpr (K == OperationKind::GetStr) this->Result() = this->Quantity().AsStr();
        if constexpr (K == OperationKind::GetName) this->Result() = this->Quantity().Denotation();
    }
};

template <class Q, OperationKind K, class Arg>
class TQuantitySetOp : public TQuantityChangingOp<Q, K> {
public:
    using TQuantityChangingOp<Q, K>::TQuantityChangingOp;
    void Operate(Arg value) override { this->Quantity().Set(value); }
};

// Numbers and texts are taken in Q's own unit, another Q by its base number.
template <class Q>
class TQuantitySetParamOp : public TQuantityChangingOp<Q, OperationKind::SetParam> {
public:
    using TQuantityChangingOp<Q, OperationKind::SetParam>::TQuantityChangingOp;
    void Operate(const CInteger& other) override { this->Quantity().Set(other.Get()); }
    void Operate(const CReal& other) override { this->Quantity().Set(other.Get()); }
    void Operate(const CStr& other) override { this->Quantity().Set(other.Get()); }
    void Operate(const Q& other) override { this->TakeBaseOf(other); }
};

// Q with a number: a copy of Q in its own unit holding value op number.
template <class Q, OperationKind K>
class TQuantityNumberOp : public TQuantityReadingOp<Q, K, std::shared_ptr<CParameter>> {
public:
    using TQuantityReadingOp<Q, K, std::shared_ptr<CParameter>>::TQuantityReadingOp;
    void Operate(int operand) override { Operate(static_cast<double>(operand)); }
    void Operate(double operand) override {
        std::shared_ptr<CParameter> result = this->Quantity().Clone();
        result->SetRealParam(RealArithmetic<K>(this->Quantity().AsReal(), operand));
        this->Result() = std::move(result);
    }
    void Operate(const CInteger& operand) override { Operate(operand.Get()); }
    void Operate(const CReal& operand) override { Operate(operand.Get()); }
};

// Sums and differences also take a second Q: the result is the family's
// unit of sums, whatever the operands' units.
template <class Q, OperationKind K>
class TQuantitySumOp : public TQuantityNumberOp<Q, K> {
public:
    using TQuantityNumberOp<Q, K>::TQuantityNumberOp;
    using TQuantityNumberOp<Q, K>::Operate;
    void Operate(const Q& other) override {
        const CPQAccessor& accessor = this->Accessor();
        auto result = std::make_shared<typename LibraryTypeTraits<Q>::SumUnit>();
        accessor.AsignBase(
            *result, RealArithmetic<K>(accessor.Base(this->Quantity()), accessor.Base(other)));
        this->Result() = std::move(result);
    }
};

template <OperationKind K>
bool CompareWithTolerance(double a, double b) {
    if constexpr (K == OperationKind::Equal) return cmnCommonFuncs::isEqual(a, b);
    if constexpr (K == OperationKind::NotEqual) return !cmnCommonFuncs::isEqual(a, b);
    if constexpr (K == OperationKind::Less) return cmnCommonFuncs::isLess(a, b);
    if constexpr (K == OperationKind::Greater) return cmnCommonFuncs::isGreater(a, b);
    if constexpr (K == OperationKind::LessEqual) return cmnCommonFuncs::isLessOrEqual(a, b);
    if constexpr (K == OperationKind::GreaterEqual) return cmnCommonFuncs::isGreaterOrEqual(a, b);
}

// Against a number in Q's own unit, against another Q in the base unit.
template <class Q, OperationKind K>
class TQuantityCompareOp : public TQuantityReadingOp<Q, K, bool> {
public:
    using TQuantityReadingOp<Q, K, bool>::TQuantityReadingOp;
    void Operate(int operand) override { Operate(static_cast<double>(operand)); }
    void Operate(double operand) override {
        this->Result() = CompareWithTolerance<K>(this->Quantity().AsReal(), operand);
    }
    void Operate(const CInteger& operand) override { Operate(operand.Get()); }
    void Operate(const CReal& operand) override { Operate(operand.Get()); }
    void Operate(const Q& other) override {
        const CPQAccessor& accessor = this->Accessor();
        this->Result() =
            CompareWithTolerance<K>(accessor.Base(this->Quantity()), accessor.Base(other));
    }
};

template <class Q>
struct QuantityOperationSet {
    using GetInt = TQuantityGetOp<Q, OperationKind::GetInt, int>;
    using GetReal = TQuantityGetOp<Q, OperationKind::GetReal, double>;
    using GetStr = TQuantityGetOp<Q, OperationKind::GetStr, CString>;
    using GetName = TQuantityGetOp<Q, OperationKind::GetName, CString>;
    using SetInt = TQuantitySetOp<Q, OperationKind::SetInt, int>;
    using SetReal = TQuantitySetOp<Q, OperationKind::SetReal, double>;
    using SetStr = TQuantitySetOp<Q, OperationKind::SetStr, const CString&>;
    using SetParam = TQuantitySetParamOp<Q>;
    using Addition = TQuantitySumOp<Q, OperationKind::Addition>;
    using Subtraction = TQuantitySumOp<Q, OperationKind::Subtraction>;
    using Multiplication = TQuantityNumberOp<Q, OperationKind::Multiplication>;
    using Division = TQuantityNumberOp<Q, OperationKind::Division>;
    using Equal = TQuantityCompareOp<Q, OperationKind::Equal>;
    using Less = TQuantityCompareOp<Q, OperationKind::Less>;
    using Greater = TQuantityCompareOp<Q, OperationKind::Greater>;
    using LessEqual = TQuantityCompareOp<Q, OperationKind::LessEqual>;
    using GreaterEqual = TQuantityCompareOp<Q, OperationKind::GreaterEqual>;
    using NotEqual = TQuantityCompareOp<Q, OperationKind::NotEqual>;
};

}  // namespace kest
