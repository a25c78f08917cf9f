#pragma once
// The tests' driver of any kind: it reads an object from an entity of the kind's class that
// carries the kind's extended data, and never writes to the drawing. Nothing creates its
// objects, so Draw fails; Update, UpdateGrafix and Erase leave the entities as the drawing
// has them and succeed, so that the collection follows the user's edits.

#include "core/drivers/KestDriver.h"
#include "warmline/session/ObjectKinds.h"

namespace wl {

// The entity has the kind's class and extended data under its key, or is the kind's
// alternate form.
bool IsEntityOfKind(const AcDbEntity& entity, const ObjectKind& kind);

template <class Object>
class CPlainDriver : public CKestDriver {
public:
    using CKestDriver::UpdateGrafix;

    bool Draw() override { return false; }
    bool Update() override { return GetObject() != nullptr; }
    bool Erase() override { return GetObject() != nullptr; }
    bool UpdateGrafix() override { return GetObject() != nullptr; }

protected:
    bool Serialize(AcDbEntityPointer& entity, bool store) override {
        if (store) return true;
        const ObjectKind& kind = Object::GetKind();
        return IsEntityOfKind(*entity, kind);
    }
};

}  // namespace wl
