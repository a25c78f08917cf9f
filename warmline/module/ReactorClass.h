#pragma once
// The run-time class that the entity reactors of every object collection share.

#include "platform/db/objects/ObjectReactor.h"

namespace wl {

class CKestBaseReactorWL : public AcDbEntityReactor {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;
};

// Registers the class when it is not registered yet; either way the log says so.
void RegisterClasses();
void UnregisterClasses();

}  // namespace wl
