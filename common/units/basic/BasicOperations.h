#pragma once
// The operation classes the basic types share, written once. Each type
// states its conversions in a ValueRules<V> specialisation:
//   static int ToInt(const V&); static double ToReal(const V&);
//   static CString ToText(const V&);
//   static void Assign(V&, int); Assign(V&, double); Assign(V&, const CString&);
// Only the rules an operation set uses need to exist.

#include <memory>
#include <type_traits>

#include "common/units/basic/Arithmetic.h"
#include "common/units/basic/Integer.h"
#include "common/units/basic/Real.h"
#include "common/units/basic/Str.h"
#include "common/units/core/OperationBases.h"

namespace kest {

template <class V>
struct ValueRules;

// The base of the operations that change a V.
template <class V>
class TChangingOperations : public TOperationsBase<V> {
public:
    explicit TChangingOperations(V& value) : m_value(&value) {}

protected:
    V& Value() const { return *m_value; }

private:
    V* m_value;
};

// The base of the operations that only read a V.
template <class V>
class TReadingOperations : public TOperationsBase<V> {
public:
    explicit TReadingOperations(const V& value) : m_value(&value) {}

protected:
    const V& Value() const { return *m_value; }

private:
    const V* m_value;
};

template <class V, OperationKind K>
using TChangingOp = TNamedOp<TChangingOperations<V>, V, K>;

// A reading operation that writes the caller's result variable.
template <class V, OperationKind K, class Slot>
class TReadingOp : public TNamedOp<TReadingOperations<V>, V, K> {
public:
    TReadingOp(const V& value, Slot& result)
        : TNamedOp<TReadingOperations<V>, V, K>(value), m_result(&result) {}

protected:
    Slot& Result() const { return *m_result; }

private:
    Slot* m_result;
};

template <class V, OperationKind K, class Slot>
class TGetOp : public TReadingOp<V, K, Slot> {
public:
    using TReadingOp<V, K, Slot>::TReadingOp;
    void Operate() override {
        if constexpr (K == OperationKind::GetInt) {
            this->Result() = ValueRules<V>::ToInt(this->Value());
        } else if constexpr (K == OperationKind::GetReal) {
            this->Result() = ValueRules<V>::ToReal(this->Value());
        } else if constexpr (K == OperationKind::GetStr) {
            this->Result() = ValueRules<V>::ToText(this->Value());
        } else {
            // A basic value has no unit to name.
            this->Result().Empty();
        }
    }
};

template <class V, OperationKind K, class Arg>
class TSetOp : public TChangingOp<V, K> {
public:
    using TChangingOp<V, K>::TChangingOp;
    void Operate(Arg value) override { ValueRules<V>::Assign(this->Value(), value); }
};

// Takes over an integer, a real or a text value by V's own rules.
template <class V>
class TSetParamOp : public TChangingOp<V, OperationKind::SetParam> {
public:
    using TChangingOp<V, OperationKind::SetParam>::TChangingOp;
    void Operate(const CInteger& other) override {
        ValueRules<V>::Assign(this->Value(), other.Get());
    }
    void Operate(const CReal& other) override { ValueRules<V>::Assign(this->Value(), other.Get()); }
    void Operate(const CStr& other) override { ValueRules<V>::Assign(this->Value(), other.Get()); }
};

// Arithmetic of a Real or an Integer with a number: integral while both
// sides are integers, a Real as soon as one side is real.
template <class V, OperationKind K>
class TNumberArithmeticOp : public TReadingOp<V, K, std::shared_ptr<CParameter>> {
public:
    using TReadingOp<V, K, std::shared_ptr<CParameter>>::TReadingOp;

    void Operate(int operand) override {
        if constexpr (std::is_same_v<decltype(this->Value().Get()), int>) {
            Store<CInteger>(IntegerArithmetic<K>(this->Value().Get(), operand));
        } else {
            Store<CReal>(RealArithmetic<K>(this->Value().Get(), operand));
        }
    }
    void Operate(double operand) override {
        Store<CReal>(RealArithmetic<K>(this->Value().Get(), operand));
    }
    void Operate(const CInteger& operand) override { Operate(operand.Get()); }
    void Operate(const CReal& operand) override { Operate(operand.Get()); }

private:
    template <class Result, class Number>
    void Store(Number number) {
        this->Result() = std::make_shared<Result>(number);
    }
};

// Exact comparison of a Real or an Integer with a number.
template <class V, OperationKind K>
class TNumberCompareOp : public TReadingOp<V, K, bool> {
public:
    using TReadingOp<V, K, bool>::TReadingOp;

    void Operate(int operand) override {
        using Number = decltype(this->Value().Get());
        this->Result() = CompareExactly<K, Number>(this->Value().Get(), operand);
    }
    void Operate(double operand) override {
        this->Result() = CompareExactly<K, double>(this->Value().Get(), operand);
    }
    void Operate(const CInteger& operand) override { Operate(operand.Get()); }
    void Operate(const CReal& operand) override { Operate(operand.Get()); }
};

// The Real's and the Integer's operations, which differ only in their rules.
template <class V>
struct TNumberOperationSet {
    using GetInt = TGetOp<V, OperationKind::GetInt, int>;
    using GetReal = TGetOp<V, OperationKind::GetReal, double>;
    using GetStr = TGetOp<V, OperationKind::GetStr, CString>;
    using GetName = TGetOp<V, OperationKind::GetName, CString>;
    using SetInt = TSetOp<V, OperationKind::SetInt, int>;
    using SetReal = TSetOp<V, OperationKind::SetReal, double>;
    using SetStr = TSetOp<V, OperationKind::SetStr, const CString&>;
    using SetParam = TSetParamOp<V>;
    using Addition = TNumberArithmeticOp<V, OperationKind::Addition>;
    using Subtraction = TNumberArithmeticOp<V, OperationKind::Subtraction>;
    using Multiplication = TNumberArithmeticOp<V, OperationKind::Multiplication>;
    using Division = TNumberArithmeticOp<V, OperationKind::Division>;
    using Equal = TNumberCompareOp<V, OperationKind::Equal>;
    using Less = TNumberCompareOp<V, OperationKind::Less>;
    using Greater = TNumberCompareOp<V, OperationKind::Greater>;
    using LessEqual = TNumberCompareOp<V, OperationKind::LessEqual>;
    using GreaterEqual = TNumberCompareOp<V, OperationKind::GreaterEqual>;
    using NotEqual = TNumberCompareOp<V, OperationKind::NotEqual>;
};

}  // namespace kest
