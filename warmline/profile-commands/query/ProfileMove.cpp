/*
 * Moves selected entities by the vector from a base point on a profile to a target. The base is
 * first read as ordinate and mark; the mode then finds the target by a point, a mark or a depth,
 * with the base's own values as defaults. Each target function gives a world point, or nothing
 * when the user cancels or the geometry has no answer, and then nothing moves. The entities need
 * not belong to the profile, which serves only to measure.
 */
#include <array>
#include <optional>

#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"
#include "platform/ge/ErrorStatus.h"
#include "platform/ge/Matrix3d.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/interact/SelSet.h"
#include "plinth/interact/ValuePrompts.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/plan-commands/marks/ElevationInput.h"
#include "warmline/profile-commands/query/FrameGeometry.h"
#include "warmline/profile-commands/query/ProfileQuery.h"
#include "warmline/profile-objects/frame/ProfilePick.h"

namespace wl::profile {

namespace {

// A single keyword with a hyphen; the typed answer must match all of it, in either case.
constexpr const wchar_t* kByValues = L"Ордината-отметка";
constexpr const wchar_t* kMarkPrompt = L"\nУкажите отметку точки вставки: ";

// The base point in the profile's terms.
struct Base {
    // A reference, not a copy: the frame's geometry must outlive the Base, which is used only
    // within one command.
    const CProfInfo& geometry;
    AcGePoint2d point;
    double ordinate;
    double mark;
};

// Enter keeps the value shown; a cancel or any other answer ends the command.
bool AskValue(double& value, const wchar_t* prompt) {
    return plan::InputElevation(value, prompt) == plan::kGiven;
}

std::optional<AcGePoint2d> AtOrdinateAndMark(const Base& base) {
    // Copies of the base's values serve as defaults, so Enter at both prompts gives the base point
    // back and a shift of nothing.
    double ordinate = base.ordinate, mark = base.mark;
    if (!AskValue(ordinate, L"\nУкажите ординату точки вставки: ") || !AskValue(mark, kMarkPrompt))
        return std::nullopt;
    return base.geometry.GetProfilePoint(ordinate, mark);
}

std::optional<AcGePoint2d> TargetPoint(const Base& base) {
    acedInitGet(0, kByValues);
    AcGePoint2d picked;
    const int code =
        cmnAcadDB::InputPoint(picked, L"\nУкажите точку вставки или:[Ордината-отметка]", nullptr);
    if (code == RTNORM) return picked;
    if (code != RTKWORD) return std::nullopt;
    std::array<wchar_t, 64> keyword{};
    acedGetInput(keyword.data(), keyword.size());
    // The input call reports only that a keyword came, so its text is fetched and checked before
    // the two numbers are asked.
    if (CString(keyword.data()).CompareNoCase(kByValues) != 0) return std::nullopt;
    return AtOrdinateAndMark(base);
}

std::optional<AcGePoint2d> TargetMark(const Base& base) {
    double mark = base.mark;
    if (!AskValue(mark, kMarkPrompt)) return std::nullopt;
    // The ordinate is kept, so the move runs straight along the profile's mark axis.
    return base.geometry.GetProfilePoint(base.ordinate, mark);
}

// A depth is the level below the ground, negated.
std::optional<AcGePoint2d> TargetDepth(const Base& base) {
    // With the ground at 109.5 and the base at mark 104 the level is -5.5 and the prompt offers
    // 5.5. Typing 2 asks for level -2, which is mark 107.5 at the same ordinate. No ground level
    // at this ordinate means no target.
    double level = 0.0;
    if (!base.geometry.GetProfLevel(base.ordinate, base.mark, level)) return std::nullopt;
    double depth = -level;
    if (!AskValue(depth, L"\nУкажите глубину точки вставки: ")) return std::nullopt;
    AcGePoint2d target;
    if (!base.geometry.GetProfPntByLevelWcs(target, base.ordinate, -depth)) return std::nullopt;
    return target;
}

// Each entity on its own: one that cannot be opened or moved is told, the others still move.
void MoveEntities(const AcDbObjectIdArray& ids, const AcGeVector2d& by, bool tellStatus) {
    // The shift is flat: entities keep their Z.
    const AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(by.x, by.y, 0.0));
    const auto tell = [tellStatus](const wchar_t* message, Acad::ErrorStatus status) {
        if (tellStatus)
            acutPrintf(L"%s %s", message, acadErrorStatusText(status));
        else
            acutPrintf(L"%s", message);
    };
    for (const AcDbObjectId& id : ids) {
        // The pointer closes the entity at the end of each pass, before the next is opened.
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        if (entity.openStatus() != Acad::eOk) {
            tell(L"\nНе удалось открыть объект!", entity.openStatus());
            continue;
        }
        if (const Acad::ErrorStatus moved = entity->transformBy(shift); moved != Acad::eOk)
            tell(L"\nНе удалось переместить объект!", moved);
    }
}

}  // namespace

void ProfMoveCommand() {
    // Held to the end of the command, so entities on locked layers can be opened for write; the
    // layers are locked again on return.
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    CString mode;
    if (!cmnAcadDB::GetKword(L"Точка Т Отметка О Глубина Г", L"[Точка/Отметка/Глубина]: <Точка> ",
                             mode)) {
        acutPrintf(L"\n");
        return;
    }
    ArxDbgSelSet selection;
    if (selection.userSelect(L"\nУкажите объекты:", nullptr, nullptr, false) !=
        ArxDbgSelSet::kSsOk) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    AcDbObjectIdArray ids;
    selection.asArray(ids);
    AcGePoint2d point;
    // Asked after the selection, so an empty selection ends the command before any profile is
    // looked for.
    const CProfInfo* geometry = FrameGeometry(PickProfilePoint(point, L"\nУкажите базовую точку:"));
    if (geometry == nullptr) return;
    const Base base{*geometry, point, geometry->GetProfOrdinate(point),
                    geometry->GetProfMark(point)};
    // Besides choosing the target, this makes the move's error messages carry the status text in
    // the depth mode.
    const bool byDepth = mode == L"Глубина";
    const std::optional<AcGePoint2d> target = mode == L"Точка"     ? TargetPoint(base)
                                              : mode == L"Отметка" ? TargetMark(base)
                                              : byDepth            ? TargetDepth(base)
                                                                   : std::nullopt;
    if (!target) return;
    // Both points are in world coordinates, so their difference serves as the shift on a turned
    // frame too.
    MoveEntities(ids, *target - base.point, byDepth);
}

}  // namespace wl::profile
