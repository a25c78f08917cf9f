/*
 * Checks the table of conversion factors against two independent sources: the unit classes' own
 * converting constructors and the GNU units program. The table maps a target key to its sources
 * and their factors, and a factor is the value in the target unit of one source unit, so metres
 * from kilometres is 1000. Units() supplies the library's answer for a pair of keys,
 * kUnitsExpressions the wording for GNU units, and AgreesToItsDigits compares the numbers. Further
 * tests cover look-ups of missing, equal and reversed pairs and the moment at which the table is
 * filled.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "common/selftest/ConversionFactors.h"
#include "common/selftest/PartnerTable.h"
#include "common/units/Units.h"
#include "platform/testing/RunProgram.h"

namespace {

using namespace kest;

// How GNU units writes each unit.
const std::map<std::string, std::string> kUnitsExpressions{
    {"CMetr", "m"},
    {"CMilliMetr", "mm"},
    {"CCentiMetr", "cm"},
    {"CDeciMetr", "dm"},
    {"CKiloMetr", "km"},
    {"CInch", "inch"},
    {"CNewton", "N"},
    {"CKiloNewton", "kN"},
    {"CGramForce", "gram force"},
    {"CKilogramForce", "kgf"},
    {"CTonneForce", "tonne force"},
    {"CGramms", "g"},
    {"CMilliGramms", "mg"},
    {"CKiloGramm", "kg"},
    {"CMetrCubic", "m^3"},
    {"CDeciMetrCubic", "dm^3"},
    {"CCentiMetrCubic", "cm^3"},
    {"CKiloGrammPerMetrCubic", "kg/m^3"},
    {"CTonnsPerMetrCubic", "tonne/m^3"},
    {"CKiloGrammPerDeciMetrCubic", "kg/dm^3"},
    {"CGrammPerCentiMetrCubic", "g/cm^3"},
    {"CPascals", "Pa"},
    {"CKiloPascals", "kPa"},
    {"CMegaPascals", "MPa"},
    {"CGramForcePerMeterSquare", "gram force/m^2"},
    {"CKilogramForcePerMeterSquare", "kgf/m^2"},
    {"CTonneForcePerMeterSquare", "tonne force/m^2"},
    {"CKilogramForcePerCentiMeterSquare", "kgf/cm^2"},
    {"CAngleRadian", "radian"},
    {"CAngleDegree", "degree"},
    {"CAngleMinutes", "arcmin"},
    {"CAngleSeconds", "arcsec"},
    {"CSeconds", "s"},
    {"CMinutes", "min"},
    {"CHours", "hr"},
    {"CDegreesPerKilogramForcePerCentiMetr", "degree/(kgf cm)"},
    {"CRadiansPerKilogramForcePerCentiMetr", "radian/(kgf cm)"},
    {"CMiliMetrSquare", "mm^2"},
    {"CCentiMetrSquare", "cm^2"},
    {"CDeciMetrSquare", "dm^2"},
    {"CMetrSquare", "m^2"},
    {"CKiloMetrSquare", "km^2"},
    {"CMetrPerNewton", "m/N"},
    {"CDeciMetrPerNewton", "dm/N"},
    {"CCentiMetrPerNewton", "cm/N"},
    {"CMiliMetrPerNewton", "mm/N"},
    {"CMetrPerKilogramForce", "m/kgf"},
    {"CDeciMetrPerKilogramForce", "dm/kgf"},
    {"CCentiMetrPerKilogramForce", "cm/kgf"},
    {"CMiliMetrPerKilogramForce", "mm/kgf"},
    {"CGramForcePerMetrCubic", "gram force/m^3"},
    {"CKilogramForcePerMetrCubic", "kgf/m^3"},
    {"CTonneForcePerMetrCubic", "tonne force/m^3"},
    {"CNewtonPerMetrCubic", "N/m^3"},
    {"CKiloNewtonPerMetrCubic", "kN/m^3"},
    {"CNewtonMetr", "N m"},
    {"CKiloNewtonMetr", "kN m"},
    {"CGramForceMetr", "gram force m"},
    {"CKilogramForceMetr", "kgf m"},
    {"CTonneForceMetr", "tonne force m"},
    {"CKilogramForceCentiMetr", "kgf cm"},
    {"CWatt", "W"},
    {"CMegaWatt", "MW"},
    {"CKiloWatt", "kW"},
    // GNU units knows horsepower as 745.7 W; the product takes the metric one as 735.499 W.
    {"CHorsepower", ""},
};

// Hides the concrete unit type behind two functions, so a pair known just by its keys at run time
// can still be converted by the typed classes.
struct UnitInfo {
    std::string name;
    // The library's value in this unit of one `source` unit.
    std::function<double(const UnitInfo& source)> fromOne;
    std::function<std::shared_ptr<CPhysicalQuantity>(double)> make;
};

// Built once, on the first call, with one entry for each unit in KEST_UNIT_PARTNERS. In fromOne
// the source makes a quantity of value 1, which is cast to the target's Quantity base and
// converted by the target's constructor. The cast is to a reference, so a source of another
// quantity throws std::bad_cast instead of giving a number.
const std::map<UnitKey, UnitInfo>& Units() {
    static const std::map<UnitKey, UnitInfo> units{
#define KEST_UNIT_INFO(Unit, Quantity, Word)                                 \
    {UnitTypeKey<Unit>(),                                                    \
     {#Unit,                                                                 \
      [](const UnitInfo& source) {                                           \
          const auto value = source.make(1.0);                               \
          return Unit(dynamic_cast<const Quantity&>(*value)).GetRealParam(); \
      },                                                                     \
      [](double value) -> std::shared_ptr<CPhysicalQuantity> {               \
          auto unit = std::make_shared<Unit>();                              \
          unit->SetRealParam(value);                                         \
          return unit;                                                       \
      }}},
        KEST_UNIT_PARTNERS(KEST_UNIT_INFO)
#undef KEST_UNIT_INFO
    };
    return units;
}

// A written factor agrees with the exact one to its last written digit (some are cut
// short, like 57.2957795), and never worse than 1e-12 relative.
bool AgreesToItsDigits(double written, double exact) {
    char text[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // which recovers the digits as they stand in the source.
    const auto end = std::to_chars(text, text + sizeof text, written).ptr;
    int digits = 0;
    bool leading = true;
    for (const char* c = text; c != end && *c != 'e'; ++c) {
        if (*c < '0' || *c > '9') continue;
        // Zeros before the first other digit give the size and not the precision: 0.0980665 has
        // six digits that count.
        if (*c == '0' && leading) continue;
        leading = false;
        ++digits;
    }
    // The place value of the last digit. For 57.2957795 there are 9 digits and the logarithm
    // rounds down to 1, so the exponent is 1 - 9 + 1 = -7 and a difference up to 1e-7 passes. The
    // value must not be zero, which has no finite logarithm.
    const double lastDigit =
        std::pow(10.0, std::floor(std::log10(std::fabs(written))) - digits + 1);
    return std::fabs(written - exact) <= std::max(lastDigit, 1e-12 * std::fabs(exact));
}

// The option -t cuts the answer down to the bare number that stod needs, and -d 15 asks for 15
// digits. EXPECT_TRUE does not stop the function, so after a failed run stod may throw on output
// that holds no number.
double GnuUnits(const std::string& from, const std::string& to) {
    const auto result = kest::testing::RunProgram({"units", "-t", "-d", "15", "1 " + from, to});
    EXPECT_TRUE(result.ran && result.exitCode == 0) << from << " -> " << to << result.errors;
    return std::stod(result.output);
}

// Filling before each test gives it a known table whatever ran earlier. Filling again afterwards
// matters for the last test, which clears the table and overwrites a factor.
class ConversionFactorTable : public ::testing::Test {
protected:
    void SetUp() override { FillConversionFactors(); }
    void TearDown() override { FillConversionFactors(); }
};

TEST_F(ConversionFactorTable, Holds137EntriesInFourteenFamiliesOverDistinctKeys) {
    std::set<UnitKey> keys;
// Inserting into a set drops repeats, so two units that shared a key would bring the size below
// 65.
#define KEST_COLLECT_KEY(Unit, Quantity, Word) keys.insert(UnitTypeKey<Unit>());
    KEST_UNIT_PARTNERS(KEST_COLLECT_KEY)
#undef KEST_COLLECT_KEY
    EXPECT_EQ(keys.size(), 65u);
    int entries = 0;
    for (const auto& [target, sources] : ConversionFactors()) entries += sources.size();
    EXPECT_EQ(entries, 137);
}

TEST_F(ConversionFactorTable, EveryEntryAgreesWithTheLibraryAndWithGnuUnits) {
    for (const auto& [target, sources] : ConversionFactors()) {
        // The at() calls throw for a key or name that is not listed, so a table entry for an
        // unlisted unit fails the test instead of being passed over.
        const UnitInfo& to = Units().at(target);
        for (const auto& [source, factor] : sources) {
            const UnitInfo& from = Units().at(source);
            const double library = to.fromOne(from);
            EXPECT_TRUE(AgreesToItsDigits(factor, library))
                << to.name << " from " << from.name << ": " << factor << " vs " << library;
            const std::string& fromExpression = kUnitsExpressions.at(from.name);
            const std::string& toExpression = kUnitsExpressions.at(to.name);
            // An empty expression marks a unit that GNU units defines differently. Such a pair has
            // been checked against the library by now and skips just the outside comparison.
            if (fromExpression.empty() || toExpression.empty()) continue;
            const double oracle = GnuUnits(fromExpression, toExpression);
            EXPECT_TRUE(AgreesToItsDigits(factor, oracle))
                << to.name << " from " << from.name << ": " << factor << " vs units " << oracle;
            EXPECT_TRUE(AgreesToItsDigits(library, oracle) ||
                        std::fabs(library - oracle) <= 1e-12 * std::fabs(oracle))
                << to.name << " from " << from.name;
        }
    }
}

TEST_F(ConversionFactorTable, TakesHorsepowerAs735point499Watts) {
    double factor = 0.0;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    ASSERT_TRUE((GetConversionFactor<CWatt, CHorsepower>(factor)));
    EXPECT_EQ(factor, 735.499);
    EXPECT_EQ(Units().at(UnitTypeKey<CWatt>()).fromOne(Units().at(UnitTypeKey<CHorsepower>())),
              735.499);
}

TEST_F(ConversionFactorTable, AnswersTheSameUnitTheReverseAndOtherFamilies) {
    struct Case {
        UnitKey target;
        UnitKey source;
        bool found;
        double factor;
    };
    // Has a key of its own but no entry in the table. Asked for against itself it still answers 1,
    // so equal keys need no entry, while against CMetr it is not found.
    class NotInTheTable {};
    // Factors are compared exactly, so the reverse direction is written as the division that
    // yields the same double, such as 1.0 / 10 for centimetres from millimetres. A pair from
    // different families answers false and leaves 0.
    const Case cases[] = {
        {UnitTypeKey<CMilliMetr>(), UnitTypeKey<CCentiMetr>(), true, 10},
        {UnitTypeKey<CCentiMetr>(), UnitTypeKey<CMilliMetr>(), true, 1.0 / 10},
        {UnitTypeKey<CRadiansPerKilogramForcePerCentiMetr>(),
         UnitTypeKey<CDegreesPerKilogramForcePerCentiMetr>(), true, 1.0 / 57.2957795},
        {UnitTypeKey<CMetr>(), UnitTypeKey<CMetr>(), true, 1},
        {UnitTypeKey<NotInTheTable>(), UnitTypeKey<NotInTheTable>(), true, 1},
        {UnitTypeKey<CMetr>(), UnitTypeKey<CWatt>(), false, 0},
        {UnitTypeKey<NotInTheTable>(), UnitTypeKey<CMetr>(), false, 0},
        {UnitTypeKey<CNewtonMetr>(), UnitTypeKey<CKilogramForceCentiMetr>(), true, 0.0980665},
        {UnitTypeKey<CKilogramForceCentiMetr>(), UnitTypeKey<CKilogramForceMetr>(), true,
         1.0 / 0.01},
    };
    for (const Case& c : cases) {
        double factor = 0.0;
        EXPECT_EQ(GetConversionFactor(c.target, c.source, factor), c.found);
        EXPECT_EQ(factor, c.factor);
    }
}

TEST_F(ConversionFactorTable, KeepsTheKeysOfLookAlikeUnitsApart) {
    const std::pair<UnitKey, UnitKey> lookAlikes[] = {
        {UnitTypeKey<CMiliMetrSquare>(), UnitTypeKey<CKiloMetrSquare>()},
        {UnitTypeKey<CMiliMetrPerNewton>(), UnitTypeKey<CDeciMetrPerNewton>()},
        {UnitTypeKey<CMiliMetrPerKilogramForce>(), UnitTypeKey<CDeciMetrPerKilogramForce>()},
    };
    for (const auto& [one, other] : lookAlikes) EXPECT_NE(one, other);
    double factor = 0.0;
    // One square kilometre is 1e6 mm times 1e6 mm, hence 1e12. Had the two units shared a key, the
    // look-up would have taken them for the same unit and answered 1.
    ASSERT_TRUE((GetConversionFactor<CMiliMetrSquare, CKiloMetrSquare>(factor)));
    EXPECT_EQ(factor, 1e12);
    ASSERT_TRUE((GetConversionFactor<CMiliMetrPerNewton, CDeciMetrPerNewton>(factor)));
    EXPECT_EQ(factor, 100);
}

TEST_F(ConversionFactorTable, FillsOnItsFirstLookUpOnly) {
    // An empty table is filled by the next look-up, which is why 1000 is found. The 999 set
    // afterwards survives another look-up, so a table that holds entries is not filled again over
    // a changed factor.
    ConversionFactors().clear();
    double factor = 0.0;
    ASSERT_TRUE((GetConversionFactor<CMetr, CKiloMetr>(factor)));
    EXPECT_EQ(factor, 1000);
    SetConversionFactor<CMetr, CKiloMetr>(999);
    ASSERT_TRUE((GetConversionFactor<CMetr, CKiloMetr>(factor)));
    EXPECT_EQ(factor, 999);
}

}  // namespace
