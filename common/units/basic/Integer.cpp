#include "common/units/basic/Integer.h"

#include "common/units/basic/BasicOperations.h"
#include "common/units/basic/NumberRules.h"

namespace kest {

template <>
struct ValueRules<CInteger> {
    static int ToInt(const CInteger& value) { return value.Get(); }
    static double ToReal(const CInteger& value) { return value.Get(); }
    static CString ToText(const CInteger& value) { return FormatInt32(value.Get()); }
    static void Assign(CInteger& value, int number) { value.Set(number); }
    static void Assign(CInteger& value, double number) { value.Set(TruncateToInt32(number)); }
    // Read as the C run-time reads an int: no comma handling, unlike a Real.
    static void Assign(CInteger& value, const CString& text) { value.Set(ReadInt32(text)); }
};

using CIntegerOperations = TChangingOperations<CInteger>;
using ConstCIntOperations = TReadingOperations<CInteger>;
struct CIntegerOperationSet : TNumberOperationSet<CInteger> {};
KEST_OPERATION_ALIASES(CInteger, CIntegerOperationSet)

CInteger::CInteger() : CInteger(0) {}
CInteger::CInteger(int value)
    : TLibraryType(std::make_shared<CIntegerOpFactory>(*this)), m_value(value) {}
CInteger::CInteger(const CInteger& other) : CInteger(other.m_value) {}
CInteger::~CInteger() = default;

const CInteger& CInteger::operator=(const CInteger& other) {
    m_value = other.m_value;
    return *this;
}

std::shared_ptr<CParameter> CInteger::Clone() const { return std::make_shared<CInteger>(*this); }

}  // namespace kest
