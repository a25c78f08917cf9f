#pragma once
// Slopes between their tangent (rise over run) and the units users see.

#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

class CInclineIO {
public:
    // Unit numbers as stored in settings: 0 tangent, 1 radians, 2 degrees,
    // 3 per mille, 4 per cent.
    enum Unit {
        Tangent = 0,
        Radian = 1,
        Degree = 2,
        Promile = 3,
        Percent = 4,
    };

    static double ToTangenth(double tangent);
    static double ToRadian(double tangent);
    static double ToDegrees(double tangent);
    static double ToPromile(double tangent);
    static double ToPressent(double tangent);

    static double FromTangenth(double value);
    static double FromRadian(double value);
    static double FromDegrees(double value);
    static double FromPromile(double value);
    static double FromPressent(double value);

    // An unknown unit gives 0 both ways and an empty name.
    static double ToUnit(int unit, double tangent);
    static double FromUnit(int unit, double value);
    static CString GetUnitName(int unit);
};

}  // namespace cmnCommonFuncs
