/*
 * Stores a quantity's number in the base unit and converts only at the edges. The Set overloads
 * all end in Set(double), which applies ToBaseUnit, and AsInt and AsStr start from AsReal, which
 * applies FromBaseUnit. AsignBase and Base skip both conversions, so units of one quantity can
 * exchange the number directly.
 */
#include "common/units/quantity/Unit.h"

#include "common/text/NumberText.h"
#include "common/units/quantity/QuantityText.h"

namespace kest {

CUnit::CUnit(const CString& symbol) : m_symbol(symbol) {}
CUnit::CUnit(const CUnit& other) = default;
CUnit::~CUnit() = default;

const CUnit& CUnit::operator=(const CUnit& other) {
    if (&other != this) {
        m_symbol = other.m_symbol;
        m_number = other.m_number;
    }
    return *this;
}

int CUnit::AsInt() const { return QuantityNumberToInt(AsReal()); }
double CUnit::AsReal() const { return FromBaseUnit(m_number); }
CString CUnit::AsStr() const { return QuantityNumberText(AsReal()); }
CString CUnit::Denotation() const { return m_symbol; }
void CUnit::Set(const CString& text) { Set(cmnCommonFuncs::string2double(text)); }
void CUnit::Set(double value) { m_number = ToBaseUnit(value); }
void CUnit::Set(int value) { Set(static_cast<double>(value)); }
void CUnit::AsignBase(double base) { m_number = base; }
double CUnit::Base() const { return m_number; }

}  // namespace kest
