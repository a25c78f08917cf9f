/*
 * Answers questions about picked points in the profile's own terms and changes nothing in the
 * drawing. The chosen mode runs a loop that picks a point, takes the geometry of the frame under
 * it and prints the result. Distance and slope share one loop and differ only in the report passed
 * to it. A loop ends when no geometry comes back or the second point is not given.
 */
#include <functional>

#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/interact/ValuePrompts.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-commands/query/FrameGeometry.h"
#include "warmline/profile-commands/query/ProfileQuery.h"
#include "warmline/profile-objects/frame/ProfilePick.h"
#include "warmline/profile-trace/InclineUnits.h"

namespace wl::profile {

namespace {

using TwoPointReport =
    std::function<void(const CProfInfo&, const AcGePoint2d&, const AcGePoint2d&)>;

// The frame is looked up anew for each point, so one run can read several profiles.
void ReportPoints() {
    for (;;) {
        AcGePoint2d point;
        const CProfInfo* geometry =
            FrameGeometry(PickProfilePoint(point, L"\nУкажите точку в пределах профиля:"));
        if (geometry == nullptr) return;
        acutPrintf(L"\nОрдината = %.2f; Отметка = %.2f", geometry->GetProfOrdinate(point),
                   geometry->GetProfMark(point));
    }
}

// The second point may lie outside every profile: the first point's profile measures.
void ReportPairs(const TwoPointReport& report) {
    for (;;) {
        AcGePoint2d first;
        const CProfInfo* geometry = FrameGeometry(PickProfilePoint(first, CString()));
        if (geometry == nullptr) return;
        // Clears flags and keywords for the next prompt, so Enter there counts as no point and
        // ends the loop.
        acedInitGet(0, nullptr);
        AcGePoint2d second;
        if (cmnAcadDB::InputPoint(second, L"\nВторая точка:", &first) != RTNORM) return;
        report(*geometry, first, second);
    }
}

void ReportDistance(const CProfInfo& geometry, const AcGePoint2d& first,
                    const AcGePoint2d& second) {
    // Measured in ordinate and mark, not on the sheet, where the two scales may differ: 30 m along
    // and 40 m up print 50.00.
    acutPrintf(L"\nРасстояние: %.2fм", geometry.GetProfDistance(first, second));
}

void ReportSlope(const CProfInfo& geometry, const AcGePoint2d& first, const AcGePoint2d& second) {
    const int unit = OptionValue<int>(L"profile_opt", L"profile-incline-unit");
    // The geometry gives a tangent, converted for display: a rise of 0.5 over 100 is 0.005,
    // printed as 5.0000‰ with unit 3 or 0.5000% with unit 4.
    acutPrintf(L"\nУклон: %.4f%s", InclineFromTangent(unit, geometry.GetProfIncline(first, second)),
               GetInclineUnitText(unit).GetString());
}

}  // namespace

void ProfInfoCommand() {
    CString mode;
    if (!cmnAcadDB::GetKword(L"Точка Т Длина Д Уклон У", L"[Точка/Длина/Уклон]: <Точка> ", mode))
        return;
    if (mode == L"Точка")
        ReportPoints();
    else if (mode == L"Длина")
        ReportPairs(&ReportDistance);
    else if (mode == L"Уклон")
        ReportPairs(&ReportSlope);
}

}  // namespace wl::profile
