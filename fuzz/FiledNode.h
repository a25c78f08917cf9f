#pragma once
// Drawings keep some of the product's texts in objects of its own: a target fuzzes such an
// object's fields as a drawing's reader files them in, after the fields every object has.

#include <cstddef>
#include <cstdint>

#include "platform/db/filing/MemoryDwgFiler.h"
#include "platform/db/objects/Object.h"

namespace kest::fuzz {

// The object is open for write.
inline void FileInFields(AcDbObject& object, const uint8_t* data, size_t size) {
    platform::db::MemoryDwgFiler filer(AcDb::kFileFiler, object.database());
    object.AcDbObject::dwgOutFields(&filer);
    filer.writeBytes(data, size);
    filer.seek(0, 0);
    object.dwgInFields(&filer);
}

}  // namespace kest::fuzz
