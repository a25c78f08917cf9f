#pragma once
// A symbol table record an option names (its layer, its line type), found by name once and
// kept while it stands: checked again at each use, so a record erased, renamed, moved or of
// another drawing is looked up anew, and the table is asked only then.

#include <cstdint>

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"

namespace options {

class KeptRecord {
public:
    // The record kept, when it is a live record of the drawing's table under that name in any
    // letter case, as the table would find it; else null, for the caller to look it up.
    AcDbObjectId Find(const AcDbDatabase& database, const AcDbObjectId& table,
                      const CString& name) const;
    // The record the drawing's table gave for a name; a null id keeps nothing.
    void Keep(const AcDbDatabase& database, const AcDbObjectId& id);

private:
    std::uint64_t m_drawing = 0;
    AcDbObjectId m_id;
};

}  // namespace options
