/*
 * Opens the editor that fits one object's class. The object comes from the implied selection or
 * from a prompt, and its id is then tried against a table of class tests until one accepts it. The
 * document lock and the layer unlocker span both the choice and the edit.
 */
#include "warmline/objects/ObjectProperties.h"

#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/view/EntityPicking.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/objects/ImpliedObject.h"
#include "warmline/objects/ObjectEditors.h"

namespace wl {

namespace {

template <class Entity>
bool IsA(const AcDbObjectId& id) {
    // The temporary pointer closes the object again before the function returns, so the editor
    // that follows doesn't find it still open from the test. An erased or otherwise unopenable
    // object counts as no match.
    return AcDbObjectPointer<Entity>(id, AcDb::kForRead).openStatus() == Acad::eOk;
}

struct ClassEditor {
    bool (*is)(const AcDbObjectId&);
    void (*edit)(AcDbObjectId);
};

constexpr ClassEditor kEditors[] = {
    {&IsA<AcDbPolyline>, &EditPolylineObject},
    {&IsA<AcDbBlockReference>, &EditBlockRefObject},
    {&IsA<AcDbLine>, &EditLineObject},
};

// The implied object, else the one the user picks; false when the user gives up.
bool ChooseObject(AcDbObjectId& id) {
    if (GetImpliedObject(id) && !id.isNull()) return true;
    Acad::ErrorStatus picked = Acad::eOk;
    // A pick that succeeds without giving an object asks again; any other status ends the loop.
    do {
        id = AcDbObjectId();
        picked = cmnAcadDB::selectEntity(L"\nУкажите объект на чертеже:", id);
    } while (picked == Acad::eOk && id.isNull());
    if (picked == Acad::eOk) return true;
    cmnAcadDB::PrintUserAbort();
    return false;
}

}  // namespace

void EditObjectProperties() {
    const cmnAcadDB::CDocLocker locker;
    const cmnAcadDB::CLayerUnlocker unlocker;
    AcDbObjectId id;
    if (!ChooseObject(id)) return;
    for (const ClassEditor& editor : kEditors) {
        if (editor.is(id)) {
            editor.edit(id);
            return;
        }
    }
    acutPrintf(
        L"\nУказанный объект не является объектом программы или не имеет свойств для "
        L"редактирования.");
}

}  // namespace wl
