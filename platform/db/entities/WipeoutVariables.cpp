/*
 * Stores the drawing's choice to show or hide wipeout frames, and finds or creates the object that
 * holds it. Both free functions look it up under the same key in the named-object dictionary.
 * Reading never creates the object and falls back to showing frames, while writing adds it on
 * first use.
 */
#include "platform/db/entities/WipeoutVariables.h"

#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/SetField.h"
#include "platform/db/tables/Dictionary.h"

ACDB_DEFINE_CLASS(AcDbWipeoutVariables, AcDbObject, L"WIPEOUTVARIABLES")

namespace {

constexpr const ACHAR* kKey = L"ACAD_WIPEOUT_VARS";

}  // namespace

Acad::ErrorStatus AcDbWipeoutVariables::setShowFrame(bool show) {
    return platform::db::SetField(*this, m_displayFrame, static_cast<Adesk::Int16>(show ? 1 : 0));
}

Acad::ErrorStatus AcDbWipeoutVariables::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeInt16(m_displayFrame);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbWipeoutVariables::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    filer->readInt16(&m_displayFrame);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbWipeoutVariables::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbWipeoutVariables");
    filer->writeInt16(static_cast<AcDb::DxfCode>(70), m_displayFrame);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbWipeoutVariables::dxfInFields(AcDbDxfFiler* filer) {
    AcDbObject::dxfInFields(filer);
    filer->atSubclassData(L"AcDbWipeoutVariables");
    // A nonzero value is stored as 1. When the group is absent, the field keeps the value it had.
    return platform::db::ReadSubclass(filer, [this](const resbuf& item) {
        if (item.restype == 70) m_displayFrame = item.resval.rint != 0 ? 1 : 0;
    });
}

namespace platform::db {

bool WipeoutFramesShown(AcDbDatabase& database) {
    AcDbObjectPointer<AcDbDictionary> named(database.namedObjectsDictionaryId(), AcDb::kForRead);
    AcDbObjectId id;
    // The open status is tested first, so the dictionary is used only once it is known to be open.
    if (named.openStatus() != Acad::eOk || named->getAt(kKey, id) != Acad::eOk) return true;
    AcDbObjectPointer<AcDbWipeoutVariables> variables(id, AcDb::kForRead);
    // Settings that cannot be opened count like missing ones: frames show.
    return variables.openStatus() != Acad::eOk || variables->showFrame();
}

Acad::ErrorStatus ShowWipeoutFrames(AcDbDatabase& database, bool show) {
    // Opened for writing from the start, because a drawing without settings needs a new entry.
    AcDbObjectPointer<AcDbDictionary> named(database.namedObjectsDictionaryId(), AcDb::kForWrite);
    if (named.openStatus() != Acad::eOk) return named.openStatus();
    AcDbObjectId id;
    if (named->getAt(kKey, id) != Acad::eOk) {
        auto made = std::make_unique<AcDbWipeoutVariables>();
        // The value is set before the object joins the dictionary, so a failure here leaves the
        // drawing unchanged.
        if (const Acad::ErrorStatus es = made->setShowFrame(show); es != Acad::eOk) return es;
        // Until setAt succeeds the unique_ptr owns the object and deletes it on the early return.
        if (const Acad::ErrorStatus es = named->setAt(kKey, made.get(), id); es != Acad::eOk)
            return es;
        // The database owns the object now, so the pointer is released rather than deleted, and
        // closing ends the open state left by setAt.
        made.release()->close();
        return Acad::eOk;
    }
    AcDbObjectPointer<AcDbWipeoutVariables> variables(id, AcDb::kForWrite);
    if (variables.openStatus() != Acad::eOk) return variables.openStatus();
    return variables->setShowFrame(show);
}

}  // namespace platform::db
