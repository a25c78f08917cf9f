#pragma once
// A parameter map in an entity's extended data: under the application, the piece count at
// item tag - 1 (16-bit integer), then the pieces of the parameter text as strings from item
// tag on. A store replaces all the application's data; the other applications' data stays.
// A text the drawing's limit on one object's extended data leaves no room for stands whole in
// the entity's extension dictionary under the application's name, the count item saying no
// pieces; a text that fits again leaves it.

#include "core/params/CoreParam.h"
#include "platform/db/entities/Entity.h"

namespace kest::core::text {

// Fails, the entity's data unchanged, when the map cannot be written as a text that reads
// back, when the item numbers leave the 16-bit range or when the entity refuses the data;
// when not even the count item fits, the limit is told on the command line.
bool StoreParamXData(AcDbEntity* entity, const CString& application, int tag, const CoreMap& map);
// Fails when the entity has no data of the application or no count item (data of an older
// release, which is reported on the command line) or when the joined text is not XML.
bool LoadParamXData(const AcDbEntity* entity, const CString& application, int tag, CoreMap& map);

}  // namespace kest::core::text
