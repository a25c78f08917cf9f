#pragma once
// Picks the entities of one cellar from lists of candidates: the host's object cache and
// the drawing's ids.

#include <map>
#include <string>
#include <unordered_map>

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

// The cached entities of the cellar kinds by the key their cellar mark carries, read once for
// a run of cellar loads: each cellar then takes its own without reading every cellar's marks.
// It answers as SelectDezudiObjectIds over the kind's cached ids, with no application, less
// the entities erased since; a mark changed since is not seen.
class CCellarMarks {
public:
    CCellarMarks(const std::map<int, AcDbObjectIdArray>& cache, int firstKind, int lastKind);

    // Whether the cache holds the kind; false, out untouched, otherwise.
    bool Select(int kind, const CString& dezudiKey, AcDbObjectIdArray& out) const;

private:
    struct Kind {
        AcDbObjectIdArray marked;
        std::unordered_map<std::wstring, AcDbObjectIdArray> byKey;
    };
    std::map<int, Kind> m_kinds;
};
