/*
 * Registers a class by name, or returns the one already registered if its parent and DXF name
 * agree. A disagreement ends the process through acrx_abort, so a caller never gets a class of
 * another meaning.
 */
#include "platform/rx/AppClass.h"

#include <string_view>

#include "platform/rx/Abort.h"

namespace platform::rx {

namespace {

std::wstring_view NameOf(const AcRxClass* cls) {
    return cls != nullptr ? std::wstring_view(cls->name()) : std::wstring_view();
}

bool SameClass(const AcRxClass& registered, const ACHAR* parentClassName, const ACHAR* dxfName) {
    // Without a linked parent object, the parent's pending name is compared instead.
    const std::wstring_view parent = registered.myParent() != nullptr
                                         ? NameOf(registered.myParent())
                                         : std::wstring_view(registered.pendingParentName());
    // The string views make these comparisons by content, not by pointer; both names passed in
    // must be non-null.
    return parent == parentClassName && std::wstring_view(registered.dxfName()) == dxfName;
}

}  // namespace

AcRxClass* RegisterAppClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags,
                            AcRxClass::Creator creator, const ACHAR* dxfName, const ACHAR* appName,
                            AppNameChangeFuncPtr appNameCallback) {
    if (AcRxClass* registered = acrxFindClass(className)) {
        if (!SameClass(*registered, parentClassName, dxfName)) acrx_abort(L"Class mismatch");
        return registered;
    }
    return newAcRxClass(className, parentClassName, proxyFlags, creator, dxfName, appName,
                        appNameCallback);
}

}  // namespace platform::rx
