/*
 * Wraps acedGetPoint; the plan version runs the space version and drops z.
 */
#include "plinth/common/PointPrompt.h"

#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"

namespace cmnCommonFuncs {

int GetPoint(const wchar_t* prompt, AcGePoint3d& point) {
    // Bit 1 refuses an empty answer; it holds only for the next input call, so it must directly
    // precede acedGetPoint.
    acedInitGet(1, L"");
    ads_point answer = {point.x, point.y, point.z};
    const int result = acedGetPoint(nullptr, prompt, answer);
    point.set(answer[0], answer[1], answer[2]);
    return result;
}

int GetPoint(const wchar_t* prompt, AcGePoint2d& point) {
    AcGePoint3d answer(point.x, point.y, 0);
    const int result = GetPoint(prompt, answer);
    point = AcGePoint2d(answer.x, answer.y);
    return result;
}

}  // namespace cmnCommonFuncs
