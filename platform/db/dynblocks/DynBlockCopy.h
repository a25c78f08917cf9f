#pragma once
// The values a dynamic block reference keeps and the anonymous copy of the definition
// that shows them.

#include <string>
#include <vector>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/EvalVariant.h"

namespace platform::db {

struct PropertyValue {
    std::wstring name;
    AcDbEvalVariant value;
};

std::vector<PropertyValue> ReadPropertyValues(const AcDbBlockReference& reference);
// The reference must be open for write.
Acad::ErrorStatus WritePropertyValues(AcDbBlockReference& reference,
                                      const std::vector<PropertyValue>& values);
// Gives the reference, open for write, an anonymous copy of the definition that no other
// reference shows, and fills the copy with the definition's entities as its values (the
// defaults where it has none) place them; the reference's attributes move with their
// definitions from where the values `before` placed them.
Acad::ErrorStatus ShowValues(AcDbBlockReference& reference, AcDbObjectId definition,
                             const std::vector<PropertyValue>& values,
                             const std::vector<PropertyValue>& before);

}  // namespace platform::db
