#pragma once
// An object id that belongs to the drawing it was taken from. Once another drawing is the
// working one (or its drawing was closed and another took its place) the id is dropped
// instead of naming an object of a database that is no longer there.

#include "platform/db/database/Database.h"
#include "platform/db/ids/ObjectId.h"

namespace cmnAcadDraw {

class DrawingBoundId {
public:
    DrawingBoundId() = default;

    void set(const AcDbObjectId& id);
    // The id while its drawing is the working one, else null (and the id is dropped).
    AcDbObjectId get();
    // True when a non-null id was dropped since the last call.
    bool takeDropped();

private:
    AcDbObjectId m_id;
    AcDbDatabase* m_database = nullptr;
    AcDbHandle m_handle;
    bool m_dropped = false;
};

}  // namespace cmnAcadDraw
