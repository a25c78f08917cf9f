#pragma once
// The forms in which a record's values become texts. Numbers are written with a point
// whatever the process locale says.

#include <array>
#include <stdexcept>
#include <string>

namespace pxf {

// X, Y and Z of a point field.
using PointXYZ = std::array<double, 3>;

// A number that is infinite or not a number has no PXF form.
class NonFiniteNumber : public std::domain_error {
public:
    NonFiniteNumber() : std::domain_error("a PXF number must be finite") {}
};

// "0" below 1e-9 in magnitude; otherwise three decimals without trailing zeros and without
// a trailing point, every digit of the integer part kept ("-0" stays for -0.0004). Throws
// NonFiniteNumber for an infinite value or not-a-number.
std::wstring NumberForm(double value);

std::wstring IntegerForm(int value);

// Tab, X, tab, Y, tab, Z, each in number form.
std::wstring PointForm(const PointXYZ& point);

}  // namespace pxf
