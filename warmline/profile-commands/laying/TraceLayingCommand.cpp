/*
 * Lays a stretch of pipe on a profile in one of four modes and swaps it for the traces that stood
 * there. Each mode finds the frame and prepares its geometry and network, then feeds an arranger
 * with a range or with points. The arranged traces replace the old ones between two ordinates.
 * Until that replacement a refusal or cancel leaves the drawing as it was. Prompts for picked
 * points work in UCS, while the geometry and the arranger are given world points, so each mode
 * converts between the two.
 */
#include "warmline/profile-commands/laying/TraceLayingCommand.h"

#include <algorithm>
#include <utility>

#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"
#include "plinth/common/PointPrompt.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/ValuePrompts.h"
#include "plinth/jigs/PolylineJig.h"
#include "plinth/view/EntityPicking.h"
#include "plinth/view/ScopedSavers.h"
#include "profile/info/ProfInfo.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-commands/laying/ProfileModelOf.h"
#include "warmline/profile-commands/laying/ProfilePointInput.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfilePick.h"
#include "warmline/profile-trace/InclineUnits.h"
#include "warmline/profile-trace/TraceRange.h"
#include "warmline/profile-trace/arranger/NetArranger.h"

namespace wl::profile {

namespace {

// Printed when the arranger refuses, before any old trace is touched; the next message tells of a
// replacement that was tried and failed.
constexpr const wchar_t* kNotLaid = L"\nНе удалось проложить трассу!";
constexpr const wchar_t* kReplaceFailed = L"\nПри прокладке трассы возникли ошибки!";
constexpr const wchar_t* kEndPrompt = L"Укажите конечную точку трассы:";

// The frame a stretch is laid on, its geometry and the network along it.
struct Laying {
    // The arranger is given the addresses of the geometry and the model, so each mode declares its
    // Laying first and lets it outlive the arranger.
    CProfObject* frame = nullptr;
    CProfInfo geometry;
    CPlanModel model;

    // Needs the frame set beforehand. A null frame gives false, which the polyline mode relies on
    // when no vertex lies on a profile.
    bool Prepare() {
        if (frame == nullptr || frame->GetProfView() == nullptr) return false;
        geometry = frame->GetProfView()->GetProfInfo();
        return BuildProfileModelOf(frame, model);
    }
};

// The start point (world) and its frame, asked again outside every profile.
bool AskStart(Laying& laying, AcGePoint2d& start) {
    for (;;) {
        AcGePoint2d ucs;
        if (cmnCommonFuncs::GetPoint(L"\nУкажите начальную точку трассы:", ucs) != RTNORM) {
            cmnAcadDB::PrintUserAbort();
            return false;
        }
        // Only a point outside every profile is asked again. Once a frame is found, a failed
        // preparation ends the mode, as asking again would not mend the model.
        if (FindProfileAtPoint(laying.frame, ucs)) {
            start = cmnCommonFuncs::ucsToWcs(ucs);
            return laying.Prepare();
        }
    }
}

// The arranged traces in place of the stretch's old ones.
bool Replace(Laying& laying, CForcingNetArranger& arranger, double from, double to) {
    if (ReplaceTracesInRange(laying.frame, from, to, arranger.GetArrangedTraces())) return true;
    acutPrintf(kReplaceFailed);
    return false;
}

// For the modes that give points: the stretch to clear is the range the arranger reports, so old
// and new traces cover the same ordinates.
bool ReplaceArrangedRange(Laying& laying, CForcingNetArranger& arranger) {
    double from = 0.0, to = 0.0;
    arranger.GetRange(from, to);
    return Replace(laying, arranger, from, to);
}

// Only the ordinates of the two points count here; their marks are dropped, as the arranger finds
// the depth itself.
void LayByRules() {
    Laying laying;
    AcGePoint2d start, end;
    if (!AskStart(laying, start) || !InputProfilePoint(laying.geometry, end, kEndPrompt)) return;
    const double a = laying.geometry.GetProfOrdinate(start);
    const double b = laying.geometry.GetProfOrdinate(end);
    // The points may be given in either direction: a start at 120 and an end at 20 give the range
    // 20 to 120.
    const double from = std::min(a, b), to = std::max(a, b);
    CForcingNetArranger arranger(&laying.model, &laying.geometry);
    arranger.SetRange(from, to);
    if (!arranger.Arrange()) {
        acutPrintf(kNotLaid);
        return;
    }
    Replace(laying, arranger, from, to);
}

void LayThroughDrawnPoints() {
    Laying laying;
    AcGePoint2d start;
    if (!AskStart(laying, start)) return;
    // The jig draws in UCS, so the world start goes in converted and the drawn points are
    // converted back before the arranger sees them.
    CPolylineJig jig(cmnCommonFuncs::wcsToUcs(start));
    if (!jig.doIt()) return;
    AcGePoint2dArray points;
    jig.getPoints(points);
    cmnCommonFuncs::ucsToWcs(points);
    CForcingNetArranger arranger(&laying.model, &laying.geometry);
    if (!arranger.SetForcedPoints(points)) {
        acutPrintf(kNotLaid);
        return;
    }
    ReplaceArrangedRange(laying, arranger);
}

// The slope in the display unit of the options; Enter keeps 0. False on any other answer.
bool AskSlope(double& tangent) {
    // Read once and used for both the prompt and the conversion, so the number typed is taken in
    // the unit shown.
    const int unit = OptionValue<int>(L"profile_opt", L"profile-incline-unit");
    const CString unitText = GetInclineUnitText(unit);
    const CString shownUnit = unitText.IsEmpty() ? CString() : L", " + unitText;
    CString prompt;
    prompt.Format(L"\nУкажите значение уклона%s: <%.4f>", static_cast<const wchar_t*>(shownUnit),
                  0.0);
    double value = 0.0;
    const int answer = acedGetReal(prompt, &value);
    // Enter is an answer here, a level pipe, while a cancel must end the mode.
    if (answer == RTNONE)
        value = 0.0;
    else if (answer != RTNORM)
        return false;
    // Written only on success; the caller's value stays as it was on a cancel.
    tangent = InclineToTangent(unit, value);
    return true;
}

void LayAtSlope() {
    Laying laying;
    AcGePoint2d start, end;
    double tangent = 0.0;
    if (!AskStart(laying, start) || !InputProfilePoint(laying.geometry, end, kEndPrompt) ||
        !AskSlope(tangent))
        return;
    // A positive slope falls from the start toward larger ordinates; the end's mark is not used.
    std::pair first(laying.geometry.GetProfOrdinate(start), laying.geometry.GetProfMark(start));
    // With the start at ordinate 20, mark 105 and a tangent of 0.005, an end at 120 gets 105 - 100
    // * 0.005 = 104.5. An end at 0 lies behind the start and gets 105 + 20 * 0.005 = 105.1.
    const double endOrdinate = laying.geometry.GetProfOrdinate(end);
    std::pair second(endOrdinate, first.second - (endOrdinate - first.first) * tangent);
    // Puts the points in order of growing ordinate. It must follow the slope formula, which counts
    // from the start the user gave; each mark travels with its ordinate.
    if (second.first < first.first) std::swap(first, second);
    AcGePoint2dArray points;
    points.append(laying.geometry.GetProfilePoint(first.first, first.second));
    points.append(laying.geometry.GetProfilePoint(second.first, second.second));
    CForcingNetArranger arranger(&laying.model, &laying.geometry);
    arranger.SetPoints(points);
    // Nothing arranged leaves the old stretch: there is nothing to put in its place.
    if (!arranger.Arrange()) {
        acutPrintf(kNotLaid);
        return;
    }
    ReplaceArrangedRange(laying, arranger);
}

void LayThroughPolyline() {
    AcDbObjectId id;
    if (cmnAcadDB::selectEntity(L"\nУкажите ПОЛИЛИНИЮ:", id) != Acad::eOk) return;
    // Opened for write from the outset because the polyline may be erased at the end. An entity of
    // another kind fails to open and ends the mode.
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
    if (polyline.openStatus() != Acad::eOk) return;
    Laying laying;
    AcGePoint2dArray points;
    // All vertices go to the arranger, but the first one found on a profile settles the frame;
    // later ones are not looked up, even if they lie on another profile.
    for (unsigned i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint2d vertex;
        polyline->getPointAt(i, vertex);
        points.append(vertex);
        if (laying.frame == nullptr)
            FindProfileAtPoint(laying.frame, cmnCommonFuncs::wcsToUcs(vertex));
    }
    if (!laying.Prepare()) return;
    CForcingNetArranger arranger(&laying.model, &laying.geometry);
    if (!arranger.SetForcedPoints(points)) {
        acutPrintf(kNotLaid);
        return;
    }
    // The user's polyline goes only once the pipe stands in its place.
    if (ReplaceArrangedRange(laying, arranger)) polyline->erase();
}

}  // namespace

void ProfTraceCommand() {
    // Both guards live until the command returns, so they cover the prompts and the whole of the
    // chosen mode.
    const cmnAcadDB::CDocLocker lock;
    // The pipes are the plug-in's own drawing: a profile whose layers the designer locked is
    // laid all the same, as its cellar is filled.
    const cmnAcadDB::CLayerUnlocker unlocked;
    CString mode;
    if (!cmnAcadDB::GetKword(L"Авто А Ручная Р Уклон У Оцифровать О",
                             L"[Авто/Ручная/Уклон/Оцифровать]: <Авто> ", mode)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    static constexpr struct {
        const wchar_t* name;
        const wchar_t* letter;
        void (*lay)();
    } kModes[] = {{L"Авто", L"А", &LayByRules},
                  {L"Ручная", L"Р", &LayThroughDrawnPoints},
                  {L"Уклон", L"У", &LayAtSlope},
                  {L"Оцифровать", L"О", &LayThroughPolyline}};
    // The answer may be the full name or the letter; one that matches no row lays nothing.
    for (const auto& entry : kModes)
        if (mode == entry.name || mode == entry.letter) return entry.lay();
}

}  // namespace wl::profile
