/*
 * Reads parameter texts into whole numbers and length, mass and pressure values, and names the
 * unit text that goes with a dimension.
 */
#include "catalog/kinds/FieldReading.h"

#include "catalog/kinds/ParamRow.h"
#include "common/text/ReadReal.h"
#include "common/units/basic/NumberRules.h"

namespace kest::devices::detail {

void ReadField(int& field, const CString& text) { field = kest::ReadInt32(text); }

// The number reaches SetLength unscaled, so the text has to be in the unit that setter takes.
void ReadField(kest::Length& field, const CString& text) {
    field.SetLength(cmnCommonFuncs::ReadLeadingReal(text.str()));
}

void ReadField(kest::Mass& field, const CString& text) {
    field.SetMass(cmnCommonFuncs::ReadLeadingReal(text.str()));
}

void ReadField(kest::Pressure& field, const CString& text) {
    field.SetPressure(cmnCommonFuncs::ReadLeadingReal(text.str()));
}

const wchar_t* UnitText(ParameterDimensions dimension) {
    switch (dimension) {
        case pdLength:
            return L"мм";
        case pdMass:
            return L"кг";
        case pdPressure:
            return L"МПа";
        case pdVolume:
            return L"м^3";
        case pdAngle:
            return L"градусы";
        case pdForce:
            return L"Н";
        case pdDensity:
            return L"кг/м3";
        case pdNone:
            // Falls to the shared empty text, as does a value outside the listed cases.
            break;
    }
    return L"";
}

}  // namespace kest::devices::detail
