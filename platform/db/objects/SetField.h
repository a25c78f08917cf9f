#pragma once
// The one way a setter of the interface changes a member: only while the object may be
// written, and recorded as a change.

#include "platform/db/objects/Object.h"
#include "platform/ge/Finite.h"

namespace platform::db {

template <class T, class U>
Acad::ErrorStatus SetField(AcDbObject& object, T& field, U&& value) {
    if (const Acad::ErrorStatus es = object.assertWriteEnabled(); es != Acad::eOk) return es;
    field = std::forward<U>(value);
    return Acad::eOk;
}

// The same for a value that must be finite; eInvalidInput for one that is not.
template <class T, class U>
Acad::ErrorStatus SetFinite(AcDbObject& object, T& field, const U& value) {
    if (!platform::ge::IsFinite(value)) return Acad::eInvalidInput;
    return SetField(object, field, value);
}

// A bit of a flag word.
template <class T>
Acad::ErrorStatus SetFlag(AcDbObject& object, T& flags, T bit, bool on) {
    if (const Acad::ErrorStatus es = object.assertWriteEnabled(); es != Acad::eOk) return es;
    flags = static_cast<T>(on ? (flags | bit) : (flags & ~bit));
    return Acad::eOk;
}

}  // namespace platform::db
