#pragma once
// Block attributes and dynamic block properties exchanged with parameter maps.

#include "core/params/CoreParam.h"
#include "platform/db/entities/Attribute.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"

namespace kest::core::block {

// The attribute of that tag read into the value: its text and placement.
bool LoadAttribute(AcDbBlockReference* reference, const CString& tag, CoreParam& value);
// The attribute of that tag written from the value, created when missing.
bool UpdateAttribute(AcDbBlockReference* reference, const CString& tag, const CoreParam& value);
// The attribute of that tag, added when missing, held open for write.
bool CreateAttribute(AcDbObjectPointer<AcDbAttribute>& attribute, AcDbBlockReference* reference,
                     const CString& tag, bool multiline);
// The map's entries set on the dynamic properties of their names; points are skipped, and a
// value of another type than its property, or a read-only real, fails. The reference must
// be closed.
bool WriteProperties(const AcDbObjectId& id, const CoreMap& map);
// The map becomes the real, integer and text properties, the first of each name.
bool ReadProperties(const AcDbObjectId& id, CoreMap& map);

}  // namespace kest::core::block
