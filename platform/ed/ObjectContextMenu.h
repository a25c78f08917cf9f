#pragma once
// Object context menus: an application hands the editor a context for a class; when the
// user right-clicks a pickfirst selection whose objects are all of that class (or one
// derived from it) the editor asks the context for its menu and tells it the item picked.
// The menu itself is the platform's menu (platform/ui/menus/Menu.h), handed over as an opaque
// handle.

#include <vector>

#include "platform/db/ids/ObjectId.h"
#include "platform/db/ids/RxObject.h"
#include "platform/ge/Adesk.h"

class AcEdUIContext : public AcRxObject {
public:
    // The popup to show for the objects, or null for none.
    virtual void* getMenuContext(const AcRxClass* pClass, const AcDbObjectIdArray& ids) = 0;
    // The item of the popup the user picked, by its id.
    virtual void onCommand(Adesk::UInt32 cmdIndex) = 0;
    // Called before the menu shows.
    virtual void OnUpdateMenu() {}
};

// Refused for a null class, context or application, and for a context the class has
// already.
bool acedAddObjectContextMenu(AcRxClass* pClass, AcEdUIContext* pContext, const void* appId);
// Refused when the class does not have that context.
bool acedRemoveObjectContextMenu(AcRxClass* pClass, AcEdUIContext* pContext);
// The default menu, of a right-click with nothing selected: asked with a null class and no
// objects. Refused for a null context or application and for a context added already.
bool acedAddDefaultContextMenu(AcEdUIContext* pContext, const void* appId,
                               const ACHAR* appName = nullptr);
bool acedRemoveDefaultContextMenu(AcEdUIContext* pContext);

namespace platform::ed {

struct ObjectContext {
    AcEdUIContext* context = nullptr;
    const AcRxClass* forClass = nullptr;
};

// The default menus' contexts, in the order they were added.
std::vector<ObjectContext> DefaultContexts();

// The contexts offered for the objects, in the order they were added: those of the
// nearest class that every object is of, walking up from the first object's class;
// none for no objects or objects that do not open.
std::vector<ObjectContext> ObjectContextsFor(const AcDbObjectIdArray& ids);

}  // namespace platform::ed
