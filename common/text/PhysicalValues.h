/*
 * Keeps each quantity as a single double in its base unit and converts only when a value is set or
 * read in another unit. The quantity classes supply a table of scales, and their shared base class
 * picks the row by the unit's enumeration value. Conversion, comparison and display all work from
 * that one stored number, so no unit is remembered with it.
 */
#pragma once
// Small physical values, each one real in a fixed base unit, with
// conversions to a few other units and a display text with a decimal comma.

#include <array>

#include "platform/base/strings/CString.h"

namespace kest {

// The numbers of this and the following enumerations index the kScales table of the matching
// class, so a new or moved unit needs the same change there.
enum DensityUnits {
    DensityKgPerM3 = 0,
    DensityTPerM3 = 1,
    DensityKgPerDm3 = 2,
    DensityGPerCm3 = 3
};
enum ForceUnits { ForceN = 0, ForceKN = 1 };
// Metres come before decimetres here, and Length::kScales follows that order.
enum LengthUnits { LengthMM = 0, LengthCM = 1, LengthM = 2, LengthDM = 3, LengthKM = 4 };
enum MassUnits { MassMg = 0, MassG = 1, MassKg = 2 };
enum PressureUnits { PressurePa = 0, PressureMPa = 1, PressureBar = 2 };
enum SqureUnits { SqureCm2 = 0, SqureDm2 = 1, SqureM2 = 2 };
enum VolumeUnits { VolumeDm3 = 0, VolumeCm3 = 1, VolumeM3 = 2 };

namespace detail {

// One unit against the base unit: the value in the unit is the base value
// divided by (or multiplied by) the factor.
struct UnitScale {
    double factor;
    // True when the unit is larger than the base unit. Having both directions lets the factor stay
    // a whole number, which a double holds exactly, unlike 0.001.
    bool divides;

    constexpr double FromBase(double base) const { return divides ? base / factor : base * factor; }
    // The inverse of FromBase: with factor 1000 and divides set, 2500 goes out as 2.5, and 2.5
    // comes in as 2500.
    constexpr double ToBase(double value) const {
        return divides ? value * factor : value / factor;
    }
};

// The base unit's own row, and the fallback for unknown units; dividing by 1 leaves a value
// unchanged.
inline constexpr UnitScale kSame{1, true};

// The shared part of the simple values; `Value` lists its units in
// `kScales`, indexed by its unit enumeration.
template <class Value, class Units>
class SimpleValue {
public:
    // The value in the unit as double2string writes it with a decimal
    // comma; an unknown unit gives the base unit. No symbol is added.
    CString ToString(const int& decimals, const Units& unit) const;

    // Exact comparison without a tolerance: equal amounts that came in through different units may
    // differ in the last bit.
    bool operator==(const SimpleValue& other) const { return m_value == other.m_value; }
    bool operator!=(const SimpleValue& other) const { return !(*this == other); }

protected:
    // The constructors are protected, so only the derived quantities can be created through them.
    SimpleValue() = default;
    explicit SimpleValue(double base) : m_value(base) {}

    static constexpr const UnitScale& Scale(Units unit) {
        // A negative unit turns into a very large index here, so the single bound check below
        // catches it as well.
        const auto index = static_cast<std::size_t>(unit);
        // Value is still incomplete while this base class is instantiated; naming its table inside
        // a function body works because the body is instantiated later. The reference points to a
        // static object and stays valid.
        return index < Value::kScales.size() ? Value::kScales[index] : kSame;
    }
    double In(Units unit) const { return Scale(unit).FromBase(m_value); }
    // Replaces the stored value; an unknown unit stores the number as if it were in the base unit.
    void Assign(Units unit, double value) { m_value = Scale(unit).ToBase(value); }

    double m_value = 0;
};

// Not a template, so its body can stay in the source file and this header needs no number
// formatting include.
CString FormatPhysicalValue(double value, int decimals);

template <class Value, class Units>
CString SimpleValue<Value, Units>::ToString(const int& decimals, const Units& unit) const {
    return FormatPhysicalValue(In(unit), decimals);
}

}  // namespace detail

// Kilograms per cubic metre.
class Density : public detail::SimpleValue<Density, DensityUnits> {
public:
    // The last three units are the same size: 7850 kg/m³ reads as 7.85 in each of them.
    static constexpr std::array<detail::UnitScale, 4> kScales{
        {detail::kSame, {1000, true}, {1000, true}, {1000, true}}};

    Density() = default;
    explicit Density(double kgPerM3) : SimpleValue(kgPerM3) {}

    // Refers to the member itself, so a held reference shows later changes and must not outlive
    // the object. The same goes for the matching getters below.
    const double& GetDensity() const { return m_value; }
    void SetDensity(double kgPerM3) { m_value = kgPerM3; }
    double ToKgPerM3() const { return In(DensityKgPerM3); }
    double ToTPerM3() const { return In(DensityTPerM3); }
    double ToKgPerDm3() const { return In(DensityKgPerDm3); }
    double ToGPerCm3() const { return In(DensityGPerCm3); }
    void FromKgPerM3(double value) { Assign(DensityKgPerM3, value); }
    void FromTPerM3(double value) { Assign(DensityTPerM3, value); }
    void FromKgPerDm3(double value) { Assign(DensityKgPerDm3, value); }
    void FromGPerCm3(double value) { Assign(DensityGPerCm3, value); }
};

// Newtons.
class Force : public detail::SimpleValue<Force, ForceUnits> {
public:
    // 1500 N reads as 1.5 kN.
    static constexpr std::array<detail::UnitScale, 2> kScales{{detail::kSame, {1000, true}}};

    Force() = default;
    explicit Force(double newtons) : SimpleValue(newtons) {}

    const double& GetForce() const { return m_value; }
    void SetForce(double newtons) { m_value = newtons; }
    double ToN() const { return In(ForceN); }
    double ToKN() const { return In(ForceKN); }
    void FromN(double value) { Assign(ForceN, value); }
    void FromKN(double value) { Assign(ForceKN, value); }
};

// Millimetres.
class Length : public detail::SimpleValue<Length, LengthUnits> {
public:
    // Rows run mm, cm, m, dm, km: 2500 mm gives 250, 2500, 2.5 and 25 for cm, mm, m and dm.
    static constexpr std::array<detail::UnitScale, 5> kScales{
        {detail::kSame, {10, true}, {1000, true}, {100, true}, {1000000, true}}};

    Length() = default;
    explicit Length(double millimetres) : SimpleValue(millimetres) {}

    const double& GetLength() const { return m_value; }
    void SetLength(const double& millimetres) { m_value = millimetres; }
    double ToMM() const { return In(LengthMM); }
    double ToCM() const { return In(LengthCM); }
    double ToDM() const { return In(LengthDM); }
    double ToM() const { return In(LengthM); }
    double ToKM() const { return In(LengthKM); }
    void FromMM(const double& value) { Assign(LengthMM, value); }
    void FromCM(const double& value) { Assign(LengthCM, value); }
    void FromDM(const double& value) { Assign(LengthDM, value); }
    void FromM(const double& value) { Assign(LengthM, value); }
    void FromKM(const double& value) { Assign(LengthKM, value); }
};

// Kilograms.
class Mass : public detail::SimpleValue<Mass, MassUnits> {
public:
    // The base unit is the largest here, so the others multiply: 0.25 kg is 250 g or 250000 mg.
    static constexpr std::array<detail::UnitScale, 3> kScales{
        {{1000000, false}, {1000, false}, detail::kSame}};

    Mass() = default;
    explicit Mass(double kilograms) : SimpleValue(kilograms) {}

    const double& GetMass() const { return m_value; }
    void SetMass(const double& kilograms) { m_value = kilograms; }
    double ToKg() const { return In(MassKg); }
    double ToG() const { return In(MassG); }
    double ToMg() const { return In(MassMg); }
    void FromKg(const double& value) { Assign(MassKg, value); }
    void FromG(const double& value) { Assign(MassG, value); }
    void FromMg(const double& value) { Assign(MassMg, value); }
};

// Megapascals.
class Pressure : public detail::SimpleValue<Pressure, PressureUnits> {
public:
    // The base unit sits in the middle row: 0.6 MPa is 600000 Pa or 6 bar.
    static constexpr std::array<detail::UnitScale, 3> kScales{
        {{1000000, false}, detail::kSame, {10, false}}};

    Pressure() = default;
    explicit Pressure(double megapascals) : SimpleValue(megapascals) {}

    const double& GetPressure() const { return m_value; }
    void SetPressure(const double& megapascals) { m_value = megapascals; }
    double ToMPa() const { return In(PressureMPa); }
    double ToBar() const { return In(PressureBar); }
    double ToPa() const { return In(PressurePa); }
    void FromMPa(const double& value) { Assign(PressureMPa, value); }
    void FromBar(const double& value) { Assign(PressureBar, value); }
    void FromPa(const double& value) { Assign(PressurePa, value); }
};

// Square metres.
class Squre : public detail::SimpleValue<Squre, SqureUnits> {
public:
    // Area factors are squares of the length ratios, 100² and 10²: 0.5 m² is 5000 cm² or 50 dm².
    static constexpr std::array<detail::UnitScale, 3> kScales{
        {{10000, false}, {100, false}, detail::kSame}};

    // Starts at zero; with no constructor taking a number, the value comes in through SetSqure or
    // a From method.
    Squre() = default;

    const double& GetSqure() const { return m_value; }
    void SetSqure(const double& squareMetres) { m_value = squareMetres; }
    double ToM2() const { return In(SqureM2); }
    double ToDm2() const { return In(SqureDm2); }
    double ToCm2() const { return In(SqureCm2); }
    void FromM2(const double& value) { Assign(SqureM2, value); }
    void FromDm2(const double& value) { Assign(SqureDm2, value); }
    void FromCm2(const double& value) { Assign(SqureCm2, value); }
};

// Cubic metres.
class Volume : public detail::SimpleValue<Volume, VolumeUnits> {
public:
    // Volume factors are cubes, 10³ and 100³, with dm³ first: 0.002 m³ is 2 dm³ or 2000 cm³.
    static constexpr std::array<detail::UnitScale, 3> kScales{
        {{1000, false}, {1000000, false}, detail::kSame}};

    Volume() = default;

    const double& GetVolume() const { return m_value; }
    void SetVolume(const double& cubicMetres) { m_value = cubicMetres; }
    double ToM3() const { return In(VolumeM3); }
    double ToDm3() const { return In(VolumeDm3); }
    double ToCm3() const { return In(VolumeCm3); }
    void FromM3(const double& value) { Assign(VolumeM3, value); }
    void FromDm3(const double& value) { Assign(VolumeDm3, value); }
    void FromCm3(const double& value) { Assign(VolumeCm3, value); }
};

}  // namespace kest
