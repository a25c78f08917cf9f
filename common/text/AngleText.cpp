/*
 * Splits decimal degrees into degrees, minutes and seconds, and reads and writes angles in that
 * form. The three part functions depend on each other: the seconds are rounded first, the minutes
 * look at whether the seconds came out as 0, and the degrees look at both, which is how a carry
 * travels upwards. Angle2Str builds on them with the magnitude and adds the sign itself, while
 * Str2Angle does its own scan of the digits.
 */
#include "common/text/AngleText.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/text/MathDefs.h"
#include "common/text/TruncateToInt.h"

namespace cmnCommonFuncs {

namespace {

constexpr double kNegligible = 1e-9;
constexpr double kHalfMinuteInDegrees = 1.0 / 120;
constexpr int kAngleFields = 3;
// Digit runs are clamped to at most 180 anyway; the cap only keeps the
// reading of absurdly long runs defined.
constexpr long long kDigitRunCap = 1000000;

// The sign and the whole degrees fall away: 12.75 and -12.75 both give 45.
double FractionalMinutes(double degrees) {
    const double magnitude = std::fabs(degrees);
    return (magnitude - std::trunc(magnitude)) * 60;
}

// A part within half a unit below the next integer is raised to it.
double RaiseNearInteger(double part) {
    // 14.6 becomes 15, while 14.3 keeps its fraction for the caller to cut off. A whole 14 stays
    // 14, since its next integer is a full unit away.
    const double next = std::floor(part) + 1;
    return next - part <= 0.5 ? next : part;
}

// 59.7 seconds are raised to 60 and shown as 0; the caller of the next larger part makes up for it
// by rounding that part up.
int WrapSixty(double part) {
    const int whole = cmnMathDefs::TruncateToInt(part);
    return whole == 60 ? 0 : whole;
}

std::wstring TwoDigits(long long value) {
    std::wstring text = std::to_wstring(value);
    if (text.size() < 2) text.insert(text.begin(), 2 - text.size(), L'0');
    return text;
}

}  // namespace

int GetSecondsGMS(const double& degrees) {
    const double minutes = FractionalMinutes(degrees);
    double seconds = (minutes - std::trunc(minutes)) * 60;
    if (seconds < kNegligible) return 0;
    seconds = RaiseNearInteger(seconds);
    return WrapSixty(seconds);
}

int GetMinutsGMS(const double& degrees) {
    double minutes = FractionalMinutes(degrees);
    if (minutes < kNegligible) return 0;
    // Zero seconds may mean that 60 wrapped round. For 9.99999 the minutes are 59.9994 and must
    // rise to 60, or the lost minute would vanish. With seconds truly near zero the minutes lie
    // just above an integer and are not raised.
    if (GetSecondsGMS(degrees) == 0) minutes = RaiseNearInteger(minutes);
    return WrapSixty(minutes);
}

int GetDegreesGMS(const double& degrees) {
    const double ceiling = std::ceil(degrees);
    const bool noMinutesOrSeconds = GetMinutsGMS(degrees) == 0 && GetSecondsGMS(degrees) == 0;
    // Both parts at 0 fit an angle just above a whole degree as well as one just below it, so the
    // distance to the next whole degree decides: 9.99999 gives 10, but 10.00001 stays 10.
    if (noMinutesOrSeconds) {
        if (degrees >= 0 && ceiling - degrees < kHalfMinuteInDegrees)
            return cmnMathDefs::TruncateToInt(ceiling);
        // ceil goes towards zero for negatives: -9.99999 has the ceiling -9 and a distance of
        // 0.99999, so the degree wanted is one below it, -10.
        if (degrees < 0 && 1 - (ceiling - degrees) < kHalfMinuteInDegrees)
            return cmnMathDefs::TruncateToInt(ceiling - 1);
    }
    return cmnMathDefs::TruncateToInt(degrees);
}

void GradToGradMinutes(double degrees, int& wholeDegrees, int& minutes) {
    const double magnitude = std::fabs(degrees);
    wholeDegrees = cmnMathDefs::TruncateToInt(magnitude);
    minutes = cmnMathDefs::roundToInt((magnitude - std::trunc(magnitude)) * 60);
    // 12.995 has 59.7 minutes, which round to 60 and give 13 degrees 0 minutes.
    if (minutes == 60) {
        minutes = 0;
        ++wholeDegrees;
    }
}

// The caller has to keep the sign: -12 degrees and 30 minutes give 12.5.
double GradMinutesToGrad(int degrees, int minutes) {
    return std::fabs(static_cast<double>(minutes)) / 60 + std::fabs(static_cast<double>(degrees));
}

double CAngleConvertor::Str2Angle(const CString& text) {
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return 0;

    long long fields[kAngleFields] = {0, 0, 0};
    int found = 0;
    long long run = 0;
    bool inRun = false;
    // A run is stored only when a character that is no digit follows, so the added blank closes a
    // run at the end of the text.
    const std::wstring input = trimmed.str() + L' ';
    for (const wchar_t ch : input) {
        if (ch >= L'0' && ch <= L'9') {
            run = std::min(run * 10 + (ch - L'0'), kDigitRunCap);
            inRun = true;
            continue;
        }
        if (!inRun) continue;
        // The point separates like any other character: "12.5" is 12 degrees 5 minutes, not twelve
        // and a half degrees. Digits after the third run are ignored.
        fields[found++] = run;
        run = 0;
        inRun = false;
        if (found == kAngleFields) break;
    }

    // Each field is limited by itself, so "180 60 60" still adds up to a little over 181 degrees.
    const double degrees = static_cast<double>(std::min(fields[0], 180LL));
    const double minutes = static_cast<double>(std::clamp(fields[1], 0LL, 60LL));
    const double seconds = static_cast<double>(std::clamp(fields[2], 0LL, 60LL));
    const double pi = cmnMathDefs::pi;
    const double angle = degrees * pi / 180 + minutes * pi / 180 / 60 + seconds * pi / 180 / 3600;
    // The sign is judged after trimming: " -10" typed with a leading blank is
    // still minus ten degrees.
    return trimmed[0] == L'-' ? -angle : angle;
}

void CAngleConvertor::Angle2Str(CString& out, const double& radians, Detailing detail) {
    // The parts are taken of the magnitude and the sign is written once in
    // front, so angles between -1° and 0 keep their minus sign.
    const double degrees = cmnMathDefs::radiandToDegrees(radians);
    const double magnitude = std::fabs(degrees);
    long long wholeDegrees = GetDegreesGMS(magnitude);
    const int minutes = GetMinutsGMS(magnitude);
    const int seconds = GetSecondsGMS(magnitude);
    // May reach 60; the cases below deal with that in their own way.
    int roundedMinutes = seconds >= 30 ? minutes + 1 : minutes;

    std::wstring text;
    bool shownAsZero = false;
    switch (detail) {
        case Degrees:
            // A value of 60 passes this test too, so the degree rises once and needs no separate
            // carry.
            if (roundedMinutes >= 30) ++wholeDegrees;
            text = std::to_wstring(wholeDegrees) + L"°";
            shownAsZero = wholeDegrees == 0;
            break;
        case DegreesMinutes:
            // 12°59'40" has 60 rounded minutes and is written as 13°00'.
            if (roundedMinutes >= 60) {
                ++wholeDegrees;
                roundedMinutes = 0;
            }
            text = std::to_wstring(wholeDegrees) + L"°" + TwoDigits(roundedMinutes) + L"'";
            shownAsZero = wholeDegrees == 0 && roundedMinutes == 0;
            break;
        case DegreesMinutesSeconds:
            // The parts are already rounded to the second with their carries made, so they are
            // written as they are.
            text = std::to_wstring(wholeDegrees) + L"°" + TwoDigits(minutes) + L"'" +
                   TwoDigits(seconds) + L"\"";
            shownAsZero = wholeDegrees == 0 && minutes == 0 && seconds == 0;
            break;
        default:
            return;
    }
    // An angle of -0.2 degrees shown in whole degrees is written "0°" and not "-0°".
    if (degrees < 0 && !shownAsZero) text.insert(text.begin(), L'-');
    out = CString(std::move(text));
}

}  // namespace cmnCommonFuncs
