#include "plinth/module/Rectangle.h"

#include "platform/rx/AppClass.h"

AcRxClass* AcRectangle::desc() {
    static AcRxClass* found = nullptr;
    if (found == nullptr || !found->isRegistered()) found = acrxFindClass(L"AcRectangle");
    return found;
}

AcRxClass* AcRectangle::isA() const { return AcRectangle::desc(); }

void AcRectangle::rxInit() { AcRectangle::rxInit(nullptr); }

// Registered by hand rather than by the class macros, so that a different class already
// registered under this name stops the session instead of being taken for this one.
void AcRectangle::rxInit(AppNameChangeFuncPtr appNameCallback) {
    platform::rx::RegisterAppClass(L"AcRectangle", AcDbEntity::desc()->name(), 0,
                                   &platform::db::CreateObject<AcRectangle>, L"ACRECT",
                                   L"CommonRect", appNameCallback);
}
