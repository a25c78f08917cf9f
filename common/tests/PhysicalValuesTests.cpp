/*
 * Physical quantities are checked for unit conversion, for formatting with a decimal comma and for
 * comparison. Each type holds one number in a base unit, which the From methods convert into and
 * the To methods convert out of. Most checks compare doubles exactly, so even a different order of
 * multiplying and dividing in a conversion may break them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/text/PhysicalValues.h"

namespace {

using namespace kest;

TEST(PhysicalValues, LengthConversionsAndText) {
    // The plain constructor takes millimetres, so 1500 is 1.5 m.
    const Length length(1500);
    EXPECT_EQ(length.ToM(), 1.5);
    EXPECT_EQ(length.ToKM(), 0.0015);
    EXPECT_EQ(length.ToCM(), 150);
    EXPECT_EQ(length.ToDM(), 15);
    EXPECT_EQ(length.ToMM(), 1500);
    EXPECT_EQ(length.ToString(2, LengthM).str(), L"1,50");
    // The unit value 7 yields the unconverted millimetres instead of an error.
    EXPECT_EQ(length.ToString(2, static_cast<LengthUnits>(7)).str(), L"1500,00");
    EXPECT_EQ(length.ToString(0, LengthKM).str(), L"0");

    Length other;
    EXPECT_EQ(other.GetLength(), 0);
    other.FromKM(2.5);
    EXPECT_EQ(other.GetLength(), 2500000);
    other.FromDM(3);
    // A From method replaces the held length: 3 dm gives 300, with nothing left of the 2.5 km.
    EXPECT_EQ(other.GetLength(), 300);
}

TEST(PhysicalValues, MassAndPressure) {
    Mass mass;
    mass.FromG(2500);
    EXPECT_EQ(mass.GetMass(), 2.5);
    EXPECT_EQ(mass.ToString(1, MassMg).str(), L"2500000,0");
    EXPECT_EQ(mass.ToMg(), 2500000);
    mass.FromMg(1);
    EXPECT_EQ(mass.ToKg(), 1e-6);

    Pressure pressure;
    pressure.FromBar(16);
    // Pressure is held in MPa, so 16 bar becomes 1.6.
    EXPECT_EQ(pressure.GetPressure(), 1.6);
    EXPECT_EQ(pressure.ToPa(), 1600000);
    EXPECT_EQ(pressure.ToString(1, PressureBar).str(), L"16,0");
    pressure.FromPa(250000);
    EXPECT_EQ(pressure.ToMPa(), 0.25);
}

TEST(PhysicalValues, FirstUnitIsNotAlwaysTheBase) {
    Volume volume;
    // Volume is held in cubic metres and area in square metres, although the units asked for below
    // are smaller ones.
    volume.SetVolume(0.5);
    EXPECT_EQ(volume.ToString(0, VolumeDm3).str(), L"500");
    EXPECT_EQ(volume.ToString(0, VolumeCm3).str(), L"500000");
    Squre area;
    area.SetSqure(0.5);
    EXPECT_EQ(area.ToString(0, SqureCm2).str(), L"5000");
    EXPECT_EQ(area.ToString(1, SqureDm2).str(), L"50,0");
}

TEST(PhysicalValues, DensityAndForce) {
    Density density(7850);
    EXPECT_EQ(density.ToTPerM3(), 7.85);
    EXPECT_EQ(density.ToGPerCm3(), 7.85);
    density.FromKgPerDm3(1);
    EXPECT_EQ(density.GetDensity(), 1000);

    Force force;
    force.FromKN(2.5);
    EXPECT_EQ(force.ToN(), 2500);
    EXPECT_EQ(force.ToString(3, ForceKN).str(), L"2,500");
    force.SetForce(-0.01);
    // A negative value that rounds to zero is written without a minus sign.
    EXPECT_EQ(force.ToString(1, ForceN).str(), L"0,0");
}

TEST(PhysicalValues, EqualityIsExact) {
    // In binary doubles 0.1 + 0.2 is slightly more than 0.3, and no tolerance hides that. The sum
    // 0.25 + 0.5 has no rounding error, so the next pair is equal.
    EXPECT_NE(Length(0.1 + 0.2), Length(0.3));
    EXPECT_EQ(Length(0.25 + 0.5), Length(0.75));
    const Mass notANumber(std::nan(""));
    // Both operators are called directly because NaN must be unequal even to itself.
    EXPECT_FALSE(notANumber == notANumber);
    EXPECT_TRUE(notANumber != notANumber);

    Pressure copy;
    copy = Pressure(1.6);
    EXPECT_EQ(copy, Pressure(1.6));
}

}  // namespace
