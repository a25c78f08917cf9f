/*
 * Keeps a drawing's wipeout frame mode in an object of its own and files it in binary and DXF
 * form. The free functions find that object through the named-object dictionary on each call.
 * Reading never creates it and falls back to mode 1, while setting a mode creates it on first use.
 */
#include "platform/db/entities/raster/WipeoutVariables.h"

#include <algorithm>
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
    // Showing means mode 1, so a drawing in mode 2 that is told to show its frames also loses the
    // "without plotting" part.
    return setFrameMode(show ? 1 : 0);
}

Acad::ErrorStatus AcDbWipeoutVariables::setFrameMode(Adesk::Int16 mode) {
    if (mode < 0 || mode > 2) return Acad::eInvalidInput;
    return platform::db::SetField(*this, m_displayFrame, mode);
}

Acad::ErrorStatus AcDbWipeoutVariables::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    // The single value follows the base class's data; `dwgInFields` must read in the same order
    // and width.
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
    return platform::db::ReadSubclass(filer, [this](const resbuf& item) {
        // Out-of-range values from a file are pulled to the nearest mode, -5 to 0 and 7 to 2,
        // where `setFrameMode` would refuse them. The clamp works on an int, ahead of the
        // narrowing cast.
        if (item.restype == 70)
            m_displayFrame = static_cast<Adesk::Int16>(std::clamp<int>(item.resval.rint, 0, 2));
    });
}

namespace platform::db {

bool WipeoutFramesShown(AcDbDatabase& database) { return WipeoutFrameMode(database) != 0; }

Acad::ErrorStatus ShowWipeoutFrames(AcDbDatabase& database, bool show) {
    return SetWipeoutFrameMode(database, show ? 1 : 0);
}

Adesk::Int16 WipeoutFrameMode(AcDbDatabase& database) {
    AcDbObjectPointer<AcDbDictionary> named(database.namedObjectsDictionaryId(), AcDb::kForRead);
    AcDbObjectId id;
    // The dictionary is used only if it opened. The fallback of 1 equals the initial value of
    // `m_displayFrame`, so a drawing without settings behaves like one with fresh settings.
    if (named.openStatus() != Acad::eOk || named->getAt(kKey, id) != Acad::eOk) return 1;
    AcDbObjectPointer<AcDbWipeoutVariables> variables(id, AcDb::kForRead);
    return variables.openStatus() == Acad::eOk ? variables->frameMode() : 1;
}

Acad::ErrorStatus SetWipeoutFrameMode(AcDbDatabase& database, Adesk::Int16 mode) {
    // Tested before anything is opened, so a bad mode neither opens the dictionary nor creates a
    // settings object.
    if (mode < 0 || mode > 2) return Acad::eInvalidInput;
    // Open for write even when the entry turns out to exist, since `setAt` may have to add it.
    AcDbObjectPointer<AcDbDictionary> named(database.namedObjectsDictionaryId(), AcDb::kForWrite);
    if (named.openStatus() != Acad::eOk) return named.openStatus();
    AcDbObjectId id;
    if (named->getAt(kKey, id) != Acad::eOk) {
        auto made = std::make_unique<AcDbWipeoutVariables>();
        // The mode is set while the object is still outside the database, so the entry never
        // appears with another value.
        if (const Acad::ErrorStatus es = made->setFrameMode(mode); es != Acad::eOk) return es;
        // Until `setAt` succeeds the unique_ptr owns the object and deletes it on failure.
        if (const Acad::ErrorStatus es = named->setAt(kKey, made.get(), id); es != Acad::eOk)
            return es;
        // The database owns the object now, so the pointer is released, not deleted, and the
        // object, still open from being added, is closed.
        made.release()->close();
        return Acad::eOk;
    }
    AcDbObjectPointer<AcDbWipeoutVariables> variables(id, AcDb::kForWrite);
    if (variables.openStatus() != Acad::eOk) return variables.openStatus();
    return variables->setFrameMode(mode);
}

}  // namespace platform::db
