#pragma once
// Angles shown and typed as degrees, minutes and seconds. Numbers are
// radians unless a name says degrees.

#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

class CAngleConvertor {
public:
    enum Detailing {
        Degrees = 0,
        DegreesMinutes = 1,
        DegreesMinutesSeconds = 2,
    };

    // Reads up to three runs of digits as degrees (at most 180), minutes and
    // seconds (at most 60 each); any other character separates them, so
    // 12°30'15", 12 30 15 and 12.30.15 read alike. A text that starts with
    // "-" (after blanks) is negative. A blank text gives 0.
    static double Str2Angle(const CString& text);

    // Writes the angle as "12°", "12°30'" or "12°30'15\"", rounded to the
    // detail shown. Any other detailing leaves `out` unchanged.
    static void Angle2Str(CString& out, const double& radians, Detailing detail);
};

// Degree, minute and second parts of decimal degrees, rounded to the
// nearest second so that the parts fit together (9.99999 gives 10, 0, 0).
// The minutes and seconds are those of the magnitude; the degree part
// carries the sign.
int GetDegreesGMS(const double& degrees);
int GetMinutsGMS(const double& degrees);
int GetSecondsGMS(const double& degrees);

// Whole degrees and rounded minutes of the magnitude; 60 minutes carry
// into the degrees.
void GradToGradMinutes(double degrees, int& wholeDegrees, int& minutes);
// |minutes| / 60 + |degrees|: both signs are dropped.
double GradMinutesToGrad(int degrees, int minutes);

}  // namespace cmnCommonFuncs
