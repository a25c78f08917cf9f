/*
 * Scales numbers between the prefixed unit above and the unprefixed one below: reads divide by the
 * factor and writes multiply by it. The integer and text forms go through the double versions, so
 * the scaling is written in just one read and one write. Base numbers are not touched here and
 * travel through the inherited methods.
 */
#include "common/units/quantity/Prefix.h"

#include <cmath>
#include <utility>

#include "common/text/NumberText.h"
#include "common/units/quantity/QuantityText.h"

namespace kest {

// Powers of ten and of sixty share this one path: base 10 with exponent 3 gives 1000, and base 60
// with exponent -1 gives 1/60, which turns 30 angle minutes into half a degree.
CPrefix::CPrefix(const CString& text, double base, double exponent,
                 std::shared_ptr<CPhysicalQuantity> inner)
    : CPQDecorator(std::move(inner), text), m_factor(std::pow(base, exponent)) {}

// The default suffices because the decorator's copy constructor already clones the chain beneath;
// only the factor is added to that.
CPrefix::CPrefix(const CPrefix& other) = default;
CPrefix::~CPrefix() = default;

// The factor is left out on purpose of the assignment's meaning: the left side keeps its own scale
// and text, and only the base number arrives. Copying the factor too would change the unit that
// this object reads in.
const CPrefix& CPrefix::operator=(const CPrefix& other) {
    CPQDecorator::operator=(other);
    return *this;
}

// Starts from the scaled real number, because the inner object's integer is in the wrong unit and
// may already have lost its fraction.
int CPrefix::AsInt() const { return QuantityNumberToInt(AsReal()); }
// Divided, never multiplied by the reciprocal, so a milli unit reads base / 0.001.
double CPrefix::AsReal() const { return CPQDecorator::AsReal() / m_factor; }
CString CPrefix::AsStr() const { return QuantityNumberText(AsReal()); }
std::shared_ptr<CPhysicalQuantity> CPrefix::Copy() const {
    return std::make_shared<CPrefix>(*this);
}
// The text is parsed here and not passed down, since the inner object would take the number as
// being in its own unprefixed unit.
void CPrefix::Set(const CString& text) { Set(cmnCommonFuncs::string2double(text)); }
// With a kilo prefix, 2.5 goes down as 2500. The qualified name is needed: a plain Set with a
// double would call this same method without end.
void CPrefix::Set(double value) { CPQDecorator::Set(value * m_factor); }
// The cast selects the double overload, which does the scaling; without it the call would come
// straight back here.
void CPrefix::Set(int value) { Set(static_cast<double>(value)); }

}  // namespace kest
