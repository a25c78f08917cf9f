#pragma once
// Prompts on the command line, answered from the interaction service's queue as a user
// types: "x,y[,z]" for a point, a number, a keyword, or "" for Enter. With nothing
// queued, or the Escape character (U+001B) as the answer, a prompt is cancelled (RTCAN).
// An answer the rules of acedInitGet refuse is asked again, as the editor does, and
// consumes the next queued answer.

#include <cstddef>
#include <optional>
#include <string>

#include "platform/db/data/ResBuf.h"

// RTNORM with the answer, RTNONE for Enter, RTKWORD for a keyword (read it with
// acedGetInput), RTCAN when no answer is left. Points are in the current UCS; the base
// point, when given, anchors the rubber band (recorded, see lastRubberBandBase).
int acedGetPoint(const ads_point basePoint, const ACHAR* prompt, ads_point result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
int acedGetInt(const ACHAR* prompt, int* result);
// Only a keyword of the list is accepted; RTINPUTTRUNCATED when it does not fit.
int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufferSize);
// Any text; without `allowSpaces` it ends at the first space.
int acedGetString(int allowSpaces, const ACHAR* prompt, ACHAR* result, size_t bufferSize);
// The keyword of the last prompt answered with one.
int acedGetInput(ACHAR* result, size_t bufferSize);

template <size_t N>
int acedGetKword(const ACHAR* prompt, ACHAR (&result)[N]) {
    return acedGetKword(prompt, result, N);
}
template <size_t N>
int acedGetString(int allowSpaces, const ACHAR* prompt, ACHAR (&result)[N]) {
    return acedGetString(allowSpaces, prompt, result, N);
}
template <size_t N>
int acedGetInput(ACHAR (&result)[N]) {
    return acedGetInput(result, N);
}

namespace platform::ed {

// A number typed as at a number prompt; none for anything else.
std::optional<double> ParseTypedReal(const std::wstring& text);
// A point typed as at a point prompt, "x,y[,z]"; false for anything else.
bool ParseTypedPoint(const std::wstring& text, ads_point result);

// The base point of the last point prompt shown, in the current UCS as the prompt took
// it; not given for a prompt without one.
struct RubberBandBase {
    bool given = false;
    double point[3] = {0.0, 0.0, 0.0};
};
const RubberBandBase& lastRubberBandBase();

}  // namespace platform::ed
