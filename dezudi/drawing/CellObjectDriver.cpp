/*
 * Carries the pending action of one cell object over to its drawing entity, or reads the entity
 * back into the object. The kind drivers supply creation and the property transfer, while the base
 * holds the extended data, erasing and the choice of driver. Storing and loading both pass through
 * Serialize, which handles the extended data first and stops if that fails, so an entity without
 * this cell's marks is turned down before its properties reach the object. The object's id links
 * the steps: AddEntity sets it, and the later steps open the entity by it.
 */
#include "dezudi/drawing/CellObjectDriver.h"

#include "dezudi/drawing/ActionSteps.h"
#include "dezudi/drawing/CellObjectDrivers.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/EntityMarks.h"

using namespace dezudi::drawing;

// The two marks are copied, but the context name and displacement are kept as pointers and must
// outlive the driver. A null context name is enough for loading; SerializeXData refuses to store
// without one.
CCellObjectDriver::CCellObjectDriver(const CString* contextName, CCellObject* object,
                                     const CString& cellarGuid, const CString& cellHandle,
                                     const AcGeVector2d* displacement)
    : m_object(object),
      m_contextName(contextName),
      m_cellarGuid(cellarGuid),
      m_cellHandle(cellHandle),
      m_displacement(displacement) {}

std::unique_ptr<CCellObjectDriver> CCellObjectDriver::Make(const CString* contextName,
                                                           CCellObject* object,
                                                           const CString& cellarGuid,
                                                           const CString& cellHandle,
                                                           const AcGeVector2d* displacement) {
    switch (object->GetType()) {
        case dezudi::Text:
            return std::make_unique<CCellTextDriver>(contextName, object, cellarGuid, cellHandle,
                                                     displacement);
        case dezudi::Line:
            return std::make_unique<CCellLineDriver>(contextName, object, cellarGuid, cellHandle,
                                                     displacement);
        case dezudi::BlockRef:
            return std::make_unique<CCellBlockRefDriver>(contextName, object, cellarGuid,
                                                         cellHandle, displacement);
        case dezudi::Note:
            return std::make_unique<CCellNoteDriver>(contextName, object, cellarGuid, cellHandle,
                                                     displacement);
        // Callers have to test for null before using the driver.
        default:
            return nullptr;
    }
}

bool CCellObjectDriver::Load() { return Serialize(false); }

bool CCellObjectDriver::ApplyAction() {
    return CarryOut(
        Pending(), [this] { return Create(); }, [this] { return Serialize(true); },
        [this] { return Erase(); });
}

bool CCellObjectDriver::UpdateGrafix(bool store) { return SerializeGrafix(store); }

bool CCellObjectDriver::Serialize(bool store) {
    return SerializeXData(store) && SerializeGrafix(store);
}

bool CCellObjectDriver::SerializeGrafix(bool store) { return store ? WriteGrafix() : ReadGrafix(); }

bool CCellObjectDriver::SerializeXData(bool store) {
    if (!store) {
        AcDbObjectPointer<AcDbObject> entity(m_object->GetObjectId(), AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) return false;
        CString mark;
        if (!utlXData::checkEntity(entity.object(), kCellarMark, m_cellarGuid) ||
            !utlXData::checkEntity(entity.object(), kCellMark, mark))
            return false;
        // Lower-case copies are compared, so a mark "2AF" matches the handle "2af", while
        // m_cellHandle keeps its own case for writing.
        CString cell = m_cellHandle;
        return mark.MakeLower() == cell.MakeLower() && ReadKindXData(entity.object());
    }
    AcDbObjectPointer<AcDbObject> entity(m_object->GetObjectId(), AcDb::kForWrite);
    if (entity.openStatus() != Acad::eOk || m_contextName == nullptr) return false;
    ArxDbgAppXdata host(*m_contextName, entity->database());
    host.setInteger(kHostKindTag, GetGrafixKind());
    host.setString(kHostKeyTag, kObjectKey);
    // The chain ends at the first write that fails, and what was written before it stays on the
    // entity.
    return host.setXdata(entity.object()) == Acad::eOk && WriteKindXData(entity.object()) &&
           utlXData::markEntity(entity.object(), kCellarMark, m_cellarGuid) &&
           utlXData::markEntity(entity.object(), kCellMark, m_cellHandle);
}

bool CCellObjectDriver::WriteKindXData(AcDbObject* entity) {
    return utlXData::markEntity(entity, kObjectKey, static_cast<int>(m_object->GetType()));
}

// Accepts the entity without comparing its recorded kind; a driver that stores more than the kind
// overrides both record methods.
bool CCellObjectDriver::ReadKindXData(const AcDbObject*) { return true; }

bool CCellObjectDriver::Erase() {
    AcDbObjectPointer<AcDbEntity> entity(m_object->GetObjectId(), AcDb::kForWrite);
    // Tested before the general failure, because an erased entity does not open with eOk either.
    if (entity.openStatus() == Acad::eWasErased) return true;
    if (entity.openStatus() != Acad::eOk) return false;
    entity->erase();
    return true;
}

// The number goes into the entity's host entry, so changing one leaves entities already stored
// with the old number.
int CCellObjectDriver::GetGrafixKind() const {
    switch (m_object->GetType()) {
        case dezudi::Text:
            return 45;
        case dezudi::Line:
            return 46;
        case dezudi::BlockRef:
            return 47;
        case dezudi::Note:
            return 54;
        default:
            return -1;
    }
}

AcGeVector2d CCellObjectDriver::Shift() const {
    // The action is read at the time of the call, so it must still be Update when the properties
    // are written. With a displacement of (5, 0), a Create gets (0, 0).
    if (Pending() == dezudi::Update && m_displacement != nullptr) return *m_displacement;
    return AcGeVector2d(0.0, 0.0);
}

// Takes over the entity: after a failure the pointer is dead and the object keeps its former id.
bool CCellObjectDriver::AddEntity(AcDbEntity* entity) {
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(entity, id) != Acad::eOk) {
        delete entity;
        return false;
    }
    m_object->SetObjectId(id);
    return true;
}
