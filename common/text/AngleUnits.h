#pragma once
// Angles held in one of four units. Every unit converts through radians, so
// any angle can be built from, assigned or combined with any other.

#include <memory>

#include "common/text/MathDefs.h"
#include "platform/base/strings/CString.h"

namespace kest {

class CAngleUnit {
public:
    CAngleUnit() = default;
    explicit CAngleUnit(double value) : m_value(value) {}
    CAngleUnit(const CAngleUnit&) = default;
    virtual ~CAngleUnit() = default;

    // Takes the other's angle, converted into this object's unit.
    CAngleUnit& operator=(const CAngleUnit& other);

    // A new object of the same class and value, owned by the caller.
    virtual CAngleUnit* Clone() const = 0;
    // The value in the object's unit as "%.2f" writes it, without symbol.
    virtual CString ToString() const = 0;
    // The number at the start of the text (a point as separator), 0 when
    // there is none.
    virtual void FromString(const wchar_t* text) = 0;
    virtual const wchar_t* GetSymbol() const = 0;

protected:
    virtual double ToRadians() const = 0;
    virtual void FromRadians(double radians) = 0;

    static double RadiansOf(const CAngleUnit& angle) { return angle.ToRadians(); }
    static CString FormatValue(double value);
    static double ReadValue(const wchar_t* text);

    double m_value = 0;
};

namespace detail {

// The operations every unit shares; `Unit` gives its symbol and the two
// conversions as statics, so that constructors can convert too.
template <class Unit>
class AngleUnitOf : public CAngleUnit {
public:
    AngleUnitOf() = default;
    explicit AngleUnitOf(double value) : CAngleUnit(value) {}
    AngleUnitOf(const CAngleUnit& other) : CAngleUnit(Unit::RadiansToUnit(RadiansOf(other))) {}
    AngleUnitOf(const std::shared_ptr<CAngleUnit>& other)
        : CAngleUnit(other ? Unit::RadiansToUnit(RadiansOf(*other)) : 0.0) {}

    Unit& operator=(const CAngleUnit& other) {
        CAngleUnit::operator=(other);
        return Self();
    }
    Unit& operator=(double value) {
        m_value = value;
        return Self();
    }
    Unit& operator=(const std::shared_ptr<CAngleUnit>& other) {
        if (!other) {
            m_value = 0;
        } else {
            CAngleUnit::operator=(*other);
        }
        return Self();
    }

    operator double() const { return m_value; }

    // Both operands in radians, the result in the left operand's unit.
    Unit operator+(const CAngleUnit& other) const { return Make(ToRadians() + RadiansOf(other)); }
    Unit operator-(const CAngleUnit& other) const { return Make(ToRadians() - RadiansOf(other)); }
    Unit operator*(const CAngleUnit& other) const { return Make(ToRadians() * RadiansOf(other)); }
    Unit operator/(const CAngleUnit& other) const { return Make(ToRadians() / RadiansOf(other)); }

    CAngleUnit* Clone() const override { return new Unit(static_cast<const Unit&>(*this)); }
    CString ToString() const override { return FormatValue(m_value); }
    void FromString(const wchar_t* text) override { m_value = ReadValue(text); }
    const wchar_t* GetSymbol() const override { return Unit::sSymbol; }

protected:
    double ToRadians() const override { return Unit::UnitToRadians(m_value); }
    void FromRadians(double radians) override { m_value = Unit::RadiansToUnit(radians); }

private:
    Unit& Self() { return static_cast<Unit&>(*this); }
    static Unit Make(double radians) { return Unit(Unit::RadiansToUnit(radians)); }
};

}  // namespace detail

class CRadian final : public detail::AngleUnitOf<CRadian> {
public:
    using AngleUnitOf::AngleUnitOf;
    using AngleUnitOf::operator=;

    static const wchar_t* const sSymbol;
    static double UnitToRadians(double radians) { return radians; }
    static double RadiansToUnit(double radians) { return radians; }
};

class CDegree final : public detail::AngleUnitOf<CDegree> {
public:
    using AngleUnitOf::AngleUnitOf;
    using AngleUnitOf::operator=;

    static const wchar_t* const sSymbol;
    static double UnitToRadians(double degrees) { return (degrees * cmnMathDefs::pi) / 180; }
    static double RadiansToUnit(double radians) { return (radians * 180) / cmnMathDefs::pi; }
};

class CTurn final : public detail::AngleUnitOf<CTurn> {
public:
    using AngleUnitOf::AngleUnitOf;
    using AngleUnitOf::operator=;

    static const wchar_t* const sSymbol;
    static double UnitToRadians(double turns) { return (turns * 2) * cmnMathDefs::pi; }
    static double RadiansToUnit(double radians) { return radians / cmnMathDefs::grad_360; }
};

class CGradian final : public detail::AngleUnitOf<CGradian> {
public:
    using AngleUnitOf::AngleUnitOf;
    using AngleUnitOf::operator=;

    static const wchar_t* const sSymbol;
    static double UnitToRadians(double gradians) { return (gradians * cmnMathDefs::pi) / 200; }
    static double RadiansToUnit(double radians) { return (radians * 200) / cmnMathDefs::pi; }
};

}  // namespace kest
