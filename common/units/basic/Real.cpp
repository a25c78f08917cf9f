#include "common/units/basic/Real.h"

#include "common/text/NumberText.h"
#include "common/units/basic/BasicOperations.h"
#include "common/units/basic/NumberRules.h"

namespace kest {

template <>
struct ValueRules<CReal> {
    static int ToInt(const CReal& value) { return TruncateToInt32(value.Get()); }
    static double ToReal(const CReal& value) { return value.Get(); }
    static CString ToText(const CReal& value) { return FormatReal(value.Get()); }
    static void Assign(CReal& value, int number) { value.Set(number); }
    static void Assign(CReal& value, double number) { value.Set(number); }
    static void Assign(CReal& value, const CString& text) {
        value.Set(cmnCommonFuncs::string2double(text));
    }
};

using CRealOperations = TChangingOperations<CReal>;
using ConstCRealOperations = TReadingOperations<CReal>;
struct CRealOperationSet : TNumberOperationSet<CReal> {};
KEST_OPERATION_ALIASES(CReal, CRealOperationSet)

CReal::CReal() : CReal(0.0) {}
CReal::CReal(double value)
    : TLibraryType(std::make_shared<CRealOpFactory>(*this)), m_value(value) {}
CReal::CReal(const CReal& other) : CReal(other.m_value) {}
CReal::~CReal() = default;

const CReal& CReal::operator=(const CReal& other) {
    m_value = other.m_value;
    return *this;
}

std::shared_ptr<CParameter> CReal::Clone() const { return std::make_shared<CReal>(*this); }

}  // namespace kest
