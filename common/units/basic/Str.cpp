#include "common/units/basic/Str.h"

#include "common/text/NumberText.h"
#include "common/units/basic/BasicOperations.h"
#include "common/units/basic/NumberRules.h"

namespace kest {

template <>
struct ValueRules<CStr> {
    static int ToInt(const CStr& value) { return ReadInt32(value.Get()); }
    static double ToReal(const CStr& value) { return cmnCommonFuncs::string2double(value.Get()); }
    static CString ToText(const CStr& value) { return value.Get(); }
    // The texts a Real's and an Integer's GetStrParam give.
    static void Assign(CStr& value, int number) { value.Set(FormatInt32(number)); }
    static void Assign(CStr& value, double number) { value.Set(FormatReal(number)); }
    static void Assign(CStr& value, const CString& text) { value.Set(text); }
};

using CStrOperations = TChangingOperations<CStr>;
using ConstCStrOperations = TReadingOperations<CStr>;

using CStrGetIntOp = TGetOp<CStr, OperationKind::GetInt, int>;
using CStrGetRealOp = TGetOp<CStr, OperationKind::GetReal, double>;
using CStrGetStrOp = TGetOp<CStr, OperationKind::GetStr, CString>;
using CStrGetNameOp = TGetOp<CStr, OperationKind::GetName, CString>;
using CStrSetIntOp = TSetOp<CStr, OperationKind::SetInt, int>;
using CStrSetRealOp = TSetOp<CStr, OperationKind::SetReal, double>;
using CStrSetStrOp = TSetOp<CStr, OperationKind::SetStr, const CString&>;
using CStrSetParamOp = TSetParamOp<CStr>;

// The left text followed by the right one.
class CStrAdditionOp
    : public TReadingOp<CStr, OperationKind::Addition, std::shared_ptr<CParameter>> {
public:
    using TReadingOp::TReadingOp;
    void Operate(const CStr& other) override { Operate(other.Get()); }
    void Operate(const CString& text) override {
        Result() = std::make_shared<CStr>(Value().Get() + text);
    }
};

// Texts have no difference, product or quotient: every operand fails.
using CStrSubtractionOp = TReadingOp<CStr, OperationKind::Subtraction, std::shared_ptr<CParameter>>;
using CStrMultiplicationOp =
    TReadingOp<CStr, OperationKind::Multiplication, std::shared_ptr<CParameter>>;
using CStrDivisionOp = TReadingOp<CStr, OperationKind::Division, std::shared_ptr<CParameter>>;

// Exact, case-sensitive comparison by character codes.
template <OperationKind K>
class TTextCompareOp : public TReadingOp<CStr, K, bool> {
public:
    using TReadingOp<CStr, K, bool>::TReadingOp;
    void Operate(const CStr& other) override { Operate(other.Get()); }
    void Operate(const CString& text) override {
        this->Result() = CompareExactly<K, CString>(this->Value().Get(), text);
    }
};

using CStrEqualOp = TTextCompareOp<OperationKind::Equal>;
using CStrLessOp = TTextCompareOp<OperationKind::Less>;
using CStrGreaterOp = TTextCompareOp<OperationKind::Greater>;
using CStrLessEqualOp = TTextCompareOp<OperationKind::LessEqual>;
using CStrGreaterEqualOp = TTextCompareOp<OperationKind::GreaterEqual>;
using CStrNotEqualOp = TTextCompareOp<OperationKind::NotEqual>;

struct CStrOperationSet {
    using GetInt = CStrGetIntOp;
    using GetReal = CStrGetRealOp;
    using GetStr = CStrGetStrOp;
    using GetName = CStrGetNameOp;
    using SetInt = CStrSetIntOp;
    using SetReal = CStrSetRealOp;
    using SetStr = CStrSetStrOp;
    using SetParam = CStrSetParamOp;
    using Addition = CStrAdditionOp;
    using Subtraction = CStrSubtractionOp;
    using Multiplication = CStrMultiplicationOp;
    using Division = CStrDivisionOp;
    using Equal = CStrEqualOp;
    using Less = CStrLessOp;
    using Greater = CStrGreaterOp;
    using LessEqual = CStrLessEqualOp;
    using GreaterEqual = CStrGreaterEqualOp;
    using NotEqual = CStrNotEqualOp;
};

CStr::CStr() : CStr(CString()) {}
CStr::CStr(const CString& text)
    : TLibraryType(std::make_shared<CStrOpFactory>(*this)), m_text(text) {}
CStr::CStr(const CStr& other) : CStr(other.m_text) {}
CStr::~CStr() = default;

const CStr& CStr::operator=(const CStr& other) {
    m_text = other.m_text;
    return *this;
}

std::shared_ptr<CParameter> CStr::Clone() const { return std::make_shared<CStr>(*this); }

}  // namespace kest
