#include "platform/ed/EditCommands.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/entities/ForeignObject.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/objects/IdMapping.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/objects/XDataHandles.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"
#include "platform/ed/selection/ObjectSelection.h"
#include "platform/ed/selection/SelectionGeometry.h"
#include "platform/ge/Extents.h"

namespace platform::ed {

namespace {

AcDbDatabase* Drawing() { return acdbHostApplicationServices()->workingDatabase(); }

bool Choose(std::vector<AcDbObjectId>& chosen) {
    if (SelectObjects(chosen) != RTNORM) return false;
    RememberSelection(chosen);
    return true;
}

// A point the user gives in the current UCS, in world coordinates.
bool AskPoint(const ACHAR* prompt, AcGePoint3d& world) {
    ads_point point = {0, 0, 0};
    acedInitGet(RSG_NONULL, L"");
    if (acedGetPoint(nullptr, prompt, point) != RTNORM) return false;
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs, Drawing());
    world = AcGePoint3d(point[0], point[1], point[2]).transformBy(ucs);
    return true;
}

bool AskDisplacement(AcGeMatrix3d& move) {
    AcGePoint3d base;
    AcGePoint3d second;
    if (!AskPoint(L"\nSpecify base point: ", base) ||
        !AskPoint(L"\nSpecify second point: ", second))
        return false;
    move = AcGeMatrix3d::translation(second - base);
    return true;
}

void Erase() {
    std::vector<AcDbObjectId> chosen;
    if (!Choose(chosen)) return;
    for (const AcDbObjectId& id : chosen) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        if (entity.openStatus() == Acad::eOk) entity->erase();
    }
}

// Objects that cannot follow stay as they are: each is named, and the command fails so that
// a script does not go on as if they had.
void ReportLeft(const std::vector<AcDbObjectId>& left, const ACHAR* what) {
    if (left.empty()) return;
    for (const AcDbObjectId& id : left) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        const std::wstring kind =
            entity.openStatus() == Acad::eOk ? platform::db::DxfTypeName(*entity) : L"?";
        acutPrintf(L"\n%s %s could not be %s", kind.c_str(), AcString(id.handle()).kwszPtr(), what);
    }
    const size_t count = left.size();
    acutPrintf(L"\n%zu %s could not be %s", count, count == 1 ? L"object" : L"objects", what);
    throw std::runtime_error(std::to_string(count) + " of the objects stayed where they were");
}

// Each chosen object by the one transform.
void TransformChosen(const std::vector<AcDbObjectId>& chosen, const AcGeMatrix3d& transform,
                     const ACHAR* what) {
    std::vector<AcDbObjectId> left;
    for (const AcDbObjectId& id : chosen) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        if (entity.openStatus() != Acad::eOk || entity->transformBy(transform) != Acad::eOk)
            left.push_back(id);
    }
    ReportLeft(left, what);
}

void Move() {
    std::vector<AcDbObjectId> chosen;
    AcGeMatrix3d move;
    if (!Choose(chosen) || !AskDisplacement(move)) return;
    TransformChosen(chosen, move, L"moved");
}

// About the base point, in the plane of the current UCS; degrees, counterclockwise.
void Rotate() {
    std::vector<AcDbObjectId> chosen;
    AcGePoint3d base;
    if (!Choose(chosen) || !AskPoint(L"\nSpecify base point: ", base)) return;
    ads_real degrees = 0.0;
    const int status = acedGetReal(L"\nSpecify rotation angle <0>: ", &degrees);
    if (status == RTNONE)
        degrees = 0.0;
    else if (status != RTNORM)
        return;
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs, Drawing());
    const AcGeVector3d axis = AcGeVector3d(AcGeVector3d::kZAxis).transformBy(ucs);
    TransformChosen(chosen, AcGeMatrix3d::rotation(degrees * M_PI / 180.0, axis, base), L"rotated");
}

void Scale() {
    std::vector<AcDbObjectId> chosen;
    AcGePoint3d base;
    if (!Choose(chosen) || !AskPoint(L"\nSpecify base point: ", base)) return;
    ads_real factor = 1.0;
    acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, L"");
    if (acedGetReal(L"\nSpecify scale factor: ", &factor) != RTNORM) return;
    TransformChosen(chosen, AcGeMatrix3d::scaling(factor, base), L"scaled");
}

// The entity handles (1005) of each copy's extended data that name an entity copied with it
// name that one's copy instead, as a deep clone translates them: copied together, objects and
// the entities they name stay together, and the originals stay their originals' own.
void TranslateCopiedHandles(const std::map<AcDbHandle, AcDbObjectId>& copies) {
    const auto toCopy = [&copies](const AcDbHandle& named) {
        const auto found = copies.find(named);
        return found == copies.end() ? named : found->second.handle();
    };
    for (const auto& [original, copied] : copies)
        platform::db::TranslateXDataHandles(copied, toCopy);
}

void Copy() {
    std::vector<AcDbObjectId> chosen;
    AcGeMatrix3d move;
    if (!Choose(chosen) || !AskDisplacement(move)) return;
    std::vector<AcDbObjectId> left;
    std::map<AcDbHandle, AcDbObjectId> copies;
    for (const AcDbObjectId& id : chosen) {
        left.push_back(id);
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) continue;
        std::unique_ptr<AcDbObject> clone(entity->clone());
        AcDbEntity* copy = AcDbEntity::cast(clone.get());
        if (copy == nullptr) continue;
        AcDbObjectPointer<AcDbBlockTableRecord> owner(entity->ownerId(), AcDb::kForWrite);
        if (owner.openStatus() != Acad::eOk || owner->appendAcDbEntity(copy) != Acad::eOk) continue;
        // The drawing holds it now; it moves there, so that what it keeps in the drawing
        // moves with it.
        clone.release();
        if (auto* dimension = AcDbDimension::cast(copy)) dimension->takeOwnPicture();
        if (copy->transformBy(move) == Acad::eOk) {
            left.pop_back();
            copies.emplace(id.handle(), copy->objectId());
        } else {
            copy->erase();
        }
        copy->close();
    }
    TranslateCopiedHandles(copies);
    ReportLeft(left, L"copied");
}

// A point the user may leave out with Enter, in world coordinates; the input's status.
int AskOptionalPoint(const ACHAR* prompt, AcGePoint3d& world) {
    ads_point point = {0, 0, 0};
    const int status = acedGetPoint(nullptr, prompt, point);
    if (status != RTNORM) return status;
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs, Drawing());
    world = AcGePoint3d(point[0], point[1], point[2]).transformBy(ucs);
    return RTNORM;
}

// The end nearer the change point moves to it.
void ChangeLine(AcDbLine& line, const AcGePoint3d& to) {
    if (line.startPoint().distanceTo(to) <= line.endPoint().distanceTo(to))
        line.setStartPoint(to);
    else
        line.setEndPoint(to);
}

// The insertion point, the rotation and the text, Enter keeping each; false on a cancel.
bool ChangeText(AcDbText& text) {
    AcGePoint3d at;
    int status = AskOptionalPoint(L"\nSpecify new text insertion point <no change>: ", at);
    if (status == RTNORM) {
        const AcGeVector3d shift = at - text.position();
        text.setPosition(at);
        if (!text.isDefaultAlignment()) text.setAlignmentPoint(text.alignmentPoint() + shift);
    } else if (status != RTNONE) {
        return false;
    }
    ads_real degrees = text.rotation() * 180.0 / M_PI;
    std::wstring prompt = L"\nSpecify new rotation angle <" + std::to_wstring(degrees) + L">: ";
    status = acedGetReal(prompt.c_str(), &degrees);
    if (status == RTNORM)
        text.setRotation(degrees * M_PI / 180.0);
    else if (status != RTNONE)
        return false;
    ACHAR typed[2049] = {};
    prompt = L"\nEnter new text <" + std::wstring(text.textStringConst()) + L">: ";
    status = acedGetString(1, prompt.c_str(), typed);
    if (status == RTNORM && typed[0] != L'\0')
        text.setTextString(typed);
    else if (status != RTNORM && status != RTNONE)
        return false;
    return true;
}

// Lines take the change point; texts, of any kind, are asked for theirs one by one.
void Change() {
    std::vector<AcDbObjectId> chosen;
    if (!Choose(chosen)) return;
    AcGePoint3d to;
    const int status = AskOptionalPoint(L"\nSpecify change point or [Properties]: ", to);
    if (status != RTNORM && status != RTNONE) return;
    for (const AcDbObjectId& id : chosen) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        if (entity.openStatus() != Acad::eOk) continue;
        if (auto* line = AcDbLine::cast(entity.object())) {
            if (status == RTNORM) ChangeLine(*line, to);
        } else if (auto* text = AcDbText::cast(entity.object())) {
            if (!ChangeText(*text)) return;
        }
    }
}

// The part of an entity inside the crossing window follows the displacement: the vertices of
// a polyline and the ends of a line inside it; another entity moves when wholly inside.
struct StretchWindow {
    AcGePoint3d low;
    AcGePoint3d high;
    bool Holds(const AcGePoint3d& point) const {
        return low.x <= point.x && point.x <= high.x && low.y <= point.y && point.y <= high.y;
    }
    std::vector<AcGePoint3d> Outline() const {
        return {low, {high.x, low.y, 0.0}, high, {low.x, high.y, 0.0}};
    }
};

bool StretchEntity(AcDbEntity& entity, const StretchWindow& window, const AcGeVector3d& by) {
    if (auto* polyline = AcDbPolyline::cast(&entity)) {
        for (unsigned i = 0; i < polyline->numVerts(); ++i) {
            AcGePoint2d vertex;
            if (polyline->getPointAt(i, vertex) != Acad::eOk) return false;
            if (!window.Holds({vertex.x, vertex.y, 0.0})) continue;
            if (polyline->setPointAt(i, vertex + AcGeVector2d(by.x, by.y)) != Acad::eOk)
                return false;
        }
        return true;
    }
    if (auto* line = AcDbLine::cast(&entity)) {
        if (window.Holds(line->startPoint())) line->setStartPoint(line->startPoint() + by);
        if (window.Holds(line->endPoint())) line->setEndPoint(line->endPoint() + by);
        return true;
    }
    if (!InsidePolygon(entity, window.Outline())) return true;
    return entity.transformBy(AcGeMatrix3d::translation(by)) == Acad::eOk;
}

// Only what a crossing window ("C" and two corners) takes is stretched; the last window counts.
void Stretch() {
    acutPrintf(L"\nSelect objects to stretch by crossing-window or crossing-polygon...");
    std::optional<StretchWindow> window;
    SelectionPrompts prompts;
    prompts.other = [&](const std::wstring& answer, std::vector<AcDbObjectId>& found) {
        if (answer != L"C" && answer != L"c") return false;
        AcGePoint3d first, second;
        if (!AskPoint(L"\nSpecify first corner: ", first) ||
            !AskPoint(L"\nSpecify opposite corner: ", second))
            return false;
        window = StretchWindow{{std::min(first.x, second.x), std::min(first.y, second.y), 0.0},
                               {std::max(first.x, second.x), std::max(first.y, second.y), 0.0}};
        const std::vector<AcGePoint3d> outline = window->Outline();
        for (const AcDbObjectId& id : CurrentSpaceEntities()) {
            AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
            if (entity.openStatus() == Acad::eOk && CrossesPolygon(*entity, outline))
                found.push_back(id);
        }
        return true;
    };
    std::vector<AcDbObjectId> chosen;
    if (SelectObjects(chosen, prompts) != RTNORM) return;
    RememberSelection(chosen);
    AcGeMatrix3d move;
    if (!AskDisplacement(move) || !window) return;
    AcGePoint3d moved = AcGePoint3d::kOrigin;
    const AcGeVector3d by = moved.transformBy(move) - AcGePoint3d::kOrigin;
    std::vector<AcDbObjectId> left;
    for (const AcDbObjectId& id : chosen) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        if (entity.openStatus() != Acad::eOk || !StretchEntity(*entity, *window, by))
            left.push_back(id);
    }
    ReportLeft(left, L"stretched");
}

// What COPYCLIP copied: a drawing of its own, so that the objects, the blocks and layers they
// use and the corner they are placed by outlive the drawing they came from.
struct Clipboard {
    std::unique_ptr<AcDbDatabase> drawing;
    AcGePoint3d base;
};

Clipboard& TheClipboard() {
    static Clipboard clipboard;
    return clipboard;
}

// Copies the entities into model space of the other drawing; the copies' ids in order.
bool CopyEntities(AcDbDatabase& from, const AcDbObjectIdArray& ids, AcDbDatabase& to,
                  AcDbObjectIdArray& copies) {
    AcDbIdMapping mapping;
    if (from.wblockCloneObjects(ids, to.modelSpaceId(), mapping, AcDb::kDrcIgnore) != Acad::eOk)
        return false;
    for (const AcDbObjectId& id : ids) {
        AcDbIdPair pair(id, AcDbObjectId(), false);
        if (mapping.compute(pair) && pair.value().isValid()) copies.append(pair.value());
    }
    return true;
}

// The lower left corner of what the objects cover, the corner PASTECLIP places them by.
AcGePoint3d LowerLeft(const std::vector<AcDbObjectId>& ids) {
    AcDbExtents covered;
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        AcDbExtents extents;
        if (entity.openStatus() == Acad::eOk && entity->getGeomExtents(extents) == Acad::eOk)
            covered.addExt(extents);
    }
    return covered.minPoint();
}

void CopyClip() {
    std::vector<AcDbObjectId> chosen;
    AcDbDatabase* database = Drawing();
    if (database == nullptr || !Choose(chosen)) return;
    auto drawing = std::make_unique<AcDbDatabase>();
    AcDbObjectIdArray copies;
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : chosen) ids.append(id);
    if (!CopyEntities(*database, ids, *drawing, copies))
        throw std::runtime_error("the objects could not be copied to the clipboard");
    TheClipboard() = {std::move(drawing), LowerLeft(chosen)};
}

// Places the clipboard's objects with their lower left corner at the point given.
void PasteClip() {
    Clipboard& clipboard = TheClipboard();
    AcDbDatabase* database = Drawing();
    if (clipboard.drawing == nullptr) {
        acutPrintf(L"\nThe clipboard is empty");
        return;
    }
    AcGePoint3d at;
    if (database == nullptr || !AskPoint(L"\nSpecify insertion point: ", at)) return;
    AcDbObjectPointer<AcDbBlockTableRecord> space(clipboard.drawing->modelSpaceId(),
                                                  AcDb::kForRead);
    AcDbObjectIdArray held;
    for (const AcDbObjectId& id : space->entityIds()) held.append(id);
    space.close();
    AcDbObjectIdArray pasted;
    if (!CopyEntities(*clipboard.drawing, held, *database, pasted))
        throw std::runtime_error("the clipboard's objects could not be pasted");
    std::vector<AcDbObjectId> placed(pasted.begin(), pasted.end());
    TransformChosen(placed, AcGeMatrix3d::translation(at - clipboard.base), L"pasted");
}

void UndoSteps(int steps) {
    AcDbDatabase* database = Drawing();
    if (database == nullptr) return;
    for (int step = 0; step < steps; ++step) {
        if (database->undoLog().undo() != Acad::eOk) {
            acutPrintf(L"\nEverything has been undone");
            return;
        }
    }
}

void U() { UndoSteps(1); }

void Undo() {
    int steps = 1;
    acedInitGet(RSG_NOZERO | RSG_NONEG, L"");
    const int status = acedGetInt(L"\nEnter the number of operations to undo <1>: ", &steps);
    if (status == RTNONE)
        steps = 1;
    else if (status != RTNORM)
        return;
    UndoSteps(steps);
}

void Redo() {
    AcDbDatabase* database = Drawing();
    if (database != nullptr && database->undoLog().redo() != Acad::eOk)
        acutPrintf(L"\nNothing to redo");
}

struct EditingCommand {
    const ACHAR* name;
    AcRxFunctionPtr function;
    std::int32_t flags;
};

}  // namespace

void RegisterEditingCommands() {
    // Undoing and redoing must not make an undo group of their own.
    constexpr std::int32_t kUndoFlags = ACRX_CMD_MODAL | ACRX_CMD_NO_UNDO_MARKER;
    const EditingCommand commands[] = {
        {L"ERASE", &Erase, ACRX_CMD_MODAL},
        {L"MOVE", &Move, ACRX_CMD_MODAL},
        {L"COPY", &Copy, ACRX_CMD_MODAL},
        {L"ROTATE", &Rotate, ACRX_CMD_MODAL},
        {L"SCALE", &Scale, ACRX_CMD_MODAL},
        {L"CHANGE", &Change, ACRX_CMD_MODAL},
        {L"STRETCH", &Stretch, ACRX_CMD_MODAL},
        {L"COPYCLIP", &CopyClip, ACRX_CMD_MODAL},
        {L"PASTECLIP", &PasteClip, ACRX_CMD_MODAL},
        {L"U", &U, kUndoFlags},
        {L"UNDO", &Undo, kUndoFlags},
        {L"REDO", &Redo, kUndoFlags},
        // The redo of several steps, here one step as REDO.
        {L"MREDO", &Redo, kUndoFlags},
    };
    for (const EditingCommand& command : commands)
        acedRegCmds->addCommand(L"ACAD", command.name, command.name, command.flags,
                                command.function);
}

}  // namespace platform::ed
