#include "warmline/plan-commands/marks/ElevationInput.h"

#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/common/SysVarOverrider.h"
#include "warmline/options/OptionVariables.h"

namespace wl::plan {

int InputElevation(double& value, const CString& prompt) {
    CString shown;
    shown.Format(L"%s<%.2f>", static_cast<const wchar_t*>(prompt), value);
    for (;;) {
        acedInitGet(0, nullptr);
        double typed = value;
        switch (acedGetReal(shown, &typed)) {
            case RTNORM:
                value = typed;
                return kGiven;
            case RTNONE:
                return kGiven;
            case RTCAN:
                return kCancelled;
            case RTERROR:
                continue;
            default:
                return kNotGiven;
        }
    }
}

int InputPointWithElevation(const CString& prompt, AcGePoint3d& point, bool planOnly) {
    int snaps = OptionValue<int>(L"mark-opt", L"mark-osmode");
    const CUtlSysVarOverrider snapping(L"OSMODE", snaps, CUtlSysVarOverrider::kReplace);
    acedInitGet(1, nullptr);
    ads_point picked;
    if (acedGetPoint(nullptr, prompt, picked) != RTNORM) return kNotGiven;
    point = cmnTransformFuncs::ucsToWcs(AcGePoint3d(picked[0], picked[1], picked[2]));
    if (planOnly) return kGiven;
    double level = point.z;
    const int status = InputElevation(level, L"\nОтметка точки: ");
    if (status == kGiven) {
        point.z = level;
        return kGiven;
    }
    if (status != kCancelled) acutPrintf(L"\nОтметка не введена. ");
    return status;
}

}  // namespace wl::plan
