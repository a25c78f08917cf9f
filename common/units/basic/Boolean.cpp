#include "common/units/basic/Boolean.h"

#include "common/units/basic/BasicOperations.h"

namespace kest {

namespace {

bool IsTrue(int number) { return number != 0; }

}  // namespace

template <>
struct ValueRules<CBoolean> {
    static void Assign(CBoolean& value, int number) { value.Set(IsTrue(number)); }
};

using CBooleanOperations = TChangingOperations<CBoolean>;
using ConstCBooleanOperations = TReadingOperations<CBoolean>;

using CBooleanGetNameOp = TGetOp<CBoolean, OperationKind::GetName, CString>;
using CBooleanSetIntOp = TSetOp<CBoolean, OperationKind::SetInt, int>;

class CBooleanSetParamOp : public TChangingOp<CBoolean, OperationKind::SetParam> {
public:
    using TNamedOp::TNamedOp;
    void Operate(const CBoolean& other) override { Value().Set(other.Get()); }
    void Operate(const CInteger& other) override { Value().Set(IsTrue(other.Get())); }
};

// OR for Addition, AND for Multiplication; an integer counts as true when not 0.
template <OperationKind K>
class TBooleanCombineOp : public TReadingOp<CBoolean, K, std::shared_ptr<CParameter>> {
public:
    using TReadingOp<CBoolean, K, std::shared_ptr<CParameter>>::TReadingOp;
    void Operate(int operand) override { Store(IsTrue(operand)); }
    void Operate(const CInteger& operand) override { Store(IsTrue(operand.Get())); }
    void Operate(const CBoolean& operand) override { Store(operand.Get()); }

private:
    void Store(bool operand) {
        const bool value = this->Value().Get();
        const bool combined = K == OperationKind::Addition ? value || operand : value && operand;
        this->Result() = std::make_shared<CBoolean>(combined);
    }
};

template <OperationKind K>
class TBooleanCompareOp : public TReadingOp<CBoolean, K, bool> {
public:
    using TReadingOp<CBoolean, K, bool>::TReadingOp;
    void Operate(int operand) override { Store(IsTrue(operand)); }
    void Operate(const CInteger& operand) override { Store(IsTrue(operand.Get())); }
    void Operate(const CBoolean& operand) override { Store(operand.Get()); }

private:
    void Store(bool operand) {
        const bool same = this->Value().Get() == operand;
        this->Result() = K == OperationKind::Equal ? same : !same;
    }
};

using CBooleanAdditionOp = TBooleanCombineOp<OperationKind::Addition>;
using CBooleanMultiplicationOp = TBooleanCombineOp<OperationKind::Multiplication>;
using CBooleanEqualOp = TBooleanCompareOp<OperationKind::Equal>;
using CBooleanNotEqualOp = TBooleanCompareOp<OperationKind::NotEqual>;

struct CBooleanOperationSet {
    using GetInt = Undefined;
    using GetReal = Undefined;
    using GetStr = Undefined;
    using GetName = CBooleanGetNameOp;
    using SetInt = CBooleanSetIntOp;
    using SetReal = Undefined;
    using SetStr = Undefined;
    using SetParam = CBooleanSetParamOp;
    using Addition = CBooleanAdditionOp;
    using Subtraction = Undefined;
    using Multiplication = CBooleanMultiplicationOp;
    using Division = Undefined;
    using Equal = CBooleanEqualOp;
    using Less = Undefined;
    using Greater = Undefined;
    using LessEqual = Undefined;
    using GreaterEqual = Undefined;
    using NotEqual = CBooleanNotEqualOp;
};

CBoolean::CBoolean() : CBoolean(false) {}
CBoolean::CBoolean(bool value)
    : TLibraryType(std::make_shared<CBooleanOpFactory>(*this)), m_value(value) {}
CBoolean::CBoolean(const CBoolean& other) : CBoolean(other.m_value) {}
CBoolean::~CBoolean() = default;

const CBoolean& CBoolean::operator=(const CBoolean& other) {
    m_value = other.m_value;
    return *this;
}

std::shared_ptr<CParameter> CBoolean::Clone() const { return std::make_shared<CBoolean>(*this); }

}  // namespace kest
