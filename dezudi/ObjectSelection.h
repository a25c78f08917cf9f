#pragma once
// Picks the entities of one cellar from lists of candidates: the host's object cache and
// the drawing's ids.

#include <map>

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"

// Appends the cached ids of the kind; false, out untouched, when there are none.
bool AppendCachedIds(const std::map<int, AcDbObjectIdArray>& cache, int kind,
                     AcDbObjectIdArray& out);

// Appends, in order, the ids whose entity carries the cellar's key (compared without case;
// any key when it is empty) and, when an application is named, that application's data.
// Unopenable entities are skipped. False, out untouched, only for an empty input.
bool SelectDezudiObjectIds(const AcDbObjectIdArray& ids, const CString& dezudiKey,
                           const CString& applicationName, AcDbObjectIdArray& out);
