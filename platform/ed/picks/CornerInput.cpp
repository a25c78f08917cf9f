#include "platform/ed/picks/CornerInput.h"

#include "platform/ed/Input.h"

int acedGetCorner(const ads_point basePoint, const ACHAR* prompt, ads_point result) {
    if (basePoint == nullptr || result == nullptr) return RTERROR;
    // The editor draws the band as a rectangle; the answer is the same point.
    return acedGetPoint(basePoint, prompt, result);
}
