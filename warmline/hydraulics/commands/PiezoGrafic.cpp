/*
 * Lets the user pick a profile, calculates the network from the first source and adds the
 * piezometric graph to model space. The heads come from a new calculation on each run, and the
 * collector turns them into entities that the command owns until the database takes them.
 */
#include "warmline/hydraulics/commands/PiezoGrafic.h"

#include <vector>

#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "warmline/hydraulics/PiezoStationCollector.h"
#include "warmline/hydraulics/commands/HydroCalc.h"
#include "warmline/module/App.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/frame/ProfilePick.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

void DeleteAll(std::vector<AcDbEntity*>& entities) {
    for (AcDbEntity* entity : entities) delete entity;
    entities.clear();
}

}  // namespace

void PiezoGraficCommand() {
    cmnAcadDB::CDocLocker lock;
    CWLDraft* draft = GetApp()->GetCurrentDraft();
    // Only the draft's presence matters here: without one the command ends with no message.
    if (draft == nullptr) return;
    AcGePoint2d picked;
    const profile::CProfObject* profile =
        profile::PickProfilePoint(picked, L"\nУкажите точку в пределах профиля:");
    if (profile == nullptr) return;
    CPlanModel model;
    if (!GetApp()->BuildFullPlanModel(model)) {
        acutPrintf(L"\nНе удалось собрать полную модель!");
        return;
    }
    HydroRecords records;
    if (!CalculateFromFirstSource(model, L"\nНа чертеже отсутствуют источники!", true, records))
        return;
    std::vector<AcDbEntity*> entities;
    if (!CPiezoStationCollector(profile, &records, &model).BuildGraph(entities)) {
        // BuildGraph can fail with some entities already made, and those still belong to this
        // command.
        DeleteAll(entities);
        acutPrintf(L"\nНе удалось собрать пьезографик!");
        return;
    }
    for (AcDbEntity* entity : entities) {
        AcDbObjectId id;
        // An entity that was not added is still owned here and must be deleted; the loop goes on
        // with the rest.
        if (cmnAcadDB::addToModelSpace(entity, id) != Acad::eOk) delete entity;
    }
}

}  // namespace wl
