#include "plinth/interact/PointPrompts.h"

#include <algorithm>

#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"
#include "plinth/common/PlinthLanguage.h"
#include "plinth/common/PointTransforms.h"

namespace cmnAcadDB {

int GetPointUcs(AcGePoint3d& point, const CString& prompt) {
    acedInitGet(0, L"");
    ads_point answer = {point.x, point.y, point.z};
    const int code = acedGetPoint(nullptr, prompt, answer);
    if (code == RTNORM) point.set(answer[0], answer[1], answer[2]);
    return code;
}

int GetPointUcs(AcGePoint2d& point, const CString& prompt) {
    AcGePoint3d answer(point.x, point.y, 0.0);
    const int code = GetPointUcs(answer, prompt);
    if (code == RTNORM) point.set(answer.x, answer.y);
    return code;
}

int GetPointWcs(AcGePoint3d& point, const CString& prompt) {
    const int code = GetPointUcs(point, prompt);
    if (code == RTNORM) point = cmnCommonFuncs::ucsToWcs(point);
    return code;
}

int GetPointWcs(AcGePoint2d& point, const CString& prompt) {
    const int code = GetPointUcs(point, prompt);
    if (code == RTNORM) point = cmnCommonFuncs::ucsToWcs(point);
    return code;
}

int InputPoint(AcGePoint3d& point, const CString& prompt, const AcGePoint3d* basePoint) {
    ads_point base = {0.0, 0.0, 0.0};
    if (basePoint != nullptr) {
        const AcGePoint3d ucsBase = cmnTransformFuncs::wcsToUcs(*basePoint);
        std::copy(&ucsBase.x, &ucsBase.x + 3, base);
    }
    ads_point answer = {0.0, 0.0, 0.0};
    const int code = acedGetPoint(basePoint != nullptr ? base : nullptr, prompt, answer);
    if (code == RTNORM)
        point = cmnTransformFuncs::ucsToWcs(AcGePoint3d(answer[0], answer[1], answer[2]));
    return code;
}

int InputPoint(AcGePoint2d& point, const CString& prompt, const AcGePoint2d* basePoint) {
    const AcGePoint3d base =
        basePoint != nullptr ? AcGePoint3d(basePoint->x, basePoint->y, 0.0) : AcGePoint3d();
    AcGePoint3d answer;
    const int code = InputPoint(answer, prompt, basePoint != nullptr ? &base : nullptr);
    point = code == RTNORM ? AcGePoint2d(answer.x, answer.y) : AcGePoint2d(0.0, 0.0);
    return code;
}

int InputPointI(const CString& prompt, ads_point point, const ads_point basePoint) {
    ads_point answer = {0.0, 0.0, 0.0};
    const int code = acedGetPoint(basePoint, prompt, answer);
    if (code == RTNORM) {
        std::copy(answer, answer + 3, point);
        return 1;
    }
    return code == RTNONE ? 2 : 0;
}

bool InputPoint(const CString& prompt, ads_point point, const ads_point basePoint) {
    return InputPointI(prompt, point, basePoint) != 0;
}

void getAnyPoint() {
    ads_point ignored = {0.0, 0.0, 0.0};
    acedGetPoint(nullptr, languagePack::ReturnToDialogText, ignored);
}

}  // namespace cmnAcadDB
