#pragma once
// The common library's user-visible texts: file-error messages, the
// quantity message, decimal-prefix and unit symbols. They hold the English
// texts from load until InitKestFuncsLanguage chooses a language; readers
// take the text current at the moment they read it.

#include "common/system/Localization.h"
#include "platform/base/strings/CString.h"

namespace languagePack {

// 0 Russian, 5 Ukrainian, every other value English. Not guarded: choose
// the language before or between uses of the texts.
void InitKestFuncsLanguage(Localization::Language language);

// The message for a CFileException cause, with "%s" for the file name
// (cause 0 has none); causes without a text of their own, the generic
// cause 1 included, share the "unknown error" text.
const CString& FileErrorText(int cause);

const CString& QuantitiesNotComparableText();

enum class DecimalPrefix {
    Yotta,
    Zetta,
    Exa,
    Peta,
    Tera,
    Giga,
    Mega,
    Kilo,
    Hecto,
    Deca,
    Deci,
    Centi,
    Milli,
    Micro,
    Nano,
    Pico,
    Femto,
    Atto,
    Zepto,
    Yocto,
};
const CString& PrefixText(DecimalPrefix prefix);

enum class UnitSymbol {
    Metre,
    Inch,
    Second,
    Minute,
    Hour,
    Gram,
    SquareMetre,
    Pascal,
    GramForcePerSquareMetre,
    GramForcePerSquareCentimetre,
    TonneForcePerSquareMetre,
    CubicMetre,
    Newton,
    GramForce,
    TonneForce,
    NewtonMetre,
    GramForceMetre,
    TonneForceMetre,
    GramForceCentimetre,
    NewtonPerCubicMetre,
    TonneForcePerCubicMetre,
    GramForcePerCubicMetre,
    KilogramPerCubicMetre,
    TonnePerCubicMetre,
    KilogramPerLitre,
    GramPerMillilitre,
    CubicDecimetre,
    CubicCentimetre,
    Radian,
    Degree,
    MetrePerNewton,
    MetrePerKilogramForce,
    DegreePerKilogramForcePerCentimetre,
    RadianPerKilogramForcePerCentimetre,
    Watt,
    Horsepower,
};
const CString& UnitSymbolText(UnitSymbol unit);

}  // namespace languagePack
