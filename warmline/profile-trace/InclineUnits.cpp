/*
 * Converts a slope between its tangent and the unit of a display mode, and gives that unit's text.
 * The two conversions mirror each other mode by mode, so a case changed in one needs its twin
 * changed in the other.
 */
#include "warmline/profile-trace/InclineUnits.h"

#include <cmath>

#include "common/text/MathDefs.h"

namespace wl::profile {

namespace {

enum Mode { kTangent = 0, kRadians = 1, kDegrees = 2, kPerMille = 3, kPerCent = 4 };

}  // namespace

CString GetInclineUnitText(int mode) {
    switch (mode) {
        case kRadians:
            return L"рад.";
        case kDegrees:
            return L"°";
        case kPerMille:
            return L"‰";
        case kPerCent:
            return L"%";
        // Mode 0 ends up here along with unknown modes, so a plain tangent carries no unit text.
        default:
            return L"";
    }
}

double InclineFromTangent(int mode, double tangent) {
    switch (mode) {
        case kTangent:
            return tangent;
        case kRadians:
            return std::atan(tangent);
        case kDegrees:
            return cmnMathDefs::radiandToDegrees(std::atan(tangent));
        case kPerMille:
            return tangent * 1000;
        case kPerCent:
            return tangent * 100;
        // An unknown mode gives 0, which a caller can't tell from a level slope.
        default:
            return 0;
    }
}

double InclineToTangent(int mode, double value) {
    switch (mode) {
        case kTangent:
            return value;
        case kRadians:
            return std::tan(value);
        case kDegrees:
            return std::tan(cmnMathDefs::degreesToRadiands(value));
        case kPerMille:
            return value / 1000;
        case kPerCent:
            return value / 100;
        default:
            return 0;
    }
}

}  // namespace wl::profile
